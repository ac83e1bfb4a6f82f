#pragma once

#include "devicedrivers/orvane/hid/device/absorbancedevice.h"

namespace orv::devices::orvane::hid::device {

// The single-sample absorbance reader Pimrose: its own status and
// measurement-trigger reports under the general names "Status" and
// "AbsTriggerMeasurement", its firmware update, and a boot-loader reboot
// request that the firmware does not acknowledge.
class PimroseDevice : public AbsorbanceDevice
{
    Q_OBJECT

public:
    // Defaults of the model for the firmware update: reference number and
    // revision of the main controller. The model has no network module.
    static constexpr const char* REF_NO = "XR KTV 416";
    static constexpr const char* STM_REVISION_NO = "STM32L412";
    static constexpr bool HAS_ESP = false;

    // `io` passes to the device handler, which owns and deletes it.
    PimroseDevice(QIODevice* io, const orv::devices::DeviceInfo& info, QObject* parent = nullptr);
    ~PimroseDevice() override;

public Q_SLOTS:
    // The absorbance device's refresh, then the reader's status.
    void update() override;
};

} // namespace orv::devices::orvane::hid::device
