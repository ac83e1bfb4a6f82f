#pragma once

#include "devicedrivers/orvane/nodediscoveryhelper.h"
#include "devices/deviceplugin.h"

#include <QObject>

#ifdef Q_MOC_RUN
// Tells moc the interface under the short name used in Q_INTERFACES below, so
// the root object also answers a cast by "DevicePlugin" (the compiler sees
// only the declaration in deviceplugin.h).
Q_DECLARE_INTERFACE(DevicePlugin, "com.orvane.DevicePlugin/1.0")
#endif

namespace orv::devices::orvane {

// The plug-in's root object: registers the Pimrose driver with the device
// broker and owns the network discovery helper that driver uses, so the
// discovery socket exists as long as the plug-in is loaded.
class OrvaneDevicePlugin : public QObject, public DevicePlugin
{
    Q_OBJECT
    // The metadata declares the IID without the interface's version; the
    // broker casts by the versioned interface identifier.
    Q_PLUGIN_METADATA(IID "com.orvane.DevicePlugin" FILE "orvanedeviceplugin.json")
    Q_INTERFACES(DevicePlugin)

public:
    explicit OrvaneDevicePlugin(QObject* parent = nullptr);
    ~OrvaneDevicePlugin() override;

    // Logs which device interfaces this build supports, then registers one
    // PimroseDriver on the discovery helper (replacing an earlier one).
    void registerDrivers() override;

private:
    NodeDiscoveryHelper m_discoveryHelper;
};

} // namespace orv::devices::orvane
