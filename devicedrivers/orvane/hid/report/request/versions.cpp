#include "devicedrivers/orvane/hid/report/request/versions.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

namespace orv::devices::orvane::hid::report::request {

Versions::Versions(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_VERSIONS_IN})
{
}

void Versions::request(Callback callback)
{
    protocolHandler().sendReport(makeReport(REP_VERSIONS_IN), {REP_VERSIONS_IN}, std::move(callback));
}

void Versions::addVersionsChangedCallback(std::function<void(const VersionsResult&)> callback)
{
    m_changedCallbacks.append(std::move(callback));
}

RequestReport::ProcessingResult Versions::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_VERSIONS_IN)
        return result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    const auto reply = payloadOf<versions_in_t>(frame);
    const VersionsResult versions{reply.sys, reply.stm, reply.stmDev, reply.esp, reply.espDev, reply.stmBoot};
    result.result = versions;
    for (qsizetype i = 0; i < m_changedCallbacks.size(); ++i) {
        const auto callback = m_changedCallbacks.at(i);
        callback(versions);
    }
    result.state = ProcessingResult::Finished;
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
