/*
 * Evaluates the logistic curve that has a fifth coefficient g, together with its inverse, slope
 * and partial derivatives, and lends these formulas to the shared logistic search. The private
 * functions read a span by position: a, b, c, d, g. The public factories wrap the same formulas in
 * closures, so a curve drawn from fitted coefficients is the one the search compared with the
 * samples.
 */
#include "foundation/math/algorithm/fivepl.h"

#include "foundation/math/algorithm/fourpl.h"
#include "foundation/math/algorithm/logisticfit.h"

#include <cmath>
#include <span>

namespace orv::foundation::math::algorithm::fivepl {

namespace {

using Type = FittingParameter::Type;
using Axis = FittingParameter::Axis;

// The curve with u = (x/c)^b and the asymmetry g, in this order of operations.
double image(std::span<const double> k, double x)
{
    const double u = std::pow(x / k[2], k[1]);
    return k[3] + (k[0] - k[3]) / std::pow(u + 1.0, k[4]);
}

double inverse(std::span<const double> k, double y)
{
    // Undoes the image from the outside in, for y strictly between a and d. With a = 0, b = 1, c =
    // 10, d = 100, g = 2 and y = 75 the ratio is 4, its g-th root 2, u is 1 and x is 10.
    return k[2] * std::pow(std::pow((k[0] - k[3]) / (y - k[3]), 1.0 / k[4]) - 1.0, 1.0 / k[1]);
}

double derivative(std::span<const double> k, double x)
{
    const double u = std::pow(x / k[2], k[1]);
    return -(std::pow(u + 1.0, -1.0 - k[4]) * (u * ((k[1] * k[4]) * (k[0] - k[3])))) / x;
}

// With s = 1/(u + 1) and q = s^g the image is d + (a − d)·q, and u·s = 1 − s
// keeps every partial finite where u overflows. Where q is 0 (x = 0 on a
// falling curve) the curve stands at its asymptote d, which only d moves.
void gradient(std::span<const double> k, double x, std::span<double> partials)
{
    const double s = 1.0 / (std::pow(x / k[2], k[1]) + 1.0);
    const double q = std::pow(s, k[4]);
    // At x = 0 the logarithm is infinite, and its product with a zero factor would be NaN; one
    // such partial makes the polish stop.
    const bool inside = x > 0.0 && q > 0.0;
    const double common = (k[0] - k[3]) * k[4] * q * (1.0 - s);
    partials[0] = q;
    partials[1] = inside ? -common * std::log(x / k[2]) : 0.0;
    partials[2] = inside ? common * k[1] / k[2] : 0.0;
    partials[3] = 1.0 - q;
    partials[4] = q > 0.0 ? (k[0] - k[3]) * q * std::log(s) : 0.0;
}

const logistic::detail::LogisticModel& model()
{
    // The model holds a reference to the layout, which is itself a function-local static and so
    // outlives this use.
    static const logistic::detail::LogisticModel instance{5, image, inverse, gradient, parameter_template()};
    return instance;
}

std::vector<FittingParameter> build_template()
{
    // Only the coefficient rows are taken over. That puts g at index 4 and SSE, R² and IC50 at 5
    // to 7, where the shared search writes them for dimension 5.
    const auto& four = fourpl::parameter_template();
    std::vector<FittingParameter> layout(four.begin(), four.begin() + 4);
    layout.push_back({"g (asymmetry)", Type::Base, Axis::NoAxis});
    layout.push_back({"SSE", Type::Internal, Axis::YAxisSquare});
    layout.push_back({"R²", Type::Derived, Axis::NoAxis});
    layout.push_back({"IC50", Type::Derived, Axis::XAxis});
    return layout;
}

} // namespace

const std::vector<FittingParameter>& parameter_template()
{
    static const std::vector<FittingParameter> layout = build_template();
    return layout;
}

CurveFunction make_image_function(const Coefficients& coefficients)
{
    // The closure owns its copy, so it stays valid after the caller's coefficients are gone.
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

} // namespace orv::foundation::math::algorithm::fivepl
