#include "readout/absorbancereaderstate.h"

#include "devices/device.h"

#include <QtGlobal>

namespace readout {

bool absorbance_reader_usable(const orv::devices::Device& device)
{
    using orv::devices::Device;
    return device.hasFeature(Device::DF_Calibration) && device.descriptor(Device::DF_Calibration).toBool() &&
           device.hasFeature(Device::DF_AbsorbanceMeasurement);
}

QString lost_calibration_description(const orv::devices::Device& device, bool automatic)
{
    using orv::devices::Device;
    if (device.errorCode() != 0 || device.descriptor(Device::DF_Calibration).toBool())
        return {};
    if (automatic) {
        //: Error text of a readout whose reader lost its calibration; it calibrates when emptied.
        //% "The device is no longer initialized. Please remove the cuvette to initialize the device."
        return qtTrId("base-workflow-auto-device-not-initialized");
    }
    //: Error text of a readout whose reader lost its calibration.
    //% "The device is no longer initialized. Please navigate to Device Manager to initialize the device."
    return qtTrId("base-workflow-device-not-initialized");
}

} // namespace readout
