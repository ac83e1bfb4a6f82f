#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <functional>
#include <string>
#include <vector>

namespace orv::devices::orvane::hid::report::request {

// Reads the reader's flash map, one record per flash location. This build
// registers the report so its support is known; the request itself is not
// offered.
class FlashLocations : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "FlashLocations";

    // One flash location as the reader lists it.
    struct FlashLocationData
    {
        quint8 slot_index = 0;
        std::string location_name;
        quint32 flash_address = 0;
        quint32 size_in_bytes = 0;
        bool is_dangerous_to_flash = false;
        bool needs_reboot_to_bootloader = false;
        bool is_empty = false;
        quint32 crc32 = 0;
        flash_location_type type = FLASH_LOCATION_BOOTLOADER;
    };

    explicit FlashLocations(ProtocolHandler& protocolHandler);
    ~FlashLocations() override;

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::request
