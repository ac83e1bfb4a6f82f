/*
 * Fits polynomials of degree 1 to 3 and checks coefficients, statistics, bounds, concentration
 * limits and the inverse. A fitted list of degree n holds n + 1 coefficients, highest power first,
 * then the sum of squared errors at n + 1 and R² at n + 2; degrees 2 and 3 add the lower and upper
 * concentration limit. Test data is often written in ascending powers, so it is reversed before it
 * is compared with a fit. The parameter list passed in carries the bounds, and they come back in
 * the result.
 */
#include "fittingtesthelpers.h"
#include "logcapture.h"

#include "foundation/math/algorithm/polynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace orv::foundation::math;
using orv::test::fitting::expect_coefficients;
using orv::test::fitting::value_at;
namespace poly = algorithm::polynomial;

using orv::test::inf;

const std::vector<FittingParameter>& layout(std::size_t degree)
{
    return degree == 1 ? poly::parameter_template<1>()
                       : degree == 2 ? poly::parameter_template<2>() : poly::parameter_template<3>();
}

// Evaluates the polynomial without noise, so a fit can recover its coefficients. Takes ascending
// powers: {1, 2} at x = 3 gives 1 + 2·3 = 7. At x = 0 the constant term survives because
// std::pow(0, 0) is 1.
std::vector<Point2D> sampled(const std::vector<double>& ascending, const std::vector<double>& xs)
{
    std::vector<Point2D> samples;
    for (const double x : xs) {
        double y = 0.0;
        for (std::size_t i = 0; i < ascending.size(); ++i)
            y += ascending[i] * std::pow(x, static_cast<double>(i));
        samples.push_back({x, y});
    }
    return samples;
}

// Noisy responses of a slightly curved standard (see reference_values.py).
const std::vector<Point2D> noisy_polynomial{{0.5, 1.21}, {1, 1.48}, {2, 2.35}, {4, 4.02},
                                 {6, 6.61},   {8, 9.34}, {10, 12.96}};

