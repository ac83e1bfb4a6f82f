/*
 * Draws charts into images in code and checks the axis ranges, the painted pixels and the saving
 * of the result. A case adds its points to a TestChart, then apply_margins reads the bounds of
 * those curves, then add_function samples a function through the scales that follow, and
 * render_and_save draws, checks and stores the image. That order matters, because each step uses
 * what the earlier ones left in the chart. The last case uses no chart and checks save_screenshot
 * itself, with and without a folder in the environment.
 */
#include "screenshot.h"
#include "scopedenv.h"
#include "tempdir.h"
#include "testchart.h"

#include "foundation/plot/detail/functionpointdata.h"
#include "foundation/plot/detail/logscaleengine.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// Charts as the application draws them. Each case checks a little and saves
// a PNG when ORV_SCREENSHOT_DIR is set (scripts/screenshots.sh).
namespace {

namespace plot = orv::foundation::plot::detail;
using plot::PlotAxis;
using orv::test::TestChart;

const QSize screenshot_size(800, 500);

// The upper auto-scale margins the plot item gives: a twentieth of the
// largest value on each linear axis.
void apply_margins(TestChart& chart)
{
    // The search starts at minus HUGE_VAL and not at 0, so that data entirely below zero keeps its
    // own largest value. In AllNegativeData the largest x is -2, which gives a margin of -0.1, and
    // the linear engine counts a negative margin as zero.
    double largest_x = -HUGE_VAL;
    double largest_y = -HUGE_VAL;
    for (const auto& curve : chart.curves) {
        const QRectF rect = curve->bounding_rect();
        // A rectangle of negative width is taken as having no bounds and is left out. A width of
        // 0, as for a single x value, still counts.
        if (rect.width() < 0)
            continue;
        largest_x = std::max(largest_x, rect.right());
        // The rectangle is in data coordinates, where bottom() is top plus height and so the
        // largest y, not the lowest one.
        largest_y = std::max(largest_y, rect.bottom());
    }
    // The margin is a distance in data units, so a logarithmic bottom axis keeps the margins of
    // its engine. The left axis gets its margin without such a check, so call this only for charts
    // with a linear left axis.
    if (chart.plot.canvas_map(PlotAxis::Bottom).transformation() == plot::ScaleTransformation::Linear)
        chart.plot.axis_scale_engine(PlotAxis::Bottom).set_margins(0, largest_x / 20);
    chart.plot.axis_scale_engine(PlotAxis::Left).set_margins(0, largest_y / 20);
}

// Rises from 0.05 at x = 0 towards 2.4. At x = 12 the power is 1, which gives 0.05 + 2.35 / 2 =
// 1.225. At x = 0 the power is infinite and the fraction vanishes, while a negative x gives NaN.
double four_parameter_logistic(double x)
{
    return 0.05 + (2.4 - 0.05) / (1 + std::pow(x / 12.0, -1.3));
}

// A fitted function sampled for the chart's current geometry and scales.
void add_function(TestChart& chart, const QColor& color)
{
    // The canvas map depends on the geometry and on the scales, so both are brought up to date
    // before the map is read below. Add the measured points and set the margins before calling
    // this, or the function is sampled for a scale that changes afterwards.
    chart.plot.set_geometry(QRect(QPoint(0, 0), screenshot_size));
    chart.plot.replot();
    // The curve starts without points and then takes ownership of the function data, which asks
    // for 800 samples, one for each pixel of the image's width.
    auto& curve = chart.add_curve({}, color);
    curve.set_data(std::make_unique<plot::FunctionPointData>(
        four_parameter_logistic, static_cast<std::size_t>(screenshot_size.width()),
        chart.plot.canvas_map(PlotAxis::Bottom)));
}

// Counts the pixels that differ from opaque white, so the result only means something on a white
// background. A pixel that is not fully opaque counts as painted too.
int painted_pixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    }
    return count;
}

QImage render_and_save(TestChart& chart, const QString& name)
{
    const QImage image = chart.render(screenshot_size);
    // Compared after the render, so that the maps recorded by the spy are held against the ones
    // the plot used for that size.
    EXPECT_EQ(chart.spy.x_map(), chart.plot.canvas_map(PlotAxis::Bottom));
    EXPECT_EQ(chart.spy.y_map(), chart.plot.canvas_map(PlotAxis::Left));
    // Also true when no folder is set, so the cases pass without saving anything.
    EXPECT_TRUE(orv::test::save_screenshot(image, name));
    return image;
}

