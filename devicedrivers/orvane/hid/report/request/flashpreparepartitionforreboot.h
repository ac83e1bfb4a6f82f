#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

namespace orv::devices::orvane::hid::report::request {

// Tells a reader with two application partitions which target to start from
// its freshly written partition at the next reboot. Only the acknowledgement
// settles it.
class FlashPreparePartitionForReboot : public RequestReport
{
public:
    static constexpr const char* INTERFACE = "FlashPreparePartitionForReboot";

    explicit FlashPreparePartitionForReboot(ProtocolHandler& protocolHandler);
    ~FlashPreparePartitionForReboot() override;

    void preparePartitionForReboot(flash_target_id target, unsigned int updateCounter, Callback callback = {});

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
};

} // namespace orv::devices::orvane::hid::report::request
