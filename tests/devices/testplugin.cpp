#include "tests/devices/testplugin.h"

#include "devices/init.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace orv::test {

QString testPluginPath()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/devicedrivers"));
    const QStringList files =
        folder.entryList({QStringLiteral("*%1*").arg(QLatin1String(testDriverFileStem))}, QDir::Files);
    return files.isEmpty() ? QString() : folder.filePath(files.first());
}

void ensureDevicesInitialised()
{
    static const bool initialised = [] {
        orv::devices::init();
        return true;
    }();
    (void)initialised;
}

TestDriverControl* testDriverControl()
{
    // The same library file gives the same root object as the broker's loader.
    QPluginLoader loader(testPluginPath());
    return qobject_cast<TestDriverControl*>(loader.instance());
}

} // namespace orv::test
