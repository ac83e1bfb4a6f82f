#include "devicedrivers/orvane/hid/feature/abscalibration.h"

namespace orv::devices::orvane::hid::feature {

AbsCalibration::AbsCalibration(orv::devices::Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
}

AbsCalibration::~AbsCalibration() = default;

orv::devices::Device::DeviceFeature AbsCalibration::type() const
{
    return orv::devices::Device::DF_Calibration;
}

void AbsCalibration::trigger(FeatureCallback&& callback)
{
    finishFeatureExecution(QVariant(), report::Report::ReturnCode::NotSupported, callback);
}

} // namespace orv::devices::orvane::hid::feature
