#pragma once

#include "devicedrivers/orvane/hid/feature/fwupdate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orv::devices::orvane::hid::feature {

class FwUpdateABFlashPrivate;

// The update path of readers with A/B flash partitions: while the running
// firmware goes on, the image built for the dormant partition is written
// there and checked against the reader's CRC, the reader is told to start
// that partition with the next update counter, reboots, and must then run
// from the written partition. Steps and the transfer's progress go to the
// listeners.
//
// Main thread only. Everything the path hands to a report does nothing once
// the path is gone.
class FwUpdateABFlash
{
public:
    // The images chosen for one run, each with its extracted bytes.
    struct ValidUpdates
    {
        std::optional<FwUpdate::STMUpdate> stmA; // for partition A
        std::optional<FwUpdate::STMUpdate> stmB; // for partition B
        std::optional<FwUpdate::ESPUpdate> esp;  // refused by this path
    };

    using Completion = FwUpdate::Completion;

    // `reports` is the reader's request report registry and must outlive the
    // path. The transfer's progress is followed as soon as the reader has its
    // Flash report.
    explicit FwUpdateABFlash(FwUpdate::RequestReportHandler& reports);
    ~FwUpdateABFlash();
    FwUpdateABFlash(const FwUpdateABFlash&) = delete;
    FwUpdateABFlash& operator=(const FwUpdateABFlash&) = delete;

    // Starts an update; `completion` gets its outcome once. `packagePath` is
    // not used: the images hold their bytes.
    void execute(ValidUpdates updates, const std::string& packagePath, Completion completion);

    void addFlashProgressChangedCallback(std::function<void(const FwUpdate::Progress&)>&& callback);
    void addFlashStepStatusChangedCallback(std::function<void(const FwUpdate::UpdateStepStatus&)>&& callback);

private:
    friend class FwUpdateABFlashPrivate;
    std::unique_ptr<FwUpdateABFlashPrivate> d;
};

} // namespace orv::devices::orvane::hid::feature
