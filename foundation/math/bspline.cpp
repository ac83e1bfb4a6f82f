/*
 * Builds, evaluates and reshapes B-spline curves held as a degree, a dimension, a flat list of
 * control points and a knot vector. Operations that yield a curve work on copies and hand the new
 * lists to the constructor, whose checks let the evaluating code index without further tests.
 * Interpolation solves for de Boor points, then turns them into Bézier segments whose joints are
 * stored twice under fourfold knots. Derivation merges such doubled joints, and sub-splines create
 * them by inserting knots. Bisection is repeated evaluation, and text read as JSON passes through
 * the same constructor.
 */
#include "foundation/math/bspline.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orv::foundation::math {
namespace {

// An absolute distance, not scaled to the domain: on [0, 1] with 101 interpolated points the
// joints lie 0.01 apart, a hundred times this value.
constexpr double knot_epsilon = BSpline::parameter_tolerance;

// The constants of the relaxed uniform cubic B-spline, kept in single
// precision so stored splines match those written before.
constexpr double a_sixth = static_cast<double>(1.f / 6.f);
constexpr double a_third = static_cast<double>(1.f / 3.f);
constexpr double two_thirds = static_cast<double>(2.f / 3.f);

bool knots_equal(double a, double b)
{
    return std::fabs(a - b) < knot_epsilon;
}

// Seventeen significant digits are enough for a double to survive the trip through text and back
// unchanged. The longest such number has 24 characters, so the buffer cannot truncate it.
std::string format_number(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%1.17g", value);
    return buffer;
}

// Cubic Bézier segments through the given de Boor points: the ends are the first
// and last point, the joints the relaxed uniform points between them.
BSpline relaxed_uniform_cubic(const std::vector<double>& deboor, std::size_t n, std::size_t dim)
{
    const std::size_t segments = n - 1;
    std::vector<double> ctrl(segments * 4 * dim, 0.0);
    auto at = [&](std::size_t point, std::size_t d) -> double& { return ctrl[point * dim + d]; };
    auto b = [&](std::size_t point, std::size_t d) { return deboor[point * dim + d]; };

    // Only the two outermost control points are set here. The second and third Bézier points of
    // the end segments lie at one and two thirds of the line to the neighbouring de Boor point,
    // which makes the second derivative zero at both ends, the natural end condition.
    for (std::size_t d = 0; d < dim; ++d) {
        at(0, d) = b(0, d);
        at(segments * 4 - 1, d) = b(n - 1, d);
    }
    // Each interior joint ends one segment and starts the next, so the same value goes into two
    // neighbouring slots: for i = 1 these are control points 3 and 4. Derivation counts on the two
    // being equal.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        for (std::size_t d = 0; d < dim; ++d) {
            double joint = a_sixth * b(i - 1, d);
            joint += two_thirds * b(i, d);
            joint += a_sixth * b(i + 1, d);
            at(i * 4 - 1, d) = joint;
            at(i * 4, d) = joint;
        }
    }
    for (std::size_t i = 0; i < segments; ++i) {
        for (std::size_t d = 0; d < dim; ++d) {
            double first = two_thirds * b(i, d);
            first += a_third * b(i + 1, d);
            double second = a_third * b(i, d);
            second += two_thirds * b(i + 1, d);
            at(i * 4 + 1, d) = first;
            at(i * 4 + 2, d) = second;
        }
    }

    // Four equal knots per joint give 4 * segments + 4 knots, the number of control points plus
    // the order that the constructor demands. Three points give 0, 0.5 and 1, four times each, for
    // 8 control points.
    std::vector<double> knots;
    knots.reserve(segments * 4 + 4);
    for (std::size_t k = 0; k <= segments; ++k)
        for (int repeat = 0; repeat < 4; ++repeat)
            knots.push_back(static_cast<double>(k) / static_cast<double>(segments));
    return BSpline(3, dim, std::move(ctrl), std::move(knots));
}

} // namespace

