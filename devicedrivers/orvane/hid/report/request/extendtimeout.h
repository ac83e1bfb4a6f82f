#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

namespace orv::devices::orvane::hid::report::request {

// The reader's request for more time (REP_EXTEND_TIMEOUT_IN): moves the
// deadline of the named request.
class ExtendTimeout : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "ExtendTimeout";

    explicit ExtendTimeout(ProtocolHandler& protocolHandler);
    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::request
