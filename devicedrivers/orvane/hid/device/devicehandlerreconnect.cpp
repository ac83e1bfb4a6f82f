#include "devicedrivers/orvane/hid/device/devicehandler_p.h"

namespace orv::devices::orvane::hid::device {

// This build does not search for a rebooted reader: every reconnection ends
// at once, on the main thread, as a communication error.

void DeviceHandlerPrivate::reconnectWithThread(ResultFunction result)
{
    reconnecting = false;
    if (result)
        result(ReconnectResult::CommunicationError);
}

void DeviceHandlerPrivate::reconnect(ResultFunction result)
{
    if (result)
        result(ReconnectResult::CommunicationError);
}

void DeviceHandlerPrivate::reopenDevice(ResultFunction result)
{
    if (result)
        result(ReconnectResult::CommunicationError);
}

} // namespace orv::devices::orvane::hid::device
