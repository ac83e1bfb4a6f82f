#pragma once

#include "tests/devices/testdriver/testdrivercontrol.h"

#include <QString>

namespace orv::test {

// The path of the test driver plug-in in the "devicedrivers" folder beside
// the test program.
QString testPluginPath();

// Runs orv::devices::init() once per process, so the test plug-in is loaded.
void ensureDevicesInitialised();

// The control interface of the loaded test plug-in's root object.
TestDriverControl* testDriverControl();

} // namespace orv::test
