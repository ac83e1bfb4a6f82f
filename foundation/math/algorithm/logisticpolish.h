#pragma once

#include "foundation/math/algorithm/logisticfit.h"

#include <span>
#include <vector>

// The least-squares pieces of the logistic fits beyond the simplex search.
namespace orv::foundation::math::algorithm::logistic::detail {

// The box the coefficients must stay in, one bound per coefficient.
struct Bounds
{
    std::vector<double> lower;
    std::vector<double> upper;

    // The coefficients moved into the box.
    std::vector<double> clamp(std::vector<double> coefficients) const;
};

// Σ w·(y − f(x))² of the model's curve, weighted by the mode; +∞ when the
// lower asymptote a exceeds the upper asymptote d.
double weighted_sum_of_squares(const LogisticModel& model, const std::vector<Point2D>& samples,
                               FittingWeightMode mode, std::span<const double> coefficients);

// Levenberg-Marquardt steps on the weighted residuals from `coefficients`,
// inside the bounds and with a ≤ d: a simplex search stops where its simplex
// has shrunk, which on a long, narrow valley can lie well before the floor;
// these steps follow the valley down to the minimum. Every step taken lowers
// the objective, so the result is never worse than the start. Returns the
// objective at the point reached.
double polish(const LogisticModel& model, const std::vector<Point2D>& samples, FittingWeightMode mode,
              const Bounds& bounds, std::vector<double>& coefficients);

} // namespace orv::foundation::math::algorithm::logistic::detail
