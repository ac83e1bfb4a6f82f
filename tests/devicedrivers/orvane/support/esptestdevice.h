#pragma once

#include "devicedrivers/orvane/hid/device/absorbancedevice.h"

namespace orv::test::orvane {

// A single-sample absorbance reader with a network module and an LED bar, as
// no device class of the driver is: the Pimrose's status and measurement
// reports, the network module's flash transfer and the LED bar effects, then
// the firmware update with a network module and the Pimrose's defaults. Like
// the Pimrose, it reboots without acknowledging the request.
class EspTestDevice : public devices::orvane::hid::device::AbsorbanceDevice
{
    Q_OBJECT

public:
    // `io` passes to the device handler, which owns and deletes it.
    EspTestDevice(QIODevice* io, const devices::DeviceInfo& info, QObject* parent = nullptr);
    ~EspTestDevice() override;
};

} // namespace orv::test::orvane
