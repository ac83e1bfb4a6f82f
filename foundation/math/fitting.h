#pragma once

#include "foundation/math/fittingoptions.h"
#include "foundation/math/fittingparameter.h"
#include "foundation/math/point2d.h"

#include <cstdint>
#include <expected>
#include <functional>
#include <vector>

namespace orv::foundation::math {

// The error codes of a fit. Callers log the number; there are no texts.
namespace fitting_error {
inline constexpr std::int32_t no_method = 0;        // algorithm None or unknown
inline constexpr std::int32_t too_few_samples = 1;  // below the method's minimum
inline constexpr std::int32_t optimizer_failed = 2; // the optimiser or the spline failed
inline constexpr std::int32_t not_a_function = 3;   // a spline that turns back in concentration
} // namespace fitting_error

// The completed parameter list of a fit, or one of the error codes above.
using FittingResult = std::expected<std::vector<FittingParameter>, std::int32_t>;

// A curve y = f(x) or its inverse. May be empty when no curve can be built.
using CurveFunction = std::function<double(double)>;

namespace detail {

// Unweighted sum of squared residuals of `f` over the samples, in list order.
double calculate_sse(const std::vector<Point2D>& samples, const CurveFunction& f);

// 1 − SSE/SST over the samples' responses (IEEE results when SST is 0).
double calculate_r2(const std::vector<Point2D>& samples, double sse);

// The concentration of the response halfway between the asymptotes a and d.
double calculate_ic50(double a, double d, const CurveFunction& inverse);

// The weight of a sample with response y under the given mode.
double sample_weight(FittingWeightMode mode, double y);

// A parameter list from a stored document may be shorter than the method's
// layout. It is padded with the layout's remaining entries (no value, no
// bounds) so that positions keep their meaning; longer lists stay as they are.
std::vector<FittingParameter> complete_layout(std::vector<FittingParameter> parameters,
                                              const std::vector<FittingParameter>& layout);

} // namespace detail

} // namespace orv::foundation::math
