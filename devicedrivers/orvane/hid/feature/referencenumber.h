#pragma once

#include "devicedrivers/orvane/hid/feature/datafieldfeature.h"

namespace orv::devices::orvane::hid::feature {

// The reader's reference number (DF_ReferenceNumber), from the reference
// number data field or, when that cannot be read, the serial number field. A
// text that carries "REF:" gives what follows it on its line.
class ReferenceNumber : public DataFieldFeature
{
public:
    ReferenceNumber(orv::devices::Device& device, FeatureHandler& handler);
    ~ReferenceNumber() override;

    orv::devices::Device::DeviceFeature type() const override;
    uint16_t dataFieldId() const override;
    QVariant toDescriptorValue(const Field& field) override;
    void trigger(FeatureCallback&& callback) override;
};

} // namespace orv::devices::orvane::hid::feature