TEST(PlotScreenshot, EmptyChart)
{
    TestChart chart;
    chart.plot.set_axis_title(PlotAxis::Left, QStringLiteral("Absorbance (OD)"));
    chart.plot.set_axis_title(PlotAxis::Bottom, QStringLiteral("Time (s)"));
    chart.plot.replot();
    // Without curves there is nothing to scale to, and the axis is expected to end at 1000.
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Bottom).maximum, 1000.0);
    const QImage image = render_and_save(chart, QStringLiteral("plot-empty"));
    // The image has 400,000 pixels, so this asks for half a percent of them: enough to tell a
    // drawn frame from a blank image without fixing fonts or line widths.
    EXPECT_GT(painted_pixels(image), 2000);
}

TEST(PlotScreenshot, KineticCurves96)
{
    TestChart chart;
    chart.plot.set_axis_title(PlotAxis::Left, QStringLiteral("Absorbance (OD)"));
    chart.plot.set_axis_title(PlotAxis::Bottom, QStringLiteral("Time (s)"));
    for (int well = 0; well < 96; ++well) {
        std::vector<QPointF> points;
        // Plateaus climb evenly from 0.2 for well 0 to 2.4 for well 95, while the rate repeats
        // every 12 wells between 0.004 and 0.0073.
        const double plateau = 0.2 + 2.2 * well / 95.0;
        const double rate = 0.004 + 0.0003 * (well % 12);
        for (int i = 0; i < 100; ++i) {
            // The last time is 99 * 6 = 594, the value the axis must reach at the end of this
            // case.
            const double t = i * 6.0;
            points.emplace_back(t, plateau * (1 - std::exp(-rate * t)) + 0.05 + 0.01 * std::sin(i + well));
        }
        // Dividing by 96 and not 95 keeps the hue below 1, so the last curve does not come round
        // to the red of the first.
        chart.add_curve(std::move(points), QColor::fromHsvF(well / 96.0, 0.8, 0.85), Qt::SolidLine, 4.0);
    }
    apply_margins(chart);
    render_and_save(chart, QStringLiteral("plot-kinetic-96"));
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Bottom).minimum, 0.0);
    EXPECT_GE(chart.plot.axis_interval(PlotAxis::Bottom).maximum, 594.0);
}

TEST(PlotScreenshot, PointsWithFittedFunction)
{
    TestChart chart;
    chart.plot.set_axis_title(PlotAxis::Left, QStringLiteral("Absorbance (OD)"));
    chart.plot.set_axis_title(PlotAxis::Bottom, QStringLiteral("Concentration (mg/l)"));
    std::vector<QPointF> standards;
    // The sine moves each reading by at most 3 percent off the function, the same way in every
    // run, so the points lie near the fitted line but not on it.
    for (double x : {1.0, 2.5, 5.0, 10.0, 20.0, 40.0, 80.0})
        standards.emplace_back(x, four_parameter_logistic(x) * (1 + 0.03 * std::sin(x)));
    chart.add_curve(standards, QColor(0x1f, 0x77, 0xb4), Qt::NoPen, 7.0);
    apply_margins(chart);
    add_function(chart, QColor(0xd6, 0x27, 0x28));
    render_and_save(chart, QStringLiteral("plot-points-with-fit"));
}

TEST(PlotScreenshot, LogX)
{
    TestChart chart;
    chart.grid.enable_x_minor(true);
    // Set before apply_margins, which asks the bottom axis for its transformation.
    chart.plot.set_axis_scale_engine(PlotAxis::Bottom, std::make_unique<plot::LogScaleEngine>());
    chart.plot.set_axis_title(PlotAxis::Left, QStringLiteral("Absorbance (OD)"));
    chart.plot.set_axis_title(PlotAxis::Bottom, QStringLiteral("Concentration (mg/l)"));
    std::vector<QPointF> standards;
    // Tripling gives nine points, from 0.1 to about 656; the next would be about 1968. The decades
    // around them are 0.1 and 1000, as checked below.
    for (double x = 0.1; x < 1000; x *= 3)
        standards.emplace_back(x, four_parameter_logistic(x));
    chart.add_curve(standards, QColor(0x2c, 0xa0, 0x2c), Qt::NoPen, 7.0);
    apply_margins(chart);
    add_function(chart, QColor(0x94, 0x67, 0xbd));
    render_and_save(chart, QStringLiteral("plot-log-x"));
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Bottom).minimum, 0.1);
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Bottom).maximum, 1000.0);
}

