#include "devicedrivers/orvane/hid/feature/firmwareinfo.h"

namespace orv::devices::orvane::hid::feature {

FirmwareInfo::FirmwareInfo(orv::devices::Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
}

FirmwareInfo::~FirmwareInfo() = default;

orv::devices::Device::DeviceFeature FirmwareInfo::type() const
{
    return orv::devices::Device::DF_FirmwareInfo;
}

void FirmwareInfo::trigger(FeatureCallback&& callback)
{
    finishFeatureExecution(QVariant(), report::Report::ReturnCode::NotSupported, callback);
}

} // namespace orv::devices::orvane::hid::feature
