#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

namespace orv::devices::orvane::hid::report::request {

// Writes an image into one flash location of a reader with two application
// partitions. This build registers the report so its support is known; the
// transfer itself is not offered.
class Flash : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "Flash";

    // The reader erases the location before it answers the start request.
    static constexpr int START_DATA_TIMEOUT_SECONDS = 20;

    // Where and how one image is written.
    struct FlashConfig
    {
        quint8 slot_index = 0;  // the target location
        quint32 totalSize = 0;  // size of the location; the image is padded to it for the CRC
        quint32 offset = 0;     // sent in the start request
        bool is_dangerous_to_flash = false;
        bool erase_first = false;
    };

    explicit Flash(ProtocolHandler& protocolHandler);
    ~Flash() override;

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::request
