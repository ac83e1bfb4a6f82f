#pragma once

#include "foundation/math/fitting.h"

#include <cstddef>
#include <vector>

// Polynomial standard curves of degree 1 to 3. Parameter lists hold the
// coefficients highest power first, then "SSE" and "R²", and for degrees 2
// and 3 the lower and upper concentration limits.
namespace orv::foundation::math::algorithm::polynomial {

// The parameter layout of the given degree (1, 2 or 3), built once.
template <std::size_t Degree>
    requires(Degree >= 1 && Degree <= 3)
const std::vector<FittingParameter>& parameter_template();

extern template const std::vector<FittingParameter>& parameter_template<1>();
extern template const std::vector<FittingParameter>& parameter_template<2>();
extern template const std::vector<FittingParameter>& parameter_template<3>();

namespace detail {

// y = Σ c_i · x^i over its own copy of the ascending coefficients.
CurveFunction make_image_function(const std::vector<double>& coefficients);

// The inverse of a fitted curve of the given degree: linear, or restricted to
// the concentration limits for degrees 2 and 3. Empty for other degrees.
CurveFunction make_inverse_image_function(std::size_t degree, const std::vector<FittingParameter>& parameters);

// Bounded, weighted least-squares fit of the given degree (1 to 3) with the
// Nelder–Mead simplex, started at zero. Returns the parameter list with the
// coefficients, SSE, R² (and the concentration limits) written in.
FittingResult optimize(std::size_t degree, const std::vector<Point2D>& samples,
                       std::vector<FittingParameter> parameters, FittingOptions options);

} // namespace detail

} // namespace orv::foundation::math::algorithm::polynomial
