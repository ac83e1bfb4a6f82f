#include "devicedrivers/orvane/hid/report/response/acknowledge.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

#include <algorithm>

namespace orv::devices::orvane::hid::report::response {

Acknowledge::Acknowledge(ProtocolHandler& protocolHandler)
    : ResponseReport(protocolHandler, {REP_ACK_INOUT})
{
}

qint32 Acknowledge::processIncomingRequest(const hid_report_t&)
{
    return 2;
}

void Acknowledge::ack(const hid_report_t& request)
{
    nack(request, ACK_CODE_OK, std::string());
}

void Acknowledge::nack(const hid_report_t& request, quint16 code, const std::string& text)
{
    ack_inout_t payload;
    payload.id = quint16(request.report_id);
    payload.code = code;
    const auto length = std::min(text.size(), ack_inout_t::MAX_SENT_MESSAGE_LENGTH);
    std::copy_n(text.begin(), length, payload.msg.begin());
    hid_report_t frame = makeReport(REP_ACK_INOUT, payload);
    frame.request_info = quint16(request.request_info);
    protocolHandler().sendResponse(frame, [] {});
}

void Acknowledge::sendReport(const hid_report_t& request, quint16 code, const std::string& text)
{
    nack(request, code, text);
}

} // namespace orv::devices::orvane::hid::report::response
