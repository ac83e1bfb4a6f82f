#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

namespace orv::devices::orvane::hid::report::request {

// Transfers a main-controller image to a reader that runs its bootloader.
// This build registers the report so its support is known; the transfer
// itself is not offered.
class BootloaderFlash : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "BootloaderFlash";

    // The bootloader erases before it answers the start request.
    static constexpr int START_DATA_TIMEOUT_SECONDS = 20;

    explicit BootloaderFlash(ProtocolHandler& protocolHandler);
    ~BootloaderFlash() override;

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::request
