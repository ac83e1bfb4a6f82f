#include "devicedrivers/orvane/hid/report/request/kvttriggermeasurement.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/status.h"
#include "devicedrivers/orvane/hid/reporttext.h"

namespace orv::devices::orvane::hid::report::request {

namespace {

// Pages wait up to this long for the next one.
constexpr int PAGE_TIMEOUT_S = 110;
// After the first final page the rest follow quickly.
constexpr int FINAL_PAGE_TIMEOUT_S = 5;
constexpr int PAGES_PER_FRAME = 8;
constexpr int WELLS_PER_PAGE = 12;

} // namespace

KvtTriggerMeasurement::KvtTriggerMeasurement(ProtocolHandler& protocolHandler)
    : AbsTriggerMeasurement(protocolHandler, {REP_ABS_TRIGGER_MEASUREMENT_OUT, REP_KVT_MEASUREMENT_IN})
{
    setDataTimeout(REP_KVT_MEASUREMENT_IN, PAGE_TIMEOUT_S);
}

quint16 KvtTriggerMeasurement::expectedMeasurementResponse() const
{
    return REP_KVT_MEASUREMENT_IN;
}

quint16 KvtTriggerMeasurement::expectedCalibrationResponse() const
{
    return REP_KVT_MEASUREMENT_IN;
}

void KvtTriggerMeasurement::measure(short signalWavelength, short referenceWavelength, unsigned char flags,
                                    Callback callback)
{
    // Assigned rather than emplaced: clang takes the cache for not
    // default-constructible while its default member initialisers are unparsed.
    if (!m_cache)
        m_cache = KvtCache{};
    m_cache->measurements.clear();
    m_cache->previews.clear();
    m_cache->signalWavelength = signalWavelength;
    m_cache->referenceWavelength = referenceWavelength;
    m_cache->expectedPage = 0;
    m_cache->sequenceError = false;
    m_cache->measurements.reserve(96);

    protocolHandler().setQueueSuspended(true);
    auto resume = [this, callback = std::move(callback)](ReturnCode code, const std::any& result, quint32 id) {
        protocolHandler().setQueueSuspended(false);
        callIfValid(callback, code, result, id);
    };
    AbsTriggerMeasurement::measure(signalWavelength, referenceWavelength, flags, CompletionCallback(std::move(resume)));
}

void KvtTriggerMeasurement::calibrate(short signalWavelength, short referenceWavelength, unsigned char flags,
                                      Callback callback)
{
    auto thenStatus = [this, callback = std::move(callback)](ReturnCode code, const std::any&, quint32 id) {
        if (code != ReturnCode::Ok) {
            callIfValid(callback, code, {}, id);
            return;
        }
        // The calibration ends with the reader's status: the status report of
        // this reader asks for it and completes the call with its result.
        auto& reports = protocolHandler().requestHandler();
        if (reports.reportAvailable<Status>()) {
            reports.report<Status>().request(callback, std::chrono::milliseconds(0));
            return;
        }
        // Another class holds the status name: whatever claims the reply
        // completes the call.
        protocolHandler().sendReport(makeReport(REP_STATUS_IN), {REP_STATUS_IN}, callback);
    };
    AbsTriggerMeasurement::calibrate(signalWavelength, referenceWavelength, flags,
                                     CompletionCallback(std::move(thenStatus)));
}

void KvtTriggerMeasurement::clearState()
{
    AbsTriggerMeasurement::clearState();
    m_cache.reset();
}

void KvtTriggerMeasurement::addMeasurementReceivedCallback(FramesCallback callback)
{
    m_measurementCallbacks.append(std::move(callback));
}

void KvtTriggerMeasurement::addPreviewReceivedCallback(FramesCallback callback)
{
    m_previewCallbacks.append(std::move(callback));
}

void KvtTriggerMeasurement::notify(const QList<FramesCallback>& callbacks, const Frames& frames) const
{
    for (qsizetype i = 0; i < callbacks.size(); ++i) {
        const auto callback = callbacks.at(i);
        callback(frames);
    }
}

RequestReport::ProcessingResult KvtTriggerMeasurement::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_KVT_MEASUREMENT_IN)
        return result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    const auto page = payloadOf<kvt_measurement_in_t>(frame);

    if (page.flags & FLAG_KVT_MEASUREMENT_IN_CALIBRATE) {
        result.state = ProcessingResult::Finished;
        return result;
    }
    logPage(frame);
    if (!m_cache) {
        detail::warning("Got unexpected kvt_measurement_in_t report.");
        result.replyId.reset();
        result.state = ProcessingResult::Finished;
        return result;
    }
    if ((page.flags & FLAG_KVT_MEASUREMENT_IN_AUTO) && page.page == 0) {
        m_cache->measurements.clear();
        m_cache->expectedPage = 0;
        m_cache->sequenceError = false;
    }
    if ((page.flags & FLAG_KVT_MEASUREMENT_IN_FINAL) && result.replyId) {
        // A repetition of this request asks only for the last measurement.
        auto trigger = awaitingReplyQueue().report(*result.replyId);
        trigger.payload[5] |= FLAG_ABS_TRIGGER_MEASUREMENT_LAST_MEASUREMENT;   // flags, frame offset 7
        protocolHandler().updateReplyQueueReport(*result.replyId, trigger);
        setDataTimeout(REP_BRN_MEASUREMENT_IN, FINAL_PAGE_TIMEOUT_S);
    }
    addPage(frame);
    if (page.page + 1 < page.page_count) {
        result.state = ProcessingResult::AwaitMoreReplies;
        return result;
    }
    return handleLastReportInSequence(frame, std::move(result));
}

