#include "devicedrivers/orvane/hid/device/pimrosedevice.h"

namespace orv::devices::orvane::hid::device {

PimroseDevice::PimroseDevice(QIODevice* io, const orv::devices::DeviceInfo& info, QObject* parent)
    : AbsorbanceDevice(io, info, parent)
{
}

PimroseDevice::~PimroseDevice() = default;

void PimroseDevice::update()
{
    AbsorbanceDevice::update();
}

} // namespace orv::devices::orvane::hid::device
