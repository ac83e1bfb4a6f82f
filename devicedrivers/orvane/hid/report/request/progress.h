#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <chrono>

namespace orv::devices::orvane::hid::report::request {

// The progress of a running measurement (REP_PROGRESS_IN). The reader may also
// send it unasked; listeners hear every progress report.
class Progress : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "Progress";

    struct ProgressResult
    {
        std::chrono::milliseconds measurement_time_remaining_ms{0};
        quint8 measurement_progress_percent = 0;
    };

    explicit Progress(ProtocolHandler& protocolHandler);

    // The completion value is a ProgressResult.
    void request(Callback callback = {});

    void addMeasurementTimeRemainingReceivedCallback(std::function<void(std::chrono::milliseconds)> callback);
    void addMeasurementProgressInPercentReceivedCallback(std::function<void(quint8)> callback);

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    QList<std::function<void(std::chrono::milliseconds)>> m_timeRemainingCallbacks;
    QList<std::function<void(quint8)>> m_percentCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
