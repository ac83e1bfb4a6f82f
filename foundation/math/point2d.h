#pragma once

#include <boost/describe/class.hpp>

namespace orv::foundation::math {

// One calibration sample: the concentration x and the measured response y.
struct Point2D
{
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Point2D&) const = default;
};
BOOST_DESCRIBE_STRUCT(Point2D, (), (x, y))

} // namespace orv::foundation::math
