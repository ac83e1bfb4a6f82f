#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <QHash>

#include <array>
#include <functional>
#include <string>
#include <variant>

namespace orv::devices::orvane::hid::report::request {

// Completion value of an absorbance measurement: the optical density of a
// single-sample reading, or the 96-well frames of a plate reading.
using PlateFrame96 = std::array<float, 96>;
using AbsMeasurementValue = std::variant<float, QList<PlateFrame96>>;

// Sends absorbance measurement and calibration triggers
// (REP_ABS_TRIGGER_MEASUREMENT_OUT). The reader model decides which reply
// carries the readings; this base keeps the calibration series: the first
// calibration of a series is sent as a reference calibration, a further
// wavelength as a subsequent one, and repeating the previous wavelength starts
// the series again.
class AbsTriggerMeasurement : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "AbsTriggerMeasurement";
    using LineCallback = std::function<void(const std::string& line)>;

    AbsTriggerMeasurement(ProtocolHandler& protocolHandler, QList<quint16> handledReportIds);

    void clearState() override;

    virtual void measure(short signalWavelength, short referenceWavelength, unsigned char flags,
                         Callback callback = {});
    virtual void calibrate(short signalWavelength, short referenceWavelength, unsigned char flags,
                           Callback callback = {});
    virtual quint16 expectedMeasurementResponse() const = 0;
    virtual quint16 expectedCalibrationResponse() const = 0;

    // One listener per owner; a second one for the same owner is ignored.
    void addMeasurementLineReceivedCallback(void* owner, LineCallback callback);
    void removeMeasurementLineReceivedCallback(void* owner);

    bool calibrating() const { return m_calibrating; }

protected:
    void sendMeasurementLine(const std::string& line) const;
    static hid_report_t triggerFrame(short signal, short reference, quint8 isRef, quint8 flags);

private:
    QHash<void*, LineCallback> m_lineCallbacks;
    int m_lastCalibrationSignal = 0;
    bool m_calibrating = false;
};

} // namespace orv::devices::orvane::hid::report::request
