#include "devicedrivers/orvane/hid/report/request/espstatus.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/listeners.h"

namespace orv::devices::orvane::hid::report::request {

EspStatus::EspStatus(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_ESP_STATUS_IN})
{
}

void EspStatus::request(Callback callback, std::chrono::milliseconds delay)
{
    protocolHandler().sendReport(makeReport(REP_ESP_STATUS_IN), {REP_ESP_STATUS_IN}, std::move(callback), delay);
}

void EspStatus::addEspStatusChangedCallback(std::function<void(const EspStatusResult&)> callback)
{
    m_changedCallbacks.append(std::move(callback));
}

RequestReport::ProcessingResult EspStatus::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_ESP_STATUS_IN)
        return result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    const auto reply = payloadOf<esp_status_in_t>(frame);
    EspStatusResult status;
    status.connection_state = static_cast<esp_connection_state>(reply.connection_state);
    status.last_connection_error = static_cast<esp_connection_error>(reply.last_connection_error);
    status.is_connected_to_cloud = reply.is_connected_to_cloud != 0;
    status.last_cloud_connection_error = reply.last_cloud_connection_error;
    status.self_test_status = static_cast<esp_self_test_state>(reply.self_test_status);
    status.self_test_errors = reply.self_test_errors;
    status.wifi_mode = static_cast<esp_wifi_phy_mode>(reply.wifi_mode);
    status.wifi_rssi = reply.wifi_rssi;
    result.result = status;
    result.state = ProcessingResult::Finished;
    detail::callListeners(m_changedCallbacks, status);
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
