#pragma once

#include "foundation/math/fitting.h"
#include "foundation/math/fittingalgorithm.h"

#include <vector>

// The entry points that choose a fitting method by its algorithm. Any number
// outside the algorithm list behaves like None.
namespace orv::foundation::math {

// A fresh copy of the method's parameter layout; empty for None.
std::vector<FittingParameter> parameter_template(FittingAlgorithm algorithm);

// Fits the method to the samples. `constraints` carries the bounds of the Base
// entries in the method's layout; an empty list stands for the layout. Error 0
// for no method, otherwise the method's result. The interpolating methods
// (point-to-point, spline) are fitted through one point per concentration, the
// mean response of the samples sharing it.
FittingResult optimize(FittingAlgorithm algorithm, const std::vector<Point2D>& samples,
                       std::vector<FittingParameter> constraints, FittingOptions options);

// The fitted curve (concentration to response) and its inverse; empty
// functions where the method or the parameters give none.
CurveFunction make_image_function(FittingAlgorithm algorithm, const std::vector<FittingParameter>& parameters);
CurveFunction make_inverse_image_function(FittingAlgorithm algorithm,
                                          const std::vector<FittingParameter>& parameters);

} // namespace orv::foundation::math
