/*
 * Evaluates polynomials, solves them for x, and works out over which concentrations a quadratic or
 * cubic can be inverted. The unrestricted inverses return every root they find; the restricted
 * ones keep those inside a range and give a number only if exactly one remains. The extrapolate
 * functions supply such a range by splitting the axis at the turning points, between which the
 * curve is monotonic, and counting the samples in each segment. The functions share no state, so
 * their order of use matters only in that a range must exist before a restricted inverse.
 */
#include "foundation/math/algorithm/polynomialfunction.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace orv::foundation::math::algorithm::polynomialfunction {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Sample counts per segment between the sorted breakpoints (and +∞). Bounds
// are strict: a sample on a breakpoint, or a NaN sample, is in no segment.
std::vector<std::size_t> count_samples_in_segments(const std::vector<double>& xs,
                                                   std::vector<double> breakpoints)
{
    // Without breakpoints the whole axis is one segment. Otherwise the result has one more entry
    // than there are breakpoints: for breakpoints {2, 5} and samples {1, 3, 4, 7} the counts are
    // {1, 2, 1}. Samples on a breakpoint are left out, so the counts may add up to less than the
    // sample count.
    if (breakpoints.empty())
        return {xs.size()};
    std::ranges::sort(breakpoints);
    breakpoints.push_back(infinity);
    std::vector<std::size_t> counts(breakpoints.size(), 0);
    for (const double x : xs) {
        if (x < breakpoints.front()) {
            ++counts.front();
            continue;
        }
        for (std::size_t i = 1; i < breakpoints.size(); ++i) {
            if (breakpoints[i - 1] < x && x < breakpoints[i]) {
                ++counts[i];
                break;
            }
        }
    }
    return counts;
}

std::vector<double> inside(const std::vector<double>& roots, const Range& range)
{
    std::vector<double> kept;
    for (const double root : roots) {
        // Comparisons with NaN are false, so NaN roots drop out here, and a NaN range end drops
        // every root.
        if (range.min <= root && root <= range.max)
            kept.push_back(root);
    }
    return kept;
}

double single_or_nan(const std::vector<double>& roots)
{
    return roots.size() == 1 ? roots.front() : nan;
}

} // namespace

// For finite v this acts as an absolute test: above 1 the scaled tolerance is far smaller than
// |v|, so only magnitudes up to about 2.2e-16 pass. NaN does not count as zero.
bool is_zero(double v)
{
    return std::abs(v) <= std::numeric_limits<double>::epsilon() * std::fmax(std::abs(v), 1.0);
}

double image_function(double x, const std::vector<double>& coefficients)
{
    double y = 0.0;
    // pow(x, 0) is 1 even at x = 0, so the constant term is kept there. An empty list gives 0.
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        y += coefficients[i] * std::pow(x, static_cast<double>(i));
    return y;
}

double derivative_image_function(double x, const std::vector<double>& coefficients)
{
    double slope = 0.0;
    // Starts at 1 because the constant term has no slope. Coefficients {1, 3, 2} at x = 2 give 3 +
    // 4 · 2 = 11.
    for (std::size_t i = 1; i < coefficients.size(); ++i)
        slope += (static_cast<double>(i) * coefficients[i]) * std::pow(x, static_cast<double>(i - 1));
    return slope;
}

double inverse_linear_image_function(double y, const std::vector<double>& coefficients)
{
    if (coefficients.size() != 2 || is_zero(coefficients[1]))
        return nan;
    return (y - coefficients[0]) / coefficients[1];
}

std::vector<double> inverse_quadratic_image_function(double y, const std::vector<double>& coefficients)
{
    if (coefficients.size() != 3 || is_zero(coefficients[2]))
        return {};
    const double c0 = coefficients[0];
    const double c1 = coefficients[1];
    const double c2 = coefficients[2];
    // The fused operation rounds once after the addition, which limits the error when the two
    // terms nearly cancel. For x² = 4 the value is 16, s is 4 and the roots are −2 and 2.
    const double discriminant = std::fma(-4.0 * c2, c0 - y, c1 * c1);
    if (discriminant < 0.0)
        return {};
    const double s = std::sqrt(discriminant);
    if (is_zero(s))
        return {-c1 / (2.0 * c2)};
    // A negative c2 puts the larger root first, so callers must not assume ascending order.
    return {(-c1 - s) / (2.0 * c2), (s - c1) / (2.0 * c2)};
}

double inverse_restricted_quadratic_image_function(double y, const std::vector<double>& coefficients,
                                                   const Range& range)
{
    if (coefficients.size() != 3)
        return nan;
    return single_or_nan(inside(inverse_quadratic_image_function(y, coefficients), range));
}

