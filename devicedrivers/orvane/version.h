#pragma once

#include <QString>

namespace orv::devices::orvane {

// The version text of the reader driver.
QString version();

} // namespace orv::devices::orvane
