#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"

namespace orv::devices::orvane::hid::feature {

// The reader's ambient temperature (DF_AmbientTemperature).
// Not supported by this build: never available, and every execution ends
// with NotSupported.
class AmbientTemperature : public Feature
{
public:
    AmbientTemperature(orv::devices::Device& device, FeatureHandler& handler);
    ~AmbientTemperature() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;
};

} // namespace orv::devices::orvane::hid::feature
