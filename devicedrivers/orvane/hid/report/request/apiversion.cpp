#include "devicedrivers/orvane/hid/report/request/apiversion.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"

namespace orv::devices::orvane::hid::report::request {

ApiVersion::ApiVersion(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_API_VERSION_IN})
{
}

void ApiVersion::request(Callback callback)
{
    protocolHandler().sendReport(makeReport(REP_API_VERSION_IN), {REP_API_VERSION_IN}, std::move(callback));
}

void ApiVersion::addVersionNumberChangedCallback(std::function<void(quint32)> callback)
{
    m_versionChangedCallbacks.append(std::move(callback));
}

RequestReport::ProcessingResult ApiVersion::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_API_VERSION_IN)
        return result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    const quint32 version = payloadOf<api_version_in_t>(frame).version;
    for (qsizetype i = 0; i < m_versionChangedCallbacks.size(); ++i) {
        const auto callback = m_versionChangedCallbacks.at(i);
        callback(version);
    }
    result.result = version;
    detail::info("Device api version: {}", version);
    result.state = ProcessingResult::Finished;
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
