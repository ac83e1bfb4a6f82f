// The direct update path: the main controller's image through the
// bootloader, the revision check, progress, steps, the LED bar, the boot wait
// and the ending with its two reboots.
#include "devicedrivers/orvane/hid/feature/fwupdatedirectflash.h"

#include "devicedrivers/orvane/hid/feature/fwupdatedirectflash_p.h"
#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderespflash.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderflash.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/ledbareffects.h"
#include "devicedrivers/orvane/hid/report/request/status.h"

#include <thread>

namespace orv::devices::orvane::hid::feature {

namespace fwupdate_direct_detail {

using ReturnCode = report::Report::ReturnCode;
using report::request::BootloaderReboot;

// The reconnect outcome a failed reboot carries, if any.
std::optional<BootloaderReboot::ReconnectResult> reconnectResultOf(const std::any& result)
{
    if (const auto* value = std::any_cast<BootloaderReboot::ReconnectResult>(&result))
        return *value;
    return std::nullopt;
}

bool ambiguous(const std::any& result)
{
    return reconnectResultOf(result) == BootloaderReboot::AmbiguousDevice;
}

// The progress colour of the LED bar and how it is shown: set by the host,
// turned with the reader, over any running effect.
constexpr colour_t LED_PROGRESS_COLOUR{255, 242, 0};
constexpr auto LED_PROGRESS_FLAGS = led_flags(FLAG_LED_MANUAL | FLAG_LED_AUTOFLIP | FLAG_LED_FORCE);
// An unfinished progress stays on the bar this long unless a newer one comes.
constexpr std::chrono::milliseconds LED_PROGRESS_DURATION{60000};

void callReport(report::Report::Callback& callback)
{
    if (callback && *callback)
        (*callback)(ReturnCode::Ok, {}, 0);
}

} // namespace fwupdate_direct_detail

// ---------------------------------------------------------------------------
// FwUpdateDirectFlashPrivate: main controller

FwUpdateDirectFlashPrivate::FwUpdateDirectFlashPrivate(FwUpdateDirectFlash* owner,
                                                       FwUpdate::RequestReportHandler& reports,
                                                       quint16 stmRevisionField,
                                                       std::optional<quint16> espRevisionField)
    : q(owner)
    , reportHandler(reports)
    , stmRevisionFieldId(stmRevisionField)
    , espRevisionFieldId(espRevisionField)
{
}

void FwUpdateDirectFlashPrivate::flashSTM(FwUpdate::STMUpdate&& image, Done&& done)
{
    using report::request::BootloaderFlash;
    namespace detail = fwupdate_direct_detail;
    // A reader that supports the transfer already runs its bootloader.
    if (reportHandler.reportAvailable<BootloaderFlash>() && reportHandler.report<BootloaderFlash>().supported()) {
        flashSTMInBootloaderMode(std::move(image), std::move(done));
        return;
    }
    setNewUpdateStepStatus(FwUpdate::UpdateStepType::Preparation, std::nullopt);
    auto shared = std::make_shared<FwUpdate::STMUpdate>(std::move(image));
    reboot(guarded([this, shared, done = std::move(done)](detail::ReturnCode code, const std::any& result,
                                                            quint32) mutable {
        if (code == detail::ReturnCode::Ok) {
            flashSTMInBootloaderMode(std::move(*shared), std::move(done));
        } else if (detail::ambiguous(result)) {
            report::detail::critical("Failed to flash STM: Too many devices.");
            done(Error::TooManyDevices);
        } else {
            report::detail::critical("Failed to flash STM: Reboot to bootloader failed.");
            done(Error::RebootToBootloaderFailed);
        }
    }));
}

void FwUpdateDirectFlashPrivate::flashSTMInBootloaderMode(FwUpdate::STMUpdate&& image, Done&& done)
{
    using report::request::BootloaderFlash;
    namespace detail = fwupdate_direct_detail;
    updateFlashProgress();
    setNewUpdateStepStatus(FwUpdate::UpdateStepType::DataTransfer, std::nullopt);
    if (!reportHandler.reportAvailable<BootloaderFlash>()) {
        done(Error::FlashFailed);
        return;
    }
    std::vector<char> bytes(image.content.begin(), image.content.end());
    reportHandler.report<BootloaderFlash>().flash(
        std::move(bytes),
        guarded([this, done = std::move(done)](detail::ReturnCode code, const std::any&, quint32) mutable {
            if (code != detail::ReturnCode::Ok) {
                done(Error::FlashFailed);
                return;
            }
            setNewUpdateStepStatus(FwUpdate::UpdateStepType::FurtherPreparation, std::nullopt);
            reboot(guarded([this, done = std::move(done)](detail::ReturnCode rebootCode, const std::any& result,
                                                           quint32) mutable {
                if (rebootCode == detail::ReturnCode::Ok) {
                    sendLedBarReport(currentProgress(), true, {});
                    done(Error::NoError);
                } else if (detail::ambiguous(result)) {
                    report::detail::critical("Failed to flash STM: Too many devices.");
                    done(Error::TooManyDevices);
                } else if (detail::reconnectResultOf(result)) {
                    report::detail::critical("Failed to flash STM: Unable to reconnect in bootloader.");
                    done(Error::FlashFailed);
                } else {
                    done(Error::FlashFailed);
                }
            }));
        }));
}

void FwUpdateDirectFlashPrivate::reflashOrContinue(std::optional<FwUpdate::ESPUpdate>&& esp,
                                                   const std::string& packagePath, Completion completion,
                                                   bool forceEspUpdate, bool acceptMissingRefNumber,
                                                   const std::string& previousRevision, RepeatRun repeatRun)
{
    using report::request::DataFields;
    Q_UNUSED(packagePath);
    Q_UNUSED(acceptMissingRefNumber);
    auto compare = [this, esp = std::move(esp), completion = std::move(completion), forceEspUpdate,
                    previousRevision, repeatRun = std::move(repeatRun)]() mutable {
        const std::string currentRevision = getKnownSTMRevisionNo();
        report::detail::info("Previous ({}) and current ({}) revision", previousRevision, currentRevision);
        if (currentRevision != previousRevision) {
            // The reader booted a firmware of another revision: the whole
            // update starts again and takes the completion over.
            if (repeatRun)
                repeatRun(std::move(completion));
            else
                finishFlashing(Error::RebootToBootloaderFailed, std::move(completion));
            return;
        }
        if (!esp) {
            finishFlashing(Error::NoError, std::move(completion));
            return;
        }
        auto holder = std::make_shared<Completion>(std::move(completion));
        auto done = std::make_shared<Done>(guarded(
            [this, holder](Error error) { finishFlashing(error, std::move(*holder)); }));
        startESPFlashing(std::make_shared<FwUpdate::ESPUpdate>(std::move(*esp)), forceEspUpdate, std::move(done));
    };
    if (!reportHandler.reportAvailable<DataFields>()) {
        compare();
        return;
    }
    // The outcome of the read is not examined: the comparison takes what the
    // field holds now.
    auto shared = std::make_shared<decltype(compare)>(std::move(compare));
    reportHandler.report<DataFields>().readDataFieldValue(
        stmRevisionFieldId, guarded([shared](report::Report::ReturnCode, const std::any&, quint32) { (*shared)(); }));
}

std::string FwUpdateDirectFlashPrivate::getKnownSTMRevisionNo() const
{
    using report::request::DataFields;
    if (!reportHandler.reportAvailable<DataFields>())
        return defaultStmRevision;
    const DataFields::Field field = reportHandler.report<DataFields>().dataField(stmRevisionFieldId);
    if (field.value) {
        if (const auto* text = std::get_if<std::string>(&*field.value))
            return *text;
    }
    return defaultStmRevision;
}

// ---------------------------------------------------------------------------
// Progress, steps and the LED bar

FwUpdate::Progress FwUpdateDirectFlashPrivate::currentProgress() const
{
    const FlashBlockCounters counters = flashProgress.value_or(FlashBlockCounters{});
    const quint32 total = counters.stmBlocksTotal + counters.espBlocksTotal;
    if (total == 0)
        return {1, 1};
    return {counters.stmBlocksDone + counters.espFileBlocksDone + counters.espFinishedBlocks, total};
}

void FwUpdateDirectFlashPrivate::updateFlashProgress()
{
    if (!flashProgress)
        return;
    const FwUpdate::Progress progress = currentProgress();
    sendLedBarReport(progress, false, {});
    // By index: a listener may add listeners.
    for (std::size_t i = 0; i < progressCallbacks.size(); ++i) {
        const auto callback = progressCallbacks[i];
        callback(progress);
    }
}

void FwUpdateDirectFlashPrivate::onBlockProgress(quint32 FlashBlockCounters::*counter, quint32 done, quint32 total)
{
    if (flashProgress) {
        (*flashProgress).*counter = done;
        updateFlashProgress();
    }
    setUpdateStepProgress(done, total);
}

void FwUpdateDirectFlashPrivate::setNewUpdateStepStatus(FwUpdate::UpdateStepType type,
                                                        std::optional<FwUpdate::Progress> progress)
{
    stepStatus = FwUpdate::UpdateStepStatus{type, progress};
    informAboutStepStatus();
}

void FwUpdateDirectFlashPrivate::informAboutStepStatus()
{
    if (!stepStatus)
        return;
    const FwUpdate::UpdateStepStatus status = *stepStatus;
    for (std::size_t i = 0; i < stepStatusCallbacks.size(); ++i) {
        const auto callback = stepStatusCallbacks[i];
        callback(status);
    }
}

void FwUpdateDirectFlashPrivate::setUpdateStepProgress(quint32 current, quint32 total)
{
    if (!stepStatus)
        return;
    stepStatus->progress = FwUpdate::Progress{current, total};
    informAboutStepStatus();
}

void FwUpdateDirectFlashPrivate::sendLedBarReport(FwUpdate::Progress progress, bool force,
                                                  ReportCallback&& completion)
{
    using report::request::LedBarEffects;
    namespace detail = fwupdate_direct_detail;
    if (!reportHandler.reportAvailable<LedBarEffects>()) {
        detail::callReport(completion);
        return;
    }
    const quint8 level = progress.total == 0 ? quint8(0) : quint8((progress.current * 255u) / progress.total);
    if (!force && level == lastLedLevel) {
        detail::callReport(completion);
        return;
    }
    lastLedLevel = level;
    auto& ledBar = reportHandler.report<LedBarEffects>();
    if (!ledBar.supported()) {
        detail::callReport(completion);
        return;
    }
    const auto duration = progress.current == progress.total ? std::chrono::milliseconds(0)
                                                             : detail::LED_PROGRESS_DURATION;
    ++ledBarReportsSent;
    ledBar.trigger(LED_EFFECT_PROGRESS, detail::LED_PROGRESS_COLOUR, level, detail::LED_PROGRESS_FLAGS, duration,
                   std::move(completion));
}

void FwUpdateDirectFlashPrivate::whenLedBarSettled(std::function<void()>&& next)
{
    using report::request::Status;
    const bool queued = ledBarReportsSent > 0;
    ledBarReportsSent = 0;
    if (!queued || !reportHandler.reportAvailable<Status>()) {
        next();
        return;
    }
    reportHandler.report<Status>().request(
        guarded([next = std::move(next)](report::Report::ReturnCode, const std::any&, quint32) { next(); }));
}

// ---------------------------------------------------------------------------
// Boot wait, reboots and the ending

void FwUpdateDirectFlashPrivate::callWhenBootDone(std::function<void(bool)>&& fn, int tries,
                                                  std::chrono::milliseconds delay)
{
    using report::request::Status;
    if (tries <= 0 || !reportHandler.reportAvailable<Status>()) {
        fn(false);
        return;
    }
    reportHandler.report<Status>().request(
        guarded([this, fn = std::move(fn), tries](report::Report::ReturnCode code, const std::any& result,
                                                   quint32) mutable {
            const auto* status = std::any_cast<Status::StatusResult>(&result);
            if (code == report::Report::ReturnCode::Ok && status && status->bootDone) {
                fn(true);
                return;
            }
            callWhenBootDone(std::move(fn), tries - 1, bootPollInterval);
        }),
        delay);
}

void FwUpdateDirectFlashPrivate::reboot(ReportCallback&& callback)
{
    using report::request::BootloaderReboot;
    if (!reportHandler.reportAvailable<BootloaderReboot>()) {
        if (callback && *callback)
            (*callback)(report::Report::ReturnCode::ReportNotSupported, {}, 0);
        return;
    }
    reportHandler.report<BootloaderReboot>().reboot(std::move(callback));
}

void FwUpdateDirectFlashPrivate::finishFlashing(Error error, Completion&& completion)
{
    if (error != Error::NoError) {
        report::detail::critical("Flashing failed with error {}", static_cast<int>(error));
        flashProgress.reset();
        if (completion && *completion)
            (*completion)(error);
        return;
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime);
    report::detail::info("Firmware update finished in {}s", double(elapsed.count()) / 1000.0);
    auto holder = std::make_shared<Completion>(std::move(completion));
    // A level still queued would overtake the full bar.
    whenLedBarSettled(guarded([this, holder] {
        sendLedBarReport({1, 1}, true, guarded([this, holder](report::Report::ReturnCode, const std::any&, quint32) {
                             // The reader shows the full bar before it goes away.
                             std::this_thread::sleep_for(finishingPause);
                             setNewUpdateStepStatus(FwUpdate::UpdateStepType::InitDevice, std::nullopt);
                             rebootToFinish(true, holder);
                         }));
    }));
}

void FwUpdateDirectFlashPrivate::rebootToFinish(bool first, std::shared_ptr<Completion> completion)
{
    namespace detail = fwupdate_direct_detail;
    reboot(guarded([this, first, completion](detail::ReturnCode code, const std::any& result, quint32) {
        if (code != detail::ReturnCode::Ok)
            stopTracking(detail::ambiguous(result) ? Error::TooManyDevices : Error::ReconnectFailed, completion);
        else if (first)
            rebootToFinish(false, completion);
        else
            stopTracking(Error::NoError, completion);
    }));
}

void FwUpdateDirectFlashPrivate::stopTracking(Error error, std::shared_ptr<Completion> completion)
{
    flashProgress.reset();
    if (*completion && **completion)
        (**completion)(error);
}

// ---------------------------------------------------------------------------
// FwUpdateDirectFlash

FwUpdateDirectFlash::FwUpdateDirectFlash(FwUpdate::RequestReportHandler& reports, quint16 stmRevisionFieldId,
                                         std::optional<quint16> espRevisionFieldId)
    : d(std::make_unique<FwUpdateDirectFlashPrivate>(this, reports, stmRevisionFieldId, espRevisionFieldId))
{
    using report::request::BootloaderEspFlash;
    using report::request::BootloaderFlash;
    using Counters = FwUpdateDirectFlashPrivate::FlashBlockCounters;
    FwUpdateDirectFlashPrivate* p = d.get();
    reports.callWhenAvailable<BootloaderFlash>(p->guarded([p](BootloaderFlash& report) {
        report.addFlashProgressChangedCallback(p->guarded([p](unsigned int done, unsigned int total) {
            p->onBlockProgress(&Counters::stmBlocksDone, done, total);
        }));
    }));
    reports.callWhenAvailable<BootloaderEspFlash>(p->guarded([p](BootloaderEspFlash& report) {
        report.addFlashProgressChangedCallback(p->guarded([p](unsigned int done, unsigned int total) {
            p->onBlockProgress(&Counters::espFileBlocksDone, done, total);
        }));
    }));
}

FwUpdateDirectFlash::~FwUpdateDirectFlash() = default;

void FwUpdateDirectFlash::execute(ValidUpdates updates, const std::string& packagePath, Completion completion,
                                  bool forceEspUpdate, bool acceptMissingRefNumber, bool repeatedRun,
                                  RepeatRun repeatRun)
{
    using report::request::BootloaderEspFlash;
    using report::request::BootloaderFlash;
    Q_UNUSED(repeatedRun);
    d->startTime = std::chrono::steady_clock::now();

    const quint32 stmBlocks = updates.stm ? quint32(BootloaderFlash::getFlashBlockCount(updates.stm->content.size()))
                                          : 0u;
    quint32 espBlocks = 0;
    if (updates.esp) {
        for (const auto& file : updates.esp->files)
            espBlocks += quint32(BootloaderEspFlash::flashBlockCount(file.content.size()));
    }
    d->lastLedLevel = 255;
    d->flashProgress = FwUpdateDirectFlashPrivate::FlashBlockCounters{0, stmBlocks, 0, 0, espBlocks};

    auto holder = std::make_shared<Completion>(std::move(completion));
    if (updates.stm) {
        const std::string previousRevision = d->getKnownSTMRevisionNo();
        auto esp = std::make_shared<std::optional<FwUpdate::ESPUpdate>>(std::move(updates.esp));
        FwUpdateDirectFlashPrivate* p = d.get();
        d->flashSTM(std::move(*updates.stm),
                    [p, holder, esp, packagePath, forceEspUpdate, acceptMissingRefNumber, previousRevision,
                     repeatRun = std::move(repeatRun)](FwUpdate::Error error) {
                        if (error != FwUpdate::Error::NoError) {
                            p->finishFlashing(error, std::move(*holder));
                            return;
                        }
                        p->reflashOrContinue(std::move(*esp), packagePath, std::move(*holder), forceEspUpdate,
                                             acceptMissingRefNumber, previousRevision, repeatRun);
                    });
        return;
    }
    if (!updates.esp) {
        d->finishFlashing(FwUpdate::Error::NoError, std::move(*holder));
        return;
    }
    FwUpdateDirectFlashPrivate* p = d.get();
    auto done = std::make_shared<FwUpdateDirectFlashPrivate::Done>(
        d->guarded([p, holder](FwUpdate::Error error) { p->finishFlashing(error, std::move(*holder)); }));
    d->startESPFlashing(std::make_shared<FwUpdate::ESPUpdate>(std::move(*updates.esp)), forceEspUpdate,
                        std::move(done));
}

void FwUpdateDirectFlash::setDefaultSTMRevisionNumber(const std::string& revision)
{
    d->defaultStmRevision = revision;
}

void FwUpdateDirectFlash::setDefaultEspRevisionNumber(const std::string& revision)
{
    d->defaultEspRevision = revision;
}

void FwUpdateDirectFlash::addFlashProgressChangedCallback(std::function<void(const FwUpdate::Progress&)>&& callback)
{
    d->progressCallbacks.push_back(std::move(callback));
}

void FwUpdateDirectFlash::addFlashStepStatusChangedCallback(
    std::function<void(const FwUpdate::UpdateStepStatus&)>&& callback)
{
    d->stepStatusCallbacks.push_back(std::move(callback));
}

void FwUpdateDirectFlash::setFinishingPause(std::chrono::milliseconds pause)
{
    d->finishingPause = pause;
}

std::chrono::milliseconds FwUpdateDirectFlash::finishingPause() const
{
    return d->finishingPause;
}

void FwUpdateDirectFlash::setBootPollInterval(std::chrono::milliseconds interval)
{
    d->bootPollInterval = interval;
}

std::chrono::milliseconds FwUpdateDirectFlash::bootPollInterval() const
{
    return d->bootPollInterval;
}

} // namespace orv::devices::orvane::hid::feature
