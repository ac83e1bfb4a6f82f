#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

namespace orv::devices::orvane::hid::report::request {

// The reader's protocol API version (REP_API_VERSION_IN).
class ApiVersion : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "ApiVersion";

    explicit ApiVersion(ProtocolHandler& protocolHandler);

    // The completion value is the version as quint32.
    void request(Callback callback = {});
    void addVersionNumberChangedCallback(std::function<void(quint32)> callback);

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

private:
    QList<std::function<void(quint32)>> m_versionChangedCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