BSpline::BSpline(std::size_t degree, std::size_t dimension, std::vector<double> control_points,
                 std::vector<double> knots)
    : m_degree(degree)
    , m_dimension(dimension)
    , m_control_points(std::move(control_points))
    , m_knots(std::move(knots))
{
    // The order of the checks matters: a zero dimension would divide by zero in the next test and
    // in num_control_points(), and domain() may index the knots only once their number is known to
    // fit.
    if (m_dimension == 0)
        throw BSplineError("unsupported dimension: 0");
    if (m_control_points.empty() || m_control_points.size() % m_dimension != 0)
        throw BSplineError("control points do not match the dimension");
    const std::size_t n = num_control_points();
    if (m_degree >= n)
        throw BSplineError("degree (" + std::to_string(m_degree) + ") >= number of control points ("
                           + std::to_string(n) + ")");
    if (m_knots.size() != n + order())
        throw BSplineError("unexpected number of knots: " + std::to_string(m_knots.size()));
    for (double value : m_control_points)
        if (!std::isfinite(value))
            throw BSplineError("control point is not finite");
    // Finiteness is tested before order because a comparison with NaN is false and would let it
    // through as not decreasing. Equal neighbours are allowed, as repeated knots are how joints
    // are expressed.
    for (std::size_t i = 0; i < m_knots.size(); ++i) {
        if (!std::isfinite(m_knots[i]))
            throw BSplineError("knot is not finite");
        if (i > 0 && m_knots[i] < m_knots[i - 1])
            throw BSplineError("decreasing knot vector");
    }
    const auto [lo, hi] = domain();
    if (!(lo < hi))
        throw BSplineError("empty domain");
}

BSpline BSpline::interpolate_cubic_natural(const std::vector<double>& points, std::size_t dimension)
{
    if (dimension == 0)
        throw BSplineError("unsupported dimension: 0");
    if (points.empty() || points.size() % dimension != 0)
        throw BSplineError("num(points) == 0");
    const std::size_t n = points.size() / dimension;
    // A single point becomes a constant curve: four copies of it form one cubic segment over [0,
    // 1].
    if (n == 1) {
        std::vector<double> ctrl;
        for (int repeat = 0; repeat < 4; ++repeat)
            ctrl.insert(ctrl.end(), points.begin(), points.end());
        return BSpline(3, dimension, std::move(ctrl), {0, 0, 0, 0, 1, 1, 1, 1});
    }
    // With two points there is no interior unknown to solve for, and factor[0] below would not
    // exist. The result is a straight segment.
    if (n == 2)
        return relaxed_uniform_cubic(points, n, dimension);

    // The interior de Boor points solve d[i-1] + 4 d[i] + d[i+1] = 6 p[i] with the
    // ends fixed to the first and last point (Thomas algorithm).
    const std::size_t interior = n - 2;
    std::vector<double> factor(interior);
    // The factors depend only on the number of points, so one list serves all dimensions. They
    // start 0.25, then 1 / 3.75 = 0.2667, and the divisor stays above 3, so the elimination needs
    // no pivoting.
    factor[0] = 0.25;
    for (std::size_t i = 1; i < interior; ++i)
        factor[i] = 1.0 / (4.0 - factor[i - 1]);

    std::vector<double> d(points.begin() + static_cast<std::ptrdiff_t>(dimension),
                          points.end() - static_cast<std::ptrdiff_t>(dimension));
    for (double& value : d)
        value *= 6.0;
    // Moves the known end points to the right-hand side. With three points both subtractions hit
    // the same entry: for 0, 1, 0 it becomes 6 - 0 - 0 = 6, then 6 * 0.25 = 1.5, and the joint 4 *
    // 1.5 / 6 gives back the sample 1.
    for (std::size_t k = 0; k < dimension; ++k) {
        d[k] -= points[k];
        d[(interior - 1) * dimension + k] -= points[(n - 1) * dimension + k];
    }
    for (std::size_t k = 0; k < dimension; ++k)
        d[k] *= factor[0];
    for (std::size_t i = 1; i < interior; ++i)
        for (std::size_t k = 0; k < dimension; ++k)
            d[i * dimension + k] = (d[i * dimension + k] - d[(i - 1) * dimension + k]) * factor[i];
    // Back substitution from the second-last unknown down to the first. The decrement inside the
    // condition keeps the unsigned index from wrapping, and a single unknown skips the loop.
    for (std::size_t i = interior - 1; i-- > 0;)
        for (std::size_t k = 0; k < dimension; ++k)
            d[i * dimension + k] -= factor[i] * d[(i + 1) * dimension + k];

    std::vector<double> deboor(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(dimension));
    deboor.insert(deboor.end(), d.begin(), d.end());
    deboor.insert(deboor.end(), points.end() - static_cast<std::ptrdiff_t>(dimension), points.end());
    return relaxed_uniform_cubic(deboor, n, dimension);
}

