/*
 * Builds a test reader on top of AbsorbanceDevice, all within the constructor: first the extra
 * request reports, then the firmware update feature, then the acknowledgement setting of the
 * reboot report. The reports go into the request handler obtained from the base class, and all are
 * registered against the same protocol handler.
 */
#include "esptestdevice.h"

#include "devicedrivers/orvane/hid/device/pimrosedevice.h"
#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/feature/firmwareupdate.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderespflash.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devicedrivers/orvane/hid/report/request/ledbareffects.h"
#include "devicedrivers/orvane/hid/report/request/pmrstatus.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"

#include <string>

namespace orv::test::orvane {

EspTestDevice::EspTestDevice(QIODevice* io, const devices::DeviceInfo& info, QObject* parent)
    : AbsorbanceDevice(io, info, parent)
{
    namespace request = devices::orvane::hid::report::request;
    using devices::orvane::hid::device::PimroseDevice;
    auto& reports = requestHandler();
    reports.registerReport<request::PmrStatus>(protocolHandler());
    reports.registerReport<request::PmrTriggerMeasurement>(protocolHandler());
    reports.registerReport<request::BootloaderEspFlash>(protocolHandler());
    reports.registerReport<request::LedBarEffects>(protocolHandler());

    featureHandler().registerFeature<devices::orvane::hid::feature::FirmwareUpdate>(
        static_cast<devices::Device&>(*this), true, std::string(PimroseDevice::REF_NO),
        std::string(PimroseDevice::STM_REVISION_NO));

    // BootloaderReboot is not among the reports registered above, so this lookup relies on the
    // base constructor having registered it already.
    reports.report<request::BootloaderReboot>().setNoAckWorkaround(true);
}

EspTestDevice::~EspTestDevice() = default;

} // namespace orv::test::orvane
