#include "devicedrivers/orvane/hid/report/request/bootloaderlock.h"

#include "devicedrivers/orvane/hid/report/protocolhandler.h"

namespace orv::devices::orvane::hid::report::request {

BootloaderLock::BootloaderLock(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_BOOTLOADER_FIRMWARE_LOCK_OUT})
{
}

BootloaderLock::~BootloaderLock() = default;

void BootloaderLock::lock(Callback callback)
{
    protocolHandler().sendReport(makeReport(REP_BOOTLOADER_FIRMWARE_LOCK_OUT), {}, std::move(callback));
}

RequestReport::ProcessingResult BootloaderLock::processIncomingReply(const hid_report_t&)
{
    return {};
}

} // namespace orv::devices::orvane::hid::report::request
