/*
 * Checks the entry points that pick a fitting method at run time from a FittingAlgorithm value:
 * the parameter template, the fit and the functions built from stored parameters. A fit takes
 * samples, constraints and options and gives either a parameter list or an error code. That list
 * then feeds the image function (concentration to response) and its inverse, which read it by
 * position, so the order of entries is part of the contract. The later tests share the series and
 * the method list in non_finite to hold the same filtering and counting rules for each method.
 */
#include "foundation/math/fittingdispatch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace orv::foundation::math;

// Five distinct, rising concentrations, one more than the logistic fits need. Tests cut prefixes
// from it, so order and length matter: the first three points are too few for FourPL, the first
// four just enough.
const std::vector<Point2D> logistic_samples = {{1, 0.1}, {3, 0.4}, {10, 1.2}, {30, 1.9}, {100, 2.2}};

TEST(FittingDispatch, TemplatesFollowTheAlgorithm)
{
    const auto fourpl = parameter_template(FittingAlgorithm::FourPL);
    // Four coefficients followed by SSE, R² and IC50.
    ASSERT_EQ(fourpl.size(), 7u);
    EXPECT_EQ(fourpl[1].name, "b (Hill\u2019s slope)");
    for (const auto& entry : fourpl) {
        EXPECT_FALSE(entry.value);
        EXPECT_FALSE(entry.lower_bound);
        EXPECT_FALSE(entry.upper_bound);
    }
    struct Case
    {
        FittingAlgorithm algorithm;
        std::size_t size;
    };
    // None and the number 8, one past Spline, both map to an empty template, so a number that
    // names no method is handled like None.
    const Case cases[] = {
        {FittingAlgorithm::None, 0},    {FittingAlgorithm::Linear, 4},   {FittingAlgorithm::Quadratic, 7},
        {FittingAlgorithm::Cubic, 8},   {FittingAlgorithm::FivePL, 8},   {FittingAlgorithm::P2P, 2},
        {FittingAlgorithm::Spline, 7},  {static_cast<FittingAlgorithm>(8), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parameter_template(c.algorithm).size(), c.size) << static_cast<int>(c.algorithm);
}

TEST(FittingDispatch, NoMethodGivesErrorZeroAndEmptyFunctions)
{
    for (auto algorithm : {FittingAlgorithm::None, static_cast<FittingAlgorithm>(9)}) {
        const auto result = optimize(algorithm, logistic_samples, {}, {});
        // The value must be ruled out before error() is read, hence ASSERT and not EXPECT.
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error(), 0);
        EXPECT_FALSE(make_image_function(algorithm, {}));
        EXPECT_FALSE(make_inverse_image_function(algorithm, {}));
    }
}

TEST(FittingDispatch, EmptyConstraintsStandForTheTemplate)
{
    const auto implicit = optimize(FittingAlgorithm::FourPL, logistic_samples, {}, {});
    const auto explicit_ = optimize(FittingAlgorithm::FourPL, logistic_samples,
                                    parameter_template(FittingAlgorithm::FourPL), {});
    ASSERT_TRUE(implicit.has_value() && explicit_.has_value());
    // Compares whole lists with exact doubles: both calls must run the same computation from the
    // same start, not merely end close together.
    EXPECT_EQ(*implicit, *explicit_);

    const std::vector<Point2D> three(logistic_samples.begin(), logistic_samples.begin() + 3);
    // Three samples are one short of the four that FourPL needs. The literal 1 pins the number
    // behind fitting_error::too_few_samples.
    EXPECT_EQ(optimize(FittingAlgorithm::FourPL, three, {}, {}).error(), 1);
}

TEST(FittingDispatch, ImageFunctionsReadCoefficientsByPosition)
{
    auto linear = parameter_template(FittingAlgorithm::Linear);
    linear[0].value = 2.0; // m
    linear[1].value = 1.0; // c
    // 2 · 3 + 1 = 7, and the inverse gives (7 − 1) / 2 = 3. SSE and R² stay without a value, so
    // the functions must not depend on them.
    EXPECT_DOUBLE_EQ(make_image_function(FittingAlgorithm::Linear, linear)(3), 7);
    EXPECT_DOUBLE_EQ(make_inverse_image_function(FittingAlgorithm::Linear, linear)(7), 3);

    auto quadratic = parameter_template(FittingAlgorithm::Quadratic);
    quadratic[0].value = 1.0; // a x²
    quadratic[1].value = 0.0; // b x
    quadratic[2].value = 5.0; // c
    // 1 · 2² + 0 · 2 + 5 = 9. With a and c swapped the result would be 5 · 4 + 1 = 21, so the
    // check catches a reversed coefficient order.
    EXPECT_DOUBLE_EQ(make_image_function(FittingAlgorithm::Quadratic, quadratic)(2), 9);
}