void KvtTriggerMeasurement::logPage(const hid_report_t& frame)
{
    const auto page = payloadOf<kvt_measurement_in_t>(frame);
    if (page.page == 0 && m_cache) {
        const std::string reference =
            m_cache->referenceWavelength >= 1 ? fmt::format("/ {} nm ", m_cache->referenceWavelength) : std::string();
        const std::string header = fmt::format("{} nm{} {}", m_cache->signalWavelength, reference,
                                               enumToString(static_cast<kvt_measurement_flags>(quint8(page.flags))));
        detail::logAt(QtDebugMsg, &LogCHidDeviceLog, "{}", header);
        sendMeasurementLine(header);
    }
    std::string values;
    for (const auto& value : page.values)
        values += fmt::format("{:9.3f} ", float(value));
    detail::logAt(QtDebugMsg, &LogCHidDeviceLog, "{}", values);
    sendMeasurementLine(values);
}

void KvtTriggerMeasurement::addPage(const hid_report_t& frame)
{
    const auto page = payloadOf<kvt_measurement_in_t>(frame);
    const bool final = page.flags & FLAG_KVT_MEASUREMENT_IN_FINAL;
    const bool preview = page.flags & FLAG_KVT_MEASUREMENT_IN_PREVIEW;
    if (!final && !preview)
        return;
    Frames& target = final ? m_cache->measurements : m_cache->previews;
    const int frameNumber = page.page / PAGES_PER_FRAME;
    const int slot = page.page % PAGES_PER_FRAME;
    while (target.size() <= frameNumber)
        target.append(PlateFrame96{});
    // A page carries WELLS_PER_PAGE values: the slot's wells of the frame.
    const auto first = static_cast<std::size_t>(slot * WELLS_PER_PAGE);
    for (std::size_t i = 0; i < page.values.size(); ++i)
        target[frameNumber][first + i] = page.values[i];
    if (!final)
        return;
    if (page.page == m_cache->expectedPage) {
        ++m_cache->expectedPage;
    } else {
        detail::warning("Got kvt_measurement_in_t with unexpected sequence number.");
        m_cache->sequenceError = true;
    }
}

RequestReport::ProcessingResult KvtTriggerMeasurement::handleLastReportInSequence(const hid_report_t& frame,
                                                                                  ProcessingResult result)
{
    const auto page = payloadOf<kvt_measurement_in_t>(frame);
    if (!(page.flags & FLAG_KVT_MEASUREMENT_IN_FINAL)) {
        if (page.flags & FLAG_KVT_MEASUREMENT_IN_PREVIEW) {
            notify(m_previewCallbacks, m_cache->previews);
            m_cache->previews.clear();
        }
        result.state = ProcessingResult::AwaitMoreReplies;
        return result;
    }

    detail::info("Absorbance measurement completed in {:.1f}s", double(quint32(page.duration)) / 1000.0);
    const int sig = page.sig;
    const int ref = page.ref;
    const bool matches = sig == m_cache->signalWavelength
                         && (ref == m_cache->referenceWavelength || (m_cache->referenceWavelength < 1 && ref < 1));
    if (matches && m_cache->sequenceError) {
        detail::critical("There was a sequence error. Requesting last measurement.");
        m_cache->measurements.clear();
        m_cache->expectedPage = 0;
        m_cache->sequenceError = false;
        result.state = ProcessingResult::SendAgain;
        return result;
    }
    result.state = ProcessingResult::Finished;
    if (matches) {
        notify(m_measurementCallbacks, m_cache->measurements);
        result.result = AbsMeasurementValue(m_cache->measurements);
        result.code = ReturnCode::Ok;
    } else {
        constexpr auto text = "Got incompatible kvt_measurement_in_t report:\n\tConfigured: Signal = {}nm / Reference = "
                              "{}nm\n\tReceived: Signal = {}nm / Reference = {}nm";
        detail::logAt(QtWarningMsg, &LogCHidDevice, text, m_cache->signalWavelength, m_cache->referenceWavelength,
                      sig, ref);
        detail::logAt(QtWarningMsg, &LogCHidDeviceLog, text, m_cache->signalWavelength,
                      m_cache->referenceWavelength, sig, ref);
        result.code = ReturnCode::ReportError;
        notify(m_measurementCallbacks, {});
        protocolHandler().setError(ERROR_REPORT_MISMATCH, MISMATCH_ERROR_ID);
    }
    m_cache.reset();
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
