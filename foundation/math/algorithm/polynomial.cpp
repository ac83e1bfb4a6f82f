/*
 * Fits a straight line, parabola or cubic to samples by bounded weighted least squares and turns a
 * parameter list into a curve function or its inverse. Two coefficient orders meet here: parameter
 * lists run from the highest power down, while the optimiser and the polynomialfunction helpers
 * use ascending powers, so each crossing reverses the order. optimize completes the list against
 * the degree's layout, runs the simplex, then writes coefficients, SSE, R² and, from degree 2,
 * concentration limits by position. make_inverse_image_function later reads those same positions,
 * so an inverse for degree 2 or 3 depends on limits stored beforehand.
 */
#include "foundation/math/algorithm/polynomial.h"

#include "foundation/math/algorithm/polynomialfunction.h"
#include "foundation/math/nloptrun.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv::foundation::math::algorithm::polynomial {

namespace {

using Type = FittingParameter::Type;
using Axis = FittingParameter::Axis;
using polynomialfunction::Range;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The coefficient names of each degree, highest power first.
std::vector<FittingParameter> build_template(std::size_t degree)
{
    // The order is a contract, since other code indexes by position: coefficients at 0 to degree,
    // SSE at degree + 1, R² at degree + 2, limits at degree + 3 and degree + 4. For degree 2 that
    // puts SSE at 3 and the limits at 5 and 6.
    std::vector<FittingParameter> layout;
    if (degree == 1) {
        layout.push_back({"m", Type::Base, Axis::NoAxis});
        layout.push_back({"c", Type::Base, Axis::YAxis});
    } else {
        constexpr const char* names[] = {"a", "b", "c", "d"};
        for (std::size_t i = 0; i <= degree; ++i)
            layout.push_back({names[i], Type::Base, Axis::NoAxis});
    }
    layout.push_back({"SSE", Type::Internal, Axis::YAxisSquare});
    layout.push_back({"R²", Type::Derived, Axis::NoAxis});
    // A straight line has no turning point and so a single inverse, which is why degree 1 carries
    // no limits.
    if (degree >= 2) {
        layout.push_back({"Lower Conc. Limit", Type::Limit, Axis::XAxis});
        layout.push_back({"Upper Conc. Limit", Type::Limit, Axis::XAxis});
    }
    return layout;
}

// Bridges the run-time degree to the compile-time templates. The pointer refers to a
// function-local static, so it stays valid and the caller must not free it; null marks an
// unsupported degree.
const std::vector<FittingParameter>* template_of(std::size_t degree)
{
    switch (degree) {
    case 1:
        return &parameter_template<1>();
    case 2:
        return &parameter_template<2>();
    case 3:
        return &parameter_template<3>();
    default:
        return nullptr;
    }
}

// The first `count` numeric values, reversed into ascending powers.
std::vector<double> ascending_coefficients(const std::vector<FittingParameter>& parameters, std::size_t count)
{
    std::vector<double> coefficients;
    // Counting down inside the condition avoids unsigned wrap-around at zero. Values a = 2, b = 3,
    // c = 1 come out as {1, 3, 2}. A list shorter than count yields fewer coefficients, and
    // make_inverse chooses its formula by that number.
    for (std::size_t i = std::min(count, parameters.size()); i-- > 0;)
        coefficients.push_back(numeric_value(parameters[i]));
    return coefficients;
}

// Each lambda holds its own copies of the coefficients and range, so the returned function does
// not depend on the parameter list it came from.
CurveFunction make_inverse(std::vector<double> coefficients, Range range)
{
    switch (coefficients.size()) {
    case 2:
        return [coefficients](double y) {
            return polynomialfunction::inverse_linear_image_function(y, coefficients);
        };
    case 3:
        return [coefficients, range](double y) {
            return polynomialfunction::inverse_restricted_quadratic_image_function(y, coefficients, range);
        };
    case 4:
        return [coefficients, range](double y) {
            return polynomialfunction::inverse_restricted_cubic_image_function(y, coefficients, range);
        };
    default:
        return [](double) { return nan; };
    }
}

// Holds a reference to the samples, so it must not outlive them; optimize keeps both alive for the
// whole run.
struct Objective
{
    const std::vector<Point2D>& samples;
    FittingWeightMode weight_mode;
};

// Callback for NLopt, which passes the Objective back through the untyped pointer. The gradient
// stays untouched because Nelder–Mead uses function values alone. Here x holds ascending powers.
double objective(const std::vector<double>& x, std::vector<double>& /*gradient*/, void* data)
{
    const auto& objective = *static_cast<const Objective*>(data);
    double sum = 0.0;
    for (const Point2D& sample : objective.samples) {
        const double residual = sample.y - polynomialfunction::image_function(sample.x, x);
        // The weight depends on the measured response, not the predicted one, so it stays constant
        // while the coefficients move.
        sum += math::detail::sample_weight(objective.weight_mode, sample.y) * residual * residual;
    }
    return sum;
}

} // namespace