std::vector<double> inverse_cubic_image_function(double y, const std::vector<double>& coefficients)
{
    if (coefficients.size() != 4 || is_zero(coefficients[3]))
        return {};
    // Dividing by the leading coefficient gives x³ + a·x² + b·x + c = 0, and substituting x = t −
    // a/3 removes the square term. That is why shift is subtracted from every root below.
    const double a = coefficients[2] / coefficients[3];
    const double b = coefficients[1] / coefficients[3];
    const double c = (coefficients[0] - y) / coefficients[3];
    const double q = (3.0 * b - a * a) / 9.0;
    const double r = (-27.0 * c + a * (9.0 * b - 2.0 * a * a)) / 54.0;
    const double discriminant = std::pow(q, 3) + r * r;
    const double shift = a / 3.0;

    // One real root. cbrt is needed because r − root can be negative, where pow with a fractional
    // exponent would give NaN.
    if (discriminant > 0.0) {
        const double root = std::sqrt(discriminant);
        return {std::cbrt(r + root) - shift + std::cbrt(r - root)};
    }
    // Simple root first, repeated root second: x³ − 6x² + 9x − 4 = 0 has q = −1, r = 1 and shift =
    // −2, giving 4 and 1.
    if (is_zero(discriminant)) {
        const double cube = std::cbrt(r);
        return {2.0 * cube - shift, -cube - shift};
    }
    // Three real roots (and the NaN case, which yields NaN roots).
    constexpr double two_pi = 6.283185307179586;
    constexpr double four_pi = 12.566370614359172;
    // A negative discriminant means r² < (−q)³, so q is negative and the acos argument lies within
    // −1 to 1. For x³ − 6x² + 11x − 6 = 0, q is −1/3, r is 0 and theta is π/2, which gives the
    // roots 3, 1 and 2, not sorted.
    const double theta = std::acos(r / std::sqrt(std::pow(-q, 3)));
    const double m = 2.0 * std::sqrt(-q);
    return {m * std::cos(theta / 3.0) - shift, m * std::cos((theta + two_pi) / 3.0) - shift,
            m * std::cos((theta + four_pi) / 3.0) - shift};
}

double inverse_restricted_cubic_image_function(double y, const std::vector<double>& coefficients,
                                               const Range& range)
{
    if (coefficients.size() != 4)
        return nan;
    return single_or_nan(inside(inverse_cubic_image_function(y, coefficients), range));
}

Range extrapolate_quadratic_function_range(const Range& range, const std::vector<double>& xs,
                                           const std::vector<double>& coefficients)
{
    if (coefficients.size() < 3)
        return range;
    const double c1 = coefficients[1];
    const double c2 = coefficients[2];
    if (xs.empty() && is_zero(c2))
        return range;
    if (is_zero(2.0 * c2))
        return range;
    const double vertex = (0.0 - c1) / (2.0 * c2);
    // NaN coefficients get past the zero tests and surface here; the measured range is then kept.
    if (std::isnan(vertex))
        return range;

    const auto counts = count_samples_in_segments(xs, {vertex});
    const std::size_t left = counts[0];
    const std::size_t right = counts[1];
    const std::size_t n = xs.size();

    // If all samples lie on one side, the range becomes that whole branch, ending at the vertex.
    // If they are mixed, only the side holding more samples is opened and the other end stays as
    // measured; a tie changes nothing. With the vertex at 5, samples {1, 2, 3, 8} turn 1 to 8 into
    // −∞ to 8.
    Range extended = range;
    if (left == n)
        extended.min = -infinity;
    else if (right == n)
        extended.min = vertex;
    else if (left > right)
        extended.min = -infinity;

    // Decided separately from the lower end but from the same counts. A sample exactly on the
    // vertex prevents the whole-branch case: samples {5, 6, 7} with the vertex at 5 count 0 and 2
    // of 3, so the lower end stays 5 and the upper becomes infinite.
    if (left == n)
        extended.max = vertex;
    else if (right == n)
        extended.max = infinity;
    else if (left < right)
        extended.max = infinity;
    return extended;
}

Range extrapolate_cubic_function_range(const Range& range, const std::vector<double>& xs,
                                       const std::vector<double>& coefficients)
{
    if (xs.empty() || coefficients.size() < 4)
        return range;
    // Stationary points: roots of 3·c3·x² + 2·c2·x + c1.
    const double a = 3.0 * coefficients[3];
    const double b = 2.0 * coefficients[2];
    const double c = coefficients[1];
    if (is_zero(a))
        return range;
    const double discriminant = b * b - 4.0 * a * c;
    // Without real stationary points the cubic is monotonic, so there is no branch to choose and
    // the measured range is returned.
    if (discriminant < 0.0)
        return range;
    const double s = std::sqrt(discriminant);
    double p0 = 0.0;
    double p1 = 0.0;
    if (is_zero(s)) {
        p0 = p1 = -b / (2.0 * a);
    } else {
        p0 = (-b - s) / (2.0 * a);
        p1 = (s - b) / (2.0 * a);
    }
    // A negative leading coefficient yields the roots in descending order. The returns below use
    // p0 as the lower and p1 as the upper turning point, so they must be put in order.
    if (p1 < p0)
        std::swap(p0, p1);

    const auto counts = count_samples_in_segments(xs, {p0, p1});
    const std::size_t left = counts[0];
    const std::size_t middle = counts[1];
    const std::size_t right = counts[2];
    const std::size_t n = xs.size();

    // All samples on one monotonic branch: the range becomes that branch, cut at its turning
    // points even where this reaches beyond the samples.
    if (left == n)
        return {-infinity, p0};
    if (middle == n)
        return {p0, p1};
    if (right == n)
        return {p1, infinity};
    // Samples spread over several branches open an outer end only when that outer segment holds
    // strictly more than each of the others. With turning points 2 and 6, samples {1, 3, 7, 8, 9}
    // count 1, 1 and 3, so the range runs from 1 to infinity. Ties or a fuller middle segment
    // leave the range as measured.
    if (left > middle && left > right)
        return {-infinity, range.max};
    if (right > left && right > middle)
        return {range.min, infinity};
    return range;
}

} // namespace orv::foundation::math::algorithm::polynomialfunction
