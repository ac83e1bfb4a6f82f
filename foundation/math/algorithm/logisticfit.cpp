#include "foundation/math/algorithm/logisticfit.h"

#include "foundation/math/nloptrun.h"

#include <cmath>
#include <limits>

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
    // The lower asymptote a may not exceed the upper asymptote d.
    if (x[0] > x[3])
        return infinity;
    double sum = 0.0;
    for (const Point2D& sample : objective.samples) {
        const double residual = sample.y - objective.model.image(x, sample.x);
        const double weight = math::detail::sample_weight(objective.weight_mode, sample.y);
        sum = std::fma(weight, residual * residual, sum);
    }
    return sum;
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

} // namespace

FittingResult optimize(const LogisticModel& model, const std::vector<Point2D>& samples,
                       std::vector<FittingParameter> constraints, FittingOptions options)
{
    if (samples.size() < 4)
        return std::unexpected(fitting_error::too_few_samples);
    constraints = math::detail::complete_layout(std::move(constraints), model.layout);

    const std::size_t n = model.dimension;
    std::vector<double> lower(n);
    std::vector<double> upper(n);
    for (std::size_t i = 0; i < n; ++i) {
        lower[i] = constraints[i].lower_bound.value_or(-infinity);
        upper[i] = constraints[i].upper_bound.value_or(infinity);
    }

    Objective data{model, samples, options.weight_mode};
    nlopt::opt optimizer(nlopt::LN_NELDERMEAD, static_cast<unsigned>(n));
    optimizer.set_min_objective(objective, &data);
    optimizer.set_maxeval(1000000);
    optimizer.set_xtol_rel(1e-7);
    optimizer.set_lower_bounds(lower);
    optimizer.set_upper_bounds(upper);

    const auto outcome = math::detail::run_nlopt(optimizer, start_point(samples, n));
    if (!outcome)
        return std::unexpected(outcome.error());
    const std::vector<double> x = outcome->coordinates;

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
