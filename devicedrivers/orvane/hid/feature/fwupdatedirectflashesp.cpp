// The network module's side of the direct update path: an optional clear of
// the module's flash, then its files, last first, each after a boot wait. A
// failed clear or file is tried once more after a double reboot.
#include "devicedrivers/orvane/hid/feature/fwupdatedirectflash_p.h"

#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderespflash.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"

namespace orv::devices::orvane::hid::feature {

namespace fwupdate_direct_esp_detail {

using report::request::BootloaderReboot;

// The error a failed reboot of the double reboot ends the steps with.
FwUpdate::Error doubleRebootError(const std::any& result)
{
    const auto* value = std::any_cast<BootloaderReboot::ReconnectResult>(&result);
    return value && *value == BootloaderReboot::AmbiguousDevice ? FwUpdate::Error::TooManyDevices
                                                                : FwUpdate::Error::EspRebootFailed;
}

} // namespace fwupdate_direct_esp_detail

void FwUpdateDirectFlashPrivate::startESPFlashing(std::shared_ptr<FwUpdate::ESPUpdate> update, bool forceEsp,
                                                  SharedDone done)
{
    using report::request::BootloaderEspFlash;
    // A reader without the transfer report cannot take the files; the steps
    // end before they would use it.
    if (!reportHandler.reportAvailable<BootloaderEspFlash>() && (forceEsp || !update->files.empty())) {
        (*done)(Error::EspFlashFailed);
        return;
    }
    if (!forceEsp) {
        flashESP(std::move(update), std::move(done));
        return;
    }
    callWhenBootDone(
        [this, update, done](bool booted) {
            if (!booted) {
                (*done)(Error::EspFlashFailed);
                return;
            }
            clearEspFlash(update, true, done);
        },
        BOOT_WAIT_TRIES, std::chrono::milliseconds(0));
}

void FwUpdateDirectFlashPrivate::clearEspFlash(std::shared_ptr<FwUpdate::ESPUpdate> update, bool firstTry,
                                               SharedDone done)
{
    using report::request::BootloaderEspFlash;
    reportHandler.report<BootloaderEspFlash>().clearFlash(
        update->maxFlashSize, 0,
        guarded([this, update, firstTry, done](report::Report::ReturnCode code, const std::any&, quint32) {
            if (code == report::Report::ReturnCode::Ok)
                flashESP(update, done);
            else
                retryAfterDoubleReboot(firstTry, done, [this, update, done] { clearEspFlash(update, false, done); });
        }));
}

void FwUpdateDirectFlashPrivate::retryAfterDoubleReboot(bool firstTry, SharedDone done, std::function<void()>&& retry)
{
    if (!firstTry) {
        (*done)(Error::EspFlashFailed);
        return;
    }
    doubleRebootForEsp(guarded([done, retry = std::move(retry)](Error error) {
        if (error != Error::NoError)
            (*done)(error);
        else
            retry();
    }));
}

void FwUpdateDirectFlashPrivate::flashESP(std::shared_ptr<FwUpdate::ESPUpdate> update, SharedDone done)
{
    if (update->files.empty()) {
        (*done)(Error::NoError);
        return;
    }
    callWhenBootDone(
        [this, update, done](bool booted) {
            if (!booted) {
                (*done)(Error::EspFlashFailed);
                return;
            }
            auto file = std::make_shared<FwUpdate::ESPUpdateFile>(std::move(update->files.back()));
            update->files.pop_back();
            auto fileDone = std::make_shared<Done>(guarded([this, update, done](Error error) {
                if (error != Error::NoError)
                    (*done)(error);
                else
                    flashESP(update, done);
            }));
            flashESP(std::move(file), std::move(fileDone), true);
        },
        BOOT_WAIT_TRIES, std::chrono::milliseconds(0));
}

void FwUpdateDirectFlashPrivate::flashESP(std::shared_ptr<FwUpdate::ESPUpdateFile> file, SharedDone fileDone,
                                          bool firstTry)
{
    using report::request::BootloaderEspFlash;
    if (file->content.empty()) {
        report::detail::critical("Can't open file: {}", file->file);
        (*fileDone)(Error::CannotOpenFile);
        return;
    }
    stepStatus = FwUpdate::UpdateStepStatus{FwUpdate::UpdateStepType::SecondDataTransfer, std::nullopt};
    informAboutStepStatus();
    if (!reportHandler.reportAvailable<BootloaderEspFlash>()) {
        (*fileDone)(Error::EspFlashFailed);
        return;
    }
    const std::vector<char> bytes(file->content.begin(), file->content.end());
    reportHandler.report<BootloaderEspFlash>().flash(
        bytes, file->address,
        guarded([this, file, fileDone, firstTry](report::Report::ReturnCode code, const std::any&,
                                                  quint32 requestId) {
            if (code == report::Report::ReturnCode::Ok) {
                addEspFinishedToProgress(quint32(BootloaderEspFlash::flashBlockCount(file->content.size())));
                (*fileDone)(Error::NoError);
                return;
            }
            // The failed write's blocks still wait in the priority queue,
            // which the reboot's abort leaves alone: withdrawn, so that the
            // recovery's reboot request is the next frame the reader gets.
            if (requestId != 0)
                reportHandler.report<BootloaderEspFlash>().protocolHandler().cancelRequest(requestId);
            retryAfterDoubleReboot(firstTry, fileDone, [this, file, fileDone] { flashESP(file, fileDone, false); });
        }));
}

void FwUpdateDirectFlashPrivate::doubleRebootForEsp(Done&& done)
{
    auto shared = std::make_shared<Done>(std::move(done));
    whenLedBarSettled(guarded([this, shared] { doubleRebootFirst(shared); }));
}

void FwUpdateDirectFlashPrivate::doubleRebootFirst(SharedDone shared)
{
    namespace detail = fwupdate_direct_esp_detail;
    reboot(guarded([this, shared](report::Report::ReturnCode code, const std::any& result, quint32) {
        if (code != report::Report::ReturnCode::Ok) {
            (*shared)(detail::doubleRebootError(result));
            return;
        }
        reboot(guarded([this, shared](report::Report::ReturnCode secondCode, const std::any& secondResult, quint32) {
            if (secondCode != report::Report::ReturnCode::Ok) {
                (*shared)(detail::doubleRebootError(secondResult));
                return;
            }
            sendLedBarReport(currentProgress(), true, {});
            callWhenBootDone(
                [shared](bool booted) { (*shared)(booted ? Error::NoError : Error::EspRebootFailed); },
                BOOT_WAIT_TRIES, std::chrono::milliseconds(0));
        }));
    }));
}

void FwUpdateDirectFlashPrivate::addEspFinishedToProgress(quint32 blocks)
{
    if (!flashProgress)
        return;
    flashProgress->espFileBlocksDone = 0;
    flashProgress->espFinishedBlocks += blocks;
}

} // namespace orv::devices::orvane::hid::feature
