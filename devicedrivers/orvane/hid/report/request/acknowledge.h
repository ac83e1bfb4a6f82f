#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

namespace orv::devices::orvane::hid::report::request {

// The reader's acknowledgements (REP_ACK_INOUT): each settles, or moves on to
// its data, the request it acknowledges.
class Acknowledge : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "Acknowledge";

    explicit Acknowledge(ProtocolHandler& protocolHandler);
    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::request
