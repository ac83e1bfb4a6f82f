// The conversions between the views' fitting enumerations and the fitting code's.
#include "data/resulttablehelpers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using data::protocol::FittingMode;
using data::protocol::WeightMode;
using orv::foundation::math::FittingAlgorithm;
using orv::foundation::math::FittingWeightMode;

TEST(FittingModes, EveryAlgorithmHasItsMode)
{
    // The two enumerations number their methods differently, so a plain cast between them would be
    // wrong: algorithm 2 is quadratic, while mode 2 is the four-parameter fit. Raw numbers in the
    // table make a renumbering fail here; 8, -1 and 1000 fall back to NoFitting.
    const std::vector<std::pair<int, FittingMode>> table{
        {0, FittingMode::NoFitting},           {1, FittingMode::LinearRegression},
        {2, FittingMode::QuadraticRegression}, {3, FittingMode::CubicRegression},
        {4, FittingMode::FourPLRegression},    {5, FittingMode::FivePLRegression},
        {6, FittingMode::PointToPoint},        {7, FittingMode::NaturalSplineInterpolation},
        {8, FittingMode::NoFitting},           {-1, FittingMode::NoFitting},
        {1000, FittingMode::NoFitting}};
    for (const auto& [algorithm, mode] : table)
        EXPECT_EQ(data::to_fitting_mode(static_cast<FittingAlgorithm>(algorithm)), mode) << algorithm;
}

TEST(FittingModes, EveryModeHasItsAlgorithm)
{
    // Mode 0 is already a real method, P2P, so a zeroed mode does not mean "no fitting". Modes -1,
    // -2 and 7 give None.
    const std::vector<std::pair<int, FittingAlgorithm>> table{
        {-1, FittingAlgorithm::None},     {0, FittingAlgorithm::P2P},     {1, FittingAlgorithm::Linear},
        {2, FittingAlgorithm::FourPL},    {3, FittingAlgorithm::FivePL},  {4, FittingAlgorithm::Quadratic},
        {5, FittingAlgorithm::Cubic},     {6, FittingAlgorithm::Spline},  {7, FittingAlgorithm::None},
        {-2, FittingAlgorithm::None}};
    for (const auto& [mode, algorithm] : table)
        EXPECT_EQ(data::to_fitting_algorithm(static_cast<FittingMode>(mode)), algorithm) << mode;
}

TEST(FittingModes, AlgorithmsSurviveTheRoundTrip)
{
    // Stops at 7 because 8 cannot survive: it becomes NoFitting, which turns back into algorithm
    // 0.
    for (int number = 0; number <= 7; ++number) {
        const auto algorithm = static_cast<FittingAlgorithm>(number);
        EXPECT_EQ(data::to_fitting_algorithm(data::to_fitting_mode(algorithm)), algorithm) << number;
    }
}

TEST(FittingModes, WeightModesKeepTheirNumbers)
{
    // One table serves both directions: 0 to 2 pass unchanged, while 3, -1 and 99 become 0.
    const std::vector<std::pair<int, int>> table{{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}, {99, 0}};
    for (const auto& [given, expected] : table) {
        EXPECT_EQ(static_cast<int>(data::to_weight_mode(static_cast<FittingWeightMode>(given))), expected) << given;
        EXPECT_EQ(static_cast<int>(data::to_math_weight_mode(static_cast<WeightMode>(given))), expected) << given;
    }
}

} // namespace
