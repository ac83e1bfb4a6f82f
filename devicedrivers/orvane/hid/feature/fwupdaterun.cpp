// One update run: the package must exist, the reader's fields and versions
// are read, the images chosen and handed to the path that fits the reader.
#include "devicedrivers/orvane/hid/feature/fwupdate_p.h"

#include "devicedrivers/orvane/hid/enums.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/flashlocations.h"

#include <filesystem>
#include <system_error>

namespace orv::devices::orvane::hid::feature {

namespace fwupdate_run_detail {

// Whether something is at `path`; a status that cannot be read counts as
// nothing there.
bool packageExists(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error)
        return false;
    return status.type() != std::filesystem::file_type::not_found
        && status.type() != std::filesystem::file_type::none;
}

} // namespace fwupdate_run_detail

void FwUpdatePrivate::reportError(Error error, const FwUpdate::Completion& completion)
{
    if (completion && *completion)
        (*completion)(error);
}

void FwUpdatePrivate::flash(const std::string& packagePath, FwUpdate::Completion completion, bool forceEspUpdate,
                            bool acceptMissingRefNumber, bool repeatedRun)
{
    using report::request::DataFields;
    if (!fwupdate_run_detail::packageExists(packagePath)) {
        report::detail::critical("Can't open file: {}", packagePath);
        reportError(Error::CannotOpenFile, completion);
        return;
    }
    auto start = [this, packagePath, completion = std::move(completion), forceEspUpdate, acceptMissingRefNumber,
                  repeatedRun]() mutable {
        readVersionsAndStart(packagePath, std::move(completion), forceEspUpdate, acceptMissingRefNumber,
                             repeatedRun);
    };
    if (!handler.reportAvailable<DataFields>()) {
        start();
        return;
    }
    std::vector<quint16> ids{DD_REF_NUMBER, stmRevisionFieldId};
    if (espRevisionFieldId)
        ids.push_back(*espRevisionFieldId);
    // The outcome of the reads is not looked at: the selection takes what
    // the fields hold then, or the defaults.
    auto shared = std::make_shared<decltype(start)>(std::move(start));
    handler.report<DataFields>().readDataFieldValues(
        ids, guarded([shared](report::Report::ReturnCode, const std::any&, quint32) { (*shared)(); }));
}

void FwUpdatePrivate::readVersionsAndStart(const std::string& packagePath, FwUpdate::Completion completion,
                                           bool forceEspUpdate, bool acceptMissingRefNumber, bool repeatedRun)
{
    using report::request::Versions;
    if (!handler.reportAvailable<Versions>() || !handler.report<Versions>().supported()) {
        checkValidityAndStartFlash(packagePath, VersionsResult{}, std::move(completion), forceEspUpdate,
                                   acceptMissingRefNumber, false);
        return;
    }
    auto holder = std::make_shared<FwUpdate::Completion>(std::move(completion));
    handler.report<Versions>().request(guarded([this, packagePath, holder, forceEspUpdate, acceptMissingRefNumber,
                                                repeatedRun](report::Report::ReturnCode code, const std::any& result,
                                                             quint32) {
        if (code != report::Report::ReturnCode::Ok) {
            reportError(Error::DeviceRequestFailed, *holder);
            return;
        }
        const auto* versions = std::any_cast<VersionsResult>(&result);
        if (!versions) {
            report::detail::critical("The versions reply carries no versions.");
            reportError(Error::DeviceRequestFailed, *holder);
            return;
        }
        checkValidityAndStartFlash(packagePath, *versions, std::move(*holder), forceEspUpdate, acceptMissingRefNumber,
                                   repeatedRun);
    }));
}

void FwUpdatePrivate::checkValidityAndStartFlash(const std::string& packagePath, const VersionsResult& versions,
                                                 FwUpdate::Completion completion, bool forceEspUpdate,
                                                 bool acceptMissingRefNumber, bool repeatedRun)
{
    using report::request::FlashLocations;
    const bool abLayout = handler.reportAvailable<FlashLocations>() && handler.report<FlashLocations>().supported();
    auto [error, updates] = extractValidUpdates(packagePath, versions, forceEspUpdate, acceptMissingRefNumber,
                                                repeatedRun, abLayout);
    if (error != Error::NoError) {
        reportError(error, completion);
        return;
    }
    if (abLayout) {
        abFlash->execute(FwUpdateABFlash::ValidUpdates{std::move(updates.stmA), std::move(updates.stmB),
                                                       std::move(updates.esp)},
                         packagePath, std::move(completion));
        return;
    }
    // The reader already runs the package's versions: nothing is written, so
    // the update ends here, without the path's closing reboots. A repeated
    // run follows a write and keeps that ending.
    if (!updates.stm && !updates.esp && !repeatedRun) {
        report::detail::info("Firmware already up-to-date; nothing written.");
        reportError(Error::NoError, completion);
        return;
    }
    directFlash->setDefaultSTMRevisionNumber(defaultSTMRevisionNumber);
    directFlash->setDefaultEspRevisionNumber(defaultEspRevisionNumber);
    FwUpdateDirectFlash::RepeatRun repeatRun;
    if (repeatedRuns < MAX_REPEATED_RUNS) {
        repeatRun = guarded([this, packagePath, forceEspUpdate, acceptMissingRefNumber](
                                FwUpdate::Completion again) {
            ++repeatedRuns;
            flash(packagePath, std::move(again), forceEspUpdate, acceptMissingRefNumber, true);
        });
    }
    directFlash->execute(FwUpdateDirectFlash::ValidUpdates{std::move(updates.stm), std::move(updates.esp)},
                         packagePath, std::move(completion), forceEspUpdate, acceptMissingRefNumber, repeatedRun,
                         std::move(repeatRun));
}

} // namespace orv::devices::orvane::hid::feature
