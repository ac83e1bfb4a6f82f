#include "foundation/math/algorithm/p2p.h"

#include "foundation/math/algorithm/spline.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orv::foundation::math::algorithm::p2p {
namespace {

constexpr std::size_t monotonic_position = 0;
constexpr std::size_t points_position = 1;

// Linear interpolation between p and q that is exact at both ends and
// monotonic in t.
double lerp(double p, double q, double t)
{
    if ((p <= 0 && q >= 0) || (p >= 0 && q <= 0))
        return std::fma(t, q, p * (1 - t));
    if (t == 1)
        return q;
    const double v = std::fma(t, q - p, p);
    return (t > 1) == (q > p) ? std::max(q, v) : std::min(q, v);
}

bool strictly_monotonic(const std::vector<Point2D>& sorted)
{
    if (sorted.size() < 2)
        return true;
    const bool rising = sorted.back().y > sorted.front().y;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (rising ? !(sorted[i].y > sorted[i - 1].y) : !(sorted[i].y < sorted[i - 1].y))
            return false;
    }
    return true;
}

// The stored points, or nothing when the list is missing, has the wrong type,
// holds fewer than two points or a point without abscissa.
std::optional<std::vector<Point2D>> stored_points(const std::vector<FittingParameter>& parameters)
{
    if (parameters.size() <= points_position || !parameters[points_position].value)
        return std::nullopt;
    const auto* numbers = std::get_if<std::vector<double>>(&*parameters[points_position].value);
    if (!numbers)
        return std::nullopt;
    std::vector<Point2D> points;
    // An odd count leaves the last number without partner; it is ignored.
    for (std::size_t k = 0; 2 * k + 1 < numbers->size(); ++k)
        points.push_back({(*numbers)[2 * k], (*numbers)[2 * k + 1]});
    if (points.size() < 2 || std::ranges::any_of(points, [](const Point2D& p) { return std::isnan(p.x); }))
        return std::nullopt;
    return points;
}

// The segment index i (1 .. n-1) around the argument: a binary search for the
// first point whose key is not less than the argument. Written out because the
// responses need not be sorted, and the search must still pick a segment.
template <typename Key>
std::size_t segment_index(const std::vector<Point2D>& points, double argument, Key key)
{
    std::size_t low = 0;
    std::size_t count = points.size();
    while (count > 0) {
        const std::size_t step = count / 2;
        if (key(points[low + step]) < argument) {
            low += step + 1;
            count -= step + 1;
        } else {
            count = step;
        }
    }
    return std::clamp<std::size_t>(low, 1, points.size() - 1);
}

} // namespace

const std::vector<FittingParameter>& parameter_template()
{
    static const std::vector<FittingParameter> layout = {
        {"Monotonic", FittingParameter::Type::Internal, FittingParameter::Axis::NoAxis, {}, {}, {}},
        {"Points", FittingParameter::Type::Internal, FittingParameter::Axis::NoAxis, {}, {}, {}},
    };
    return layout;
}

FittingResult optimize(std::vector<Point2D> samples)
{
    std::sort(samples.begin(), samples.end(), comp_x);
    std::vector<double> flat;
    flat.reserve(samples.size() * 2);
    for (const auto& sample : samples) {
        flat.push_back(sample.x);
        flat.push_back(sample.y);
    }
    auto result = parameter_template();
    result[monotonic_position].value = strictly_monotonic(samples);
    result[points_position].value = std::move(flat);
    return result;
}

CurveFunction make_image_function(const std::vector<FittingParameter>& parameters)
{
    auto points = stored_points(parameters);
    if (!points)
        return {};
    return [points = std::move(*points)](double x) {
        const std::size_t i = segment_index(points, x, [](const Point2D& p) { return p.x; });
        const double t = (x - points[i - 1].x) / (points[i].x - points[i - 1].x);
        return lerp(points[i - 1].y, points[i].y, t);
    };
}

CurveFunction make_inverse_image_function(const std::vector<FittingParameter>& parameters)
{
    auto points = stored_points(parameters);
    if (!points)
        return {};
    if (points->front().y > points->back().y)
        std::reverse(points->begin(), points->end());
    return [points = std::move(*points)](double y) {
        const std::size_t i = segment_index(points, y, [](const Point2D& p) { return p.y; });
        const double t = (y - points[i - 1].y) / (points[i].y - points[i - 1].y);
        return lerp(points[i - 1].x, points[i].x, t);
    };
}

} // namespace orv::foundation::math::algorithm::p2p
