#pragma once

#include <QString>

namespace orv::lumivo::frostedglass {

// The version text of the frosted-glass module.
QString version();

} // namespace orv::lumivo::frostedglass
