#pragma once

#include <algorithm>
#include <vector>

// Curve functions of polynomial standard curves. Coefficient lists are in
// ascending powers: element i multiplies x^i. Nothing here throws; an
// impossible inverse is NaN (single results) or an empty root list.
namespace orv::foundation::math::algorithm::polynomialfunction {

// A concentration range; both ends inclusive. A NaN end admits no value.
using Range = std::ranges::min_max_result<double>;

// Whether v counts as zero: |v| ≤ ε · max(|v|, 1) with ε the double epsilon.
bool is_zero(double v);

double image_function(double x, const std::vector<double>& coefficients);
double derivative_image_function(double x, const std::vector<double>& coefficients);

// x of c0 + c1·x = y; NaN unless there are exactly two coefficients and c1 ≠ 0.
double inverse_linear_image_function(double y, const std::vector<double>& coefficients);

// The real roots of c0 + c1·x + c2·x² = y: none, one (a double root), or two
// in the order (−c1 − √D)/(2c2), (√D − c1)/(2c2).
std::vector<double> inverse_quadratic_image_function(double y, const std::vector<double>& coefficients);

// The only root inside the range, or NaN when none or both lie in it.
double inverse_restricted_quadratic_image_function(double y, const std::vector<double>& coefficients,
                                                   const Range& range);

// The real roots of the cubic (Cardano): one, two (a repeated root), or three.
std::vector<double> inverse_cubic_image_function(double y, const std::vector<double>& coefficients);

// The only root inside the range, or NaN when none or several lie in it.
double inverse_restricted_cubic_image_function(double y, const std::vector<double>& coefficients,
                                               const Range& range);

// The concentration range a quadratic fit may be inverted over, widened
// towards the vertex or infinity depending on where the samples lie.
Range extrapolate_quadratic_function_range(const Range& range, const std::vector<double>& xs,
                                           const std::vector<double>& coefficients);

// The same for a cubic fit, using its two stationary points.
Range extrapolate_cubic_function_range(const Range& range, const std::vector<double>& xs,
                                       const std::vector<double>& coefficients);

} // namespace orv::foundation::math::algorithm::polynomialfunction
