#pragma once

#include "devicedrivers/orvane/hid/report/request/abstriggermeasurement.h"

#include <chrono>
#include <optional>
#include <string>

namespace orv::devices::orvane::hid::report::request {

// The single-sample absorbance reader's trigger: readings arrive as
// REP_PMR_MEASUREMENT_IN with raw detector counts, transient ones before the
// final one; the optical density is computed here. A calibration is answered
// with a status report, which the status report class claims.
class PmrTriggerMeasurement : public AbsTriggerMeasurement
{
public:
    // One reading (the name is the one callers know).
    struct PmrMeasuremetResult
    {
        float od = 0;          // 0 when not valid
        // false when a divisor of the OD formula was zero, a count was
        // negative or the reading is for another wavelength than asked for
        bool valid = false;
        qint32 sig = 0;
        qint32 ref = 0;
        qint32 sig0 = 0;
        qint32 ref0 = 0;
        std::chrono::milliseconds duration{};
        std::array<quint8, 8> rawTail{};   // raw words 2 and 3, kept unchanged
    };
    using MeasurementCallback = std::function<void(const PmrMeasuremetResult& result, bool final)>;

    // Ratios of signal counts below this read as opaque: the OD is capped.
    static constexpr double MIN_SIGNAL_RATIO = 1e-5;
    static constexpr float MAX_OD = 5.0f;

    // A final reading that is not valid ends its measurement with this device
    // error (a measurement error of the reader, which the user may retry).
    static constexpr int ERROR_INVALID_READING = 0x8001;
    static constexpr const char* INVALID_READING_ERROR_ID = "com.orvane-Pimrose-INVALID_READING_ERROR";
    // An acknowledged trigger whose reading never came ends with this error.
    static constexpr int ERROR_READING_MISSING = 0x8001;
    static constexpr const char* READING_MISSING_ERROR_ID = "com.orvane-Pimrose-READING_MISSING_ERROR";

    explicit PmrTriggerMeasurement(ProtocolHandler& protocolHandler);

    quint16 expectedMeasurementResponse() const override;
    quint16 expectedCalibrationResponse() const override;
    void addMeasurementReceivedCallback(MeasurementCallback callback);

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

    // The optical density of counts with non-zero ref, ref0 and sig0.
    static float opticalDensity(qint32 sig, qint32 ref, qint32 sig0, qint32 ref0);

private:
    // Why a reading cannot give an optical density; empty when it can.
    std::optional<std::string> invalidity(const PmrMeasuremetResult& reading, quint16 nm,
                                          std::optional<qint32> replyId) const;

    QList<MeasurementCallback> m_measurementCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
