/*
 * Turns frames of raw detector counts into optical densities and decides when the measurement is
 * over. A reading frame is looked up in the awaiting queue, checked by invalidity, and only then
 * handed to opticalDensity, which divides by three of the counts. The listeners get the reading
 * next, valid or not. After them the returned state either keeps the request waiting or finishes
 * it with a value or a device error.
 */
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"

#include <cmath>
#include <cstring>

namespace orv::devices::orvane::hid::report::request {

namespace {

// Readings wait up to this long for the next one.
constexpr int READING_TIMEOUT_S = 110;
// Why a reading gives no optical density, as the log lines say it.
constexpr const char* DIVISOR_ZERO = "divisor is zero";

template <typename... Args>
void logBoth(fmt::format_string<Args...> format, Args&&... args)
{
    // The arguments are passed as lvalues because both calls read them; forwarding could let the
    // first call empty what the second one logs.
    detail::logAt(QtInfoMsg, &LogCHidDevice, format, args...);
    detail::logAt(QtInfoMsg, &LogCHidDeviceLog, format, args...);
}

} // namespace

PmrTriggerMeasurement::PmrTriggerMeasurement(ProtocolHandler& protocolHandler)
    : AbsTriggerMeasurement(protocolHandler,
                            {REP_ABS_TRIGGER_MEASUREMENT_OUT, REP_PMR_MEASUREMENT_IN, REP_STATUS_IN})
{
    setDataTimeout(REP_PMR_MEASUREMENT_IN, READING_TIMEOUT_S);
    // Sending an acknowledged trigger again would make the reader measure the
    // cuvette once more; a reading that does not come ends the measurement.
    protocolHandler.setDataMissingError(REP_PMR_MEASUREMENT_IN, ERROR_READING_MISSING, READING_MISSING_ERROR_ID);
}

quint16 PmrTriggerMeasurement::expectedMeasurementResponse() const
{
    return REP_PMR_MEASUREMENT_IN;
}

quint16 PmrTriggerMeasurement::expectedCalibrationResponse() const
{
    return REP_STATUS_IN;
}

void PmrTriggerMeasurement::addMeasurementReceivedCallback(MeasurementCallback callback)
{
    m_measurementCallbacks.append(std::move(callback));
}

float PmrTriggerMeasurement::opticalDensity(qint32 sig, qint32 ref, qint32 sig0, qint32 ref0)
{
    // Each channel is divided by its zero count, then the signal ratio by the reference ratio: sig
    // 5000, sig0 50000, ref 20000 and ref0 40000 give 0.1 / 0.5 = 0.2, an OD of about 0.699.
    // Integer division would make both ratios 0.
    const double ratio = double(sig) / double(sig0);
    // A signal count of 0 ends here as well, before log10 would turn it into an infinite OD.
    if (ratio < MIN_SIGNAL_RATIO)
        return MAX_OD;
    return -static_cast<float>(std::log10(ratio / (double(ref) / double(ref0))));
}

RequestReport::ProcessingResult PmrTriggerMeasurement::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    // Status frames leave as NotHandled although REP_STATUS_IN is in the constructor's list, so
    // the answer to a calibration stays free for Status.
    if (frame.report_id != REP_PMR_MEASUREMENT_IN)
        return result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);

    const auto payload = payloadOf<pmr_measurement_in_t>(frame);
    PmrMeasuremetResult reading;
    reading.sig = payload.sig;
    reading.ref = payload.ref;
    reading.sig0 = payload.sig0;
    reading.ref0 = payload.ref0;
    reading.duration = std::chrono::milliseconds(quint32(payload.duration));
    std::memcpy(reading.rawTail.data(), &payload.raw_data[2], reading.rawTail.size());
    const bool final = (payload.flags & FLAG_PMR_MEASUREMENT_IN_FINAL) != 0;
    const quint16 nm = payload.nm;
    const std::array<quint32, 4> raw = {payload.raw_data[0], payload.raw_data[1], payload.raw_data[2],
                                        payload.raw_data[3]};

    const std::string data = fmt::format("data_signal = {}\tdata_signal_zero = {}\tdata_reference ={}\t"
                                         "data_reference_zero ={}\tduration_ms={}\twavelenth={}\trawData={} {} {} {}",
                                         reading.sig, reading.sig0, reading.ref, reading.ref0,
                                         reading.duration.count(), nm, raw[0], raw[1], raw[2], raw[3]);
    const auto invalid = invalidity(reading, nm, result.replyId);
    reading.valid = !invalid;
    if (reading.valid) {
        reading.od = opticalDensity(reading.sig, reading.ref, reading.sig0, reading.ref0);
        const std::string line = fmt::format("{} measurement received: {:5.3f} OD", final ? "Final" : "Transient",
                                             reading.od);
        logBoth("{}", line);
        sendMeasurementLine(line);
        sendMeasurementLine(data);
    } else if (*invalid == DIVISOR_ZERO) {
        logBoth("Invalid measurement received, divisor is zero.\tdata_signal_zero = {}\tdata_reference ={}\t"
                "data_reference_zero ={}",
                reading.sig0, reading.ref, reading.ref0);
        sendMeasurementLine("Invalid measurement received, divisor is zero.\t" + data);
    } else {
        logBoth("Invalid measurement received, {}.\t{}", *invalid, data);
        sendMeasurementLine(fmt::format("Invalid measurement received, {}.\t{}", *invalid, data));
    }

    // Listeners also get transient and invalid readings, so they have to look at valid before
    // using od. The index loop and the copy let a callback add another one while it runs.
    for (qsizetype i = 0; i < m_measurementCallbacks.size(); ++i) {
        const auto callback = m_measurementCallbacks.at(i);
        callback(reading, final);
    }

    // An invalid transient reading does not end the measurement; the final one decides its
    // outcome.
    if (!final) {
        result.state = ProcessingResult::AwaitMoreReplies;
        return result;
    }
    detail::logAt(QtInfoMsg, &LogCHidDeviceLog, "Measurement finished.");
    result.state = ProcessingResult::Finished;
    if (!reading.valid) {
        // No value: the sample is measured again, never recorded as 0 OD.
        result.code = ReturnCode::ReportError;
        protocolHandler().setError(ERROR_INVALID_READING, INVALID_READING_ERROR_ID);
        return result;
    }
    result.result = AbsMeasurementValue(reading.od);
    result.code = ReturnCode::Ok;
    return result;
}

