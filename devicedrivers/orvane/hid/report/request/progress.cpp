/*
 * Asks the reader how far a measurement has got and passes the answer on in two ways. A reply
 * becomes the completion value for the awaiting request, and its time and percentage also go to
 * the listeners, whether or not a request was waiting. The listeners run before the result is
 * returned.
 */
#include "devicedrivers/orvane/hid/report/request/progress.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/listeners.h"

namespace orv::devices::orvane::hid::report::request {

Progress::Progress(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_PROGRESS_IN})
{
}

void Progress::request(Callback callback)
{
    protocolHandler().sendReport(makeReport(REP_PROGRESS_IN), {REP_PROGRESS_IN}, std::move(callback));
}

void Progress::addMeasurementTimeRemainingReceivedCallback(std::function<void(std::chrono::milliseconds)> callback)
{
    m_timeRemainingCallbacks.append(std::move(callback));
}

void Progress::addMeasurementProgressInPercentReceivedCallback(std::function<void(quint8)> callback)
{
    m_percentCallbacks.append(std::move(callback));
}

RequestReport::ProcessingResult Progress::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_PROGRESS_IN)
        return result;
    // An unasked report may match no entry; it is still marked finished below, so the frame does
    // not count as unhandled.
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    const auto reply = payloadOf<progress_in_t>(frame);
    ProgressResult progress;
    progress.measurement_time_remaining_ms = std::chrono::milliseconds(quint32(reply.measurement_time_remaining_ms));
    progress.measurement_progress_percent = reply.measurement_progress_percent;
    // The std::any holds a ProgressResult, so a completion callback has to cast to exactly that
    // type.
    result.result = progress;
    result.state = ProcessingResult::Finished;
    detail::callListeners(m_timeRemainingCallbacks, progress.measurement_time_remaining_ms);
    detail::callListeners(m_percentCallbacks, progress.measurement_progress_percent);
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
