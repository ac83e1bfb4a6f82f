#pragma once

#include "foundation/math/fitting.h"

#include <array>
#include <vector>

// The four-parameter logistic: y = d + (a − d) / ((x/c)^b + 1).
namespace orv::foundation::math::algorithm::fourpl {

// Coefficients (a, b, c, d).
using Coefficients = std::array<double, 4>;

// The parameter layout: the coefficients, then "SSE", "R²" and "IC50".
const std::vector<FittingParameter>& parameter_template();

CurveFunction make_image_function(const Coefficients& coefficients);
CurveFunction make_inverse_image_function(const Coefficients& coefficients);
CurveFunction make_derivative_function(const Coefficients& coefficients);

// Bounded, weighted least-squares fit to at least four samples. The bounds of
// the coefficient positions of `constraints` limit the search; the result is
// `constraints` with coefficients, SSE, R² and IC50 written in.
FittingResult optimize(const std::vector<Point2D>& samples, std::vector<FittingParameter> constraints,
                       FittingOptions options);

} // namespace orv::foundation::math::algorithm::fourpl
