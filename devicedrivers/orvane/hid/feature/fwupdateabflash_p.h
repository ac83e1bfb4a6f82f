#pragma once

#include "devicedrivers/orvane/hid/feature/fwupdateabflash.h"
#include "devicedrivers/orvane/hid/feature/lifetimeguard.h"
#include "devicedrivers/orvane/hid/report/report.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/flashlocations.h"

#include <any>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv::devices::orvane::hid::feature {

// The state of the A/B path and its steps. A run's state travels in the
// continuations; only the current step status is kept here.
class FwUpdateABFlashPrivate
{
public:
    using Error = FwUpdate::Error;
    using Completion = FwUpdate::Completion;
    using ReturnCode = report::Report::ReturnCode;
    using Location = report::request::FlashLocations::FlashLocationData;
    using Locations = report::request::FlashLocations::Locations;

    // The data field that holds the reader's update counter.
    static constexpr quint16 UPDATE_COUNTER_FIELD = 13;

    // The update counter from the outcome of its read and the field's value:
    // a missing value counts as 0; a failed read or a value that is no
    // integer gives the warning to log (the run then ends with
    // DeviceRequestFailed).
    static std::expected<quint32, std::string> updateCounter(
        ReturnCode readCode, const std::optional<report::request::DataFields::Value>& value);
    // The counter handed over with the partition switch: one more, wrapping.
    static quint32 nextUpdateCounter(quint32 counter);
    // The last image location flagged active, if any.
    static std::optional<Location> activeImageLocation(const Locations& locations);
    // The first inactive image location for whose type an image was chosen.
    static std::optional<Location> dormantLocation(const Locations& locations,
                                                   const FwUpdateABFlash::ValidUpdates& updates);

    FwUpdateABFlashPrivate(FwUpdateABFlash* owner, FwUpdate::RequestReportHandler& reports);

    template <typename F>
    auto guarded(F&& function) const
    {
        return guard.guarded(std::forward<F>(function));
    }

    void execute(FwUpdateABFlash::ValidUpdates updates, const std::string& packagePath, Completion completion);
    void flashStmPartitionAndFinalize(const Location& location, FwUpdate::STMUpdate&& image, quint32 updateCounter,
                                      Completion completion);
    void verifyPartitionActiveAfterReboot(quint8 slotIndex, Completion completion);

    void setNewUpdateStepStatus(FwUpdate::UpdateStepType type, std::optional<FwUpdate::Progress> progress);
    void setUpdateStepProgress(quint32 current, quint32 total);
    void informAboutStepStatus();
    static void finish(Error error, Completion&& completion);

    FwUpdateABFlash* q;
    FwUpdate::RequestReportHandler& reportHandler;
    std::optional<FwUpdate::UpdateStepStatus> stepStatus;
    std::vector<std::function<void(const FwUpdate::Progress&)>> progressCallbacks;
    std::vector<std::function<void(const FwUpdate::UpdateStepStatus&)>> stepStatusCallbacks;

private:
    void readCounterAndLocations(FwUpdateABFlash::ValidUpdates&& updates, Completion&& completion);
    void chooseLocation(FwUpdateABFlash::ValidUpdates&& updates, quint32 counter, const std::any& result,
                        Completion&& completion);
    void switchPartitionAndReboot(quint8 slotIndex, quint32 updateCounter, Completion&& completion);

    LifetimeGuard guard;
};

} // namespace orv::devices::orvane::hid::feature
