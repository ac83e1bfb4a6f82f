#include "devicedrivers/orvane/hid/report/request/flashlocations.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

#include <algorithm>

namespace orv::devices::orvane::hid::report::request {

FlashLocations::FlashLocations(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_FLASH_LOCATION_DATA_IN})
{
}

FlashLocations::~FlashLocations() = default;

void FlashLocations::request(Callback callback)
{
    protocolHandler().sendReport(makeReport(REP_FLASH_LOCATION_DATA_IN), {REP_FLASH_LOCATION_DATA_IN},
                                 std::move(callback));
}

void FlashLocations::addFlashLocationDataChangedCallback(std::function<void(const Locations&)>&& callback)
{
    m_changedCallbacks.push_back(std::move(callback));
}

FlashLocations::FlashLocationData FlashLocations::decode(const hid_report_t& frame)
{
    const auto page = payloadOf<flash_location_data_in_t>(frame);
    FlashLocationData data;
    data.slot_index = page.slot_index;
    // The name fills its 30 bytes without a terminator when it is that long.
    const auto end = std::find(page.location_name.begin(), page.location_name.end(), '\0');
    data.location_name = std::string(page.location_name.begin(), end);
    data.flash_address = page.flash_address;
    data.size_in_bytes = page.size_in_bytes;
    data.is_dangerous_to_flash = isSet(page.is_dangerous_to_flash);
    data.needs_reboot_to_bootloader = isSet(page.needs_reboot_to_bootloader);
    data.is_empty = isSet(page.is_empty);
    data.crc32 = page.crc32;
    data.type = static_cast<flash_location_type>(page.type);
    return data;
}

RequestReport::ProcessingResult FlashLocations::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_FLASH_LOCATION_DATA_IN)
        return result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);

    const auto page = payloadOf<flash_location_data_in_t>(frame);
    if (page.seq == 0)
        m_assembling.clear();
    m_assembling.push_back(decode(frame));
    if (page.seq + 1 < page.seq_len) {
        result.state = ProcessingResult::AwaitMoreReplies;
        return result;
    }

    Locations complete = std::move(m_assembling);
    m_assembling.clear();
    for (std::size_t i = 0; i < m_changedCallbacks.size(); ++i) {
        const auto callback = m_changedCallbacks[i];
        callback(complete);
    }
    result.result = std::move(complete);
    result.state = ProcessingResult::Finished;
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
