#pragma once

#include "devices/deviceinfo.h"
#include "devices/orvdevices_global.h"

#include <QList>
#include <QString>

namespace orv::devices {

class Device;

// A driver lists the devices it can reach and creates Device objects for
// them. Drivers are owned by the broker's registry through shared pointers.
class ORVDEVICES_EXPORT DeviceDriver
{
public:
    virtual ~DeviceDriver();

    // The driver's identifier: its key in the broker and the `driver` field of
    // every DeviceInfo it reports (for example "com.orvane.pimrose").
    virtual QString uri() const = 0;
    // A new device for `info`, owned by the caller, or null. The meaning of
    // `flag` belongs to the driver.
    virtual Device* createDevice(const DeviceInfo& info, bool flag) const = 0;
    // The devices the driver can reach now; called on every poll.
    virtual QList<DeviceInfo> availableDevices() = 0;
};

} // namespace orv::devices
