#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"
#include "devicedrivers/orvane/hid/enums.h"
#include "devices/devicesenums.h"

namespace orv::devices::orvane::hid::feature {

// Whether the reader's cuvette slot holds something (DF_PlateDetection),
// from the Status report. The descriptor follows every Status report; an
// execution asks for a fresh one.
class PlateDetecton : public Feature
{
public:
    PlateDetecton(orv::devices::Device& device, FeatureHandler& handler);
    ~PlateDetecton() override;

    orv::devices::Device::DeviceFeature type() const override;
    void trigger(FeatureCallback&& callback) override;

    // Empty and unknown as the reader says; any other byte means occupied.
    static orv::devices::SlotStatus toSlotStatus(slot_status slot);
};

} // namespace orv::devices::orvane::hid::feature
