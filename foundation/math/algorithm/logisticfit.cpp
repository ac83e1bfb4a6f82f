#include "foundation/math/algorithm/logisticfit.h"

#include "foundation/math/algorithm/logisticpolish.h"
#include "foundation/math/nloptrun.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace orv::foundation::math::algorithm::logistic::detail {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

struct Objective
{
    const LogisticModel& model;
    std::vector<Point2D> samples; // a private copy for the whole run
    FittingWeightMode weight_mode;
};

double objective(const std::vector<double>& x, std::vector<double>& /*gradient*/, void* data)
{
    const auto& objective = *static_cast<const Objective*>(data);
    return weighted_sum_of_squares(objective.model, objective.samples, objective.weight_mode, x);
}

// Start at the extreme responses: a and d from the smallest and largest
// response, c halfway between their concentrations, and the slope's sign
// from whether the response rises or falls between them.
std::vector<double> start_point(const std::vector<Point2D>& samples, std::size_t dimension)
{
    Point2D lowest = samples.front();
    Point2D highest = samples.back();
    for (const Point2D& sample : samples) {
        if (sample.y < lowest.y)
            lowest = sample;
        if (sample.y > highest.y)
            highest = sample;
    }
    std::vector<double> start{lowest.y, lowest.x > highest.x ? -1.2 : 1.2,
                              lowest.x + (highest.x - lowest.x) * 0.5, highest.y};
    if (dimension == 5)
        start.push_back(1.0); // g = 1 is the symmetric four-parameter curve
    return start;
}

// Further inflections to start from. Standards are mostly diluted in steps of
// a factor, so the midpoint of their concentrations lies decades above the
// inflection of the curve, and a search from there can settle in a valley
// far from the best curve: start also at the geometric middle of the positive
// concentrations and at the concentration whose response is nearest the
// middle of the responses.
std::vector<double> other_inflections(const std::vector<Point2D>& samples, double lowest_response,
                                      double highest_response)
{
    std::vector<double> inflections;
    double smallest = infinity;
    double largest = 0.0;
    for (const Point2D& sample : samples) {
        if (sample.x > 0.0) {
            smallest = std::min(smallest, sample.x);
            largest = std::max(largest, sample.x);
        }
    }
    if (largest > 0.0)
        inflections.push_back(std::sqrt(smallest) * std::sqrt(largest));
    const double middle = lowest_response + (highest_response - lowest_response) * 0.5;
    const auto nearest = std::min_element(samples.begin(), samples.end(), [middle](const Point2D& p, const Point2D& q) {
        return std::abs(p.y - middle) < std::abs(q.y - middle);
    });
    if (nearest->x > 0.0 && std::find(inflections.begin(), inflections.end(), nearest->x) == inflections.end())
        inflections.push_back(nearest->x);
    return inflections;
}

// One search: the simplex from `start`, then least-squares steps from where
// it stopped. No value when the optimiser fails.
std::optional<std::vector<double>> search_from(nlopt::opt& optimizer, const Objective& data, const Bounds& bounds,
                                               std::vector<double> start)
{
    const auto outcome = math::detail::run_nlopt(optimizer, std::move(start));
    if (!outcome)
        return std::nullopt;
    std::vector<double> coordinates = outcome->coordinates;
    polish(data.model, data.samples, data.weight_mode, bounds, coordinates);
    return coordinates;
}

} // namespace

FittingResult optimize(const LogisticModel& model, const std::vector<Point2D>& samples,
                       std::vector<FittingParameter> constraints, FittingOptions options)
{
    if (samples.size() < 4)
        return std::unexpected(fitting_error::too_few_samples);
    constraints = math::detail::complete_layout(std::move(constraints), model.layout);

    const std::size_t n = model.dimension;
    Bounds bounds{std::vector<double>(n), std::vector<double>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        bounds.lower[i] = constraints[i].lower_bound.value_or(-infinity);
        bounds.upper[i] = constraints[i].upper_bound.value_or(infinity);
    }

    Objective data{model, samples, options.weight_mode};
    nlopt::opt optimizer(nlopt::LN_NELDERMEAD, static_cast<unsigned>(n));
    optimizer.set_min_objective(objective, &data);
    optimizer.set_maxeval(1000000);
    optimizer.set_xtol_rel(1e-7);
    optimizer.set_lower_bounds(bounds.lower);
    optimizer.set_upper_bounds(bounds.upper);

    // The first start decides whether the bounds admit a fit at all; the
    // others, moved into the bounds, only compete for the lowest objective.
    const std::vector<double> first = start_point(samples, n);
    auto best = search_from(optimizer, data, bounds, first);
    if (!best)
        return std::unexpected(fitting_error::optimizer_failed);
    double best_value = weighted_sum_of_squares(model, samples, options.weight_mode, *best);
    for (const double inflection : other_inflections(samples, first[0], first[3])) {
        auto start = first;
        start[2] = inflection;
        start = bounds.clamp(std::move(start));
        if (start[0] > start[3])
            continue;
        const auto found = search_from(optimizer, data, bounds, std::move(start));
        if (!found)
            continue;
        const double value = weighted_sum_of_squares(model, samples, options.weight_mode, *found);
        if (value < best_value || std::isnan(best_value)) {
            best = found;
            best_value = value;
        }
    }
    const std::vector<double>& x = *best;

    for (std::size_t i = 0; i < n; ++i)
        constraints[i].value = x[i];
    const double sse = math::detail::calculate_sse(samples, [&](double c) { return model.image(x, c); });
    constraints[n].value = sse;
    constraints[n + 1].value = math::detail::calculate_r2(samples, sse);
    constraints[n + 2].value =
        math::detail::calculate_ic50(x[0], x[3], [&](double y) { return model.inverse(x, y); });
    return constraints;
}

} // namespace orv::foundation::math::algorithm::logistic::detail
