/*
 * Checks the polynomial formulas beneath the fits: value, derivative, roots, inverses limited to a
 * range, and the widening of a concentration range. Coefficients are in ascending powers
 * throughout, so {2, 3} means 2 + 3x. The root functions may return several solutions; the
 * restricted inverses reduce them to one x or NaN. The range functions count the samples on each
 * side of the stationary points to decide which end of a range may move. Most tests are tables of
 * named cases, compared through expect_close where NaN or infinity can occur.
 */
#include "foundation/math/algorithm/polynomialfunction.h"
#include "fittingtesthelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace orv::foundation::math::algorithm::polynomialfunction;

using orv::test::nan;
using orv::test::inf;

// NaN-aware equality with an absolute tolerance.
void expect_close(double actual, double expected, const std::string& what)
{
    // NaN and infinity need branches of their own: NaN equals nothing, and the difference of two
    // equal infinities is NaN, which a tolerance check would reject.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual;
    else if (std::isinf(expected))
        EXPECT_EQ(actual, expected) << what;
    else
        EXPECT_NEAR(actual, expected, 1e-12) << what;
}

TEST(PolynomialFunction, ImageAndDerivative)
{
    // An empty list is the zero polynomial. By hand, {1, 0, 0, 1} at −2 is 1 − 8 = −7, and the
    // derivative of {1, 2, 3} at 2 is 2 + 6·2 = 14.
    EXPECT_EQ(image_function(5.0, {}), 0.0);
    EXPECT_EQ(image_function(2.0, {2, 3}), 8.0);
    EXPECT_EQ(image_function(-2.0, {1, 0, 0, 1}), -7.0);
    EXPECT_EQ(derivative_image_function(3.0, {4}), 0.0);
    EXPECT_EQ(derivative_image_function(2.0, {1, 2, 3}), 14.0);
    EXPECT_EQ(derivative_image_function(2.0, {0, 0, 0, 1}), 12.0);
    EXPECT_TRUE(std::isnan(image_function(nan, {1, 2})));
}

TEST(PolynomialFunction, LinearInverse)
{
    EXPECT_EQ(inverse_linear_image_function(5.0, {0, 1}), 5.0);
    EXPECT_EQ(inverse_linear_image_function(8.0, {2, 3}), 2.0);
    // A slope of 1e-17 is treated like zero, so the inverse gives NaN instead of a huge quotient.
    // A list that does not have exactly two coefficients gives NaN as well.
    EXPECT_TRUE(std::isnan(inverse_linear_image_function(1.0, {0, 1e-17})));
    EXPECT_TRUE(std::isnan(inverse_linear_image_function(1.0, {0, 0})));
    EXPECT_TRUE(std::isnan(inverse_linear_image_function(1.0, {0, 1, 2})));
    EXPECT_TRUE(std::isnan(inverse_linear_image_function(1.0, {})));
}

