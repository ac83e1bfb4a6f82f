/*
 * Evaluates the four-parameter logistic curve, its inverse, slope and partial derivatives, and
 * passes them as a model to the shared logistic search. The search keeps a at or below d, so a
 * falling curve is expressed by a negative b rather than by swapping the asymptotes. The parameter
 * layout also supplies the first rows of the five-parameter form.
 */
#include "foundation/math/algorithm/fourpl.h"

#include "foundation/math/algorithm/logisticfit.h"

#include <cmath>
#include <span>

namespace orv::foundation::math::algorithm::fourpl {

namespace {

using Type = FittingParameter::Type;
using Axis = FittingParameter::Axis;

// The curve with u = (x/c)^b, in this order of operations.
double image(std::span<const double> k, double x)
{
    const double u = std::pow(x / k[2], k[1]);
    // At x = c, u is 1 and the curve stands halfway between a and d. With a = 0, b = 1, c = 10, d
    // = 100 and x = 30, u is 3 and y is 100 − 100/4 = 75.
    return k[3] + (k[0] - k[3]) / (u + 1.0);
}

double inverse(std::span<const double> k, double y)
{
    // Solves the image for x, with y strictly between a and d: for the curve above, y = 75 gives
    // the ratio 4, u = 3 and x = 30.
    return k[2] * std::pow((k[0] - k[3]) / (y - k[3]) - 1.0, 1.0 / k[1]);
}

double derivative(std::span<const double> k, double x)
{
    const double u = std::pow(x / k[2], k[1]);
    // The slope divides by x, so x must not be 0. The same curve at x = 30 gives 300 / (30 · 16) =
    // 0.625.
    return -(u * (k[1] * (k[0] - k[3]))) / (x * ((u + 1.0) * (u + 1.0)));
}

// With s = 1/(u + 1) the image is d + (a − d)·s, and u·s = 1 − s keeps every
// partial finite where u overflows. At x = 0 the curve stands at an
// asymptote, which neither the slope nor the inflection moves.
void gradient(std::span<const double> k, double x, std::span<double> partials)
{
    const double s = 1.0 / (std::pow(x / k[2], k[1]) + 1.0);
    const double common = (k[0] - k[3]) * s * (1.0 - s);
    partials[0] = s;
    // The logarithm is infinite at x = 0 while common is 0, and their product would be NaN.
    partials[1] = x > 0.0 ? -common * std::log(x / k[2]) : 0.0;
    partials[2] = x > 0.0 ? common * k[1] / k[2] : 0.0;
    partials[3] = 1.0 - s;
}

const logistic::detail::LogisticModel& model()
{
    static const logistic::detail::LogisticModel instance{4, image, inverse, gradient, parameter_template()};
    return instance;
}

} // namespace

const std::vector<FittingParameter>& parameter_template()
{
    // The order is binding: the search writes coefficients to 0 to 3 and SSE, R² and IC50 to 4 to
    // 6, and the five-parameter layout copies the first four rows.
    static const std::vector<FittingParameter> layout{
        {"a (minimum)", Type::Base, Axis::YAxis},
        {"b (Hill’s slope)", Type::Base, Axis::NoAxis}, // U+2019 apostrophe
        {"c (inflection)", Type::Base, Axis::XAxis},
        {"d (maximum)", Type::Base, Axis::YAxis},
        {"SSE", Type::Internal, Axis::YAxisSquare},
        {"R²", Type::Derived, Axis::NoAxis},
        {"IC50", Type::Derived, Axis::XAxis},
    };
    return layout;
}

CurveFunction make_image_function(const Coefficients& coefficients)
{
    return [k = std::vector<double>(coefficients.begin(), coefficients.end())](double x) { return image(k, x); };
}

CurveFunction make_inverse_image_function(const Coefficients& coefficients)
{
    return [k = std::vector<double>(coefficients.begin(), coefficients.end())](double y) { return inverse(k, y); };
}

CurveFunction make_derivative_function(const Coefficients& coefficients)
{
    return [coefficients](double x) { return derivative(coefficients, x); };
}

FittingResult optimize(const std::vector<Point2D>& samples, std::vector<FittingParameter> constraints,
                       FittingOptions options)
{
    return logistic::detail::optimize(model(), samples, std::move(constraints), options);
}

} // namespace orv::foundation::math::algorithm::fourpl
