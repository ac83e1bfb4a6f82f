#include "devicedrivers/orvane/hid/report/request/flash.h"

namespace orv::devices::orvane::hid::report::request {

Flash::Flash(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_FLASH_OUT})
{
    setDataTimeout(REP_FLASH_OUT, START_DATA_TIMEOUT_SECONDS);
}

Flash::~Flash() = default;

RequestReport::ProcessingResult Flash::processIncomingReply(const hid_report_t&)
{
    return {};
}

} // namespace orv::devices::orvane::hid::report::request
