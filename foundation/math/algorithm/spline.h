#pragma once

#include "foundation/math/fitting.h"

#include <vector>

namespace orv::foundation::math {

// Sample order of the interpolating fits: by concentration, samples without a
// concentration (NaN) last, so sorting never sees an inconsistent order.
bool comp_x(const Point2D& a, const Point2D& b);

} // namespace orv::foundation::math

// Spline standard curve: a natural cubic spline through all samples, stored as
// text, extended beyond its ends by straight lines along the end tangents.
namespace orv::foundation::math::algorithm::spline {

// Seven Internal entries without axis: "Monotonic", "Self-Intersection free",
// "Spline Data", "Limits X", "Limits Y", "Limits Width", "Limits Height".
const std::vector<FittingParameter>& parameter_template();

// Interpolates the samples sorted by concentration. Error 1 for fewer than two
// samples, 2 when the spline cannot be computed.
FittingResult optimize(std::vector<Point2D> samples);

// Curves rebuilt from "Spline Data"; empty when it is missing, not a text, or
// not a valid cubic plane spline (the last is logged).
CurveFunction make_image_function(const std::vector<FittingParameter>& parameters);
CurveFunction make_inverse_image_function(const std::vector<FittingParameter>& parameters);

} // namespace orv::foundation::math::algorithm::spline
