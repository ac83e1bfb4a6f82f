#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"

namespace orv::devices::orvane::hid::feature {

// The reader's firmware information (DF_FirmwareInfo).
// Not supported by this build: never available, and every execution ends
// with NotSupported.
class FirmwareInfo : public Feature
{
public:
    FirmwareInfo(orv::devices::Device& device, FeatureHandler& handler);
    ~FirmwareInfo() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;
};

} // namespace orv::devices::orvane::hid::feature
