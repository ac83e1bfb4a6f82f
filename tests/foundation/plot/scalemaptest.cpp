/*
 * Checks how a scale map turns values into pixels and back, linearly or by logarithm, and how the
 * scale spy and the function samples answer on top of it. make_map() ties the scale bounds s1 and
 * s2 to the pixels p1 and p2, so the expected numbers follow from simple proportions. The spy is
 * asked before it is attached to a plot, and the function data derives its sample positions from a
 * canvas width and a map.
 */
#include "foundation/plot/detail/functionpointdata.h"
#include "foundation/plot/detail/scalemap.h"
#include "foundation/plot/scalespy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

namespace plot = orv::foundation::plot::detail;

// The transformation goes in first, so the map already knows whether it is logarithmic when it
// receives its bounds.
plot::ScaleMap make_map(plot::ScaleTransformation transformation, double s1, double s2, double p1,
                        double p2)
{
    plot::ScaleMap map;
    map.set_transformation(transformation);
    map.set_scale_interval(s1, s2);
    map.set_paint_interval(p1, p2);
    return map;
}

TEST(ScaleMap, LinearMapsAndRoundTrips)
{
    const plot::ScaleMap map = make_map(plot::ScaleTransformation::Linear, 0, 10, 100, 300);
    EXPECT_DOUBLE_EQ(map.transform(0), 100);
    EXPECT_DOUBLE_EQ(map.transform(5), 200);
    // Values outside the interval are extrapolated, not clamped: 20 pixels per unit give 100 +
    // 12.5 * 20 = 350.
    EXPECT_DOUBLE_EQ(map.transform(12.5), 350);
    EXPECT_DOUBLE_EQ(map.inv_transform(150), 2.5);
    for (double value : {-7.25, 0.0, 3.3, 10.0, 1e6})
        EXPECT_NEAR(map.inv_transform(map.transform(value)), value, 1e-9 * std::max(1.0, std::fabs(value)));
}

TEST(ScaleMap, YMapRunsUpwards)
{
    // The paint interval descends, so the factor is negative: (10 - 490) / 2 = -240 pixels per
    // unit. Pixel 130 lies 360 above 490, hence -1 + 360 / 240 = 0.5.
    const plot::ScaleMap map = make_map(plot::ScaleTransformation::Linear, -1, 1, 490, 10);
    EXPECT_DOUBLE_EQ(map.transform(-1), 490);
    EXPECT_DOUBLE_EQ(map.transform(1), 10);
    EXPECT_DOUBLE_EQ(map.transform(0), 250);
    EXPECT_DOUBLE_EQ(map.inv_transform(130), 0.5);
}

TEST(ScaleMap, LogMapsDecadesEvenlyAndRoundTrips)
{
    const plot::ScaleMap map = make_map(plot::ScaleTransformation::Log10, 1, 1000, 0, 300);
    EXPECT_TRUE(map.is_logarithmic());
    EXPECT_NEAR(map.transform(10), 100, 1e-9);
    EXPECT_NEAR(map.transform(100), 200, 1e-9);
    EXPECT_NEAR(map.inv_transform(150), std::pow(10.0, 1.5), 1e-9);
    for (double value : {0.5, 1.0, 7.0, 999.0, 1e5})
        EXPECT_NEAR(map.inv_transform(map.transform(value)), value, 1e-9 * value);
}

TEST(ScaleMap, LogBoundsAreHeldToTheLogRange)
{
    const plot::ScaleMap map = make_map(plot::ScaleTransformation::Log10, 0, 1e200, 0, 300);
    EXPECT_EQ(map.s1(), plot::ScaleMap::log_min);
    EXPECT_EQ(map.s2(), plot::ScaleMap::log_max);
    // Value 1 has logarithm 0 and lands in the middle, which holds because log_min and log_max lie
    // equally many decades below and above it.
    EXPECT_NEAR(map.transform(1), 150, 1e-9);
    // a linear map keeps the same bounds as given
    const plot::ScaleMap linear = make_map(plot::ScaleTransformation::Linear, 0, 1e200, 0, 300);
    EXPECT_EQ(linear.s1(), 0.0);
    EXPECT_EQ(linear.s2(), 1e200);
}

TEST(ScaleMap, EqualBoundsUseTheFactorOne)
{
    // An empty interval would mean a division by zero; with the factor one, 7 lies two units past
    // 5 and maps to 20 + 2 = 22.
    const plot::ScaleMap map = make_map(plot::ScaleTransformation::Linear, 5, 5, 20, 220);
    EXPECT_DOUBLE_EQ(map.transform(5), 20);
    EXPECT_DOUBLE_EQ(map.transform(7), 22);
    EXPECT_DOUBLE_EQ(map.inv_transform(23), 8);
    const plot::ScaleMap log = make_map(plot::ScaleTransformation::Log10, 10, 10, 20, 220);
    // The factor applies to the decimal logarithm: 100 is one decade past 10, so it moves one
    // pixel, to 21.
    EXPECT_DOUBLE_EQ(log.transform(100), 21);
}

