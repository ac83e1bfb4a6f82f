#pragma once

#include "devicedrivers/orvane/hid/report/response/responsereport.h"

namespace orv::devices::orvane::hid::report::response {

// Multi-field notifications that a reader of API version 3 or later starts
// under its own requester bits. They take the protocol handler's request
// branch, where no request report sees them; this report acknowledges them and
// hands them to the registered data-field report, so that pushed values are
// not refused.
class DataFieldNotification : public ResponseReport
{
public:
    static constexpr const char* INTERFACE = "DataFieldNotification";

    explicit DataFieldNotification(ProtocolHandler& protocolHandler);

    qint32 processIncomingRequest(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::response
