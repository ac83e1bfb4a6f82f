#pragma once

#include "foundation/math/fittingparameter.h"
#include "nonfinite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orv::test::fitting {

// The prefix of the optimiser's failure line: NLopt's name of the
// Nelder–Mead algorithm followed by " failed: ".
inline const std::string nelder_mead_failure = "Nelder-Mead simplex algorithm (local, no-derivative) failed: ";

inline double value_at(const std::vector<foundation::math::FittingParameter>& parameters, std::size_t i)
{
    return foundation::math::numeric_value(parameters.at(i));
}

// Each fitted coefficient within tolerance · max(|expected|, largest expected
// |coefficient|), so that small coefficients are judged on the curve's scale.
inline void expect_coefficients(const std::vector<foundation::math::FittingParameter>& parameters,
                                const std::vector<double>& expected, double tolerance, const std::string& what)
{
    double largest = 0.0;
    for (const double e : expected)
        largest = std::max(largest, std::abs(e));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const double scale = std::max(std::abs(expected[i]), largest);
        EXPECT_NEAR(value_at(parameters, i), expected[i], tolerance * scale)
            << what << ": " << parameters.at(i).name;
    }
}

} // namespace orv::test::fitting
