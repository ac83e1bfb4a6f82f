#pragma once

#include "devicedrivers/orvane/hid/feature/fwupdate.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orv::devices::orvane::hid::feature {

class FwUpdateDirectFlashPrivate;

// The update path of readers without flash partitions: the main controller's
// image is written while the reader runs its bootloader, the reader boots its
// firmware again and its revision is compared with the one before; the
// network module's files follow, and every successful update ends with a full
// LED bar and two reboots. Steps and the combined block progress go to the
// listeners; a reader that has the LED bar report shows the progress there.
//
// Main thread only. Everything the path hands to a report does nothing once
// the path is gone.
class FwUpdateDirectFlash
{
public:
    // The images chosen for one run, each with its extracted bytes.
    struct ValidUpdates
    {
        std::optional<FwUpdate::STMUpdate> stm;
        std::optional<FwUpdate::ESPUpdate> esp;
    };

    using Completion = std::optional<std::function<void(FwUpdate::Error)>>;
    // Runs the whole update again with the completion it is given.
    using RepeatRun = std::function<void(Completion)>;

    // The reader needs a moment after the full LED bar before it is rebooted.
    static constexpr std::chrono::milliseconds DEFAULT_FINISHING_PAUSE{100};
    // Between two status requests while the reader is booting.
    static constexpr std::chrono::milliseconds DEFAULT_BOOT_POLL_INTERVAL{1000};

    // `reports` is the reader's request report registry and must outlive the
    // path; the field ids name the data fields of the main controller's and
    // (on readers with one) the network module's revision.
    FwUpdateDirectFlash(FwUpdate::RequestReportHandler& reports, quint16 stmRevisionFieldId,
                        std::optional<quint16> espRevisionFieldId);
    ~FwUpdateDirectFlash();
    FwUpdateDirectFlash(const FwUpdateDirectFlash&) = delete;
    FwUpdateDirectFlash& operator=(const FwUpdateDirectFlash&) = delete;

    // Starts an update; `completion` gets its outcome once, unless a changed
    // revision hands it to `repeatRun`. `packagePath`, `acceptMissingRefNumber`
    // and `repeatedRun` belong to the run and are not used by this path.
    void execute(ValidUpdates updates, const std::string& packagePath, Completion completion, bool forceEspUpdate,
                 bool acceptMissingRefNumber, bool repeatedRun, RepeatRun repeatRun);

    // Revisions taken when the reader reports none; they count from the next run.
    void setDefaultSTMRevisionNumber(const std::string& revision);
    void setDefaultEspRevisionNumber(const std::string& revision);

    void addFlashProgressChangedCallback(std::function<void(const FwUpdate::Progress&)>&& callback);
    void addFlashStepStatusChangedCallback(std::function<void(const FwUpdate::UpdateStepStatus&)>&& callback);

    // The pause between the full LED bar and the closing reboots (a blocking
    // sleep) and the interval between the status requests of a boot wait.
    void setFinishingPause(std::chrono::milliseconds pause);
    std::chrono::milliseconds finishingPause() const;
    void setBootPollInterval(std::chrono::milliseconds interval);
    std::chrono::milliseconds bootPollInterval() const;

private:
    friend class FwUpdateDirectFlashPrivate;
    std::unique_ptr<FwUpdateDirectFlashPrivate> d;
};

} // namespace orv::devices::orvane::hid::feature
