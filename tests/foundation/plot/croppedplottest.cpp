/*
 * Checks how a CroppedPlot divides its axes, shares its area between canvas and labels, and orders
 * the items attached to it. Most tests set up axes or curves, call replot() to bring the divisions
 * up to date, and then read the intervals, the canvas rectangle or the scale maps. Tests that need
 * curves use TestChart, which bundles a plot with a grid, two zero lines, a spy item and a list of
 * curves. The spy keeps the maps passed to it during drawing, so they can be compared with what
 * the plot reports.
 */
#include "testchart.h"

#include "foundation/plot/detail/logscaleengine.h"

#include "nonfinite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

namespace plot = orv::foundation::plot::detail;
using plot::PlotAxis;
using orv::test::TestChart;

using orv::test::inf;
using orv::test::nan;

TEST(PlotAxes, StartWithAutoScaleOnAndTheFixedIntervalZeroToThousand)
{
    plot::CroppedPlot chart;
    EXPECT_TRUE(chart.axis_auto_scale(PlotAxis::Left));
    EXPECT_TRUE(chart.axis_auto_scale(PlotAxis::Bottom));
    // Nothing is attached, so auto scaling has no data to unite and the interval 0 to 1000 stays,
    // divided in steps of 200.
    chart.replot();
    for (PlotAxis axis : {PlotAxis::Left, PlotAxis::Bottom}) {
        EXPECT_EQ(chart.axis_interval(axis).minimum, 0.0);
        EXPECT_EQ(chart.axis_interval(axis).maximum, 1000.0);
        EXPECT_EQ(chart.axis_scale_div(axis).majors(), (QList<double>{0, 200, 400, 600, 800, 1000}));
    }
}

TEST(PlotAxes, AutoScaleUnitesTheVisibleItems)
{
    TestChart chart;
    // Margins of zero keep the engine from widening the interval, so the expected bounds follow
    // from the samples and the step alone.
    chart.plot.axis_scale_engine(PlotAxis::Bottom).set_margins(0, 0);
    chart.add_curve({{1, 2}, {3, 4}}, Qt::red);
    auto& second = chart.add_curve({{-3, 1}, {7, 3}}, Qt::blue);
    auto& hidden = chart.add_curve({{100, 100}}, Qt::green);
    // If the hidden curve counted, its point at 100, 100 would push both maxima far beyond 8 and
    // 4.
    hidden.set_visible(false);
    chart.plot.replot();
    // x -3..7 -> step 2 -> -4..8; y 1..4 -> step 0.5 -> 1..4
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Bottom).minimum, -4.0);
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Bottom).maximum, 8.0);
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Left).minimum, 1.0);
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Left).maximum, 4.0);

    // without any visible data the axes keep their last division
    second.set_visible(false);
    // The other two curves are already hidden, so after this line no curve is left that could
    // supply an interval.
    chart.curves.front()->set_visible(false);
    chart.plot.replot();
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Bottom).minimum, -4.0);
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Left).maximum, 4.0);
}

TEST(PlotAxes, NonFiniteSamplesStayStoredButOutOfAutoScaling)
{
    TestChart chart;
    chart.plot.axis_scale_engine(PlotAxis::Bottom).set_margins(0, 0);
    // The three bad samples each have one finite coordinate. None of them may reach the union: the
    // infinite x would spoil the bottom maximum and the negative infinite y the left minimum.
    auto& curve = chart.add_curve({{0, 0}, {nan, 5}, {inf, 1}, {10, 10}, {5, -inf}}, Qt::red);
    chart.plot.replot();
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Bottom).maximum, 10.0);
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Left).minimum, 0.0);
    // Drawing comes before the check of the stored data, so the test also shows that rendering
    // does not strip the non-finite samples.
    chart.render({200, 150});
    ASSERT_EQ(curve.data_size(), 5u);
    EXPECT_TRUE(std::isnan(curve.data()->sample(1).x()));
}

