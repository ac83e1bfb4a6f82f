#include "devicedrivers/orvane/hid/device/hiddevice.h"

// Placeholder bodies until the device handler and the feature handler land.

namespace orv::devices::orvane::hid::device {

class HidDevicePrivate
{
};

HidDevice::HidDevice(QIODevice*, const orv::devices::DeviceInfo& info, report::SupportedApiVersion, bool,
                     QObject* parent)
    : Device(info, parent)
{
}

HidDevice::~HidDevice() = default;

QList<int> HidDevice::supportedReportIds() const
{
    return {};
}

DataFieldsAndRpcModel* HidDevice::supportedDataFieldsAndRpcs_raw() const
{
    return nullptr;
}

bool HidDevice::open()
{
    return false;
}

void HidDevice::close() {}
void HidDevice::update() {}
void HidDevice::reset() {}
void HidDevice::executeImpl(DeviceFeature) {}
void HidDevice::confirmActionImpl(int) {}
void HidDevice::abortActionImpl(int) {}

} // namespace orv::devices::orvane::hid::device
