#include "foundation/math/algorithm/spline.h"

#include "foundation/logging/logger.h"
#include "foundation/math/bspline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace orv::foundation::math {

bool comp_x(const Point2D& a, const Point2D& b)
{
    if (std::isnan(a.x))
        return false;
    if (std::isnan(b.x))
        return true;
    return a.x < b.x;
}

} // namespace orv::foundation::math

namespace orv::foundation::math::algorithm::spline {
namespace {

using logging::detail::logger;

enum Position : std::size_t {
    monotonic = 0,
    self_intersection_free = 1,
    spline_data = 2,
    limits_x = 3,
    limits_y = 4,
    limits_width = 5,
    limits_height = 6,
};

// Bisection settings: at most 50 halvings of the parameter domain.
constexpr std::size_t bisect_limit = 50;
// Tolerance of the zero search in dy/dt and of the inverse function on y.
constexpr double zero_tolerance = 1e-4;
// The inverse settles the concentration to this share of the standards'
// range and of the concentration itself, below what the result tables show:
// standards diluted over decades read back at the lowest as at the highest.
constexpr double inverse_settle = 1e-9;
// Continuity tolerance of the derivative, in single precision as stored splines had it.
constexpr double derive_tolerance = static_cast<double>(1e-5f);

constexpr std::size_t x_component = 0;
constexpr std::size_t y_component = 1;

struct Vec2
{
    double x;
    double y;
};

Vec2 control_point(const BSpline& spline, std::size_t index)
{
    const auto point = spline.control_point_at(index);
    return {point[0], point[1]};
}

struct Line
{
    double slope;
    double intercept;

    static Line through(Vec2 p, Vec2 q)
    {
        const double slope = (p.y - q.y) / (p.x - q.x);
        return {slope, p.y - p.x * slope};
    }
    double at(double x) const { return std::fma(slope, x, intercept); }
    double inverse_at(double y) const { return (y - intercept) / slope; }
};

// Whether component c of the derivative piece has a zero: a strict bisection
// rising or falling finds one within the tolerance (and the curve can be
// evaluated there).
bool has_zero(const BSpline& curve, const BSpline& piece, std::size_t component)
{
    for (const bool rising : {true, false}) {
        try {
            const auto found = piece.bisect(0.0, zero_tolerance, true, component, rising, bisect_limit);
            (void)curve.eval(found.knot);
            return true;
        } catch (const BSplineError&) {
            // This direction found nothing.
        }
    }
    return false;
}

// Whether x rises along every Bézier segment (from sample to sample), so the
// curve is a function of the concentration. A segment's dx/dt is, up to a
// factor, the quadratic a(1-t)² + 2b t(1-t) + c t² over the steps a, b, c
// between its control points' x; it must not drop below 0 on [0, 1].
bool rises_in_x(const BSpline& curve)
{
    const std::size_t count = curve.num_control_points();
    for (std::size_t k = 0; k + 3 < count; k += 4) {
        const double x0 = control_point(curve, k).x;
        const double x1 = control_point(curve, k + 1).x;
        const double x2 = control_point(curve, k + 2).x;
        const double x3 = control_point(curve, k + 3).x;
        const double a = x1 - x0;
        const double b = x2 - x1;
        const double c = x3 - x2;
        if (!(x3 > x0) || a < 0.0 || c < 0.0)
            return false;
        const double curvature = a - 2.0 * b + c;
        if (curvature > 0.0) {
            const double vertex = (a - b) / curvature;
            if (vertex > 0.0 && vertex < 1.0 && (a * c - b * b) / curvature < 0.0)
                return false;
        }
    }
    return true;
}

// The inverse's bisection on y over the whole parameter domain, halving as
// the strict bisection of the stored spline does and failing where it fails
// (no point within the tolerance of y), but going on until the concentration
// is settled to `settle`, or to that share of itself, or the halvings run out.
std::optional<double> bisect_concentration(const BSpline& spline, double y, bool increasing, double settle)
{
    auto [lo, hi] = spline.domain();
    double x_lo = spline.eval(lo).point[0];
    double x_hi = spline.eval(hi).point[0];
    bool reached = false;
    double x = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t i = 0; i < bisect_limit; ++i) {
        const double mid = (lo + hi) / 2.0;
        const auto point = spline.eval(mid).point;
        x = point[0];
        const double miss = std::fabs(point[1] - y);
        reached = reached || miss <= zero_tolerance;
        if (miss == 0.0)
            return x;
        if ((point[1] < y) == increasing) {
            lo = mid;
            x_lo = x;
        } else {
            hi = mid;
            x_hi = x;
        }
        if (reached && std::fabs(x_hi - x_lo) <= std::min(settle, inverse_settle * std::fabs(x)))
            return x;
    }
    return reached ? std::optional<double>(x) : std::nullopt;
}

// The spline stored at "Spline Data", or null when there is none. A text that
// is not a cubic plane spline of whole Bézier segments is logged and refused.
std::shared_ptr<const BSpline> stored_spline(const std::vector<FittingParameter>& parameters)
{
    if (parameters.size() <= spline_data || !parameters[spline_data].value)
        return nullptr;
    const auto* text = std::get_if<std::string>(&*parameters[spline_data].value);
    if (!text)
        return nullptr;
    try {
        auto spline = std::make_shared<const BSpline>(BSpline::parse_json(*text));
        if (spline->degree() != 3 || spline->dimension() != 2)
            throw BSplineError("not a cubic spline in the plane");
        if (spline->num_control_points() < 4 || spline->num_control_points() % 4 != 0)
            throw BSplineError("control points do not form whole segments");
        return spline;
    } catch (const BSplineError& error) {
        logger(log_c_foundation())->error("Invalid spline data: {}", error.what());
        return nullptr;
    }
}

struct Ends
{
    Vec2 first;
    Vec2 last;
    Line left;
    Line right;

