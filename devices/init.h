#pragma once

#include "devices/orvdevices_global.h"

namespace orv::devices {

// Brings the library up: loads the driver plug-ins from the "devicedrivers"
// folders beside the executable and in Qt's plug-in folder, reports the
// drivers found, and installs the catalogues of the library and the plug-ins
// for the current language (reloaded on every language change). Needs an
// existing application object; call once, on the main thread.
ORVDEVICES_EXPORT void init();

} // namespace orv::devices
