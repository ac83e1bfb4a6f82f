#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace orv::foundation::math {

// The curve-fitting method of a standard curve. The numbers are stored in
// documents; any number outside this list is treated like None.
enum class FittingAlgorithm : std::int32_t {
    None = 0,      // no fitting
    Linear = 1,    // polynomial of degree 1
    Quadratic = 2, // polynomial of degree 2
    Cubic = 3,     // polynomial of degree 3
    FourPL = 4,    // four-parameter logistic
    FivePL = 5,    // five-parameter logistic
    P2P = 6,       // point-to-point interpolation
    Spline = 7,    // spline interpolation
};
BOOST_DESCRIBE_ENUM(FittingAlgorithm, None, Linear, Quadratic, Cubic, FourPL, FivePL, P2P, Spline)

} // namespace orv::foundation::math
