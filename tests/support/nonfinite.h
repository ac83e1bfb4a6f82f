#pragma once

#include <limits>

namespace orv::test {

// The non-finite doubles that tests feed to numeric code.
inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double inf = std::numeric_limits<double>::infinity();

} // namespace orv::test
