/*
 * Measures how well a fitted curve matches its samples, weighs samples, finds the half-way
 * concentration and pads short parameter lists. calculate_r2() takes the SSE as a number, so
 * calculate_sse() has to run first, over the same samples.
 */
#include "foundation/math/fitting.h"

#include <cmath>

namespace orv::foundation::math::detail {

double calculate_sse(const std::vector<Point2D>& samples, const CurveFunction& f)
{
    double sse = 0.0;
    for (const Point2D& sample : samples) {
        // An empty `f` throws std::bad_function_call here once there is a sample to evaluate.
        const double residual = sample.y - f(sample.x);
        sse += residual * residual;
    }
    return sse;
}

double calculate_r2(const std::vector<Point2D>& samples, double sse)
{
    double sum = 0.0;
    for (const Point2D& sample : samples)
        sum += sample.y;
    const double mean = sum / static_cast<double>(samples.size());
    // Responses 1, 2 and 3 have mean 2 and SST 2, so an SSE of 0.5 gives 0.75. A curve worse than
    // the constant mean gives a negative result.
    double sst = 0.0;
    for (const Point2D& sample : samples) {
        const double deviation = mean - sample.y;
        sst += deviation * deviation;
    }
    // An empty list gives a NaN mean but an SST of exactly 0, so the result
    // follows IEEE division by zero, as for equal responses.
    return 1.0 - sse / sst;
}

double calculate_ic50(double a, double d, const CurveFunction& inverse)
{
    return inverse((a + d) * 0.5);
}

double sample_weight(FittingWeightMode mode, double y)
{
    switch (mode) {
    case FittingWeightMode::InverseY:
        return y == 0.0 ? 1.0 : 1.0 / std::abs(y);
    case FittingWeightMode::InverseYSquared:
        return y == 0.0 ? 1.0 : 1.0 / (y * y);
    case FittingWeightMode::Unit:
        break;
    }
    return 1.0;
}

std::vector<FittingParameter> complete_layout(std::vector<FittingParameter> parameters,
                                              const std::vector<FittingParameter>& layout)
{
    // Starting at the list's own size keeps its entries: three against a layout of five gain
    // layout[3] and layout[4].
    for (std::size_t i = parameters.size(); i < layout.size(); ++i)
        parameters.push_back(layout[i]);
    return parameters;
}

} // namespace orv::foundation::math::detail