TEST(FittingDispatch, ShortStoredListsReadMissingEntriesAsNoValue)
{
    // A list that ends after m. The missing c is read as NaN, so the function exists but 2 · 3 +
    // NaN is NaN: a short list shows up in the result, not as a crash or as c = 0.
    std::vector<FittingParameter> only_m = {parameter_template(FittingAlgorithm::Linear)[0]};
    only_m[0].value = 2.0;
    const auto image = make_image_function(FittingAlgorithm::Linear, only_m);
    ASSERT_TRUE(image);
    EXPECT_TRUE(std::isnan(image(3)));
    // P2P differs: with no stored entries there is no function at all, so callers must test it
    // before calling.
    EXPECT_FALSE(make_image_function(FittingAlgorithm::P2P, {}));
}

// Standards measured in duplicate: the interpolating methods run through the
// duplicates' mean responses, so every concentration (below, inside and above
// the standards, on rising and falling curves) is the one that single
// standards at those means give.
TEST(FittingDispatch, InterpolatingMethodsFitReplicatesThroughTheirMean)
{
    struct Case
    {
        const char* name;
        std::vector<Point2D> means;
    };
    const Case curves[] = {
        {"rising", {{0.5, 0.15}, {1, 0.25}, {2, 0.5}, {4, 0.875}, {8, 1.5}, {16, 2.25}}},
        {"falling", {{0.5, 2.25}, {1, 2.0}, {2, 1.5}, {4, 0.875}, {8, 0.5}, {16, 0.25}}},
    };
    for (const auto algorithm : {FittingAlgorithm::P2P, FittingAlgorithm::Spline}) {
        for (const auto& curve : curves) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(algorithm) << " " << curve.name);
            // Both wells of a standard around its mean, the order of a plate.
            std::vector<Point2D> duplicates;
            // All lower wells come first and all upper wells second, so the two wells of a
            // standard lie six places apart (indexes 0 and 6 for x = 0.5). Grouping only
            // neighbouring samples would miss them.
            for (const auto& mean : curve.means)
                duplicates.push_back({mean.x, mean.y - 0.0625});
            for (const auto& mean : curve.means)
                duplicates.push_back({mean.x, mean.y + 0.0625});
            const auto single = optimize(algorithm, curve.means, {}, {});
            const auto replicated = optimize(algorithm, duplicates, {}, {});
            ASSERT_TRUE(single.has_value() && replicated.has_value());
            const auto single_inverse = make_inverse_image_function(algorithm, *single);
            const auto replicated_inverse = make_inverse_image_function(algorithm, *replicated);
            const auto replicated_image = make_image_function(algorithm, *replicated);
            // The outer readings lie beyond the standards: the rising means span 0.15 to 2.25, so
            // 0.04, 0.1, 2.4 and 3.4 call for extrapolation, which must still give a finite
            // concentration.
            for (const double reading : {0.04, 0.1, 0.3, 0.7, 1.2, 2.0, 2.4, 3.4}) {
                const double expected = single_inverse(reading);
                // The tolerance below is scaled by this value, so an infinite or NaN expectation
                // has to stop the test first.
                ASSERT_TRUE(std::isfinite(expected)) << reading;
                // Extrapolated concentrations may be negative, so the tolerance takes the absolute
                // value.
                EXPECT_NEAR(replicated_inverse(reading), expected, 1e-9 * std::abs(expected)) << reading;
            }
            // The drawn curve passes through the means (the spline finds its
            // points by bisection).
            for (const auto& mean : curve.means)
                EXPECT_NEAR(replicated_image(mean.x), mean.y, 1e-6) << mean.x;
        }
    }

    // A least-squares fit keeps every replicate: their scatter is its error.
    const auto line = optimize(FittingAlgorithm::Linear, {{1, 0.9}, {1, 1.1}, {2, 1.9}, {2, 2.1}}, {}, {});
    ASSERT_TRUE(line.has_value());
    // The line through the means (1, 1) and (2, 2) is y = x. Each of the four samples misses it by
    // 0.1, so SSE = 4 · 0.01 = 0.04. Averaging the replicates first would give 0.
    EXPECT_NEAR(numeric_value((*line)[2]), 0.04, 1e-9);
}

TEST(FittingDispatch, InterpolatingMethodsIgnoreConstraintsAndOptions)
{
    auto bounded = parameter_template(FittingAlgorithm::Spline);
    // The lower bound on the first entry and the weighting passed below would both matter to a
    // least-squares fit; here the returned list must equal the plain one exactly.
    bounded[0].lower_bound = 5.0;
    const auto plain = optimize(FittingAlgorithm::Spline, logistic_samples, {}, {});
    const auto constrained =
        optimize(FittingAlgorithm::Spline, logistic_samples, bounded, {FittingWeightMode::InverseYSquared});
    ASSERT_TRUE(plain.has_value() && constrained.has_value());
    EXPECT_EQ(*plain, *constrained);
}