// Root lists, in the documented order of each branch.
TEST(PolynomialFunction, RootsFollowTheirBranchOrder)
{
    struct Case
    {
        const char* name;
        std::vector<double> coefficients;
        double y;
        std::vector<double> roots;
    };
    // Two quadratic roots come in the order of the formula with the minus sign first. For {-3, -2,
    // 1} that is (2 − 4)/2 = −1, then 3; a negative leading coefficient flips the order by size. A
    // quadratic double root is listed once, whereas the cubic triple root appears twice. A zero
    // leading coefficient gives no roots, not those of the lower degree.
    const std::vector<Case> cases{
        {"quadratic two roots, c2 > 0", {-3, -2, 1}, 0.0, {-1, 3}},
        {"quadratic two roots, c2 < 0", {3, 2, -1}, 0.0, {3, -1}},
        {"quadratic shifted by y", {0, 0, 1}, 4.0, {-2, 2}},
        {"quadratic double root (D = 0)", {1, -2, 1}, 0.0, {1}},
        {"quadratic without real roots", {1, 0, 1}, 0.0, {}},
        {"quadratic with zero leading coefficient", {1, 2, 0}, 3.0, {}},
        {"quadratic with wrong length", {1, 2}, 0.0, {}},
        {"cubic three roots (trigonometric)", {-6, 11, -6, 1}, 0.0, {3, 1, 2}},
        {"cubic one real root", {-8, 0, 0, 1}, 0.0, {2}},
        {"cubic triple root", {-1, 3, -3, 1}, 0.0, {1, 1}},
        {"cubic double root", {2, -3, 0, 1}, 0.0, {-2, 1}},
        {"cubic shifted by y", {0, 0, 0, 1}, 27.0, {3}},
        {"cubic with zero leading coefficient", {1, 2, 3, 0}, 0.0, {}},
        {"cubic with wrong length", {1, 2, 3}, 0.0, {}},
    };
    for (const auto& c : cases) {
        // The start of the case name selects the function under test, so a new cubic case must
        // begin with "cubic".
        const auto roots = std::string_view(c.name).starts_with("cubic")
                               ? inverse_cubic_image_function(c.y, c.coefficients)
                               : inverse_quadratic_image_function(c.y, c.coefficients);
        // Stops before the loop if the counts differ, since both lists are read with the same
        // index.
        ASSERT_EQ(roots.size(), c.roots.size()) << c.name;
        for (std::size_t i = 0; i < roots.size(); ++i)
            EXPECT_NEAR(roots[i], c.roots[i], 1e-12) << c.name << " root " << i;
    }
}

TEST(PolynomialFunction, RestrictedInversesNeedExactlyOneRootInRange)
{
    struct Case
    {
        const char* name;
        std::vector<double> coefficients;
        double y;
        Range range;
        double x;
    };
    // Both ends of the range belong to it: the root 3 is accepted in [3, 4] and −1 in [−2, −1]. No
    // root inside, or more than one, gives NaN. The triple root at 1 is returned twice by the
    // cubic solver and therefore counts as ambiguous.
    const std::vector<Case> cases{
        {"one quadratic root inside", {-3, -2, 1}, 0.0, {0, 5}, 3},
        {"both quadratic roots inside", {-3, -2, 1}, 0.0, {-5, 5}, nan},
        {"no quadratic root inside", {-3, -2, 1}, 0.0, {0, 2}, nan},
        {"quadratic root on the lower end", {-3, -2, 1}, 0.0, {3, 4}, 3},
        {"quadratic root on the upper end", {-3, -2, 1}, 0.0, {-2, -1}, -1},
        {"no linear fallback for c2 = 0", {1, 2, 0}, 3.0, {-10, 10}, nan},
        {"missing quadratic limit", {-3, -2, 1}, 0.0, {0, nan}, nan},
        {"quadratic with wrong length", {1, 2}, 1.0, {-10, 10}, nan},
        {"one cubic root inside", {-6, 11, -6, 1}, 0.0, {1.5, 2.5}, 2},
        {"several cubic roots inside", {-6, 11, -6, 1}, 0.0, {0, 4}, nan},
        {"single real cubic root", {-8, 0, 0, 1}, 0.0, {0, 10}, 2},
        {"repeated cubic root counts twice", {-1, 3, -3, 1}, 0.0, {0, 2}, nan},
        {"cubic with wrong length", {1, 2, 3}, 0.0, {-10, 10}, nan},
    };
    for (const auto& c : cases) {
        // Here "cubic" may stand anywhere in the name, so a quadratic case must not mention the
        // word.
        const double x = std::string_view(c.name).find("cubic") != std::string_view::npos
                             ? inverse_restricted_cubic_image_function(c.y, c.coefficients, c.range)
                             : inverse_restricted_quadratic_image_function(c.y, c.coefficients, c.range);
        expect_close(x, c.x, c.name);
    }
}

