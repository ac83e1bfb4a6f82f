#pragma once

// Standard curves with duplicate standards for the interpolating fits, shared
// by the plate and the single-sample regression tests: six standards on a
// rising and on a falling curve, their mean readings exact in single
// precision, and sample readings below, between and above the standards of
// either curve.

#include "foundation/math/fittingalgorithm.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace orv::test::replicate_standards {

// A standard's concentration and the readings of its wells (or cuvettes).
struct Standard
{
    double concentration;
    std::vector<double> readings;
};
using Standards = std::vector<Standard>;

// The samples' back-fitted concentrations, one per sample reading, from an
// evaluation over the standards with the algorithm.
using Evaluate = std::function<std::vector<double>(foundation::math::FittingAlgorithm algorithm,
                                                   const Standards& standards, const std::vector<double>& readings)>;

// Point-to-point and spline, rising and falling: standards measured twice,
// 1/16 either side of their mean, give the concentrations that single
// standards at the means give (within 1e-9 relative).
inline void expect_duplicates_read_as_their_mean(const Evaluate& evaluate)
{
    struct Curve
    {
        const char* name;
        std::vector<double> means;
    };
    const std::vector<double> concentrations{0.5, 1.0, 2.0, 4.0, 8.0, 16.0};
    const Curve curves[] = {
        {"rising", {0.125, 0.25, 0.5, 0.875, 1.5, 2.25}},
        {"falling", {2.25, 2.0, 1.5, 0.875, 0.5, 0.25}},
    };
    const std::vector<double> readings{0.03125, 0.1875, 0.375, 0.6875, 1.25, 2.125, 2.5, 3.375};
    using foundation::math::FittingAlgorithm;
    for (const auto algorithm : {FittingAlgorithm::P2P, FittingAlgorithm::Spline}) {
        for (const auto& curve : curves) {
            SCOPED_TRACE(fmt::format("algorithm {}, {}", static_cast<int>(algorithm), curve.name));
            Standards single;
            Standards duplicated;
            for (std::size_t i = 0; i < concentrations.size(); ++i) {
                single.push_back({concentrations[i], {curve.means[i]}});
                duplicated.push_back({concentrations[i], {curve.means[i] - 0.0625, curve.means[i] + 0.0625}});
            }
            const auto expected = evaluate(algorithm, single, readings);
            const auto found = evaluate(algorithm, duplicated, readings);
            ASSERT_EQ(expected.size(), readings.size());
            ASSERT_EQ(found.size(), readings.size());
            for (std::size_t i = 0; i < readings.size(); ++i) {
                ASSERT_TRUE(std::isfinite(expected[i])) << readings[i];
                EXPECT_NEAR(found[i], expected[i], 1e-9 * std::abs(expected[i])) << readings[i];
            }
        }
    }
}

} // namespace orv::test::replicate_standards