std::vector<double> BSpline::control_point_at(std::size_t index) const
{
    if (index >= num_control_points())
        throw BSplineError("index (" + std::to_string(index) + ") >= num(control_points)");
    const auto begin = m_control_points.begin() + static_cast<std::ptrdiff_t>(index * m_dimension);
    return {begin, begin + static_cast<std::ptrdiff_t>(m_dimension)};
}

// Outside these two knots a point would lack the full set of degree + 1 control points. For a
// cubic with four control points they are knots 3 and 4.
std::pair<double, double> BSpline::domain() const
{
    return {m_knots[m_degree], m_knots[num_control_points()]};
}

// The returned knot is the parameter really used, so it differs from the argument when that was
// pulled back to an end of the domain.
BSpline::Evaluation BSpline::eval(double u) const
{
    const auto [lo, hi] = domain();
    if (std::isnan(u))
        throw BSplineError("knot is not a number");
    if (u < lo) {
        if (!knots_equal(u, lo))
            throw BSplineError("knot (" + format_number(u) + ") < min (" + format_number(lo) + ")");
        u = lo;
    }
    if (u > hi) {
        if (!knots_equal(u, hi))
            throw BSplineError("knot (" + format_number(u) + ") > max (" + format_number(hi) + ")");
        u = hi;
    }

    // The span k with knots[k] <= u < knots[k+1]; at the end of the domain the
    // last span that is not empty.
    const std::size_t n = num_control_points();
    std::size_t k;
    // At the upper end no knot span starts at u, so the search goes backwards past repeated knots.
    // The constructor's lo < hi guarantees that a span with some length is found.
    if (u >= hi) {
        k = n - 1;
        while (k > m_degree && !(m_knots[k] < m_knots[k + 1]))
            --k;
    } else {
        // The last knot not above u starts the span, so at a fourfold joint the segment to the
        // right is evaluated. With knots 0, 0.5 and 1, four times each, u = 0.5 gives k = 7 and
        // control points 4 to 7.
        k = static_cast<std::size_t>(std::upper_bound(m_knots.begin(), m_knots.end(), u) - m_knots.begin()) - 1;
        k = std::clamp(k, m_degree, n - 1);
    }

    // de Boor's algorithm.
    std::vector<double> work((m_degree + 1) * m_dimension);
    for (std::size_t j = 0; j <= m_degree; ++j)
        for (std::size_t c = 0; c < m_dimension; ++c)
            work[j * m_dimension + c] = m_control_points[(j + k - m_degree) * m_dimension + c];
    for (std::size_t r = 1; r <= m_degree; ++r) {
        // Runs downwards because the blend is done in place: entry j - 1 must still hold the value
        // of the previous round. The point ends up in the last entry.
        for (std::size_t j = m_degree; j >= r; --j) {
            const double left = m_knots[j + k - m_degree];
            const double span = m_knots[j + 1 + k - r] - left;
            // Repeated knots can make the span zero; the weight 0 then avoids a division by zero.
            const double alpha = span > 0.0 ? (u - left) / span : 0.0;
            for (std::size_t c = 0; c < m_dimension; ++c) {
                double& target = work[j * m_dimension + c];
                target = (1.0 - alpha) * work[(j - 1) * m_dimension + c] + alpha * target;
            }
        }
    }
    const auto result = work.begin() + static_cast<std::ptrdiff_t>(m_degree * m_dimension);
    return {u, std::vector<double>(result, result + static_cast<std::ptrdiff_t>(m_dimension))};
}

