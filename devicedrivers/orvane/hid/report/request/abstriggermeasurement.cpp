/*
 * Builds absorbance trigger frames and sends them with the reply id that the reader model names.
 * Measuring and calibrating share a series flag, which decides how the next calibration is marked;
 * a measurement, a failed calibration or a state reset ends the series. Separately, it passes
 * measurement lines on to listeners keyed by owner.
 */
#include "devicedrivers/orvane/hid/report/request/abstriggermeasurement.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

namespace orv::devices::orvane::hid::report::request {

AbsTriggerMeasurement::AbsTriggerMeasurement(ProtocolHandler& protocolHandler, QList<quint16> handledReportIds)
    : RequestReport(protocolHandler, std::move(handledReportIds))
{
}

void AbsTriggerMeasurement::clearState()
{
    m_calibrating = false;
}

hid_report_t AbsTriggerMeasurement::triggerFrame(short signal, short reference, quint8 isRef, quint8 flags)
{
    abs_trigger_measurement_out_t payload;
    payload.sig = signal;
    payload.ref = reference;
    payload.is_ref = isRef;
    payload.flags = flags;
    return makeReport(REP_ABS_TRIGGER_MEASUREMENT_OUT, payload);
}

void AbsTriggerMeasurement::measure(short signalWavelength, short referenceWavelength, unsigned char flags,
                                    Callback callback)
{
    // Cleared before sending, so a calibration after a measurement is a reference calibration
    // again, whatever the measurement's outcome.
    m_calibrating = false;
    protocolHandler().sendReport(triggerFrame(signalWavelength, referenceWavelength, FLAG_ABS_IS_REFERENCE_MEASURE,
                                              flags),
                                 {expectedMeasurementResponse()}, std::move(callback));
}

void AbsTriggerMeasurement::calibrate(short signalWavelength, short referenceWavelength, unsigned char flags,
                                      Callback callback)
{
    quint8 isRef = FLAG_ABS_IS_REFERENCE_CALIBRATE;
    // Calibrating 450, 650, 650 and then 450 sends reference, subsequent, reference, subsequent.
    // The comparison is with the previous wavelength alone, so going back to an earlier one still
    // counts as subsequent.
    if (!m_calibrating)
        m_calibrating = true;
    else if (signalWavelength != m_lastCalibrationSignal)
        isRef = FLAG_ABS_IS_REFERENCE_SUBSEQUENT_CALIBRATE;
    m_lastCalibrationSignal = signalWavelength;

    // A failed calibration closes the series so the next one starts afresh.
    auto wrapped = [this, callback = std::move(callback)](ReturnCode code, const std::any& result, quint32 id) {
        // The remembered wavelength can stay, because the next call finds the flag down and
        // doesn't compare. The lambda is sent even when the caller gave no callback, and it
        // captures this, so the report must live until the request settles.
        if (code != ReturnCode::Ok)
            m_calibrating = false;
        callIfValid(callback, code, result, id);
    };
    protocolHandler().sendReport(triggerFrame(signalWavelength, referenceWavelength, isRef, flags),
                                 {expectedCalibrationResponse()}, CompletionCallback(std::move(wrapped)));
}

void AbsTriggerMeasurement::addMeasurementLineReceivedCallback(void* owner, LineCallback callback)
{
    if (!owner || m_lineCallbacks.contains(owner))
        return;
    m_lineCallbacks.insert(owner, std::move(callback));
}

void AbsTriggerMeasurement::removeMeasurementLineReceivedCallback(void* owner)
{
    if (owner)
        m_lineCallbacks.remove(owner);
}

void AbsTriggerMeasurement::sendMeasurementLine(const std::string& line) const
{
    // A snapshot: a listener may remove itself.
    const auto callbacks = m_lineCallbacks;
    // A listener removed by another one during this pass is still called once more from the copy.
    for (const auto& callback : callbacks)
        callback(line);
}

} // namespace orv::devices::orvane::hid::report::request
