#include "devices/init.h"

#include "devices/devicebroker.h"
#include "devices/languagewatcher.h"
#include "devices/logcategories.h"
#include "devices/version.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace orv::devices {

void init()
{
    qCInfo(LogCDevices()).noquote() << "Initializing device driver library" << version();

    const QStringList folders = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/devicedrivers"),
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/devicedrivers"),
    };
    for (const QString& folder : folders)
        DeviceBroker::loadAllDevicePlugins(folder);

    qCInfo(LogCDevices()).noquote()
        << QStringLiteral("Finished loading device plugins. Available drivers:\n\t%1")
               .arg(DeviceBroker::availableDrivers().join(QStringLiteral("\n\t")));

    // Created after the plug-ins are loaded, so its first load finds their
    // catalogue folders. A child of the application object, destroyed with it.
    new LanguageWatcher(QCoreApplication::instance());
}

} // namespace orv::devices
