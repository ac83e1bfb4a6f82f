#pragma once

#include "devicedrivers/orvane/hid/feature/datafieldfeature.h"

namespace orv::devices::orvane::hid::feature {

// The reader's firmware information (DF_FirmwareInfo): the system version of
// the Versions report where the reader offers it, else the firmware version
// data field.
class FirmwareInfo : public DataFieldFeature
{
public:
    FirmwareInfo(orv::devices::Device& device, FeatureHandler& handler);
    ~FirmwareInfo() override;

    orv::devices::Device::DeviceFeature type() const override;
    uint16_t dataFieldId() const override;
    void trigger(FeatureCallback&& callback) override;

private:
    bool versionsSupported() const;
};

} // namespace orv::devices::orvane::hid::feature
