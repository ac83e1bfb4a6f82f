#include "devicedrivers/orvane/hid/feature/platedetecton.h"

namespace orv::devices::orvane::hid::feature {

PlateDetecton::PlateDetecton(orv::devices::Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
}

PlateDetecton::~PlateDetecton() = default;

orv::devices::Device::DeviceFeature PlateDetecton::type() const
{
    return orv::devices::Device::DF_PlateDetection;
}

void PlateDetecton::trigger(FeatureCallback&& callback)
{
    finishFeatureExecution(QVariant(), report::Report::ReturnCode::NotSupported, callback);
}

} // namespace orv::devices::orvane::hid::feature