TEST(PolynomialFit, RecoversExactCurves)
{
    struct Case
    {
        std::size_t degree;
        std::vector<double> highest_first;
        std::vector<double> xs;
    };
    // Coefficients are listed highest power first, as the fit returns them: {2, 1} is y = 2x + 1.
    // The second line has just two samples, which still determine it.
    const std::vector<Case> cases{
        {1, {2, 1}, {0, 1, 2, 3}},
        {1, {-0.5, 3}, {10, 20}},
        {2, {0.5, -3, 2}, {0, 1, 2, 3, 4, 5, 6}},
        {3, {0.1, -1, 2, 5}, {-2, -1, 0, 1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        // sampled() wants ascending powers, so the list is reversed here; the fitted result is
        // compared with the original order.
        const std::vector<double> ascending(c.highest_first.rbegin(), c.highest_first.rend());
        const auto result = poly::detail::optimize(c.degree, sampled(ascending, c.xs), layout(c.degree), {});
        ASSERT_TRUE(result) << "degree " << c.degree;
        ASSERT_EQ(result->size(), layout(c.degree).size());
        expect_coefficients(*result, c.highest_first, 1e-5, "degree " + std::to_string(c.degree));
        // Exact data leaves practically no residual, so the squared error is near 0 and R² near 1.
        EXPECT_LT(value_at(*result, c.degree + 1), 1e-8);
        EXPECT_NEAR(value_at(*result, c.degree + 2), 1.0, 1e-9);
        // The fit must return the entries under the names and in the order of the layout, since
        // readers address them by index.
        for (std::size_t i = 0; i < result->size(); ++i)
            EXPECT_EQ((*result)[i].name, layout(c.degree)[i].name);
    }
}

// Closed-form weighted least squares (exact rational normal equations),
// ascending powers; no bound is active, so the fit must land on them.
TEST(PolynomialFit, NoisyDataMatchesClosedFormWeightedLeastSquares)
{
    struct Case
    {
        std::size_t degree;
        FittingWeightMode mode;
        std::vector<double> ascending;
        double sse;
        double r2;
    };
    using enum FittingWeightMode;
    // Each degree appears under the three weightings. The coefficients shift with the mode, so a
    // fit that ignored its weights would miss the 1e-5 tolerance in the weighted cases.
    const std::vector<Case> cases{
        {1, Unit, {-0.0085444743935309975, 1.2072955974842767}, 2.390339982030548, 0.9797885408094863},
        {1, InverseY, {0.37253871166553448, 1.1084609470485423}, 3.1952984136450593, 0.97298223517391047},
        {1, InverseYSquared, {0.57142996434543702, 1.0015325824810779}, 6.594058271796837, 0.94424410725579033},
        {2, Unit, {0.93990573078438244, 0.52025521182858914, 0.067808455195067854}, 0.042629404921452216,
         0.99963954814613698},
        {2, InverseY, {0.92190041725428995, 0.53319665911751124, 0.066489223878610698}, 0.043547439837773691,
         0.99963178572514821},
        {2, InverseYSquared, {0.91109814530829569, 0.54393814195911383, 0.065172408620752811},
         0.047121004233598357, 0.99960156954188817},
        {3, Unit, {0.88673516958423493, 0.58874253054061265, 0.051179082955481084, 0.0010516160716112807},
         0.039384172088423895, 0.99966698813018173},
        {3, InverseY, {0.89027999123096047, 0.5827329778964041, 0.052511315480786226, 0.00097392978680268941},
         0.039421506899484614, 0.99966667244663221},
        {3, InverseYSquared,
         {0.89330757888536527, 0.5765445547703314, 0.054108110727593882, 0.00086862484529510173},
         0.039539401861771073, 0.99966567558876385},
    };
    for (const auto& c : cases) {
        const std::string what = "degree " + std::to_string(c.degree) + " mode " + std::to_string(int(c.mode));
        const auto result = poly::detail::optimize(c.degree, noisy_polynomial, layout(c.degree), {c.mode});
        ASSERT_TRUE(result) << what;
        // Reverse iterators turn the ascending reference into the highest-first order of the
        // result.
        expect_coefficients(*result, {c.ascending.rbegin(), c.ascending.rend()}, 1e-5, what);
        // The reported SSE is the unweighted one, whatever the weights.
        EXPECT_NEAR(value_at(*result, c.degree + 1), c.sse, 1e-6 * c.sse) << what;
        EXPECT_NEAR(value_at(*result, c.degree + 2), c.r2, 1e-7) << what;
    }
}

TEST(PolynomialFit, ZeroResponsesWeighOneUnderInverseWeights)
{
    // The first response is 0, where 1/y has no finite value. With weight 1 there and 1/y
    // elsewhere, the weights are 1, 0.909, 0.526 and 0.3125, and the normal equations give the
    // slope 1.02414 expected below.
    const std::vector<Point2D> samples{{0, 0}, {1, 1.1}, {2, 1.9}, {3, 3.2}};
    struct Case
    {
        FittingWeightMode mode;
        std::vector<double> ascending;
        double sse;
    };
    const std::vector<Case> cases{
        {FittingWeightMode::InverseY, {0.011205032435620208, 1.024139964615687}, 0.043284432938812761},
        {FittingWeightMode::InverseYSquared, {0.019422543463460638, 1.0189573778314107}, 0.044232301939571006},
    };
    for (const auto& c : cases) {
        const auto result = poly::detail::optimize(1, samples, poly::parameter_template<1>(), {c.mode});
        ASSERT_TRUE(result);
        expect_coefficients(*result, {c.ascending[1], c.ascending[0]}, 1e-5, "zero response");
        // For a line, index 2 is the entry after slope and intercept. It holds the unweighted
        // squared error, although the fit was weighted.
        EXPECT_NEAR(value_at(*result, 2), c.sse, 1e-6 * c.sse);
    }
}

TEST(PolynomialFit, ZeroBoundsKeepTheInterceptExactlyZero)
{
    for (const std::size_t degree : {1u, 2u, 3u}) {
        auto constraints = layout(degree);
        // With the highest power first, the intercept of a polynomial of degree n sits at index n.
        // Equal lower and upper bounds pin it to that value.
        constraints[degree].lower_bound = 0.0;
        constraints[degree].upper_bound = 0.0;
        const auto result = poly::detail::optimize(degree, noisy_polynomial, constraints, {});
        ASSERT_TRUE(result) << degree;
        // Compared exactly, not within a tolerance: a curve forced through the origin must not
        // keep a tiny offset from the search.
        EXPECT_EQ(value_at(*result, degree), 0.0) << degree;
        EXPECT_EQ((*result)[degree].lower_bound, 0.0);
        EXPECT_EQ((*result)[degree].upper_bound, 0.0);
        if (degree == 2) {
            // Closed form through the origin: y = 0.0348… x² + 0.9225… x.
            expect_coefficients(*result, {0.034829808471669679, 0.92254084165633421, 0.0}, 1e-5, "origin");
            // Pinning the intercept costs accuracy: the squared error rises from about 0.0426 for
            // the free quadratic to 1.174.
            EXPECT_NEAR(value_at(*result, 3), 1.1741521788555631, 1e-6);
        }
    }
}

TEST(PolynomialFit, ActiveBoundsAreHonoured)
{
    // The free slope is 1.207…; capped at 1 the best intercept is mean(y − x).
    auto constraints = poly::parameter_template<1>();
    constraints[0].upper_bound = 1.0;
    // This bound stays inactive, since the best intercept is about 0.92. It is set to check that
    // it reaches the result unchanged.
    constraints[1].lower_bound = -10.0;
    const auto result = poly::detail::optimize(1, noisy_polynomial, constraints, {});
    ASSERT_TRUE(result);
    // The cap must hold strictly, while the next check lets the slope stop slightly below it.
    EXPECT_LE(value_at(*result, 0), 1.0);
    EXPECT_NEAR(value_at(*result, 0), 1.0, 1e-6);
    // The responses add up to 37.97 and the concentrations to 31.5, so the mean of y − x over the
    // seven samples is 6.47 / 7, about 0.924.
    EXPECT_NEAR(value_at(*result, 1), 6.47 / 7.0, 1e-5);
    EXPECT_EQ((*result)[0].upper_bound, 1.0);
    EXPECT_EQ((*result)[1].lower_bound, -10.0);
    // A bound that was never set must stay unset rather than come back as a number.
    EXPECT_FALSE((*result)[0].lower_bound);
}

TEST(PolynomialFit, TooFewSamplesGiveCodeOne)
{
    // No sample and one sample must both be rejected for a quadratic. The line at the end shows
    // that two samples are enough for degree 1.
    for (const auto& samples : {std::vector<Point2D>{}, std::vector<Point2D>{{1, 2}}}) {
        const auto result = poly::detail::optimize(2, samples, poly::parameter_template<2>(), {});
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), fitting_error::too_few_samples);
    }
    EXPECT_TRUE(poly::detail::optimize(1, {{0, 1}, {1, 3}}, poly::parameter_template<1>(), {}));
}

