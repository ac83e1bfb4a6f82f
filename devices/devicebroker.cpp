#include "devices/devicebroker.h"

#include "devices/device.h"
#include "devices/deviceplugin.h"
#include "devices/logcategories.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

#include <algorithm>

namespace orv::devices {

DeviceDriver::~DeviceDriver() = default;
DevicePlugin::~DevicePlugin() = default;

// Defined in this order so that the process ends by destroying the plug-in
// records first, then the loaders, then the drivers.
QHash<QString, std::shared_ptr<DeviceDriver>> DeviceBroker::DRIVERS_RELEASE;
QList<std::shared_ptr<QPluginLoader>> DeviceBroker::LOADERS_RELEASE;
QHash<QString, std::shared_ptr<DeviceDriver>>& DeviceBroker::DRIVERS = DeviceBroker::DRIVERS_RELEASE;
QList<std::shared_ptr<QPluginLoader>>& DeviceBroker::LOADERS = DeviceBroker::LOADERS_RELEASE;
QList<PluginInfo> DeviceBroker::PLUGINS;

namespace {

// A metadata value as text; missing keys and non-text values read as empty.
QString metadataText(const QJsonObject& metadata, const char* key)
{
    const QJsonValue value = metadata.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

PluginInfo pluginInfo(const QString& file, const QJsonObject& metadata)
{
    return PluginInfo{
        .path = file,
        .manufacturer = metadataText(metadata, "manufacturer"),
        .url = QUrl(metadataText(metadata, "url")),
        .resourceId = metadataText(metadata, "resource-id"),
        .version = metadataText(metadata, "version"),
    };
}

// Why a file must not be loaded as a device plug-in, judged from its plug-in
// metadata alone (reading it runs none of the file's code); empty when the
// file declares the device plug-in interface.
QString refusalReason(QPluginLoader& loader)
{
    const QJsonObject metadata = loader.metaData();
    if (metadata.isEmpty()) {
        return QStringLiteral("The file is not a Qt plug-in (%1).")
            .arg(loader.errorString());
    }
    const QString iid = metadata.value(QLatin1String("IID")).toString();
    if (iid != QLatin1String(DevicePlugin_metadataIid)) {
        return QStringLiteral("The plug-in declares the interface \"%1\", not \"%2\".")
            .arg(iid, QLatin1String(DevicePlugin_metadataIid));
    }
    return {};
}

void warnLoadFailure(const QString& file, const QString& reason)
{
    qCWarning(LogCDevices()) << "Failed to load device plugin" << file << "\n\tReason:" << reason;
}

void logLoadedPlugin(const QString& file, const PluginInfo& info)
{
    qCInfo(LogCDevices()) << "Loaded device plugin" << QFileInfo(file).canonicalFilePath();
    qCInfo(LogCDevices()).noquote() << "\tManufacturer:" << info.manufacturer;
    qCInfo(LogCDevices()).noquote() << "\tURL:" << info.url.toString();
    qCInfo(LogCDevices()).noquote() << "\tResource ID:" << info.resourceId;
    qCInfo(LogCDevices()).noquote() << "\tVersion:" << info.version;
}

} // namespace

void DeviceBroker::loadAllDevicePlugins(const QString& folder)
{
    qCInfo(LogCDevices()) << "Loading device plugins from" << folder;
    // Without QDirIterator::FollowSymlinks, links to folders are not descended
    // into; without QDir::Hidden, hidden files are skipped.
    QDirIterator files(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext())
        loadPlugin(files.next());
}

bool DeviceBroker::loadPlugin(const QString& file)
{
    // The loader is kept whatever follows, so a loaded library stays loaded.
    auto loader = std::make_shared<QPluginLoader>(file);
    LOADERS.append(loader);

    if (const QString reason = refusalReason(*loader); !reason.isEmpty()) {
        warnLoadFailure(file, reason);
        return false;
    }
    QObject* root = loader->instance();
    if (!root) {
        warnLoadFailure(file, loader->errorString());
        return false;
    }
    auto* plugin = qobject_cast<DevicePlugin*>(root);
    if (!plugin) {
        delete root;
        warnLoadFailure(file, QStringLiteral("The plug-in's root object is not a device plug-in."));
        return false;
    }

    plugin->registerDrivers();
    const PluginInfo info =
        pluginInfo(file, loader->metaData().value(QLatin1String("MetaData")).toObject());
    PLUGINS.append(info);
    logLoadedPlugin(file, info);
    return true;
}

void DeviceBroker::addDriver(std::shared_ptr<DeviceDriver> driver)
{
    if (!driver)
        return;
    const QString uri = driver->uri();
    DRIVERS.insert(uri, std::move(driver));
}

QStringList DeviceBroker::availableDrivers()
{
    return DRIVERS.keys();
}

QList<PluginInfo> DeviceBroker::loadedPlugins()
{
    return PLUGINS;
}

QList<DeviceInfo> DeviceBroker::availableDevices()
{
    QList<DeviceInfo> devices;
    for (const auto& driver : std::as_const(DRIVERS))
        devices.append(driver->availableDevices());
    std::sort(devices.begin(), devices.end());
    return devices;
}

Device* DeviceBroker::createDevice(const DeviceInfo& info, bool flag)
{
    qCInfo(LogCDevices()) << "Creating device:" << info;
    const QString uri = info.driver();
    if (const auto driver = DRIVERS.value(uri)) {
        if (Device* device = driver->createDevice(info, flag))
            return device;
    } else {
        qCWarning(LogCDevices()) << "Unknown driver:" << uri;
    }
    qCWarning(LogCDevices()) << "Driver" << uri << "failed to create a device.";
    return nullptr;
}

} // namespace orv::devices
