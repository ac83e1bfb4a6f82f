#include "devicedrivers/orvane/hid/feature/ambienttemperature.h"

namespace orv::devices::orvane::hid::feature {

AmbientTemperature::AmbientTemperature(orv::devices::Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
}

AmbientTemperature::~AmbientTemperature() = default;

orv::devices::Device::DeviceFeature AmbientTemperature::type() const
{
    return orv::devices::Device::DF_AmbientTemperature;
}

void AmbientTemperature::trigger(FeatureCallback&& callback)
{
    finishFeatureExecution(QVariant(), report::Report::ReturnCode::NotSupported, callback);
}

} // namespace orv::devices::orvane::hid::feature
