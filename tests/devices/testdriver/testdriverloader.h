#pragma once

// Reaching the loaded test driver plug-in from a test program. Link the CMake
// target orvdevices_testdriver_client, which also builds the plug-in into the
// "devicedrivers" folder beside the test programs; orv::devices::init() (or
// DeviceBroker::loadPlugin(testPluginPath())) loads it.

#include "tests/devices/testdriver/testdrivercontrol.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QString>

namespace orv::test {

// The test driver plug-in's file in the "devicedrivers" folder beside the
// test program; empty when it is not there.
inline QString testPluginPath()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/devicedrivers"));
    const QStringList files =
        folder.entryList({QStringLiteral("*%1*").arg(QLatin1String(testDriverFileStem))}, QDir::Files);
    return files.isEmpty() ? QString() : folder.filePath(files.first());
}

// The control interface of the plug-in's root object. The same library file
// gives the same root object as the broker's loader, so this is the instance
// whose drivers the broker holds.
inline TestDriverControl* testDriverControl()
{
    QPluginLoader loader(testPluginPath());
    return qobject_cast<TestDriverControl*>(loader.instance());
}

} // namespace orv::test
