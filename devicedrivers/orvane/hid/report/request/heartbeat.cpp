#include "devicedrivers/orvane/hid/report/request/heartbeat.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

namespace orv::devices::orvane::hid::report::request {

Heartbeat::Heartbeat(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_HEARTBEAT_IN})
{
}

void Heartbeat::trigger(bool enabled, Callback callback)
{
    heartbeat_in_t payload;
    payload.enabled = enabled ? 1 : 0;
    protocolHandler().sendReport(makeReport(REP_HEARTBEAT_IN, payload), {}, std::move(callback));
}

RequestReport::ProcessingResult Heartbeat::processIncomingReply(const hid_report_t&)
{
    return {};
}

} // namespace orv::devices::orvane::hid::report::request