// An immunoassay's zero standard on a logarithmic concentration axis and a
// blank-corrected reading below zero on a logarithmic response axis: neither
// can be drawn there, and auto scaling spans the positive data alone. The
// same points on linear axes keep both.
TEST(PlotScreenshot, LogAxesLeaveOutValuesAtZeroAndBelow)
{
    std::vector<QPointF> standards{{0.0, 0.05}};
    for (double x : {0.5, 1.0, 2.5, 5.0, 10.0, 20.0, 40.0})
        standards.emplace_back(x, four_parameter_logistic(x));
    const std::vector<QPointF> samples{{3.0, -0.02}, {7.0, 0.9}, {15.0, 1.6}};
    // Both charts get the same points and titles through this, so the scale engines and minor grid
    // lines are all that differ between them.
    const auto add_points = [&](TestChart& chart) {
        chart.plot.set_axis_title(PlotAxis::Left, QStringLiteral("Absorbance (OD)"));
        chart.plot.set_axis_title(PlotAxis::Bottom, QStringLiteral("Concentration (mg/l)"));
        chart.add_curve(standards, QColor(0x1f, 0x77, 0xb4), Qt::NoPen, 7.0);
        chart.add_curve(samples, QColor(Qt::black), Qt::NoPen, 7.0);
    };

    TestChart logarithmic;
    logarithmic.grid.enable_x_minor(true);
    logarithmic.grid.enable_y_minor(true);
    logarithmic.plot.set_axis_scale_engine(PlotAxis::Bottom, std::make_unique<plot::LogScaleEngine>());
    logarithmic.plot.set_axis_scale_engine(PlotAxis::Left, std::make_unique<plot::LogScaleEngine>());
    add_points(logarithmic);
    const QImage image = render_and_save(logarithmic, QStringLiteral("plot-log-axes-non-positive"));
    const auto x = logarithmic.plot.axis_interval(PlotAxis::Bottom);
    const auto y = logarithmic.plot.axis_interval(PlotAxis::Left);
    // The smallest positive x is 0.5 and the largest is 40, so the bounds may lie anywhere from
    // the data out to the enclosing decades 0.1 and 100.
    EXPECT_GE(x.minimum, 0.1);
    EXPECT_LE(x.minimum, 0.5);
    EXPECT_GE(x.maximum, 40.0);
    EXPECT_LE(x.maximum, 100.0);
    EXPECT_GE(y.minimum, 0.01);
    EXPECT_LE(y.minimum, 0.05);
    // The largest response is about 1.99, at x = 40, so the axis has to reach past the data, at
    // most to the decade 10.
    EXPECT_GE(y.maximum, 2.3);
    EXPECT_LE(y.maximum, 10.0);
    EXPECT_GT(painted_pixels(image), 2000);

    TestChart linear;
    add_points(linear);
    // Nothing renders this chart, so the scales have to be updated here before they are read.
    linear.plot.replot();
    EXPECT_LE(linear.plot.axis_interval(PlotAxis::Bottom).minimum, 0.0);
    EXPECT_LT(linear.plot.axis_interval(PlotAxis::Left).minimum, -0.02);
}

TEST(PlotScreenshot, AllNegativeData)
{
    TestChart chart;
    chart.plot.set_axis_title(PlotAxis::Left, QStringLiteral("Change (%)"));
    chart.plot.set_axis_title(PlotAxis::Bottom, QStringLiteral("Time (min)"));
    std::vector<QPointF> points;
    for (int i = 0; i < 30; ++i)
        points.emplace_back(-60 + 2 * i, -5 - 40 * std::exp(-i / 8.0));
    chart.add_curve(points, QColor(0xff, 0x7f, 0x0e), Qt::SolidLine, 5.0);
    apply_margins(chart);
    render_and_save(chart, QStringLiteral("plot-all-negative"));
    // The response axis must end below zero and not stretch to include it. The time axis may end
    // at 0, since -2 can be aligned up to it.
    EXPECT_LT(chart.plot.axis_interval(PlotAxis::Left).maximum, 0.0);
    EXPECT_LE(chart.plot.axis_interval(PlotAxis::Bottom).maximum, 0.0);
}

TEST(SaveScreenshot, WritesOnlyWhenAFolderIsNamed)
{
    const orv::test::TempDir dir;
    // Unequal sides, so that a swap of width and height would show in the size check.
    QImage image(4, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    {
        // The inner block ends this setting before the variable is set to a folder below.
        const orv::test::ScopedEnv unset(orv::test::screenshot_dir_variable, std::nullopt);
        EXPECT_TRUE(orv::test::save_screenshot(image, QStringLiteral("nothing")));
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // The case does not create this folder itself, so saving has to work for a folder that is only
    // named.
    const QString folder = dir.file(QStringLiteral("shots"));
    const orv::test::ScopedEnv set(orv::test::screenshot_dir_variable, folder.toStdString());
    EXPECT_TRUE(orv::test::save_screenshot(image, QStringLiteral("red")));
    const QImage saved(folder + QStringLiteral("/red.png"));
    EXPECT_EQ(saved.size(), QSize(4, 3));
    EXPECT_EQ(saved.pixelColor(1, 1), QColor(Qt::red));
}

} // namespace
