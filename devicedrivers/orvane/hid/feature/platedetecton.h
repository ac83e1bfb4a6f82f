#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"

namespace orv::devices::orvane::hid::feature {

// The reader's plate (cuvette slot) detection (DF_PlateDetection).
// Not supported by this build: never available, and every execution ends
// with NotSupported.
class PlateDetecton : public Feature
{
public:
    PlateDetecton(orv::devices::Device& device, FeatureHandler& handler);
    ~PlateDetecton() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;
};

} // namespace orv::devices::orvane::hid::feature
