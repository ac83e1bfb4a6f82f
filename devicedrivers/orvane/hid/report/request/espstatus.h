#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <chrono>

namespace orv::devices::orvane::hid::report::request {

// The state of the reader's network module (REP_ESP_STATUS_IN).
class EspStatus : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "EspStatus";

    struct EspStatusResult
    {
        esp_connection_state connection_state = ESP_CONNECTION_STATE_WIFI_NOT_CONFIGURED;
        esp_connection_error last_connection_error = ESP_CONNECTION_ERROR_NO_ERROR;
        bool is_connected_to_cloud = false;
        quint32 last_cloud_connection_error = 0;
        esp_self_test_state self_test_status = ESP_SELF_TEST_STATE_SUCCESS;
        quint32 self_test_errors = 0;   // esp_self_test_errors_flag bits
        esp_wifi_phy_mode wifi_mode = FLAG_ESP_WIFI_PHY_MODE_NONE;
        qint16 wifi_rssi = 0;           // dBm
    };

    explicit EspStatus(ProtocolHandler& protocolHandler);

    // The completion value is an EspStatusResult.
    void request(Callback callback = {}, std::chrono::milliseconds delay = {});
    void addEspStatusChangedCallback(std::function<void(const EspStatusResult&)> callback);

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    QList<std::function<void(const EspStatusResult&)>> m_changedCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
