#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace orv::foundation::math {

// The weight given to the squared residual of a sample with response y in the
// least-squares objective of the optimising fits. Any other number weighs
// like Unit.
enum class FittingWeightMode : std::int32_t {
    Unit = 0,            // 1
    InverseY = 1,        // 1/|y|, and 1 when y is 0
    InverseYSquared = 2, // 1/y², and 1 when y is 0
};
BOOST_DESCRIBE_ENUM(FittingWeightMode, Unit, InverseY, InverseYSquared)

} // namespace orv::foundation::math
