#include "devicedrivers/orvane/hid/device/pimrosedevice.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/feature/firmwareupdate.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devicedrivers/orvane/hid/report/request/pmrstatus.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"

#include <chrono>

namespace orv::devices::orvane::hid::device {

using namespace report::request;

PimroseDevice::PimroseDevice(QIODevice* io, const orv::devices::DeviceInfo& info, QObject* parent)
    : AbsorbanceDevice(io, info, parent)
{
    // The model's variants sit under the general names "Status" and
    // "AbsTriggerMeasurement", so the device handler and the features reach
    // them without knowing the model.
    requestHandler().registerReport<PmrStatus>(protocolHandler());
    requestHandler().registerReport<PmrTriggerMeasurement>(protocolHandler());

    featureHandler().registerFeature<feature::FirmwareUpdate>(static_cast<orv::devices::Device&>(*this), HAS_ESP,
                                                              std::string(REF_NO), std::string(STM_REVISION_NO));

    // The firmware reboots into its boot loader without acknowledging the
    // request, so the reconnection starts after a fixed pause instead.
    requestHandler().report<BootloaderReboot>().setNoAckWorkaround(true);
}

PimroseDevice::~PimroseDevice() = default;

void PimroseDevice::update()
{
    AbsorbanceDevice::update();
    requestHandler().report<report::request::Status>().request({}, std::chrono::milliseconds(0));
}

} // namespace orv::devices::orvane::hid::device
