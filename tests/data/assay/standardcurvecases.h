#pragma once

// Standard curves shared by the plate and the single-sample regression tests:
// standard readings that are not numbers, too few standards for a method, and
// spline standards whose curve is or is not a function of the concentration.

#include "replicatestandards.h"

#include "foundation/math/fitting.h"
#include "foundation/math/fittingalgorithm.h"
#include "foundation/math/fittingdispatch.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace orv::test::standard_curve_cases {

using replicate_standards::Standard;
using replicate_standards::Standards;
using foundation::math::FittingAlgorithm;

// What an evaluation shows: the samples' back-fitted concentrations (one per
// sample reading, none when no curve was fitted) and the fit's error code.
struct Shown
{
    std::vector<double> concentrations;
    std::optional<std::int32_t> fitting_error;
};

using Evaluate = std::function<Shown(FittingAlgorithm algorithm, const Standards& standards,
                                     const std::vector<double>& readings)>;

// An evaluation from a fixture's concentrations and the error of the fit it
// last ran.
inline Evaluate shown_with_error(replicate_standards::Evaluate concentrations,
                                 std::function<std::optional<std::int32_t>()> fitting_error)
{
    return [concentrations, fitting_error](FittingAlgorithm algorithm, const Standards& standards,
                                           const std::vector<double>& readings) {
        Shown shown;
        shown.concentrations = concentrations(algorithm, standards, readings);
        shown.fitting_error = fitting_error();
        return shown;
    };
}

// No sample has a concentration: none was back-fitted, or each is not a
// number.
inline void expect_no_concentration(const Shown& shown)
{
    for (const double concentration : shown.concentrations)
        EXPECT_FALSE(std::isfinite(concentration)) << concentration;
}

inline const FittingAlgorithm every_method[] = {
    FittingAlgorithm::Linear, FittingAlgorithm::Quadratic, FittingAlgorithm::Cubic, FittingAlgorithm::FourPL,
    FittingAlgorithm::FivePL, FittingAlgorithm::P2P,       FittingAlgorithm::Spline,
};

inline void expect_same_concentrations(const std::vector<double>& found, const std::vector<double>& expected)
{
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(found[i])) << i;
        else
            EXPECT_NEAR(found[i], expected[i], 1e-9 * std::abs(expected[i])) << i;
    }
}

// Seven standards in duplicate on a sigmoid (a = 0.05, b = 1.4, c = 3,
// d = 2.2) with a little scatter; the samples read inside the standards.
inline Standards sigmoid_standards()
{
    const double concentrations[] = {0.5, 1.0, 2.0, 3.5, 5.0, 7.0, 10.0};
    Standards standards;
    int wiggle = 1;
    for (const double x : concentrations) {
        const double y = 2.2 + (0.05 - 2.2) / (std::pow(x / 3.0, 1.4) + 1.0) + 0.004 * wiggle;
        wiggle = -wiggle;
        standards.push_back({x, {y - 0.02, y + 0.02}});
    }
    return standards;
}

inline const std::vector<double> sigmoid_sample_readings{0.3, 0.8, 1.3, 1.7};

// A reading that is not a finite number (NaN: not measured, an empty cell;
// ±infinity: a reading the reader refused) places no point: every method
// gives the concentrations of the same standards with that reading left
// out, within 1e-9 relative, on the same sample readings.
inline void expect_non_finite_readings_left_out(const Evaluate& evaluate)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* name;
        std::size_t standard;
        bool whole; // every replicate of the standard, else the second
        double reading;
    };
    const Case cases[] = {
        {"one replicate NaN", 2, false, nan},
        {"whole standard NaN", 4, true, nan},
        {"one replicate +infinity", 1, false, infinity},
        {"one replicate -infinity", 5, false, -infinity},
    };
    for (const auto algorithm : every_method) {
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("algorithm {}, {}", static_cast<int>(algorithm), c.name));
            auto with_reading = sigmoid_standards();
            auto left_out = with_reading;
            auto& readings = with_reading[c.standard].readings;
            if (c.whole) {
                for (double& value : readings)
                    value = c.reading;
                left_out.erase(left_out.begin() + static_cast<std::ptrdiff_t>(c.standard));
            } else {
                readings[1] = c.reading;
                left_out[c.standard].readings.pop_back();
            }
            const auto expected = evaluate(algorithm, left_out, sigmoid_sample_readings);
            ASSERT_FALSE(expected.fitting_error);
            ASSERT_EQ(expected.concentrations.size(), sigmoid_sample_readings.size());
            const auto found = evaluate(algorithm, with_reading, sigmoid_sample_readings);
            EXPECT_FALSE(found.fitting_error);
            expect_same_concentrations(found.concentrations, expected.concentrations);
        }
    }
}