// Each round lowers the degree by one and checks continuity afresh, so the second derivative of a
// joined cubic needs matching positions and matching first derivatives. With n = 0 the result is a
// plain copy.
BSpline BSpline::derive(std::size_t n, double epsilon) const
{
    std::size_t deg = m_degree;
    std::vector<double> ctrl = m_control_points;
    std::vector<double> knots = m_knots;
    const std::size_t dim = m_dimension;

    for (std::size_t m = 0; m < n; ++m) {
        // The derivative of a piecewise constant curve is zero, and so are all higher ones, so the
        // remaining rounds are skipped. Going on would also wrap the unsigned degree.
        if (deg == 0) {
            const auto [lo, hi] = std::pair(knots.front(), knots.back());
            ctrl.assign(dim, 0.0);
            knots = {lo, hi};
            break;
        }
        // Knots of full multiplicity inside the domain mark joints where the
        // curve may jump; merge the two control points there if they meet.
        for (std::size_t i = 2 * deg + 1; i + deg + 1 < knots.size(); ++i) {
            if (!knots_equal(knots[i], knots[i - deg]))
                continue;
            const std::size_t first = i - (deg + 1);
            double distance = 0.0;
            for (std::size_t c = 0; c < dim; ++c) {
                const double delta = ctrl[(first + 1) * dim + c] - ctrl[first * dim + c];
                distance += delta * delta;
            }
            // A negative epsilon turns the test off: the points are merged whatever their
            // distance, and the first of the two is kept.
            if (epsilon >= 0.0 && std::sqrt(distance) > epsilon)
                throw BSplineError("discontinuity at knot: " + format_number(knots[i]));
            ctrl.erase(ctrl.begin() + static_cast<std::ptrdiff_t>((first + 1) * dim),
                       ctrl.begin() + static_cast<std::ptrdiff_t>((first + 2) * dim));
            knots.erase(knots.begin() + static_cast<std::ptrdiff_t>(i));
            // One knot is gone, so together with the loop's own increment this lands on the last
            // knot of the next possible group.
            i += deg - 1;
        }
        const std::size_t count = ctrl.size() / dim;
        std::vector<double> derived((count - 1) * dim);
        for (std::size_t i = 0; i + 1 < count; ++i) {
            // The lower bound keeps a vanishing knot span from dividing by zero.
            const double span = std::max(knots[i + deg + 1] - knots[i + 1], knot_epsilon);
            for (std::size_t c = 0; c < dim; ++c)
                derived[i * dim + c] = (ctrl[(i + 1) * dim + c] - ctrl[i * dim + c]) * static_cast<double>(deg) / span;
        }
        ctrl = std::move(derived);
        knots = std::vector<double>(knots.begin() + 1, knots.end() - 1);
        --deg;
    }
    return BSpline(deg, dim, std::move(ctrl), std::move(knots));
}

BSpline BSpline::sub_spline(double u0, double u1) const
{
    if (u0 > u1)
        std::swap(u0, u1);
    if (knots_equal(u0, u1))
        throw BSplineError("empty domain");
    const auto [lo, hi] = domain();
    if (u0 < lo - knot_epsilon || u1 > hi + knot_epsilon)
        throw BSplineError("parameter outside the domain");

    std::size_t deg = m_degree;
    std::vector<double> ctrl = m_control_points;
    std::vector<double> knots = m_knots;
    const std::size_t dim = m_dimension;

    // Inserts u until it has full multiplicity (Boehm's algorithm) and returns
    // the value used: a parameter that meets an existing knot takes its value.
    auto insert_fully = [&](double u) {
        for (double knot : knots)
            if (knots_equal(knot, u)) {
                u = knot;
                break;
            }
        // Each pass adds one knot and one control point without changing the curve's shape.
        // Counting by exact equality works because u has already taken the value of a matching
        // knot.
        for (;;) {
            const auto multiplicity = static_cast<std::size_t>(std::count(knots.begin(), knots.end(), u));
            if (multiplicity >= deg + 1)
                return u;
            const std::size_t k = static_cast<std::size_t>(
                std::upper_bound(knots.begin(), knots.end(), u) - knots.begin()) - 1;
            const std::size_t count = ctrl.size() / dim;
            std::vector<double> next((count + 1) * dim);
            for (std::size_t i = 0; i <= count; ++i) {
                for (std::size_t c = 0; c < dim; ++c) {
                    double value;
                    if (i + deg <= k)
                        value = ctrl[i * dim + c];
                    else if (i + multiplicity > k)
                        value = ctrl[(i - 1) * dim + c];
                    else {
                        // In this branch knots[i] lies below u and knots[i + deg] above it, so the
                        // divisor is not zero.
                        const double alpha = (u - knots[i]) / (knots[i + deg] - knots[i]);
                        value = (1.0 - alpha) * ctrl[(i - 1) * dim + c] + alpha * ctrl[i * dim + c];
                    }
                    next[i * dim + c] = value;
                }
            }
            ctrl = std::move(next);
            knots.insert(knots.begin() + static_cast<std::ptrdiff_t>(k + 1), u);
        }
    };
    u0 = insert_fully(std::max(u0, lo));
    u1 = insert_fully(std::min(u1, hi));

    // Indices are taken only after both insertions, since each insertion shifts what follows.
    // Cutting a single cubic segment on [0, 1] to 0.25 and 0.5 leaves 16 knots, first = 4 and last
    // = 11, hence control points 4 to 7. The part keeps its original parameter values and is not
    // rescaled to [0, 1].
    const std::size_t first = static_cast<std::size_t>(
        std::lower_bound(knots.begin(), knots.end(), u0) - knots.begin());
    const std::size_t last = static_cast<std::size_t>(
        std::upper_bound(knots.begin(), knots.end(), u1) - knots.begin()) - 1;
    std::vector<double> sub_knots(knots.begin() + static_cast<std::ptrdiff_t>(first),
                                  knots.begin() + static_cast<std::ptrdiff_t>(last + 1));
    const std::size_t sub_count = sub_knots.size() - (deg + 1);
    std::vector<double> sub_ctrl(ctrl.begin() + static_cast<std::ptrdiff_t>(first * dim),
                                 ctrl.begin() + static_cast<std::ptrdiff_t>((first + sub_count) * dim));
    return BSpline(deg, dim, std::move(sub_ctrl), std::move(sub_knots));
}