    explicit Ends(const BSpline& spline)
    {
        const std::size_t n = spline.num_control_points();
        first = control_point(spline, 0);
        last = control_point(spline, n - 1);
        left = Line::through(first, control_point(spline, 1));
        right = Line::through(last, control_point(spline, n - 2));
    }
};

} // namespace

const std::vector<FittingParameter>& parameter_template()
{
    static const std::vector<FittingParameter> layout = [] {
        std::vector<FittingParameter> list;
        for (const char* name : {"Monotonic", "Self-Intersection free", "Spline Data", "Limits X", "Limits Y",
                                 "Limits Width", "Limits Height"})
            list.push_back({name, FittingParameter::Type::Internal, FittingParameter::Axis::NoAxis, {}, {}, {}});
        return list;
    }();
    return layout;
}

FittingResult optimize(std::vector<Point2D> samples)
{
    if (samples.size() < 2)
        return std::unexpected(fitting_error::too_few_samples);
    std::sort(samples.begin(), samples.end(), comp_x);
    auto result = parameter_template();

    try {
        std::vector<double> flat;
        for (const auto& sample : samples) {
            flat.push_back(sample.x);
            flat.push_back(sample.y);
        }
        const auto curve = BSpline::interpolate_cubic_natural(flat, 2);
        // A curve that turns back in concentration would read one response
        // as several concentrations.
        if (!rises_in_x(curve))
            return std::unexpected(fitting_error::not_a_function);
        const auto derivative = curve.derive(1, derive_tolerance);

        double min_x = samples.back().x, max_x = min_x;
        double min_y = samples.back().y, max_y = min_y;

        // The parameters of the first three control points of every segment.
        std::vector<double> parameters;
        for (std::size_t k = 0; k < curve.num_control_points(); k += 4) {
            for (std::size_t j = k; j < k + 3; ++j) {
                const Vec2 p = control_point(curve, j);
                parameters.push_back(curve.bisect(p.x, 0.0, false, x_component, true, bisect_limit).knot);
                min_x = std::min(min_x, p.x);
                max_x = std::max(max_x, p.x);
                min_y = std::min(min_y, p.y);
                max_y = std::max(max_y, p.y);
            }
        }

        // Whether y turns anywhere between the first and the last of these
        // parameters, piece by piece. Where a segment's x barely moves at
        // first, neighbouring parameters can coincide: they bound no piece of
        // their own, and the piece runs on to the next parameter that differs.
        bool turning_y = false;
        double from = parameters.front();
        for (std::size_t i = 1; i < parameters.size(); ++i) {
            if (std::fabs(parameters[i] - from) < BSpline::parameter_tolerance)
                continue;
            turning_y = has_zero(curve, derivative.sub_spline(from, parameters[i]), y_component) || turning_y;
            from = parameters[i];
        }

        // x rises along every segment (tested exactly above), so the curve
        // never turns back on itself.
        result[monotonic].value = !turning_y;
        result[self_intersection_free].value = true;
        result[spline_data].value = curve.to_json();
        result[limits_x].value = min_x;
        result[limits_y].value = max_y;
        result[limits_width].value = max_x - min_x;
        result[limits_height].value = max_y - min_y;
    } catch (const BSplineError& error) {
        logger(log_c_foundation())->error("Runtime error while calculating spline: {}", error.what());
        return std::unexpected(fitting_error::optimizer_failed);
    }
    return result;
}

CurveFunction make_image_function(const std::vector<FittingParameter>& parameters)
{
    auto spline = stored_spline(parameters);
    if (!spline)
        return {};
    const Ends ends(*spline);
    return [spline, ends](double x) {
        if (std::isnan(x))
            return std::numeric_limits<double>::quiet_NaN();
        if (x <= ends.first.x)
            return ends.left.at(x);
        if (x >= ends.last.x)
            return ends.right.at(x);
        try {
            return spline->bisect(x, 0.0, false, x_component, true, bisect_limit).point[1];
        } catch (const BSplineError& error) {
            logger(log_c_foundation())->error(
                "Unexpected runtime error while calling tinyspline::BSpline::bisect: {}", error.what());
            return std::numeric_limits<double>::quiet_NaN();
        }
    };
}

CurveFunction make_inverse_image_function(const std::vector<FittingParameter>& parameters)
{
    auto spline = stored_spline(parameters);
    if (!spline)
        return {};
    const Ends ends(*spline);
    const bool increasing = ends.first.y < ends.last.y;
    const double settle = inverse_settle * std::fabs(ends.last.x - ends.first.x);
    return [spline, ends, increasing, settle](double y) {
        constexpr double nan = std::numeric_limits<double>::quiet_NaN();
        if (std::isnan(y))
            return nan;
        try {
            if (const auto x = bisect_concentration(*spline, y, increasing, settle))
                return *x;
        } catch (const BSplineError&) {
            // Treated as a miss.
        }
        // Outside the curve's range of values: extend along the end tangents.
        const bool beyond_first = increasing ? y < ends.first.y : y > ends.first.y;
        const bool beyond_last = increasing ? y > ends.last.y : y < ends.last.y;
        if (beyond_first) {
            const double x = ends.left.inverse_at(y);
            return x < ends.first.x ? x : nan;
        }
        if (beyond_last) {
            const double x = ends.right.inverse_at(y);
            return x > ends.last.x ? x : nan;
        }
        return nan;
    };
}

} // namespace orv::foundation::math::algorithm::spline
