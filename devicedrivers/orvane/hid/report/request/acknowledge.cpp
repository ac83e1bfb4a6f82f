/*
 * Matches an incoming acknowledgement to a waiting request and decides whether that request is
 * finished or still needs its data. Failure codes are logged before the lookup, so they show up
 * even when no request matches.
 */
#include "devicedrivers/orvane/hid/report/request/acknowledge.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/reporttext.h"

namespace orv::devices::orvane::hid::report::request {

Acknowledge::Acknowledge(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {})
{
}

RequestReport::ProcessingResult Acknowledge::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_ACK_INOUT)
        return result;
    // Set early so that the unmatched exits below return a finished result without a reply id.
    result.state = ProcessingResult::Finished;

    const auto ack = payloadOf<ack_inout_t>(frame);
    const quint16 code = ack.code;
    if (code != ACK_CODE_OK)
        detail::critical("Report {} failed with return code {} ({}).", enumToString(static_cast<report_id>(quint16(ack.id))),
                         code, bytes_to_string(ack.msg));

    auto& queue = awaitingReplyQueue();
    if (queue.empty()) {
        detail::warning("Got an ACK but wasn't expecting any. Weird...");
        return result;
    }
    const auto replyId = queue.replyIdForRequestInfo(frame);
    if (!replyId) {
        detail::warning("Got an ACK but wasn't expecting one {}", reportToString(frame));
        return result;
    }
    // Has to be asked before acknowledgeReply marks the request, or every good acknowledgement
    // would look like a repeat. A repeat is logged and then handled as usual.
    if (code == ACK_CODE_OK && queue.isReplyAcknowledged(*replyId))
        detail::warning("Weird we acknowlegde a request we already acknowledged. {}", reportToString(frame));
    result.replyId = replyId;
    result.result = queue.report(*replyId);
    acknowledgeReply(*replyId);
    result.code = static_cast<ReturnCode>(ackReturnCode(code));
    // With code 0, a request that expects data stays open; with code 2 the same request finishes
    // at once, without waiting for data.
    if (code == ACK_CODE_OK && !queue.isAcknowledgmentOnly(*replyId))
        result.state = ProcessingResult::AwaitMoreReplies;
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
