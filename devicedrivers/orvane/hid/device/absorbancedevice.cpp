#include "devicedrivers/orvane/hid/device/absorbancedevice.h"

namespace orv::devices::orvane::hid::device {

AbsorbanceDevice::AbsorbanceDevice(QIODevice* io, const orv::devices::DeviceInfo& info, QObject* parent)
    : HidDevice(io, info, report::SupportedApiVersion::Version1, false, parent)
{
}

AbsorbanceDevice::~AbsorbanceDevice() = default;

void AbsorbanceDevice::update()
{
    HidDevice::update();
}

} // namespace orv::devices::orvane::hid::device
