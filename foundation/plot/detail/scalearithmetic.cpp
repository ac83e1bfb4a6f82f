/*
 * Stateless helpers that round steps and bounds for axis ticks and compare doubles with a
 * tolerance.
 */
#include "foundation/plot/detail/scalearithmetic.h"

#include <cmath>
#include <limits>

namespace orv::foundation::plot::detail::scale_arithmetic {

double nice_step(double width, int steps)
{
    if (steps <= 0)
        return 0.0;
    // Width 10 in 5 steps gives 1.999998, which rounds up to 2. Without the shrinking, noise just
    // above 2 would jump to 5.
    const double raw = (width - tick_tolerance * width) / steps;
    if (raw == 0.0 || !std::isfinite(raw))
        return 0.0;
    const double exponent = std::log10(std::fabs(raw));
    const double power = std::floor(exponent);
    const double mantissa = std::pow(10.0, exponent - power);
    int factor = 10;
    // Integer division makes the factors 10, 5, 2, 1; halving stops at the smallest one not below
    // the mantissa.
    while (factor > 1 && mantissa <= factor / 2)
        factor /= 2;
    const double step = factor * std::pow(10.0, power);
    return raw < 0.0 ? -step : step;
}

double floor_eps(double value, double step)
{
    // 1.9999999 with step 1 becomes 2, not 1. The step must not be 0, a value nice_step can
    // return.
    return std::floor((value + tick_tolerance * step) / step) * step;
}

double ceil_eps(double value, double step)
{
    return std::ceil((value - tick_tolerance * step) / step) * step;
}

int fuzzy_compare(double a, double b, double size)
{
    const double eps = std::fabs(tick_tolerance * size);
    if (b - a > eps)
        return -1;
    if (a - b > eps)
        return 1;
    return 0;
}

bool fuzzy_equal(double a, double b)
{
    // If one value is 0, the other must be 0 as well.
    return std::fabs(a - b) * 1e12 <= std::fmin(std::fabs(a), std::fabs(b));
}

void widen_single_value(double value, double& lower, double& upper)
{
    const double delta = value == 0.0 ? 0.5 : std::fabs(0.5 * value);
    constexpr double largest = std::numeric_limits<double>::max();
    // Written as a subtraction because value + delta could overflow. Near the limits the interval
    // is shifted inward; otherwise 4 gives 2 to 6.
    if (largest - delta < value) {
        lower = largest - delta;
        upper = largest;
    } else if (-largest + delta > value) {
        lower = -largest;
        upper = -largest + delta;
    } else {
        lower = value - delta;
        upper = value + delta;
    }
}

bool usable_interval(double lower, double upper)
{
    // Two finite bounds can still be too far apart: from -1e308 to 1e308 the difference overflows
    // to infinity.
    return std::isfinite(lower) && std::isfinite(upper) && std::isfinite(upper - lower);
}

} // namespace orv::foundation::plot::detail::scale_arithmetic
