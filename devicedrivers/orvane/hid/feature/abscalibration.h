#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"

namespace orv::devices::orvane::hid::feature {

// The reader's absorbance calibration (DF_Calibration).
// Not supported by this build: never available, and every execution ends
// with NotSupported.
class AbsCalibration : public Feature
{
public:
    AbsCalibration(orv::devices::Device& device, FeatureHandler& handler);
    ~AbsCalibration() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;
};

} // namespace orv::devices::orvane::hid::feature
