#pragma once

#include "devicedrivers/orvane/hid/device/hiddevice.h"

namespace orv::devices::orvane::hid::device {

// What every absorbance reader of the family adds to the HID device: the
// wavelength report and the absorbance features (ambient temperature, plate
// detection, measurement, calibration, diagnostics).
class AbsorbanceDevice : public HidDevice
{
    Q_OBJECT

public:
    // `io` passes to the device handler, which owns and deletes it.
    AbsorbanceDevice(QIODevice* io, const orv::devices::DeviceInfo& info, QObject* parent = nullptr);
    ~AbsorbanceDevice() override;

public Q_SLOTS:
    // The HID device's refresh, then the reader's wavelengths.
    void update() override;
};

} // namespace orv::devices::orvane::hid::device
