#include "devicedrivers/orvane/hid/report/request/flashpreparepartitionforreboot.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

namespace orv::devices::orvane::hid::report::request {

FlashPreparePartitionForReboot::FlashPreparePartitionForReboot(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_FLASH_PREPARE_PARTITION_FOR_REBOOT_OUT})
{
}

FlashPreparePartitionForReboot::~FlashPreparePartitionForReboot() = default;

void FlashPreparePartitionForReboot::preparePartitionForReboot(flash_target_id target, unsigned int updateCounter,
                                                               Callback callback)
{
    flash_prepare_partition_for_reboot_out_t payload;
    payload.target = target;
    payload.update_counter = updateCounter;
    protocolHandler().sendReport(makeReport(REP_FLASH_PREPARE_PARTITION_FOR_REBOOT_OUT, payload), {},
                                 std::move(callback));
}

RequestReport::ProcessingResult FlashPreparePartitionForReboot::processIncomingReply(const hid_report_t&)
{
    return {};
}

} // namespace orv::devices::orvane::hid::report::request
