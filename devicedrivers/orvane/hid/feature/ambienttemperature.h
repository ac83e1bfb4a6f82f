#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"

namespace orv::devices::orvane::hid::feature {

// The reader's ambient temperature in degrees Celsius (DF_AmbientTemperature),
// from the Environment report. The descriptor follows every Environment
// report; an execution asks for a fresh one.
class AmbientTemperature : public Feature
{
public:
    AmbientTemperature(orv::devices::Device& device, FeatureHandler& handler);
    ~AmbientTemperature() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;
};

} // namespace orv::devices::orvane::hid::feature