// One standard fewer with a finite reading than the method needs: the fit
// reports "too few samples" (1) and no sample gets a concentration.
inline void expect_too_few_finite_standards_fail(const Evaluate& evaluate)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto algorithm : every_method) {
        SCOPED_TRACE(fmt::format("algorithm {}", static_cast<int>(algorithm)));
        const bool logistic = algorithm == FittingAlgorithm::FourPL || algorithm == FittingAlgorithm::FivePL;
        const auto all = sigmoid_standards();
        Standards standards;
        for (std::size_t i = 0; i < (logistic ? 4u : 2u); ++i)
            standards.push_back({all[i].concentration, {all[i].readings.front()}});
        standards[1].readings = {nan};
        const auto found = evaluate(algorithm, standards, sigmoid_sample_readings);
        EXPECT_EQ(found.fitting_error, foundation::math::fitting_error::too_few_samples);
        expect_no_concentration(found);
    }
}

// Replicates of one concentration fix no further coefficient: fewer
// distinct concentrations with a finite reading than the method has
// coefficients (two for the interpolations) give "too few samples" (1) and
// no concentration, however many readings there are.
inline void expect_too_few_concentrations_fail(const Evaluate& evaluate)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        FittingAlgorithm algorithm;
        std::size_t concentrations;
        std::size_t replicates;
        bool nan_standard_after; // one more standard whose readings are all NaN
    };
    const Case cases[] = {
        {FittingAlgorithm::Linear, 1, 2, true},    {FittingAlgorithm::P2P, 1, 3, false},
        {FittingAlgorithm::Spline, 1, 2, true},    {FittingAlgorithm::Quadratic, 2, 3, false},
        {FittingAlgorithm::Cubic, 3, 2, false},    {FittingAlgorithm::FourPL, 2, 2, false},
        {FittingAlgorithm::FourPL, 3, 2, true},    {FittingAlgorithm::FivePL, 3, 2, false},
    };
    const auto all = sigmoid_standards();
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("algorithm {}, {} concentrations of {} readings{}", static_cast<int>(c.algorithm),
                                 c.concentrations, c.replicates, c.nan_standard_after ? ", then NaN ones" : ""));
        Standards standards;
        for (std::size_t i = 0; i < c.concentrations; ++i) {
            std::vector<double> readings;
            for (std::size_t r = 0; r < c.replicates; ++r)
                readings.push_back(all[i].readings[r % all[i].readings.size()] + 0.001 * static_cast<double>(r));
            standards.push_back({all[i].concentration, readings});
        }
        if (c.nan_standard_after)
            standards.push_back({all[c.concentrations].concentration, {nan, nan}});
        const auto found = evaluate(c.algorithm, standards, sigmoid_sample_readings);
        EXPECT_EQ(found.fitting_error, foundation::math::fitting_error::too_few_samples);
        expect_no_concentration(found);
    }
}

// Spline standards on smooth curves: where the parametric spline is a
// function of the concentration the samples get the spline's own
// concentrations; where it turns back (standards spaced tenfold) the fit is
// refused (3) and no sample gets a concentration.
inline void expect_spline_only_as_a_function(const Evaluate& evaluate)
{
    namespace math = foundation::math;
    const auto rising = [](double x) { return 2.0 * x / (x + 100.0); };
    struct Series
    {
        const char* name;
        std::vector<double> concentrations;
        int replicates;
        std::function<double(double)> curve;
        bool function;
    };
    const Series series[] = {
        {"evenly spaced", {20, 40, 60, 80, 100, 120}, 1, rising, true},
        {"tenfold in duplicate", {1, 10, 100, 1000}, 2, rising, false},
        {"five tenfold", {0.01, 0.1, 1, 10, 100}, 1, rising, false},
        {"falling", {1, 2, 3, 4, 5, 6}, 1, [](double x) { return 2.0 - 0.3 * x; }, true},
        {"flat top", {1, 2, 3, 4, 5, 6}, 2, [](double x) { return std::min(0.4 * x, 1.6); }, true},
    };
    // Single-sample assays keep concentrations and readings in single
    // precision: every number here is exact in it.
    const auto single = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    for (const auto& s : series) {
        SCOPED_TRACE(s.name);
        Standards standards;
        std::vector<math::Point2D> means;
        for (const double x : s.concentrations) {
            const double y = single(s.curve(x));
            standards.push_back({single(x), std::vector<double>(static_cast<std::size_t>(s.replicates), y)});
            means.push_back({single(x), y});
        }
        // Readings inside the standards' responses.
        const double first = means.front().y;
        const double last = means.back().y;
        std::vector<double> readings;
        for (const double share : {0.1, 0.3, 0.5, 0.7})
            readings.push_back(single(first + share * (last - first)));
        const auto found = evaluate(FittingAlgorithm::Spline, standards, readings);
        if (!s.function) {
            EXPECT_EQ(found.fitting_error, math::fitting_error::not_a_function);
            expect_no_concentration(found);
            continue;
        }
        EXPECT_FALSE(found.fitting_error);
        const auto fit = math::optimize(FittingAlgorithm::Spline, means, {}, {});
        ASSERT_TRUE(fit.has_value());
        const auto inverse = math::make_inverse_image_function(FittingAlgorithm::Spline, *fit);
        std::vector<double> expected;
        for (const double reading : readings)
            expected.push_back(inverse(reading));
        expect_same_concentrations(found.concentrations, expected);
    }
}

} // namespace orv::test::standard_curve_cases
