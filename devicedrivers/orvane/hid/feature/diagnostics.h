#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"

namespace orv::devices::orvane::hid::feature {

// The reader's diagnostic report (DF_Diagnostics).
// Not supported by this build: never available, and every execution ends
// with NotSupported.
class Diagnostics : public Feature
{
public:
    Diagnostics(orv::devices::Device& device, FeatureHandler& handler);
    ~Diagnostics() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;
};

} // namespace orv::devices::orvane::hid::feature