template <std::size_t Degree>
    requires(Degree >= 1 && Degree <= 3)
const std::vector<FittingParameter>& parameter_template()
{
    // Built on first use and shared afterwards; initialisation of a local static is thread-safe in
    // C++.
    static const std::vector<FittingParameter> layout = build_template(Degree);
    return layout;
}

template const std::vector<FittingParameter>& parameter_template<1>();
template const std::vector<FittingParameter>& parameter_template<2>();
template const std::vector<FittingParameter>& parameter_template<3>();

namespace detail {

CurveFunction make_image_function(const std::vector<double>& coefficients)
{
    return [coefficients](double x) { return polynomialfunction::image_function(x, coefficients); };
}

CurveFunction make_inverse_image_function(std::size_t degree, const std::vector<FittingParameter>& parameters)
{
    const auto* layout = template_of(degree);
    if (!layout)
        return {};
    const auto complete = math::detail::complete_layout(parameters, *layout);
    // For degree 1 the range stays NaN, which does no harm because the linear inverse takes no
    // range. For higher degrees a NaN limit would reject every root.
    Range range{nan, nan};
    if (degree >= 2)
        range = {numeric_value(complete[degree + 3]), numeric_value(complete[degree + 4])};
    return make_inverse(ascending_coefficients(complete, degree + 1), range);
}

FittingResult optimize(std::size_t degree, const std::vector<Point2D>& samples,
                       std::vector<FittingParameter> parameters, FittingOptions options)
{
    const auto* layout = template_of(degree);
    if (!layout)
        return std::unexpected(fitting_error::no_method);
    if (samples.size() < 2)
        return std::unexpected(fitting_error::too_few_samples);
    parameters = math::detail::complete_layout(std::move(parameters), *layout);

    // Bound k belongs to the coefficient of x^k, stored at position degree − k.
    const std::size_t n = degree + 1;
    std::vector<double> lower(n);
    std::vector<double> upper(n);
    for (std::size_t k = 0; k < n; ++k) {
        const FittingParameter& coefficient = parameters[degree - k];
        // An absent bound becomes infinite, leaving that side of the coefficient open.
        lower[k] = coefficient.lower_bound.value_or(-infinity);
        upper[k] = coefficient.upper_bound.value_or(infinity);
    }

    Objective data{samples, options.weight_mode};
    nlopt::opt optimizer(nlopt::LN_NELDERMEAD, static_cast<unsigned>(n));
    optimizer.set_min_objective(objective, &data);
    // The search ends at whichever comes first: a relative coefficient change below 1e-7 or a
    // million evaluations.
    optimizer.set_maxeval(1000000);
    optimizer.set_xtol_rel(1e-7);
    optimizer.set_lower_bounds(lower);
    optimizer.set_upper_bounds(upper);

    const auto outcome = math::detail::run_nlopt(optimizer, std::vector<double>(n, 0.0));
    if (!outcome)
        return std::unexpected(outcome.error());
    const std::vector<double>& x = outcome->coordinates;

    // Back to highest power first: for degree 2, x = {1, 3, 2} is stored as a = 2, b = 3, c = 1.
    for (std::size_t i = 0; i <= degree; ++i)
        parameters[i].value = x[degree - i];
    // The weight mode is not passed here, so this value can differ from the minimum the optimiser
    // reached. R² is derived from the same value.
    const double sse = math::detail::calculate_sse(samples, make_image_function(x));
    parameters[degree + 1].value = sse;
    parameters[degree + 2].value = math::detail::calculate_r2(samples, sse);

    if (degree >= 2) {
        std::vector<double> xs;
        xs.reserve(samples.size());
        for (const Point2D& sample : samples)
            xs.push_back(sample.x);
        // minmax needs a non-empty list, which the sample count check at the top ensures. The
        // measured range is the starting point that the extrapolation widens or cuts at a turning
        // point.
        const auto [smallest, largest] = std::ranges::minmax(xs);
        const Range range{smallest, largest};
        const Range limits = degree == 2 ? polynomialfunction::extrapolate_quadratic_function_range(range, xs, x)
                                         : polynomialfunction::extrapolate_cubic_function_range(range, xs, x);
        parameters[degree + 3].value = limits.min;
        parameters[degree + 4].value = limits.max;
    }
    return parameters;
}

} // namespace detail

} // namespace orv::foundation::math::algorithm::polynomial
