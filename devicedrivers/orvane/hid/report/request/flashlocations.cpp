#include "devicedrivers/orvane/hid/report/request/flashlocations.h"

namespace orv::devices::orvane::hid::report::request {

FlashLocations::FlashLocations(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_FLASH_LOCATION_DATA_IN})
{
}

FlashLocations::~FlashLocations() = default;

RequestReport::ProcessingResult FlashLocations::processIncomingReply(const hid_report_t&)
{
    return {};
}

} // namespace orv::devices::orvane::hid::report::request
