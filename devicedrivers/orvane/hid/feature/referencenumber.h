#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"

namespace orv::devices::orvane::hid::feature {

// The reader's reference number (DF_ReferenceNumber).
// Not supported by this build: never available, and every execution ends
// with NotSupported.
class ReferenceNumber : public Feature
{
public:
    ReferenceNumber(orv::devices::Device& device, FeatureHandler& handler);
    ~ReferenceNumber() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;
};

} // namespace orv::devices::orvane::hid::feature