TEST(PlotAxes, FixedScaleIsExactAndMayBeInverted)
{
    plot::CroppedPlot chart;
    // Setting a scale switches auto scaling off for that axis. The bounds are taken as given and
    // not rounded out to a step, so 0.5 to 9.5 does not become 0 to 10.
    chart.set_axis_scale(PlotAxis::Bottom, 0.5, 9.5);
    chart.set_axis_scale(PlotAxis::Left, 10, -10);
    EXPECT_FALSE(chart.axis_auto_scale(PlotAxis::Bottom));
    chart.replot();
    EXPECT_EQ(chart.axis_interval(PlotAxis::Bottom).minimum, 0.5);
    EXPECT_EQ(chart.axis_interval(PlotAxis::Bottom).maximum, 9.5);
    // On an inverted axis the minimum is the first bound, not the smaller one, so it is 10 here
    // and the maximum is -10.
    EXPECT_EQ(chart.axis_interval(PlotAxis::Left).minimum, 10.0);
    EXPECT_EQ(chart.axis_interval(PlotAxis::Left).maximum, -10.0);
}

TEST(PlotAxes, ANewEngineDividesAnew)
{
    TestChart chart;
    chart.add_curve({{1, 3}, {500, 250}}, Qt::red);
    chart.plot.replot();
    // Switching auto scaling off does not touch the stored fixed interval, which is still 0 to
    // 1000 and comes into use once the engine is replaced.
    chart.plot.set_axis_auto_scale(PlotAxis::Left, false);
    chart.plot.replot();
    // auto scaling off keeps the division it made
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Left).maximum, 250.0);
    // A new engine makes the old division invalid, so the next replot builds one from the fixed
    // interval even though no bound was set. Only the upper bound is checked, as 0 has no
    // logarithm.
    chart.plot.set_axis_scale_engine(PlotAxis::Left, std::make_unique<plot::LogScaleEngine>());
    chart.plot.replot();
    // the fixed interval 0..1000 divided by the log engine
    EXPECT_EQ(chart.plot.axis_interval(PlotAxis::Left).maximum, 1000.0);
    EXPECT_EQ(chart.plot.canvas_map(PlotAxis::Left).transformation(), plot::ScaleTransformation::Log10);
}

TEST(PlotLayout, TakesTheAxisAreasFromTheExtentsAndTitles)
{
    plot::CroppedPlot chart;
    chart.set_geometry(QRect(0, 0, 400, 300));
    chart.replot();
    // The extent comes from font metrics and can be fractional; it is rounded up to whole pixels
    // and one more pixel is added. The canvas gets the rest of the 400 by 300 area and begins at
    // its top edge.
    const double left = std::ceil(chart.axis_extent(PlotAxis::Left)) + 1;
    const double bottom = std::ceil(chart.axis_extent(PlotAxis::Bottom)) + 1;
    EXPECT_EQ(chart.canvas_rect(), QRectF(left, 0, 400 - left, 300 - bottom));

    chart.set_axis_title(PlotAxis::Left, QStringLiteral("Absorbance"));
    chart.set_axis_title(PlotAxis::Bottom, QStringLiteral("Time (s)"));
    // Each title takes its rounded text height plus 2, from the width for the left axis and from
    // the height for the bottom one. There is no replot between setting the titles and reading the
    // rectangle, so the layout must follow the titles by itself.
    const double title = std::ceil(chart.axis_title_metrics().height()) + 2;
    EXPECT_EQ(chart.canvas_rect(), QRectF(left + title, 0, 400 - left - title, 300 - bottom - title));
}

