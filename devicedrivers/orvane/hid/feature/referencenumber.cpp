#include "devicedrivers/orvane/hid/feature/referencenumber.h"

namespace orv::devices::orvane::hid::feature {

ReferenceNumber::ReferenceNumber(orv::devices::Device& device, FeatureHandler& handler)
    : Feature(device, handler)
{
}

ReferenceNumber::~ReferenceNumber() = default;

orv::devices::Device::DeviceFeature ReferenceNumber::type() const
{
    return orv::devices::Device::DF_ReferenceNumber;
}

void ReferenceNumber::trigger(FeatureCallback&& callback)
{
    finishFeatureExecution(QVariant(), report::Report::ReturnCode::NotSupported, callback);
}

} // namespace orv::devices::orvane::hid::feature