namespace non_finite {

using orv::foundation::math::FittingAlgorithm;

// Standards in duplicate on a sigmoid, readings exact in double precision.
std::vector<Point2D> duplicated_standards()
{
    std::vector<Point2D> samples;
    for (const double x : {0.5, 1.0, 2.0, 3.5, 5.0, 7.0, 10.0}) {
        // A four-parameter curve with a = 0.05, b = 1.4, c = 3 and d = 2.2: the response rises
        // from near 0.05 towards 2.2 and would be 1.125 at x = 3.
        const double y = 2.2 + (0.05 - 2.2) / (std::pow(x / 3.0, 1.4) + 1.0);
        // The two wells of standard i land at indexes 2i and 2i + 1, lower one first. The
        // replicate test below indexes the list by this rule.
        samples.push_back({x, y - 0.02});
        samples.push_back({x, y + 0.02});
    }
    return samples;
}

const FittingAlgorithm every_method[] = {
    FittingAlgorithm::Linear, FittingAlgorithm::Quadratic, FittingAlgorithm::Cubic, FittingAlgorithm::FourPL,
    FittingAlgorithm::FivePL, FittingAlgorithm::P2P,       FittingAlgorithm::Spline,
};

} // namespace non_finite

// A sample whose response or concentration is not a finite number places no
// point: the fit equals the one without it, for every method, and the
// replicates' mean of the interpolating methods takes the finite ones.
TEST(FittingDispatch, SamplesThatAreNotNumbersAreLeftOut)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const auto algorithm : non_finite::every_method) {
        // The first three share their concentration with a real standard, so a bad response that
        // is not dropped would spoil that standard's mean. The fourth has a good response but no
        // usable concentration.
        for (const Point2D odd : {Point2D{3.5, nan}, Point2D{2.0, infinity}, Point2D{7.0, -infinity},
                                  Point2D{nan, 1.0}}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(algorithm) << " (" << odd.x << ", " << odd.y << ")");
            const auto finite = non_finite::duplicated_standards();
            auto with_odd = finite;
            // Index 3 lies between the two wells of x = 1, so the odd sample also separates a pair
            // of replicates.
            with_odd.insert(with_odd.begin() + 3, odd);
            const auto expected = optimize(algorithm, finite, {}, {});
            const auto found = optimize(algorithm, with_odd, {}, {});
            ASSERT_TRUE(expected.has_value());
            ASSERT_TRUE(found.has_value());
            // Exact equality holds only if the remaining samples keep their order and go through
            // the same arithmetic.
            EXPECT_EQ(*found, *expected);
        }
    }
}

TEST(FittingDispatch, TooFewFiniteSamplesAreTooFew)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto algorithm : non_finite::every_method) {
        SCOPED_TRACE(static_cast<int>(algorithm));
        const bool logistic = algorithm == FittingAlgorithm::FourPL || algorithm == FittingAlgorithm::FivePL;
        // Four samples would do for the logistic methods and two for the linear fit and the
        // interpolations. The NaN then leaves three or one, so counting before filtering would let
        // these through. Quadratic and cubic are short already.
        std::vector<Point2D> samples(logistic_samples.begin(), logistic_samples.begin() + (logistic ? 4 : 2));
        samples[1].y = nan;
        const auto result = optimize(algorithm, samples, {}, {});
        ASSERT_FALSE(result.has_value());
        EXPECT_EQ(result.error(), fitting_error::too_few_samples);
    }
}

// Each method needs as many distinct concentrations as it has coefficients,
// two for the interpolations (the five-parameter logistic four): one fewer,
// in as many replicates as may be, is too few; exactly enough fits.
TEST(FittingDispatch, TooFewDistinctConcentrationsAreTooFewWhateverTheReplicates)
{
    const std::pair<FittingAlgorithm, std::size_t> needs[] = {
        {FittingAlgorithm::Linear, 2}, {FittingAlgorithm::Quadratic, 3}, {FittingAlgorithm::Cubic, 4},
        {FittingAlgorithm::FourPL, 4}, {FittingAlgorithm::FivePL, 4},    {FittingAlgorithm::P2P, 2},
        {FittingAlgorithm::Spline, 2},
    };
    const auto duplicated = non_finite::duplicated_standards();
    for (const auto& [algorithm, needed] : needs) {
        for (const std::size_t replicates : {1U, 2U, 5U}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(algorithm) << ", " << replicates << " replicates");
            // Builds the first few standards with the asked number of replicates. Responses
            // alternate between the lower and upper well and shift by 0.001 per replicate, so no
            // two samples coincide: for i = 1, r = 3 the sample is x = 1 with the upper response
            // plus 0.003.
            const auto series = [&](std::size_t concentrations) {
                std::vector<Point2D> samples;
                for (std::size_t i = 0; i < concentrations; ++i) {
                    for (std::size_t r = 0; r < replicates; ++r)
                        samples.push_back(
                            {duplicated[2 * i].x, duplicated[2 * i + r % 2].y + 0.001 * static_cast<double>(r)});
                }
                return samples;
            };
            // The smallest need is 2, so needed − 1 is at least 1 and the series is not empty.
            // With five replicates the logistic methods get 15 samples here and must still refuse
            // them, having three concentrations.
            const auto too_few = optimize(algorithm, series(needed - 1), {}, {});
            ASSERT_FALSE(too_few.has_value());
            EXPECT_EQ(too_few.error(), fitting_error::too_few_samples);
            EXPECT_TRUE(optimize(algorithm, series(needed), {}, {}).has_value());
        }
    }
}

} // namespace