TEST(PlotLayout, ScalesRunTenPixelsInsideTheCanvas)
{
    plot::CroppedPlot chart;
    chart.set_geometry(QRect(0, 0, 400, 300));
    chart.set_axis_scale(PlotAxis::Bottom, 0, 10);
    chart.set_axis_scale(PlotAxis::Left, 0, 1);
    chart.replot();
    const QRectF canvas = chart.canvas_rect();
    const plot::ScaleMap x = chart.canvas_map(PlotAxis::Bottom);
    const plot::ScaleMap y = chart.canvas_map(PlotAxis::Left);
    EXPECT_DOUBLE_EQ(x.transform(0), canvas.left() + 10);
    EXPECT_DOUBLE_EQ(x.transform(10), canvas.right() - 10);
    // Pixel rows grow downwards, so the lower end of the left scale maps to the bottom edge minus
    // 10 and the upper end to the top edge plus 10.
    EXPECT_DOUBLE_EQ(y.transform(0), canvas.bottom() - 10);
    EXPECT_DOUBLE_EQ(y.transform(1), canvas.top() + 10);
}

TEST(PlotLayout, CanvasMapEqualsTheSpyMapsAfterADrawing)
{
    TestChart chart;
    chart.add_curve({{0, 1}, {40, 3}}, Qt::red);
    chart.plot.set_axis_title(PlotAxis::Left, QStringLiteral("y"));
    chart.plot.set_geometry(QRect(0, 0, 640, 480));
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The target equals the plot's own geometry, which is why the maps used for drawing must match
    // those from canvas_map().
    chart.plot.render(painter, chart.plot.geometry());
    painter.end();
    EXPECT_EQ(chart.spy.x_map(), chart.plot.canvas_map(PlotAxis::Bottom));
    EXPECT_EQ(chart.spy.y_map(), chart.plot.canvas_map(PlotAxis::Left));
}

TEST(PlotLayout, RenderingElsewhereKeepsTheGeometry)
{
    TestChart chart;
    chart.add_curve({{0, 1}, {40, 3}}, Qt::red);
    chart.plot.set_geometry(QRect(0, 0, 300, 200));
    chart.plot.replot();
    const QRectF canvas = chart.plot.canvas_rect();
    QImage image(500, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The target spans x 50 to 450 and y 60 to 360. The upper scale ends therefore lie at 450 - 10
    // = 440 and 60 + 10 = 70, while the plot's own layout stays at 300 by 200.
    chart.plot.render(painter, QRect(50, 60, 400, 300));
    painter.end();
    EXPECT_EQ(chart.plot.geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(chart.plot.canvas_rect(), canvas);
    // the spy holds the maps of the drawing, in the target's coordinates
    EXPECT_DOUBLE_EQ(chart.spy.x_map().p2(), 50 + 400 - 10);
    EXPECT_DOUBLE_EQ(chart.spy.y_map().p2(), 60 + 10);
}

TEST(PlotItems, DrawByZThenAttachOrder)
{
    TestChart chart;
    auto& first = chart.add_curve({{0, 0}}, Qt::red);
    auto& second = chart.add_curve({{0, 0}}, Qt::blue);
    const auto& items = chart.plot.items();
    // Six items are the spy, the grid and the two zero lines, plus the two curves added here.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0], &chart.spy);
    EXPECT_EQ(items[1], &chart.grid);
    EXPECT_EQ(items[2], &chart.vertical_zero);
    EXPECT_EQ(items[3], &chart.horizontal_zero);
    EXPECT_EQ(items[4], &first);
    EXPECT_EQ(items[5], &second);

    // Raising z re-sorts the list at once, without a replot: the first curve moves behind the
    // second, which was attached later.
    first.set_z(25);
    EXPECT_EQ(chart.plot.items().back(), &first);
    chart.curves.pop_back(); // destroying an item detaches it
    EXPECT_EQ(chart.plot.items().size(), 5u);
}

TEST(PlotItems, OutliveTheirPlotDetached)
{
    // The curve is declared outside the block so that the plot dies first. The plot has to clear
    // the curve's pointer to it, or that pointer would dangle.
    plot::PlotCurveItem curve;
    {
        plot::CroppedPlot chart;
        curve.attach(&chart);
        EXPECT_EQ(curve.plot(), &chart);
    }
    EXPECT_EQ(curve.plot(), nullptr);
}

} // namespace