TEST(ScaleMap, DefaultMapsZeroToOneOntoZeroToOne)
{
    const plot::ScaleMap map;
    EXPECT_FALSE(map.is_logarithmic());
    EXPECT_EQ(map.s1(), 0.0);
    EXPECT_EQ(map.s2(), 1.0);
    EXPECT_DOUBLE_EQ(map.transform(0.25), 0.25);
    EXPECT_DOUBLE_EQ(map.inv_transform(0.75), 0.75);
}

TEST(ScaleMap, NonPositiveValuesOnALogMapGiveNoNumber)
{
    const plot::ScaleMap map = make_map(plot::ScaleTransformation::Log10, 1, 100, 0, 100);
    // The logarithm of zero is infinite and that of a negative number is NaN, hence the two
    // different checks.
    EXPECT_FALSE(std::isfinite(map.transform(0)));
    EXPECT_TRUE(std::isnan(map.transform(-3)));
}

TEST(ScaleSpy, AnswersWithDefaultMapsBeforeTheFirstDrawing)
{
    const orv::foundation::plot::ScaleSpy spy;
    EXPECT_EQ(spy.x_map(), plot::ScaleMap());
    EXPECT_EQ(spy.y_map(), plot::ScaleMap());
    EXPECT_DOUBLE_EQ(spy.x_map().transform(0.5), 0.5);
    EXPECT_DOUBLE_EQ(spy.y_map().inv_transform(0.5), 0.5);
    EXPECT_EQ(spy.z(), 0.0);
    // A negative width marks the rectangle as not set, which a width of zero would not tell apart
    // from an empty one.
    EXPECT_LT(spy.bounding_rect().width(), 0.0);
}

TEST(FunctionPointData, SamplesTheWidenedCanvasTenTimesPerPixel)
{
    // canvas 10..110 (w 100, m 5): pixels 5 + i * 111 / 1000
    const plot::ScaleMap map = make_map(plot::ScaleTransformation::Linear, 0, 100, 10, 110);
    plot::FunctionPointData data([](double x) { return x * x; }, 100, map);
    ASSERT_EQ(data.size(), 1000u);
    EXPECT_DOUBLE_EQ(data.x(0), -5);
    // Sample 500 is at pixel 5 + 55.5 = 60.5, which is value 50.5.
    EXPECT_DOUBLE_EQ(data.x(500), map.inv_transform(5 + 500 * 111.0 / 1000));
    EXPECT_DOUBLE_EQ(data.sample(10).x(), data.x(10));
    EXPECT_DOUBLE_EQ(data.sample(10).y(), data.x(10) * data.x(10));
    EXPECT_LT(data.bounding_rect().width(), 0.0);
    EXPECT_LT(data.bounding_rect().height(), 0.0);

    // A new function keeps the sample positions and takes effect on the next read: x(10) stays
    // -3.89, and y becomes 3.89.
    data.set_image_function([](double x) { return -x; });
    EXPECT_DOUBLE_EQ(data.sample(10).y(), -data.x(10));
}

TEST(FunctionPointData, LogMapsSpreadSamplesEvenlyInPixels)
{
    const plot::ScaleMap map = make_map(plot::ScaleTransformation::Log10, 1, 100, 0, 200);
    const plot::FunctionPointData data([](double x) { return x; }, 200, map);
    // pixel -10 + i * 221 / 2000; sample 1000 is at pixel 100.5
    EXPECT_NEAR(data.x(1000), map.inv_transform(100.5), 1e-12);
    // The left margin reaches below the interval, yet pixel -10 is still 10^-0.1, about 0.79, so
    // the logarithmic samples stay positive.
    EXPECT_GT(data.x(0), 0.0);
}

TEST(FunctionPointData, HasNoSamplesForNoWidthAndNoNumberWithoutFunction)
{
    const plot::FunctionPointData empty([](double x) { return x; }, 0, plot::ScaleMap());
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_TRUE(empty.samples().empty());
    // Width 1 makes sample 0 exist; calling an empty std::function would throw, so its absence has
    // to show as NaN instead.
    const plot::FunctionPointData none({}, 1, plot::ScaleMap());
    EXPECT_TRUE(std::isnan(none.sample(0).y()));
}

} // namespace
