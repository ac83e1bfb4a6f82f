#pragma once

#include "devices/orvdevices_global.h"

#include <QtPlugin>

namespace orv::devices {

// The interface of a device driver plug-in's root object. A plug-in declares
// "com.orvane.DevicePlugin" as the IID of its Qt plug-in metadata, answers a
// cast to DevicePlugin_iid, and describes itself under "MetaData" with the
// texts "manufacturer", "resource-id", "url" and "version". Its translation
// catalogues are resources ":/orv/devices/<resource-id>/plugin_<language>.qm".
class ORVDEVICES_EXPORT DevicePlugin
{
public:
    virtual ~DevicePlugin();

    // Registers the plug-in's drivers with the broker (DeviceBroker::addDriver
    // or DeviceBroker::registerDriver).
    virtual void registerDrivers() = 0;
};

// The identifier the broker casts a plug-in's root object through.
inline constexpr char DevicePlugin_iid[] = "com.orvane.DevicePlugin/1.0";
// The IID a device plug-in declares in its Qt plug-in metadata.
inline constexpr char DevicePlugin_metadataIid[] = "com.orvane.DevicePlugin";

} // namespace orv::devices

Q_DECLARE_INTERFACE(orv::devices::DevicePlugin, "com.orvane.DevicePlugin/1.0")