BSpline::Evaluation BSpline::bisect(double value, double epsilon, bool persnickety, std::size_t index,
                                    bool ascending, std::size_t max_iter) const
{
    if (index >= m_dimension)
        throw BSplineError("dimension (" + std::to_string(m_dimension) + ") <= index ("
                           + std::to_string(index) + ")");
    if (max_iter == 0)
        throw BSplineError("0 iterations");
    const double tolerance = std::fabs(epsilon);
    auto [lo, hi] = domain();
    Evaluation last;
    for (std::size_t i = 0; i < max_iter; ++i) {
        const double mid = (lo + hi) / 2.0;
        last = eval(mid);
        const double component = last.point[index];
        if (std::fabs(component - value) <= tolerance)
            return last;
        // For a falling component the test is reversed: a point below the value lies too far
        // right, so the upper bound moves down. A value out of the curve's reach drives the search
        // towards one end of the domain.
        if ((component < value) == ascending)
            lo = mid;
        else
            hi = mid;
    }
    if (persnickety)
        throw BSplineError("maximum iterations (" + std::to_string(max_iter) + ") exceeded");
    return last;
}

std::string BSpline::to_json() const
{
    auto array = [](const std::vector<double>& values) {
        if (values.empty())
            return std::string("[]");
        std::string text = "[\n";
        for (std::size_t i = 0; i < values.size(); ++i) {
            text += "        " + format_number(values[i]);
            text += i + 1 < values.size() ? ",\n" : "\n";
        }
        return text + "    ]";
    };
    return "{\n    \"degree\": " + std::to_string(m_degree) + ",\n    \"dimension\": "
        + std::to_string(m_dimension) + ",\n    \"control_points\": " + array(m_control_points)
        + ",\n    \"knots\": " + array(m_knots) + "\n}";
}

BSpline BSpline::parse_json(const std::string& text)
{
    // The last argument makes the parser return a discarded value instead of throwing its own
    // exception, so callers see malformed text as a BSplineError.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw BSplineError("invalid JSON");
    auto member = [&](const char* name) -> const nlohmann::json& {
        const auto found = json.find(name);
        if (found == json.end())
            throw BSplineError(std::string("missing member: ") + name);
        return *found;
    };
    auto whole = [&](const char* name) {
        const auto& value = member(name);
        // A number written as 3.0 is refused here, while the arrays below accept whole numbers and
        // fractions alike.
        if (!value.is_number_integer() || value.get<long long>() < 0)
            throw BSplineError(std::string(name) + " is not a non-negative integer");
        return value.get<std::size_t>();
    };
    auto numbers = [&](const char* name) {
        const auto& value = member(name);
        if (!value.is_array())
            throw BSplineError(std::string(name) + " is not an array");
        std::vector<double> result;
        result.reserve(value.size());
        for (const auto& element : value) {
            if (!element.is_number())
                throw BSplineError(std::string(name) + " holds a non-number");
            result.push_back(element.get<double>());
        }
        return result;
    };
    // The constructor checks how the four parts fit together. If several members are bad, which
    // error appears first is open, as the order of evaluating arguments is unspecified.
    return BSpline(whole("degree"), whole("dimension"), numbers("control_points"), numbers("knots"));
}

} // namespace orv::foundation::math
