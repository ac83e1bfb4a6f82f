#pragma once

#include "devices/devicedriver.h"
#include "devices/deviceinfo.h"
#include "devicedrivers/orvane/hid/report/reporttimeouts.h"

#include <QList>
#include <QString>

#include <memory>

namespace orv::devices {
class Device;
}

namespace orv::devices::orvane {

class NodeDiscoveryHelper;
class PimroseDriverPrivate;

// The driver of Pimrose readers: lists the readers reachable over USB HID and
// on the local network and creates a device object for a listed one. Not a
// QObject; the broker owns it and calls it on the main thread. The discovery
// helper belongs to the plug-in object, which outlives the driver.
class PimroseDriver : public orv::devices::DeviceDriver
{
public:
    // Every device it creates waits `reportTimeouts` for the reports that
    // configure no time-outs of their own; test rigs lengthen them.
    explicit PimroseDriver(NodeDiscoveryHelper& discoveryHelper, const hid::report::ReportTimeouts& reportTimeouts = {});
    ~PimroseDriver() override;
    PimroseDriver(const PimroseDriver&) = delete;
    PimroseDriver& operator=(const PimroseDriver&) = delete;

    // "com.orvane.pimrose".
    QString uri() const override;
    // A new, unopened PimroseDevice for a record this driver listed, owned by
    // the caller; null for a record it cannot reach. `flag` is not used.
    orv::devices::Device* createDevice(const orv::devices::DeviceInfo& info, bool flag) const override;
    // USB readers first, then network readers; starts a new discovery scan,
    // whose answers show up in later listings.
    QList<orv::devices::DeviceInfo> availableDevices() override;
    // The USB readers alone, as `availableDevices()` lists them: each with an
    // identical copy of its own search as the alternative a reconnection
    // falls back on.
    static QList<orv::devices::DeviceInfo> availableUsbDevices();

private:
    std::unique_ptr<PimroseDriverPrivate> d;
};

} // namespace orv::devices::orvane
