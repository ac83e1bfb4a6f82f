#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

namespace orv::devices::orvane::hid::report::request {

// The bootloader's lock request. Only the acknowledgement settles it.
class BootloaderLock : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "BootloaderLock";

    explicit BootloaderLock(ProtocolHandler& protocolHandler);
    ~BootloaderLock() override;

    void lock(Callback callback = {});

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::request
