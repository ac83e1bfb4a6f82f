#pragma once

#include "devicedrivers/orvane/hid/feature/fwupdatedirectflash.h"
#include "devicedrivers/orvane/hid/feature/lifetimeguard.h"
#include "devicedrivers/orvane/hid/report/report.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv::devices::orvane::hid::feature {

// The state of the direct update path and its steps: the main controller's
// side and the ending (fwupdatedirectflash.cpp), the network module's side
// (fwupdatedirectflashesp.cpp).
class FwUpdateDirectFlashPrivate
{
public:
    using Error = FwUpdate::Error;
    using Completion = FwUpdateDirectFlash::Completion;
    using RepeatRun = FwUpdateDirectFlash::RepeatRun;
    using Done = std::function<void(Error)>;
    using SharedDone = std::shared_ptr<Done>;
    using ReportCallback = report::Report::Callback;

    // Every boot wait of the network module's steps.
    static constexpr int BOOT_WAIT_TRIES = 30;
    static constexpr const char* DEFAULT_STM_REVISION = "STM32F411CE";
    static constexpr const char* DEFAULT_ESP_REVISION = "ESP32S3";

    // Blocks of the running update, for the combined progress.
    struct FlashBlockCounters
    {
        quint32 stmBlocksDone = 0;
        quint32 stmBlocksTotal = 0;
        quint32 espFileBlocksDone = 0; // of the network module file being written
        quint32 espFinishedBlocks = 0; // of the files already written
        quint32 espBlocksTotal = 0;
    };

    FwUpdateDirectFlashPrivate(FwUpdateDirectFlash* owner, FwUpdate::RequestReportHandler& reports,
                               quint16 stmRevisionFieldId, std::optional<quint16> espRevisionFieldId);

    // Wraps a continuation so that it does nothing once this path is gone:
    // reports and their callbacks outlive it when a device is torn down.
    template <typename F>
    auto guarded(F&& function) const
    {
        return guard.guarded(std::forward<F>(function));
    }

    // ---- Main controller ----
    void flashSTM(FwUpdate::STMUpdate&& image, Done&& done);
    void flashSTMInBootloaderMode(FwUpdate::STMUpdate&& image, Done&& done);
    void reflashOrContinue(std::optional<FwUpdate::ESPUpdate>&& esp, const std::string& packagePath,
                           Completion completion, bool forceEspUpdate, bool acceptMissingRefNumber,
                           const std::string& previousRevision, RepeatRun repeatRun);
    std::string getKnownSTMRevisionNo() const;

    // ---- Progress, steps and the LED bar ----
    FwUpdate::Progress currentProgress() const;
    void updateFlashProgress();
    void onBlockProgress(quint32 FlashBlockCounters::*counter, quint32 done, quint32 total);
    void setNewUpdateStepStatus(FwUpdate::UpdateStepType type, std::optional<FwUpdate::Progress> progress);
    void informAboutStepStatus();
    void setUpdateStepProgress(quint32 current, quint32 total);
    void sendLedBarReport(FwUpdate::Progress progress, bool force, ReportCallback&& completion);
    // Runs `next` once no LED bar report sent since the last call waits in
    // the queue any more. LED bar reports go to the front of the priority
    // queue, which a reboot's abort leaves alone: one still queued would
    // hold a reboot request back or overtake the full bar. A status request
    // goes out only after every queued priority report, so its end (however
    // it ends) is the sign.
    void whenLedBarSettled(std::function<void()>&& next);

    // ---- Boot wait, reboots and the ending ----
    // Calls `fn` once: true when a Status reply reports the boot done within
    // `tries` requests (a failed request counts as one), false otherwise.
    void callWhenBootDone(std::function<void(bool)>&& fn, int tries, std::chrono::milliseconds delay);
    // Reboots through the reader's reboot report; without one the callback
    // gets ReportNotSupported at once.
    void reboot(ReportCallback&& callback);
    void finishFlashing(Error error, Completion&& completion);
    void rebootToFinish(bool first, std::shared_ptr<Completion> completion);
    void stopTracking(Error error, std::shared_ptr<Completion> completion);

    // ---- Network module ----
    void startESPFlashing(std::shared_ptr<FwUpdate::ESPUpdate> update, bool forceEsp, SharedDone done);
    void clearEspFlash(std::shared_ptr<FwUpdate::ESPUpdate> update, bool firstTry, SharedDone done);
    void flashESP(std::shared_ptr<FwUpdate::ESPUpdate> update, SharedDone done);
    void flashESP(std::shared_ptr<FwUpdate::ESPUpdateFile> file, SharedDone fileDone, bool firstTry);
    // A failed first try: the double reboot, then `retry`; a failed second
    // try ends the steps with EspFlashFailed.
    void retryAfterDoubleReboot(bool firstTry, SharedDone done, std::function<void()>&& retry);
    void doubleRebootForEsp(Done&& done);
    void doubleRebootFirst(SharedDone done);
    void addEspFinishedToProgress(quint32 blocks);

    FwUpdateDirectFlash* q;
    FwUpdate::RequestReportHandler& reportHandler;
    quint16 stmRevisionFieldId;
    std::optional<quint16> espRevisionFieldId; // stored only: the path does not read it
    std::chrono::steady_clock::time_point startTime;
    std::optional<FlashBlockCounters> flashProgress; // engaged while an update is tracked
    std::optional<FwUpdate::UpdateStepStatus> stepStatus;
    std::vector<std::function<void(const FwUpdate::Progress&)>> progressCallbacks;
    std::vector<std::function<void(const FwUpdate::UpdateStepStatus&)>> stepStatusCallbacks;
    quint8 lastLedLevel = 0;
    std::string defaultStmRevision = DEFAULT_STM_REVISION;
    std::string defaultEspRevision = DEFAULT_ESP_REVISION; // stored only
    std::chrono::milliseconds finishingPause = FwUpdateDirectFlash::DEFAULT_FINISHING_PAUSE;
    std::chrono::milliseconds bootPollInterval = FwUpdateDirectFlash::DEFAULT_BOOT_POLL_INTERVAL;
    int ledBarReportsSent = 0; // since the last whenLedBarSettled

private:
    LifetimeGuard guard;
};

} // namespace orv::devices::orvane::hid::feature