// One widening step: the range before it, the samples and coefficients that steer it, and the
// range expected after it.
struct RangeCase
{
    const char* name;
    std::vector<double> xs;
    std::vector<double> coefficients;
    Range range;
    Range expected;
};

// Takes the function under test as a pointer, so the quadratic and the cubic tests share the same
// comparison of both ends.
void check_ranges(const std::vector<RangeCase>& cases, Range (*extrapolate)(const Range&, const std::vector<double>&,
                                                                            const std::vector<double>&))
{
    for (const auto& c : cases) {
        const Range result = extrapolate(c.range, c.xs, c.coefficients);
        expect_close(result.min, c.expected.min, std::string(c.name) + " (min)");
        expect_close(result.max, c.expected.max, std::string(c.name) + " (max)");
    }
}

// x² − 4x has its vertex at 2.
TEST(PolynomialFunction, QuadraticRangeExtrapolation)
{
    const std::vector<double> parabola{0, -4, 1};
    // With all samples on one side, the vertex becomes one limit and the other opens to infinity.
    // With a mere majority, only the end on that side opens: {0, 1, 1.5, 3} has three samples left
    // of 2 and one right, so [0, 3] becomes (−∞, 3]. Without samples, a curved polynomial takes
    // the left branch.
    check_ranges(
        {
            {"all samples left of the vertex", {0, 0.5, 1}, parabola, {0, 1}, {-inf, 2}},
            {"all samples right of the vertex", {5, 3, 4}, parabola, {3, 5}, {2, inf}},
            {"more samples left", {0, 1, 1.5, 3}, parabola, {0, 3}, {-inf, 3}},
            {"more samples right", {1, 3, 4}, parabola, {1, 4}, {1, inf}},
            {"equal counts keep the range", {1, 3}, parabola, {1, 3}, {1, 3}},
            {"samples on the vertex count nowhere", {1, 2, 2, 3}, parabola, {1, 3}, {1, 3}},
            {"no samples, curved", {}, parabola, {1, 3}, {-inf, 2}},
            {"no samples, straight", {}, {0, -4, 0}, {1, 3}, {1, 3}},
            {"straight line with samples", {0, 1}, {0, -4, 0}, {0, 1}, {0, 1}},
            {"NaN vertex", {0, 1}, {0, nan, 1}, {0, 1}, {0, 1}},
        },
        extrapolate_quadratic_function_range);
}

// x³ − 3x has its stationary points at −1 and 1.
TEST(PolynomialFunction, CubicRangeExtrapolation)
{
    const std::vector<double> cubic{0, -3, 0, 1};
    // The stationary points split the axis into three parts. Samples all in one part give that
    // whole part as the range. A majority in an outer part opens just that end: {-3, -2, 0} turns
    // [−3, 0] into (−∞, 0]. The derivative of x + x³ has no real zero, so that case has nothing to
    // split at and keeps its range.
    check_ranges(
        {
            {"no samples", {}, cubic, {0, 1}, {0, 1}},
            {"monotonic cubic", {0, 1}, {0, 1, 0, 1}, {0, 1}, {0, 1}},
            {"zero leading coefficient", {0, 1}, {0, -3, 1, 0}, {0, 1}, {0, 1}},
            {"all samples left", {-3, -2}, cubic, {-3, -2}, {-inf, -1}},
            {"all samples between", {-0.5, 0.5}, cubic, {-0.5, 0.5}, {-1, 1}},
            {"all samples right", {3, 2}, cubic, {2, 3}, {1, inf}},
            {"most samples left", {-3, -2, 0}, cubic, {-3, 0}, {-inf, 0}},
            {"most samples right", {0, 2, 3}, cubic, {0, 3}, {0, inf}},
            {"no majority keeps the range", {-2, 0, 2}, cubic, {-2, 2}, {-2, 2}},
            {"sample on a stationary point counts nowhere", {-0.5, 0.5, 1}, cubic, {-0.5, 1}, {-0.5, 1}},
        },
        extrapolate_cubic_function_range);
}

} // namespace
