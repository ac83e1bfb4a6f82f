#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <functional>
#include <string>
#include <vector>

namespace orv::devices::orvane::hid::report::request {

// Reads the reader's flash map: one page per flash location (bootloader,
// image A, image B, other areas) with its address, size, flags and the CRC-32
// of its current contents.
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

    using Locations = std::vector<FlashLocationData>;

    explicit FlashLocations(ProtocolHandler& protocolHandler);
    ~FlashLocations() override;

    // The completion value is the complete Locations list.
    void request(Callback callback = {});
    // Called with every completed list, before the request's completion.
    void addFlashLocationDataChangedCallback(std::function<void(const Locations&)>&& callback);

    // The pages of a flash map; a page with seq 0 starts a new list.
    ProcessingResult processIncomingReply(const hid_report_t& frame) override;

    static FlashLocationData decode(const hid_report_t& frame);

private:
    Locations m_assembling;
    std::vector<std::function<void(const Locations&)>> m_changedCallbacks;
};

} // namespace orv::devices::orvane::hid::report::request
