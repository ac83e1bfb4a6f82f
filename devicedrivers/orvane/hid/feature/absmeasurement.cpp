#include "devicedrivers/orvane/hid/feature/absmeasurement.h"

namespace orv::devices::orvane::hid::feature {

AbsMeasurement::AbsMeasurement(orv::devices::Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
}

AbsMeasurement::~AbsMeasurement() = default;

orv::devices::Device::DeviceFeature AbsMeasurement::type() const
{
    return orv::devices::Device::DF_AbsorbanceMeasurement;
}

void AbsMeasurement::trigger(FeatureCallback&& callback)
{
    finishFeatureExecution(QVariant(), report::Report::ReturnCode::NotSupported, callback);
}

} // namespace orv::devices::orvane::hid::feature
