#include "devicedrivers/orvane/logcategories.h"

namespace orv::devices::orvane {

Q_LOGGING_CATEGORY(LogCHidDevice, "orv.devices.orvane.hiddevice", QtDebugMsg)
Q_LOGGING_CATEGORY(LogCHidDeviceLog, "orv.devices.orvane.hiddevice.devicelog", QtDebugMsg)
Q_LOGGING_CATEGORY(LogCHidSerial, "orv.devices.orvane.hidserial", QtDebugMsg)
Q_LOGGING_CATEGORY(LogCNetwork, "orv.devices.orvane.network", QtDebugMsg)

} // namespace orv::devices::orvane
