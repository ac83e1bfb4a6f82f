#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <chrono>

namespace orv::devices::orvane::hid::report::request {

// Tells the reader that the host is alive, or that it stops sending
// heartbeats. Only the acknowledgement settles it.
class Heartbeat : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "Heartbeat";

    explicit Heartbeat(ProtocolHandler& protocolHandler);

    void trigger(bool enabled, Callback callback = {});

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::request