TEST(PolynomialFit, StartOutsideTheBoundsFailsWithCodeTwoAndLogs)
{
    // Must be created before the fit, so that it is in place when the failure is logged.
    orv::test::LogCapture log;
    auto constraints = poly::parameter_template<2>();
    // Index 2 is the constant term of the quadratic, so a lower bound of 1 excludes the starting
    // value.
    constraints[2].lower_bound = 1.0; // the search starts at zero
    const auto result = poly::detail::optimize(2, noisy_polynomial, constraints, {});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), fitting_error::optimizer_failed);
    // The failure is to be logged exactly once, not repeated.
    EXPECT_EQ(log.count(spdlog::level::err, orv::test::fitting::nelder_mead_failure), 1);
}

TEST(PolynomialFit, ConcentrationLimitsComeFromTheSampleSpread)
{
    // y = (x − 5)², sampled left of the vertex only: limits (−∞, 5].
    const auto left = poly::detail::optimize(2, sampled({25, -10, 1}, {0, 1, 2, 3, 4}), poly::parameter_template<2>(), {});
    ASSERT_TRUE(left);
    // For degree 2 the limits sit at indices 5 and 6. The vertex is at 10 / (2·1) = 5, and the
    // curve is one-to-one to the left of it, so the lower side opens to −∞.
    EXPECT_EQ(value_at(*left, 5), -inf);
    EXPECT_NEAR(value_at(*left, 6), 5.0, 1e-4);
    // All noisy_polynomial samples lie right of the vertex (quadratic) or of both
    // stationary points (cubic): the limits open to +∞ from there. The points
    // are those of the closed-form coefficients of the test above.
    const auto quadratic = poly::detail::optimize(2, noisy_polynomial, poly::parameter_template<2>(), {});
    ASSERT_TRUE(quadratic);
    // The vertex follows from the unweighted quadratic: −0.52026 / (2·0.067808) = −3.8362.
    EXPECT_NEAR(value_at(*quadratic, 5), -3.836211946813608, 1e-3);
    EXPECT_EQ(value_at(*quadratic, 6), inf);
    const auto cubic = poly::detail::optimize(3, noisy_polynomial, poly::parameter_template<3>(), {});
    ASSERT_TRUE(cubic);
    // A cubic has one more coefficient, which moves its limits to indices 6 and 7. The stationary
    // points lie near −24.97 and −7.47; the samples are right of both, so the larger one is the
    // lower limit.
    EXPECT_NEAR(value_at(*cubic, 6), -7.473086135021259, 1e-3);
    EXPECT_EQ(value_at(*cubic, 7), inf);
    const auto linear = poly::detail::optimize(1, noisy_polynomial, poly::parameter_template<1>(), {});
    ASSERT_TRUE(linear);
    // Two coefficients and two statistics: a line is one-to-one everywhere and carries no limit
    // entries.
    EXPECT_EQ(linear->size(), 4u);
}

