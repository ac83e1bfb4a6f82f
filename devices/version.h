#pragma once

#include "devices/orvdevices_global.h"

#include <QString>

namespace orv::devices {

// "v<version number> (<build identifier>)", written into device diagnostic reports.
ORVDEVICES_EXPORT QString version();

} // namespace orv::devices
