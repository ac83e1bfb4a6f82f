#include "devicedrivers/orvane/hid/feature/diagnostics.h"

namespace orv::devices::orvane::hid::feature {

Diagnostics::Diagnostics(orv::devices::Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
}

Diagnostics::~Diagnostics() = default;

orv::devices::Device::DeviceFeature Diagnostics::type() const
{
    return orv::devices::Device::DF_Diagnostics;
}

void Diagnostics::trigger(FeatureCallback&& callback)
{
    finishFeatureExecution(QVariant(), report::Report::ReturnCode::NotSupported, callback);
}

} // namespace orv::devices::orvane::hid::feature
