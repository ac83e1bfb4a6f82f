#pragma once

#include "foundation/math/fitting.h"

#include <cstddef>
#include <span>
#include <vector>

// The bounded least-squares search shared by the four- and five-parameter
// logistic fits; they differ only in the curve and the number of coefficients.
namespace orv::foundation::math::algorithm::logistic::detail {

// The curve of one logistic form over a coefficient span (a, b, c, d[, g]).
struct LogisticModel
{
    std::size_t dimension;
    double (*image)(std::span<const double> coefficients, double x);
    double (*inverse)(std::span<const double> coefficients, double y);
    // The partial derivatives of the image at x by each coefficient.
    void (*gradient)(std::span<const double> coefficients, double x, std::span<double> partials);
    const std::vector<FittingParameter>& layout;
};

// Fits the model to at least four samples: coefficients into positions
// 0..dimension−1, then SSE, R² and IC50 into the three positions after them.
FittingResult optimize(const LogisticModel& model, const std::vector<Point2D>& samples,
                       std::vector<FittingParameter> constraints, FittingOptions options);

} // namespace orv::foundation::math::algorithm::logistic::detail
