/*
 * Reads the device's endpoint names into a map and runs an endpoint by its id. Each listing reply
 * adds one entry, and the reply that meets the announced count completes the read and informs the
 * change callbacks. clearState() forgets both the map and the enumerated flag.
 */
#include "devicedrivers/orvane/hid/report/request/supportedrpcs.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

#include <algorithm>

namespace orv::devices::orvane::hid::report::request {

SupportedRpcs::SupportedRpcs(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_RPC_ENDPOINTS_IN, REP_RPC_EXECUTE_OUT})
{
}

void SupportedRpcs::sendRead(Callback callback)
{
    CompletionCallback completion = [this, callback = std::move(callback)](ReturnCode code, const std::any& result,
                                                                           quint32 requestId) {
        // Set before the caller's callback runs, so enumerated() is already true inside it. A
        // failed read leaves the flag as it was.
        if (code == ReturnCode::Ok)
            m_enumerated = true;
        callIfValid(callback, code, result, requestId);
    };
    protocolHandler().sendReport(makeReport(REP_RPC_ENDPOINTS_IN), {REP_RPC_ENDPOINTS_IN}, std::move(completion));
}

void SupportedRpcs::sendExecute(quint16 id, Callback callback)
{
    rpc_execute_out_t payload;
    // The id goes out as the index, the same number that keys m_endpoints.
    payload.index = id;
    protocolHandler().sendReport(makeReport(REP_RPC_EXECUTE_OUT, payload), {}, std::move(callback));
}

const SupportedRpcs::Endpoints& SupportedRpcs::supportedRpcs() const
{
    return m_endpoints;
}

bool SupportedRpcs::enumerated() const
{
    return m_enumerated;
}

void SupportedRpcs::addSupportedRpcsChangedCallback(std::function<void(const Endpoints&)> callback)
{
    m_changedCallbacks.append(std::move(callback));
}

void SupportedRpcs::clearState()
{
    m_enumerated = false;
    m_endpoints.clear();
    notifyChanged();
}

RequestReport::ProcessingResult SupportedRpcs::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_RPC_ENDPOINTS_IN)
        return result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    const auto reply = payloadOf<rpc_endpoints_in_t>(frame);
    // A name that fills the whole array has no terminator; find() then returns the array's end and
    // the full length is taken.
    const auto end = std::find(reply.name.begin(), reply.name.end(), '\0');
    // Assigning by index means a repeated reply overwrites its entry instead of adding a second.
    m_endpoints[reply.index] = std::string(reply.name.begin(), end);

    if (!incReceivedMessagesAndCheckExpectation(result.replyId, reply.count)) {
        result.state = ProcessingResult::AwaitMoreReplies;
        return result;
    }
    // Copied before the callbacks run, so one that calls clearState() cannot empty the result.
    result.result = m_endpoints;
    notifyChanged();
    result.state = ProcessingResult::Finished;
    return result;
}

void SupportedRpcs::notifyChanged()
{
    for (qsizetype i = 0; i < m_changedCallbacks.size(); ++i) {
        const auto callback = m_changedCallbacks.at(i);
        callback(m_endpoints);
    }
}

} // namespace orv::devices::orvane::hid::report::request