// Stored lists may be shorter than the layout or carry extra entries.
TEST(PolynomialFit, ShortListsArePaddedAndExtraEntriesKept)
{
    // A single entry with bounds −1 and 1 and no value. It stands at the place of the quadratic
    // coefficient, whose best value of about 0.068 lies inside them.
    std::vector<FittingParameter> short_list{{"a", FittingParameter::Type::Base, FittingParameter::Axis::NoAxis,
                                              std::nullopt, -1.0, 1.0}};
    const auto padded = poly::detail::optimize(2, noisy_polynomial, short_list, {});
    ASSERT_TRUE(padded);
    // The missing entries are filled up to the seven of the quadratic layout, while the bound
    // given for the first one survives.
    ASSERT_EQ(padded->size(), 7u);
    EXPECT_EQ((*padded)[0].lower_bound, -1.0);
    EXPECT_EQ((*padded)[6].name, "Upper Conc. Limit");
    EXPECT_TRUE(std::isfinite(value_at(*padded, 3)));

    auto longer = poly::parameter_template<1>();
    longer.push_back({"note", FittingParameter::Type::Internal, FittingParameter::Axis::NoAxis, std::string("kept")});
    const auto kept = poly::detail::optimize(1, noisy_polynomial, longer, {});
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 5u);
    // The added entry follows the four of the linear layout and must come back unchanged, value
    // and type included.
    EXPECT_EQ((*kept)[4], longer[4]);
}

TEST(PolynomialInverse, InvertsFittedCurvesWithinTheirLimits)
{
    const auto quadratic = poly::detail::optimize(2, noisy_polynomial, poly::parameter_template<2>(), {});
    ASSERT_TRUE(quadratic);
    // The image function takes ascending powers, so the constant at index 2 goes first. The
    // inverse below takes the fitted list as it is, because it also needs the limits.
    const auto image = poly::detail::make_image_function(
        {value_at(*quadratic, 2), value_at(*quadratic, 1), value_at(*quadratic, 0)});
    const auto inverse = poly::detail::make_inverse_image_function(2, *quadratic);
    ASSERT_TRUE(inverse);
    // 3 lies within the limits, which run from about −3.84 to +∞. The second root for the same
    // response lies left of the vertex and is ruled out by them.
    EXPECT_NEAR(inverse(image(3.0)), 3.0, 1e-9);

    auto line = poly::parameter_template<1>();
    line[0].value = 2.0;
    line[1].value = 1.0;
    // Solves 2x + 1 = 7. The statistics have no value here, which shows that the linear inverse
    // does without them.
    EXPECT_EQ(poly::detail::make_inverse_image_function(1, line)(7.0), 3.0);

    // A non-numeric coefficient, a missing limit or a short list give NaN.
    auto broken = *quadratic;
    broken[1].value = true;
    EXPECT_TRUE(std::isnan(poly::detail::make_inverse_image_function(2, broken)(image(3.0))));
    auto unlimited = *quadratic;
    unlimited[6].value.reset();
    EXPECT_TRUE(std::isnan(poly::detail::make_inverse_image_function(2, unlimited)(image(3.0))));
    // Keeps the three coefficients and drops the statistics and limits, so the root cannot be
    // restricted to a range.
    const std::vector<FittingParameter> coefficients_only(quadratic->begin(), quadratic->begin() + 3);
    EXPECT_TRUE(std::isnan(poly::detail::make_inverse_image_function(2, coefficients_only)(image(3.0))));
    EXPECT_TRUE(std::isnan(poly::detail::make_inverse_image_function(1, {})(1.0)));

    // An unsupported degree yields an empty function that must not be called, unlike the bad lists
    // above, which yield a callable returning NaN.
    EXPECT_FALSE(poly::detail::make_inverse_image_function(4, *quadratic));
    EXPECT_FALSE(poly::detail::make_inverse_image_function(0, *quadratic));
}

} // namespace
