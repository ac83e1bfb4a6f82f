/*
 * Translates fitting algorithms and weight modes between the fitting code and the views.
 * Algorithms use one table of pairs searched from either side, so the two directions cannot
 * disagree; weights use a switch for each direction.
 */
#include "data/fittingmodes.h"

#include <array>
#include <utility>

namespace data {

namespace {

using orv::foundation::math::FittingAlgorithm;
using orv::foundation::math::FittingWeightMode;
using protocol::FittingMode;
using protocol::WeightMode;

// Every algorithm with its view-side mode; the two numberings differ.
constexpr std::array<std::pair<FittingAlgorithm, FittingMode>, 7> fitting_mode_pairs{{
    {FittingAlgorithm::Linear, FittingMode::LinearRegression},
    {FittingAlgorithm::Quadratic, FittingMode::QuadraticRegression},
    {FittingAlgorithm::Cubic, FittingMode::CubicRegression},
    {FittingAlgorithm::FourPL, FittingMode::FourPLRegression},
    {FittingAlgorithm::FivePL, FittingMode::FivePLRegression},
    {FittingAlgorithm::P2P, FittingMode::PointToPoint},
    {FittingAlgorithm::Spline, FittingMode::NaturalSplineInterpolation},
}};

} // namespace

FittingMode to_fitting_mode(FittingAlgorithm algorithm)
{
    // Each algorithm and each mode stands in the table once, so the first match is the only one,
    // and a mode found here converts back to the same algorithm.
    for (const auto& [known_algorithm, mode] : fitting_mode_pairs) {
        if (known_algorithm == algorithm)
            return mode;
    }
    // None has no pair and ends here; to_fitting_algorithm() likewise turns NoFitting back into
    // None.
    return FittingMode::NoFitting;
}

FittingAlgorithm to_fitting_algorithm(FittingMode mode)
{
    for (const auto& [algorithm, known_mode] : fitting_mode_pairs) {
        if (known_mode == mode)
            return algorithm;
    }
    return FittingAlgorithm::None;
}

// The two weight enumerations share their numbers.
WeightMode to_weight_mode(FittingWeightMode mode)
{
    // Unit has no case of its own and shares the default with every value not named.
    switch (mode) {
    case FittingWeightMode::InverseY: return WeightMode::InverseY;
    case FittingWeightMode::InverseYSquared: return WeightMode::InverseYSquared;
    default: return WeightMode::Unit;
    }
}

FittingWeightMode to_math_weight_mode(WeightMode mode)
{
    // InverseY and InverseYSquared survive a round trip; a value caught by the default comes back
    // as Unit.
    switch (mode) {
    case WeightMode::InverseY: return FittingWeightMode::InverseY;
    case WeightMode::InverseYSquared: return FittingWeightMode::InverseYSquared;
    default: return FittingWeightMode::Unit;
    }
}

} // namespace data
