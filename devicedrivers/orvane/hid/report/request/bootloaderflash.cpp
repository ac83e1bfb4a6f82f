#include "devicedrivers/orvane/hid/report/request/bootloaderflash.h"

namespace orv::devices::orvane::hid::report::request {

BootloaderFlash::BootloaderFlash(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_BOOTLOADER_FIRMWARE_FLASH_OUT, REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN})
{
    setDataTimeout(REP_BOOTLOADER_FIRMWARE_FLASH_OUT, START_DATA_TIMEOUT_SECONDS);
}

BootloaderFlash::~BootloaderFlash() = default;

RequestReport::ProcessingResult BootloaderFlash::processIncomingReply(const hid_report_t&)
{
    return {};
}

} // namespace orv::devices::orvane::hid::report::request
