#pragma once

#include "devicedrivers/orvane/hid/report/request/abstriggermeasurement.h"

#include <optional>

namespace orv::devices::orvane::hid::report::request {

// The 96-well absorbance plate reader's trigger: readings arrive as
// REP_KVT_MEASUREMENT_IN pages of twelve wells, assembled here into 96-well
// frames. The reader takes nothing else while it measures, so the protocol
// handler's queue stays suspended until the request settles.
class KvtTriggerMeasurement : public AbsTriggerMeasurement
{
public:
    using Frames = QList<PlateFrame96>;
    using FramesCallback = std::function<void(const Frames& frames)>;

    struct KvtCache
    {
        int signalWavelength = 0;
        int referenceWavelength = 0;   // below 1: none
        int expectedPage = 0;
        bool sequenceError = false;
        Frames measurements;
        Frames previews;
    };

    static constexpr const char* MISMATCH_ERROR_ID = "com.orvane-Kvt-mismatched-absorbance-measurement-report";
    static constexpr int ERROR_REPORT_MISMATCH = 0x8001;

    explicit KvtTriggerMeasurement(ProtocolHandler& protocolHandler);

    void measure(short signalWavelength, short referenceWavelength, unsigned char flags,
                 Callback callback = {}) override;
    // On success the caller's callback completes with a status request.
    void calibrate(short signalWavelength, short referenceWavelength, unsigned char flags,
                   Callback callback = {}) override;
    quint16 expectedMeasurementResponse() const override;
    quint16 expectedCalibrationResponse() const override;
    void clearState() override;

    void addMeasurementReceivedCallback(FramesCallback callback);
    void addPreviewReceivedCallback(FramesCallback callback);

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    void logPage(const hid_report_t& frame);
    void addPage(const hid_report_t& frame);
    ProcessingResult handleLastReportInSequence(const hid_report_t& frame, ProcessingResult result);
    void notify(const QList<FramesCallback>& callbacks, const Frames& frames) const;

    std::optional<KvtCache> m_cache;
    QList<FramesCallback> m_measurementCallbacks;
    QList<FramesCallback> m_previewCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
