/*
 * Checks the point-to-point curve, which stores the sorted samples themselves and interpolates
 * between them. Fits go through p2p_fit, whose result holds a monotonic flag at index 0 and the
 * points at index 1 as one flat list x, y, x, y. The image and inverse functions are then built
 * from that list, and they come back empty when the list cannot carry a curve.
 */
#include "foundation/math/algorithm/p2p.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace p2p = orv::foundation::math::algorithm::p2p;
using orv::foundation::math::FittingParameter;
using orv::foundation::math::Point2D;

std::vector<FittingParameter> p2p_fit(std::vector<Point2D> samples)
{
    auto result = p2p::optimize(std::move(samples));
    EXPECT_TRUE(result.has_value());
    // A failed fit is already recorded above; the empty list then makes monotonic() throw through
    // at(0) instead of reading past the end.
    return result.value_or(std::vector<FittingParameter>{});
}

bool monotonic(const std::vector<FittingParameter>& parameters)
{
    return std::get<bool>(*parameters.at(0).value);
}

TEST(PointToPointFit, SortsStoresAndInterpolatesWithExtrapolation)
{
    const auto parameters = p2p_fit({{2, 20}, {1, 10}, {3, 30}});
    EXPECT_TRUE(monotonic(parameters));
    EXPECT_EQ(std::get<std::vector<double>>(*parameters[1].value), (std::vector<double>{1, 10, 2, 20, 3, 30}));

    const auto image = p2p::make_image_function(parameters);
    const auto inverse = p2p::make_inverse_image_function(parameters);
    ASSERT_TRUE(image && inverse);
    EXPECT_DOUBLE_EQ(image(2.5), 25);
    // Outside the samples the end segments continue: from (1, 10) with slope 10, x = 0 gives 0,
    // and x = 4 gives 40.
    EXPECT_DOUBLE_EQ(image(0), 0);
    EXPECT_DOUBLE_EQ(image(4), 40);
    EXPECT_DOUBLE_EQ(image(2), 20);
    EXPECT_DOUBLE_EQ(inverse(15), 1.5);
}

TEST(PointToPointFit, FallingResponsesAreInvertedThroughReversedPoints)
{
    const auto parameters = p2p_fit({{1, 30}, {2, 20}, {3, 10}});
    EXPECT_TRUE(monotonic(parameters));
    // A response of 25 lies halfway between 30 at x = 1 and 20 at x = 2, hence 1.5.
    EXPECT_DOUBLE_EQ(p2p::make_inverse_image_function(parameters)(25), 1.5);
}

TEST(PointToPointFit, MonotonicRequiresStrictSteps)
{
    struct Case
    {
        std::vector<Point2D> samples;
        bool monotonic;
    };
    // A flat step or a change of direction clears the flag, while one sample or none leaves it
    // true because there is no step to violate it.
    const Case cases[] = {
        {{{1, 10}, {2, 10}, {3, 20}}, false},
        {{{1, 10}, {2, 20}, {3, 10}}, false},
        {{{1, 10}, {2, 12}}, true},
        {{{1, 5}}, true},
        {{}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(monotonic(p2p_fit(c.samples)), c.monotonic);
}

TEST(PointToPointFit, UnusablePointListsGiveEmptyFunctions)
{
    std::vector<std::vector<FittingParameter>> lists;
    // Fitting one sample or none succeeds, yet a single point defines no segment, so only building
    // the functions fails.
    lists.push_back(p2p_fit({{1, 5}}));
    lists.push_back(p2p_fit({}));
    auto as_bool = p2p::parameter_template();
    as_bool[1].value = true;
    lists.push_back(as_bool);
    lists.push_back(p2p::parameter_template());
    auto nan_x = p2p::parameter_template();
    // The flat list reads as the points (1, 1) and (NaN, 2).
    nan_x[1].value = std::vector<double>{1, 1, NAN, 2};
    lists.push_back(nan_x);
    lists.push_back({});
    for (const auto& list : lists) {
        EXPECT_FALSE(p2p::make_image_function(list));
        EXPECT_FALSE(p2p::make_inverse_image_function(list));
    }
}

TEST(PointToPointFit, SamplesWithoutConcentrationSortLast)
{
    // NaN compares false with every number, so a plain less-than on x would not be a valid sort
    // order. The two NaN samples must end up behind x = 1 and x = 2; their order among themselves
    // is left open.
    const auto parameters = p2p_fit({{NAN, 1}, {2, 20}, {NAN, 3}, {1, 10}});
    const auto points = std::get<std::vector<double>>(*parameters[1].value);
    ASSERT_EQ(points.size(), 8u);
    EXPECT_EQ(points[0], 1);
    EXPECT_EQ(points[2], 2);
    EXPECT_TRUE(std::isnan(points[4]));
    EXPECT_TRUE(std::isnan(points[6]));
}

} // namespace
