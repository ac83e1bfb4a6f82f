#pragma once

#include <QString>

namespace orv::devices {

// The version text of liborvdevices.
QString version();

} // namespace orv::devices