std::optional<std::string> PmrTriggerMeasurement::invalidity(const PmrMeasuremetResult& reading, quint16 nm,
                                                             std::optional<qint32> replyId) const
{
    // A zero sig is accepted: nothing divides by it, and opticalDensity caps it at MAX_OD.
    if (reading.ref == 0 || reading.ref0 == 0 || reading.sig0 == 0)
        return DIVISOR_ZERO;
    // Without this check, a negative sig over a positive sig0 would fall below MIN_SIGNAL_RATIO
    // and be reported as 5 OD, and two negative counts could cancel to a plausible ratio.
    if (reading.sig < 0 || reading.ref < 0 || reading.sig0 < 0 || reading.ref0 < 0)
        return "negative count";
    // Readers that leave the wavelength empty are taken at their word.
    if (replyId && nm != 0) {
        const auto trigger = payloadOf<abs_trigger_measurement_out_t>(awaitingReplyQueue().report(*replyId));
        // The trigger's sig field carries the wavelength asked for, and a value of 0 or below
        // skips the comparison. With 450 asked for and 405 in the reading, the text is "wavelength
        // 405 nm instead of 450 nm".
        const qint16 asked = trigger.sig;
        if (asked > 0 && nm != quint16(asked))
            return fmt::format("wavelength {} nm instead of {} nm", nm, asked);
    }
    return std::nullopt;
}

} // namespace orv::devices::orvane::hid::report::request
