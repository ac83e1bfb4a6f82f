#pragma once

#include "tests/devices/testdriver/testdriverloader.h"

namespace orv::test {

// Runs orv::devices::init() once per process, so the test plug-in is loaded.
void ensureDevicesInitialised();

} // namespace orv::test
