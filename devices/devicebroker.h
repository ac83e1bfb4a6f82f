#pragma once

#include "devices/devicedriver.h"
#include "devices/deviceinfo.h"
#include "devices/orvdevices_global.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <utility>

QT_BEGIN_NAMESPACE
class QPluginLoader;
QT_END_NAMESPACE

namespace orv::devices {

class Device;

// What a loaded plug-in says about itself in its metadata.
struct PluginInfo
{
    QString path;
    QString manufacturer;
    QUrl url;
    QString resourceId;
    QString version;
};

// The process-wide registry between the driver plug-ins and the rest of the
// system: loads plug-in files, keeps the drivers by identifier, lists the
// available devices and creates a device through the driver its record
// names. All static; no instance is made. Main thread only.
class ORVDEVICES_EXPORT DeviceBroker : public QObject
{
    Q_OBJECT

public:
    DeviceBroker() = delete;

    // Tries every file below `folder` (any depth, hidden files and links to
    // folders left out) as a plug-in.
    static void loadAllDevicePlugins(const QString& folder);
    // Loads one plug-in file; true when it was a device plug-in and its
    // drivers were registered. Only files whose metadata declares the device
    // plug-in IID are loaded at all, so no stray library runs code.
    static bool loadPlugin(const QString& file);

    // Registers `driver` under its uri(), replacing a driver of that uri.
    static void addDriver(std::shared_ptr<DeviceDriver> driver);
    template <typename TDriver, typename... Args>
    static void registerDriver(Args&... args)
    {
        addDriver(std::shared_ptr<DeviceDriver>(std::make_shared<TDriver>(args...)));
    }

    static QStringList availableDrivers();
    static QList<PluginInfo> loadedPlugins();
    // Every driver's devices, sorted by DeviceInfo's order.
    static QList<DeviceInfo> availableDevices();
    // A new device (owned by the caller) through the driver named in `info`, or null.
    static Device* createDevice(const DeviceInfo& info, bool flag);

    // The registries' storage. Nothing is removed while the process runs; in
    // particular every loader stays alive, so no plug-in is ever unloaded.
    static QHash<QString, std::shared_ptr<DeviceDriver>> DRIVERS_RELEASE;
    static QList<std::shared_ptr<QPluginLoader>> LOADERS_RELEASE;
    static QHash<QString, std::shared_ptr<DeviceDriver>>& DRIVERS;
    static QList<std::shared_ptr<QPluginLoader>>& LOADERS;
    static QList<PluginInfo> PLUGINS;
};

} // namespace orv::devices
