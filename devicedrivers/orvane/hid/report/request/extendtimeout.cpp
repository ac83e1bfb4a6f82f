#include "devicedrivers/orvane/hid/report/request/extendtimeout.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/reporttext.h"

namespace orv::devices::orvane::hid::report::request {

ExtendTimeout::ExtendTimeout(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {})
{
}

RequestReport::ProcessingResult ExtendTimeout::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_EXTEND_TIMEOUT_IN)
        return result;
    const auto extend = payloadOf<extend_timeout_in_t>(frame);
    const quint16 reportId = extend.id;
    const quint16 requestInfo = extend.request_info;
    const quint32 seconds = extend.timeout_s;
    const bool found = protocolHandler().extendTimeout(reportId, requestInfo, std::chrono::seconds(seconds));
    const auto idText = enumToString(static_cast<report_id>(reportId));
    if (found)
        detail::info("Extended timeout for {} request_info={} by {}s", idText, requestInfo, seconds);
    else
        detail::info("Ignored timeout extension for {} request_info={} by {}s", idText, requestInfo, seconds);
    result.state = ProcessingResult::Finished;
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
