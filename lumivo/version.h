#pragma once

#include <QString>

namespace orv::lumivo {

// The version text of the UI kit.
QString version();

} // namespace orv::lumivo
