#pragma once

#include "foundation/math/fitting.h"

#include <vector>

// Point-to-point standard curve: straight lines between neighbouring samples,
// extended beyond the ends along the first and last segment.
namespace orv::foundation::math::algorithm::p2p {

// "Monotonic" and "Points", both Internal without axis, with no values.
const std::vector<FittingParameter>& parameter_template();

// Sorts the samples by concentration and stores them; never fails.
FittingResult optimize(std::vector<Point2D> samples);

// Linear interpolation over the stored points; empty without a usable "Points" list.
CurveFunction make_image_function(const std::vector<FittingParameter>& parameters);
CurveFunction make_inverse_image_function(const std::vector<FittingParameter>& parameters);

} // namespace orv::foundation::math::algorithm::p2p
