#include "foundation/math/fittingdispatch.h"

#include "foundation/math/algorithm/fivepl.h"
#include "foundation/math/algorithm/fourpl.h"
#include "foundation/math/algorithm/p2p.h"
#include "foundation/math/algorithm/polynomial.h"
#include "foundation/math/algorithm/spline.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace orv::foundation::math {
namespace {

// The polynomial degree of an algorithm, or 0 for the other methods.
std::size_t polynomial_degree(FittingAlgorithm algorithm)
{
    switch (algorithm) {
    case FittingAlgorithm::Linear: return 1;
    case FittingAlgorithm::Quadratic: return 2;
    case FittingAlgorithm::Cubic: return 3;
    default: return 0;
    }
}

// The numeric values of positions 0 .. N-1 of a list padded to its layout.
template <std::size_t N>
std::array<double, N> leading_values(const std::vector<FittingParameter>& parameters)
{
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = numeric_value(parameters[i]);
    return values;
}

// One point per concentration, at the mean response of the samples that share
// it, in ascending concentration. A curve that passes through every sample
// would otherwise run vertically between replicates: its inverse then clamps
// to the end standards and zig-zags between them.
std::vector<Point2D> mean_per_concentration(std::vector<Point2D> samples)
{
    std::stable_sort(samples.begin(), samples.end(), comp_x);
    std::vector<Point2D> means;
    for (std::size_t first = 0; first < samples.size();) {
        std::size_t end = first + 1;
        double sum = samples[first].y;
        for (; end < samples.size() && samples[end].x == samples[first].x; ++end)
            sum += samples[end].y;
        means.push_back({samples[first].x, sum / static_cast<double>(end - first)});
        first = end;
    }
    return means;
}

// A concentration or response that is not a finite number (a well not
// measured, an empty cell, a reading the reader refused) places no point,
// just as a standard without a reading places none.
std::vector<Point2D> finite_samples(const std::vector<Point2D>& samples)
{
    std::vector<Point2D> finite;
    finite.reserve(samples.size());
    std::copy_if(samples.begin(), samples.end(), std::back_inserter(finite),
                 [](const Point2D& sample) { return std::isfinite(sample.x) && std::isfinite(sample.y); });
    return finite;
}

// The concentrations a method needs to determine its curve: as many as it
// has coefficients, and two for the interpolations. Replicates of one
// concentration fix no further coefficient. The five-parameter logistic
// runs from four, as the four-parameter one; its setup warns below five.
std::size_t minimum_concentrations(FittingAlgorithm algorithm)
{
    switch (algorithm) {
    case FittingAlgorithm::Linear:
    case FittingAlgorithm::P2P:
    case FittingAlgorithm::Spline: return 2;
    case FittingAlgorithm::Quadratic: return 3;
    case FittingAlgorithm::Cubic:
    case FittingAlgorithm::FourPL:
    case FittingAlgorithm::FivePL: return 4;
    default: return 0;
    }
}

std::size_t distinct_concentrations(const std::vector<Point2D>& samples)
{
    std::vector<double> concentrations;
    concentrations.reserve(samples.size());
    for (const auto& sample : samples)
        concentrations.push_back(sample.x);
    std::ranges::sort(concentrations);
    return static_cast<std::size_t>(std::distance(concentrations.begin(), std::ranges::unique(concentrations).begin()));
}

} // namespace

std::vector<FittingParameter> parameter_template(FittingAlgorithm algorithm)
{
    switch (algorithm) {
    case FittingAlgorithm::Linear: return algorithm::polynomial::parameter_template<1>();
    case FittingAlgorithm::Quadratic: return algorithm::polynomial::parameter_template<2>();
    case FittingAlgorithm::Cubic: return algorithm::polynomial::parameter_template<3>();
    case FittingAlgorithm::FourPL: return algorithm::fourpl::parameter_template();
    case FittingAlgorithm::FivePL: return algorithm::fivepl::parameter_template();
    case FittingAlgorithm::P2P: return algorithm::p2p::parameter_template();
    case FittingAlgorithm::Spline: return algorithm::spline::parameter_template();
    default: return {};
    }
}

FittingResult optimize(FittingAlgorithm algorithm, const std::vector<Point2D>& given,
                       std::vector<FittingParameter> constraints, FittingOptions options)
{
    const auto samples = finite_samples(given);
    if (distinct_concentrations(samples) < minimum_concentrations(algorithm))
        return std::unexpected(fitting_error::too_few_samples);
    if (constraints.empty())
        constraints = parameter_template(algorithm);
    switch (algorithm) {
    case FittingAlgorithm::Linear:
    case FittingAlgorithm::Quadratic:
    case FittingAlgorithm::Cubic:
        return algorithm::polynomial::detail::optimize(polynomial_degree(algorithm), samples,
                                                       std::move(constraints), options);
    case FittingAlgorithm::FourPL:
        return algorithm::fourpl::optimize(samples, std::move(constraints), options);
    case FittingAlgorithm::FivePL:
        return algorithm::fivepl::optimize(samples, std::move(constraints), options);
    // The interpolating fits go through replicates' means; the others weigh
    // every replicate.
    case FittingAlgorithm::P2P:
        return algorithm::p2p::optimize(mean_per_concentration(samples));
    case FittingAlgorithm::Spline:
        return algorithm::spline::optimize(mean_per_concentration(samples));
    default:
        return std::unexpected(fitting_error::no_method);
    }
}

CurveFunction make_image_function(FittingAlgorithm algorithm, const std::vector<FittingParameter>& parameters)
{
    // Stored lists may be shorter than the layout: missing entries read as "no value".
    const auto list = detail::complete_layout(parameters, parameter_template(algorithm));
    switch (algorithm) {
    case FittingAlgorithm::Linear:
    case FittingAlgorithm::Quadratic:
    case FittingAlgorithm::Cubic: {
        // Ascending powers, the constant first: the layout holds them highest first.
        const std::size_t degree = polynomial_degree(algorithm);
        std::vector<double> coefficients;
        for (std::size_t power = 0; power <= degree; ++power)
            coefficients.push_back(numeric_value(list[degree - power]));
        return algorithm::polynomial::detail::make_image_function(coefficients);
    }
    case FittingAlgorithm::FourPL:
        return algorithm::fourpl::make_image_function(leading_values<4>(list));
    case FittingAlgorithm::FivePL:
        return algorithm::fivepl::make_image_function(leading_values<5>(list));
    case FittingAlgorithm::P2P:
        return algorithm::p2p::make_image_function(list);
    case FittingAlgorithm::Spline:
        return algorithm::spline::make_image_function(list);
    default:
        return {};
    }
}

CurveFunction make_inverse_image_function(FittingAlgorithm algorithm,
                                          const std::vector<FittingParameter>& parameters)
{
    const auto list = detail::complete_layout(parameters, parameter_template(algorithm));
    switch (algorithm) {
    case FittingAlgorithm::Linear:
    case FittingAlgorithm::Quadratic:
    case FittingAlgorithm::Cubic:
        return algorithm::polynomial::detail::make_inverse_image_function(polynomial_degree(algorithm), list);
    case FittingAlgorithm::FourPL:
        return algorithm::fourpl::make_inverse_image_function(leading_values<4>(list));
    case FittingAlgorithm::FivePL:
        return algorithm::fivepl::make_inverse_image_function(leading_values<5>(list));
    case FittingAlgorithm::P2P:
        return algorithm::p2p::make_inverse_image_function(list);
    case FittingAlgorithm::Spline:
        return algorithm::spline::make_inverse_image_function(list);
    default:
        return {};
    }
}

} // namespace orv::foundation::math
