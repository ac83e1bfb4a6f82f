#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"

namespace orv::devices::orvane::hid::feature {

// The reader's absorbance measurement (DF_AbsorbanceMeasurement).
// Not supported by this build: never available, and every execution ends
// with NotSupported.
class AbsMeasurement : public Feature
{
public:
    AbsMeasurement(orv::devices::Device& device, FeatureHandler& handler);
    ~AbsMeasurement() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;
};

} // namespace orv::devices::orvane::hid::feature
