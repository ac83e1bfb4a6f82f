/*
 * Drives a windowless Plot through its public interface and checks the outcome in its private
 * part, in its signals and in painted pixels. Curves and markers join the plot as child items; a
 * change to them or to the plot starts a timed replot, which brings axes, range and marker
 * positions up to date. Tests therefore call settle_replots before reading such results, and leave
 * it out where an effect must show at once. The fixture builds a fresh 400 by 300 plot for each
 * test, so no state passes between them.
 */
#include "plotitemfixture.h"

#include "foundation/plot/detail/functionpointdata.h"
#include "screenshot.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

using orv::foundation::plot::Plot;
using orv::foundation::plot::PlotCurve;
using orv::foundation::plot::PlotMarker;
using orv::foundation::plot::detail::PlotAxis;
using PlotItemFixture = orv::test::PlotItemFixture;

// Lists the methods of one kind that Plot itself declares, in meta-object order, starting at
// methodOffset to skip inherited ones. It gives bare names, so overloads would appear as repeated
// names.
QStringList plot_item_methods(QMetaMethod::MethodType type)
{
    const QMetaObject& meta = Plot::staticMetaObject;
    QStringList names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == type)
            names << QString::fromLatin1(meta.method(i).name());
    }
    return names;
}

TEST_F(PlotItemFixture, NewPlotHasItsDefaultsAndRange)
{
    EXPECT_TRUE(plot->auto_range());
    EXPECT_TRUE(plot->show_grid());
    EXPECT_FALSE(plot->x_log());
    EXPECT_FALSE(plot->y_log());
    EXPECT_TRUE(plot->x_axis_labels());
    EXPECT_TRUE(plot->y_axis_labels());
    EXPECT_EQ(plot->grid_color(), QColor(0xd9, 0xd9, 0xd9));
    EXPECT_EQ(plot->axis_color(), QColor(0x7f, 0x7f, 0x7f));
    EXPECT_TRUE(plot->x_title().isEmpty() && plot->y_title().isEmpty());
    EXPECT_TRUE(plot->x_unit().isEmpty() && plot->y_unit().isEmpty());
    EXPECT_EQ(plot->count(), 0);
    EXPECT_EQ(plot->curves()->rowCount(), 0);
    // No events have been processed yet, so these are the bounds before any timed replot had its
    // turn.
    EXPECT_EQ(plot->range()->left(), 0.0);
    EXPECT_EQ(plot->range()->right(), 1.0);
    EXPECT_EQ(plot->range()->top(), 1.0);
    EXPECT_EQ(plot->range()->bottom(), 0.0);
}

TEST_F(PlotItemFixture, SettersEmitOnlyOnChange)
{
    struct Case
    {
        const char* property;
        QVariant value;
    };
    // Each value is the opposite of, or at least different from, the default checked in the test
    // above; an equal one would raise no signal on the first write.
    const Case cases[] = {
        {"xLog", true},
        {"yLog", true},
        {"yAxisLabels", false},
        {"xAxisLabels", false},
        {"showGrid", false},
        {"gridColor", QColor(Qt::red)},
        {"axisColor", QColor(Qt::green)},
        {"xTitle", QStringLiteral("Time")},
        {"yTitle", QStringLiteral("OD")},
        {"xUnit", QStringLiteral("s")},
        {"yUnit", QStringLiteral("AU")},
        {"autoRange", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        const QMetaProperty property =
            Plot::staticMetaObject.property(Plot::staticMetaObject.indexOfProperty(c.property));
        QSignalSpy spy(plot.get(), property.notifySignal());
        ASSERT_TRUE(property.write(plot.get(), c.value));
        ASSERT_TRUE(property.write(plot.get(), c.value));
        // Stops the test unless there is exactly one signal, because the next line reads the first
        // entry of the spy.
        ASSERT_EQ(spy.size(), 1);
        // The signal must carry the new value itself, not merely announce a change.
        EXPECT_EQ(spy.at(0).at(0), c.value);
        EXPECT_EQ(property.read(plot.get()), c.value);
    }
}

TEST_F(PlotItemFixture, AxisTitlesCarryTheirUnitInParentheses)
{
    plot->set_x_title(QStringLiteral("Time"));
    EXPECT_EQ(priv().plot_widget.axis_title(PlotAxis::Bottom), QStringLiteral("Time"));
    plot->set_x_unit(QStringLiteral("s"));
    EXPECT_EQ(priv().plot_widget.axis_title(PlotAxis::Bottom), QStringLiteral("Time (s)"));
    // The unit comes before the title this time; both setters have to rebuild the text from title
    // and unit for either order to work.
    plot->set_y_unit(QStringLiteral("AU"));
    plot->set_y_title(QStringLiteral("OD"));
    EXPECT_EQ(priv().plot_widget.axis_title(PlotAxis::Left), QStringLiteral("OD (AU)"));
    // Clearing the unit must take the parentheses away as well, not leave them empty.
    plot->set_y_unit(QString());
    EXPECT_EQ(priv().plot_widget.axis_title(PlotAxis::Left), QStringLiteral("OD"));
}

TEST(PlotItemMetaObject, SignalsSlotsAndPropertiesStandInTheirOrder)
{
    EXPECT_EQ(plot_item_methods(QMetaMethod::Signal),
              QStringList({"x_log_changed", "y_log_changed", "show_grid_changed", "grid_color_changed",
                           "axis_color_changed", "auto_range_changed", "x_axis_labels_changed",
                           "y_axis_labels_changed", "left_inset_changed", "bottom_inset_changed",
                           "canvas_rect_changed", "x_title_changed", "y_title_changed", "x_unit_changed",
                           "y_unit_changed", "count_changed"}));
    EXPECT_EQ(plot_item_methods(QMetaMethod::Slot),
              QStringList({"set_x_log", "set_y_log", "set_x_axis_labels", "set_y_axis_labels", "set_show_grid",
                           "set_grid_color", "set_axis_color", "set_auto_range", "move_px", "zoom_towards_px",
                           "zoom_to_rect_px", "set_x_title", "set_y_title", "set_x_unit", "set_y_unit",
                           "replot"}));
    // The kind Method covers invokable functions that are neither signals nor slots.
    EXPECT_EQ(plot_item_methods(QMetaMethod::Method), QStringList({"nearest_point"}));
    const QMetaObject& meta = Plot::staticMetaObject;
    QStringList properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        properties << QString::fromLatin1(meta.property(i).name());
    EXPECT_EQ(properties, QStringList({"xLog", "yLog", "yAxisLabels", "xAxisLabels", "showGrid", "gridColor",
                                       "axisColor", "leftInset", "bottomInset", "canvasRect", "xTitle", "yTitle",
                                       "xUnit", "yUnit", "range", "autoRange", "curves", "count"}));
    const QMetaMethod auto_range_signal = meta.method(meta.indexOfSignal("auto_range_changed(bool)"));
    EXPECT_EQ(auto_range_signal.parameterNames(), QList<QByteArray>({"enabled"}));
    const QMetaMethod labels_slot = meta.method(meta.indexOfSlot("set_x_axis_labels(bool)"));
    EXPECT_EQ(labels_slot.parameterNames(), QList<QByteArray>({"show_axis_labels"}));
}

TEST_F(PlotItemFixture, ManyChangesWithinTheIntervalCauseOneReplot)
{
    add_curve({{1, 2}, {3, 4}});
    // Lets the replot caused by adding the curve finish first, so that it is not counted below.
    ASSERT_TRUE(settle_replots());
    const int before = priv().replot_count;
    // Alternates blue and red so that each call is a real change and not dropped as equal. No
    // events run inside the loop, so the ten changes and the explicit replot after it fall into
    // one interval: eleven requests, one replot.
    for (int i = 0; i < 10; ++i)
        plot->set_grid_color(i % 2 ? QColor(Qt::red) : QColor(Qt::blue));
    plot->replot();
    ASSERT_TRUE(settle_replots());
    EXPECT_EQ(priv().replot_count, before + 1);
}

TEST_F(PlotItemFixture, InvisiblePlotReplotsOnlyOnceShown)
{
    ASSERT_TRUE(settle_replots());
    plot->setVisible(false);
    const int before = priv().replot_count;
    // The request is not carried out while the plot is hidden, but it is not lost either: showing
    // the plot makes up for it with exactly one replot.
    plot->replot();
    ASSERT_TRUE(settle_replots());
    EXPECT_EQ(priv().replot_count, before);
    plot->setVisible(true);
    ASSERT_TRUE(settle_replots());
    EXPECT_EQ(priv().replot_count, before + 1);
}

TEST_F(PlotItemFixture, NonFinitePointsAreDroppedFromDrawingAndRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    auto* curve = add_curve({{1, 2}, {2, inf}, {3, 4}, {std::nan(""), 5}});
    ASSERT_TRUE(settle_replots());
    // The curve still reports all four samples; only the item that draws them leaves out the two
    // with an infinite or NaN coordinate.
    EXPECT_EQ(curve->count(), 4);
    ASSERT_NE(curve_item(0).data(), nullptr);
    EXPECT_EQ(curve_item(0).data_size(), 2u);
    // Each margin is the largest value of its axis divided by 20: 3 / 20 = 0.15 for x and 4 / 20 =
    // 0.2 for y. The 5 does not count for y, because its point has a NaN x and is dropped as a
    // whole.
    EXPECT_DOUBLE_EQ(priv().plot_widget.axis_scale_engine(PlotAxis::Bottom).upper_margin(), 3.0 / 20.0);
    EXPECT_DOUBLE_EQ(priv().plot_widget.axis_scale_engine(PlotAxis::Left).upper_margin(), 4.0 / 20.0);
    const auto* range = plot->range();
    EXPECT_TRUE(std::isfinite(range->left()) && std::isfinite(range->right()));
    EXPECT_TRUE(std::isfinite(range->bottom()) && std::isfinite(range->top()));
    EXPECT_LE(range->left(), 1.0);
    EXPECT_GE(range->right(), 3.0);
    EXPECT_LE(range->bottom(), 2.0);
    EXPECT_GE(range->top(), 4.0);
}

TEST_F(PlotItemFixture, MarginsComeFromVisiblePointCurvesOnly)
{
    add_curve({{1, 2}, {2, 4}});
    auto* big = add_curve({{100, 200}});
    auto* function = new PlotCurve(plot.get());
    function->set_samples(std::function<double(double)>([](double x) { return 1000.0 * x; }));
    const auto& x_engine = priv().plot_widget.axis_scale_engine(PlotAxis::Bottom);
    // The largest x among the point curves is 100, giving a margin of 5. The function curve has no
    // points and adds nothing.
    EXPECT_DOUBLE_EQ(x_engine.upper_margin(), 100.0 / 20.0);

    big->setVisible(false);
    // Hiding the curve changes the margin at once, to 2 / 20 = 0.1, and detaches its data. The
    // range follows only with the next replot, hence the wait before it is read.
    EXPECT_DOUBLE_EQ(x_engine.upper_margin(), 2.0 / 20.0);
    EXPECT_EQ(curve_item(1).data(), nullptr);
    ASSERT_TRUE(settle_replots());
    EXPECT_LT(plot->range()->right(), 100.0);

    big->setVisible(true);
    EXPECT_DOUBLE_EQ(x_engine.upper_margin(), 100.0 / 20.0);
    ASSERT_TRUE(settle_replots());
    EXPECT_GE(plot->range()->right(), 100.0);
    // The function would reach 100000 at x = 100, so a top below 1000 shows that the range follows
    // the points alone, whose largest y is 200.
    EXPECT_LT(plot->range()->top(), 1000.0);
}

TEST_F(PlotItemFixture, AutoRangeOverwritesTheRangeAndFixedRangeMovesTheAxes)
{
    add_curve({{1, 2}, {3, 4}});
    ASSERT_TRUE(settle_replots());
    const double auto_left = plot->range()->left();
    // While auto range is on, the range is an output: the next replot writes the computed bounds
    // over the -50.
    plot->range()->set_left(-50.0);
    ASSERT_TRUE(settle_replots());
    EXPECT_EQ(plot->range()->left(), auto_left);

    // From here on the direction is reversed: the range is an input, and the axes must take its
    // bounds exactly, without margins or rounding to ticks.
    plot->set_auto_range(false);
    plot->range()->set_x_range(10.0, 20.0);
    plot->range()->set_y_range(-5.0, 5.0);
    ASSERT_TRUE(settle_replots());
    const auto x = priv().plot_widget.axis_interval(PlotAxis::Bottom);
    const auto y = priv().plot_widget.axis_interval(PlotAxis::Left);
    EXPECT_DOUBLE_EQ(x.minimum, 10.0);
    EXPECT_DOUBLE_EQ(x.maximum, 20.0);
    EXPECT_DOUBLE_EQ(y.minimum, -5.0);
    EXPECT_DOUBLE_EQ(y.maximum, 5.0);
    EXPECT_EQ(plot->range()->left(), 10.0);
}

// A margin taken plainly as maximum / 20 would be negative here, -1 / 20 = -0.05 for x, and would
// pull the bound into the data. The range must cover both points all the same.
TEST_F(PlotItemFixture, AllNegativeDataStaysInsideTheRange)
{
    add_curve({{-3, -5}, {-1, -2}});
    ASSERT_TRUE(settle_replots());
    EXPECT_GE(plot->range()->top(), -2.0);
    EXPECT_LE(plot->range()->bottom(), -5.0);
    EXPECT_GE(plot->range()->right(), -1.0);
    EXPECT_LE(plot->range()->left(), -3.0);
}

// A zero standard on a logarithmic x axis and a negative reading on a
// logarithmic y axis: the range follows the positive data alone.
TEST_F(PlotItemFixture, LogarithmicAutoRangeLeavesOutValuesAtZeroAndBelow)
{
    add_curve({{0, 0.05}, {1, 0.1}, {3, -0.02}, {10, 1}, {40, 2}});
    plot->set_x_log(true);
    plot->set_y_log(true);
    ASSERT_TRUE(settle_replots());
    // The smallest positive x is 1 and the largest is 40, so the bounds may widen to the enclosing
    // decades, 0.1 and 100, but no further. The zero must not pull the left bound down.
    EXPECT_GE(plot->range()->left(), 0.1);
    EXPECT_LE(plot->range()->left(), 1.0);
    EXPECT_GE(plot->range()->right(), 40.0);
    EXPECT_LE(plot->range()->right(), 100.0);
    EXPECT_GE(plot->range()->bottom(), 0.01);
    // The limit of 0.1 holds whether or not the 0.05 counts, whose point has an x of 0 and cannot
    // be shown on the logarithmic x axis.
    EXPECT_LE(plot->range()->bottom(), 0.1);
    EXPECT_GE(plot->range()->top(), 2.0);
    EXPECT_LE(plot->range()->top(), 10.0);

    // Back on linear axes every point counts again.
    plot->set_x_log(false);
    plot->set_y_log(false);
    ASSERT_TRUE(settle_replots());
    EXPECT_LE(plot->range()->left(), 0.0);
    EXPECT_LE(plot->range()->bottom(), -0.02);
}

TEST_F(PlotItemFixture, BulkUpdateDefersRegistrationButNotUnregistration)
{
    QSignalSpy count_spy(plot.get(), &Plot::count_changed);
    plot->begin_bulk_update();
    add_curve({{1, 1}});
    add_curve({{2, 2}});
    auto* third = add_curve({{3, 3}});
    EXPECT_EQ(count_spy.size(), 0);
    // The curve already has its entry at index 0, but gets its data only when the bulk update
    // finishes.
    EXPECT_EQ(curve_item(0).data(), nullptr);
    // Removal cannot wait, as the curve is about to be gone: the plot drops it and announces the
    // count at once, even in the middle of a bulk update.
    delete third;
    EXPECT_EQ(count_spy.size(), 1);
    EXPECT_EQ(plot->count(), 2);
    plot->finish_bulk_update();
    // One further signal covers both curves that remain, instead of one for each.
    EXPECT_EQ(count_spy.size(), 2);
    EXPECT_EQ(curve_item(0).data_size(), 1u);
    EXPECT_EQ(plot->curves()->rowCount(), 2);
    // Finishing again without a matching begin must announce nothing.
    plot->finish_bulk_update();
    EXPECT_EQ(count_spy.size(), 2);
}

TEST_F(PlotItemFixture, FunctionCurveIsSampledTenTimesPerPixelAcrossTheWidenedCanvas)
{
    add_curve({{0, 0}, {10, 10}});
    auto* function = new PlotCurve(plot.get());
    function->set_samples(std::function<double(double)>([](double x) { return 2.0 * x; }));
    ASSERT_TRUE(settle_replots());
    const auto* data = dynamic_cast<const orv::foundation::plot::detail::FunctionPointData*>(curve_item(1).data());
    ASSERT_NE(data, nullptr);
    // Ten samples for each of the 400 pixels of the plot's width.
    EXPECT_EQ(data->size(), 4000u);
    const auto map = priv().plot_widget.canvas_map(PlotAxis::Bottom);
    const double width = std::abs(map.p2() - map.p1());
    // Sampling starts one twentieth of the canvas width to the left of the canvas, so the drawn
    // line runs past the edge instead of ending at it.
    EXPECT_NEAR(data->x(0), map.inv_transform(map.p1() - width / 20.0), 1e-9);
    EXPECT_DOUBLE_EQ(data->samples()[5].y(), 2.0 * data->x(5));

    plot->setWidth(250.5);
    // Fetched again after the resize, so that the test does not rely on the earlier data object
    // still being there.
    data = dynamic_cast<const orv::foundation::plot::detail::FunctionPointData*>(curve_item(1).data());
    // A width of 250.5 counts as 251 pixels, which gives 2510 samples. No events run in between,
    // so the resize itself must renew the data.
    EXPECT_EQ(data->size(), 2510u);

    plot->set_auto_range(false);
    plot->range()->set_x_range(100.0, 200.0);
    data = dynamic_cast<const orv::foundation::plot::detail::FunctionPointData*>(curve_item(1).data());
    // A twentieth of the width of 100 on each side gives about 95 to 205, inside the limits of 90
    // and 210. This too must hold before any replot.
    EXPECT_GT(data->x(0), 90.0);
    EXPECT_LT(data->x(data->size() - 1), 210.0);
}

TEST_F(PlotItemFixture, MarkersCoverTheirAreaAfterEachReplot)
{
    add_curve({{0, 0}, {10, 10}});
    auto* point_marker = new PlotMarker();
    // The area is in axis units. Without width and height it marks a single point, and the marker
    // must then keep a size of zero.
    point_marker->set_area(QRectF(2, 3, 0, 0));
    point_marker->setParentItem(plot.get());
    ASSERT_TRUE(settle_replots());
    const auto x_map = priv().plot_widget.canvas_map(PlotAxis::Bottom);
    const auto y_map = priv().plot_widget.canvas_map(PlotAxis::Left);
    EXPECT_DOUBLE_EQ(point_marker->x(), x_map.transform(2));
    EXPECT_DOUBLE_EQ(point_marker->y(), y_map.transform(3));
    EXPECT_EQ(point_marker->width(), 0.0);
    EXPECT_EQ(point_marker->height(), 0.0);

    // Placed at once on area_changed, without waiting for a replot.
    point_marker->set_area(QRectF(2, 3, 1, 1));
    EXPECT_DOUBLE_EQ(point_marker->width(), x_map.transform(3) - x_map.transform(2));
    // The area's y of 3 is its upper edge in axis units, and its height runs down to 2. Pixel y
    // grows downwards, so the lower value has the larger pixel and the difference is positive.
    EXPECT_DOUBLE_EQ(point_marker->height(), y_map.transform(2) - y_map.transform(3));

    plot->set_auto_range(false);
    plot->range()->set_x_range(0.0, 4.0);
    ASSERT_TRUE(settle_replots());
    // Takes a fresh map, because the new x range has moved the axis and the copy above still
    // describes the old one.
    EXPECT_DOUBLE_EQ(point_marker->x(), priv().plot_widget.canvas_map(PlotAxis::Bottom).transform(2));

    delete point_marker;
    // Paints once more after the marker is deleted, to show that the plot no longer reaches for
    // it.
    paint_item();
}

TEST_F(PlotItemFixture, InsetsAndCanvasAreAnnouncedOnEveryPaint)
{
    QSignalSpy left_spy(plot.get(), &Plot::left_inset_changed);
    QSignalSpy bottom_spy(plot.get(), &Plot::bottom_inset_changed);
    QSignalSpy canvas_spy(plot.get(), &Plot::canvas_rect_changed);
    paint_item();
    // Nothing has changed since the first paint, yet all three signals must come again. Unlike the
    // property setters, painting does not compare with the old values.
    paint_item();
    ASSERT_EQ(left_spy.size(), 2);
    ASSERT_EQ(bottom_spy.size(), 2);
    ASSERT_EQ(canvas_spy.size(), 2);
    EXPECT_EQ(left_spy.at(1).at(0).toDouble(), plot->left_inset());
    EXPECT_EQ(bottom_spy.at(1).at(0).toDouble(), plot->bottom_inset());
    EXPECT_EQ(canvas_spy.at(1).at(0).toRectF(), plot->canvas_rect());
    EXPECT_GT(plot->left_inset(), 0.0);
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(plot_size)).contains(plot->canvas_rect()));
}

TEST_F(PlotItemFixture, CurveStyleShowsInThePixels)
{
    // Red and green here lie far more than the tolerance of 24 apart, so neither can be counted as
    // the other.
    const QColor red(230, 20, 20);
    auto* curve = add_curve({{0, 0}, {5, 5}, {10, 0}}, red);
    ASSERT_TRUE(settle_replots());
    const int solid = pixels_near(paint_item(), red);
    EXPECT_GT(solid, 100);

    curve->set_pen_style(Qt::NoPen);
    // Style changes must show in the very next paint, so from here on no replot is awaited.
    EXPECT_EQ(pixels_near(paint_item(), red), 0);

    curve->set_symbol(PlotCurve::Circle);
    curve->set_symbol_size(9);
    const int circles = pixels_near(paint_item(), red);
    // Three points with at least 30 matching pixels each on average. The line is off, so the
    // symbols alone account for them.
    EXPECT_GT(circles, 3 * 30);

    curve->set_symbol_size(3);
    EXPECT_LT(pixels_near(paint_item(), red), circles);

    curve->set_symbol(PlotCurve::NoSymbol);
    EXPECT_EQ(pixels_near(paint_item(), red), 0);

    const QColor green(20, 200, 20);
    curve->set_pen_style(Qt::SolidLine);
    curve->set_color(green);
    const QImage image = paint_item();
    EXPECT_EQ(pixels_near(image, red), 0);
    EXPECT_GT(pixels_near(image, green), 100);
}

TEST_F(PlotItemFixture, HiddenGridRemovesGridAndZeroLines)
{
    const QColor grid(200, 0, 200);
    const QColor axis(0, 200, 200);
    plot->set_grid_color(grid);
    plot->set_axis_color(axis);
    // A transparent curve adds no colour of its own, but its data from -5 to 5 brings both zero
    // lines into view.
    add_curve({{-5, -5}, {5, 5}}, Qt::transparent);
    ASSERT_TRUE(settle_replots());
    QImage image = paint_item();
    EXPECT_GT(pixels_near(image, grid, 8), 100);
    // This count covers the frame and both zero lines. Without the grid it must fall by more than
    // 200 pixels, which can only come from the zero lines.
    const int axis_with_grid = pixels_near(image, axis, 8);

    plot->set_show_grid(false);
    image = paint_item();
    EXPECT_EQ(pixels_near(image, grid, 8), 0);
    // Only the frame keeps the axis colour.
    EXPECT_LT(pixels_near(image, axis, 8), axis_with_grid - 200);
}

TEST_F(PlotItemFixture, BadIndicesAndUnknownCurvesAreHarmless)
{
    add_curve({{1, 1}});
    EXPECT_EQ(plot->curve(-1), nullptr);
    // The count is one past the last valid index, the nearest bad value at the upper end.
    EXPECT_EQ(plot->curve(plot->count()), nullptr);
    // The cast to const selects the const overload, which would otherwise go unused here.
    EXPECT_NE(std::as_const(*plot).curve(0), nullptr);

    PlotCurve stranger;
    QSignalSpy count_spy(plot.get(), &Plot::count_changed);
    plot->unregister_plot_curve(&stranger);
    // The signal is sent even though the unknown curve was never part of the plot and the count
    // stays at 1.
    EXPECT_EQ(count_spy.size(), 1);
    EXPECT_EQ(plot->count(), 1);
}

TEST_F(PlotItemFixture, InvertedAndNaNRangesStillDraw)
{
    add_curve({{1, 1}, {2, 2}}, Qt::red);
    plot->set_auto_range(false);
    // The left bound is larger than the right one. Both points still lie between the bounds, so
    // their line must appear.
    plot->range()->set_x_range(3.0, 0.0);
    plot->range()->set_y_range(3.0, 0.0);
    ASSERT_TRUE(settle_replots());
    EXPECT_GT(pixels_near(paint_item(), Qt::red), 0);

    // NaN bounds leave no sensible position for the curve; what matters is that replot and paint
    // come to an end.
    plot->range()->set_x_range(std::nan(""), std::nan(""));
    ASSERT_TRUE(settle_replots());
    EXPECT_FALSE(paint_item().isNull());
}

TEST_F(PlotItemFixture, DestroyedCurvesLeaveNoConnectionBehind)
{
    auto* curve = add_curve({{1, 1}});
    QObject* model = plot->curves();
    // Takes the curve off the plot while it is still alive, so that leftover connections can be
    // looked for afterwards.
    curve->setParentItem(nullptr);
    EXPECT_EQ(plot->count(), 0);
    // Nothing was left to disconnect.
    EXPECT_FALSE(QObject::disconnect(curve, nullptr, plot.get(), nullptr));
    delete curve;

    // A deleted curve of a hidden plot leaves it once.
    plot->setVisible(false);
    QSignalSpy count_spy(plot.get(), &Plot::count_changed);
    delete add_curve({{3, 3}});
    EXPECT_EQ(plot->count(), 0);
    // One signal for joining and one for leaving. Handling the removal twice would make three.
    EXPECT_EQ(count_spy.size(), 2);
    plot->setVisible(true);

    // A curve and a marker made with the plot go with it.
    auto* kept = add_curve({{2, 2}});
    auto* marker = new PlotMarker(plot.get());
    QSignalSpy curve_gone(kept, &QObject::destroyed);
    QSignalSpy marker_gone(marker, &QObject::destroyed);
    QSignalSpy model_gone(model, &QObject::destroyed);
    // Destroys the plot inside the test so that the spies are still there to record it. The
    // fixture's helpers use the plot, so none of them may be called after this.
    plot.reset();
    EXPECT_EQ(curve_gone.size(), 1);
    EXPECT_EQ(marker_gone.size(), 1);
    EXPECT_EQ(model_gone.size(), 1);
}

// A marker or curve declared in QML with properties of its own carries a
// meta-object of its own, which still names its class while its base
// destructor takes it off the plot: the plot must know it without a cast. A
// curve leaves while it is still whole, and the count says so once: a cast of
// the half-destroyed child would take it for a curve again and announce twice.
TEST_F(PlotItemFixture, ChildrenDeclaredInQmlLeaveThePlotWhenDestroyed)
{
    // Declared before the component and the root, so that it is destroyed after them.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Orvane.Foundation
        Item {
            PlotMarker { property int tag: 1; area: Qt.rect(1, 2, 0, 0) }
            PlotCurve { property int tag: 2 }
        })",
                      QUrl());
    const std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // Holds a list of its own, which stays unchanged while the loops below move and delete the
    // children.
    const QList<QQuickItem*> children = qobject_cast<QQuickItem*>(root.get())->childItems();
    ASSERT_EQ(children.size(), 2);
    for (QQuickItem* child : children)
        child->setParentItem(plot.get());
    // The curve counts; the marker does not.
    ASSERT_EQ(plot->count(), 1);

    QSignalSpy count_spy(plot.get(), &Plot::count_changed);
    // Deletes the children without taking them off the plot first, so their destructors must do
    // that. They leave the root's child list too, and the root will not delete them again.
    for (QQuickItem* child : children)
        delete child;
    EXPECT_TRUE(plot->childItems().isEmpty());
    EXPECT_EQ(plot->count(), 0);
    EXPECT_EQ(count_spy.size(), 1);
    EXPECT_TRUE(settle_replots());
}

TEST_F(PlotItemFixture, ScreenshotWithMarkers)
{
    plot->set_x_title(QStringLiteral("Concentration"));
    plot->set_x_unit(QStringLiteral("ng/ml"));
    plot->set_y_title(QStringLiteral("OD"));
    auto* points = add_curve({{1, 0.2}, {2, 0.45}, {4, 0.8}, {8, 1.3}}, QColor(0x1f, 0x77, 0xb4));
    points->set_pen_style(Qt::NoPen);
    points->set_symbol(PlotCurve::Circle);
    points->set_symbol_size(7);
    auto* fit = new PlotCurve(plot.get());
    fit->set_color(QColor(0xff, 0x7f, 0x0e));
    // A saturating curve that approaches 1.5 and passes half of it at x = 2.5: 1.5 * 2.5 / 5 =
    // 0.75.
    fit->set_samples(std::function<double(double)>([](double x) { return 1.5 * x / (2.5 + x); }));
    std::vector<PlotMarker*> markers;
    // The first area has no size and marks a point; the second covers x from 1.5 to 3.5.
    for (const QRectF& area : {QRectF(4, 0.8, 0, 0), QRectF(1.5, 1.2, 2, 0.4)}) {
        markers.push_back(new PlotMarker(plot.get()));
        markers.back()->set_area(area);
    }
    ASSERT_TRUE(settle_replots());
    // Calling the plot's own paint leaves out its child items, so the markers are drawn by hand
    // below, at the position and size the replot gave them.
    QImage image = paint_item();
    QPainter painter(&image);
    painter.setPen(QPen(Qt::darkGreen, 1.0));
    for (const PlotMarker* marker : markers) {
        const QRectF rect(marker->position(), marker->size());
        // A rectangle without width or height counts as empty, so the point marker becomes a
        // circle of radius 6 around its position.
        if (rect.isEmpty())
            painter.drawEllipse(rect.center(), 6, 6);
        else
            painter.drawRect(rect);
    }
    // Ends painting explicitly, because the painter is still in scope when the image is saved.
    painter.end();
    EXPECT_TRUE(orv::test::save_screenshot(image, QStringLiteral("plot_item_markers")));
}

TEST_F(PlotItemFixture, ScreenshotRestyledCurve)
{
    auto* curve = add_curve({{0, 1}, {1, 3}, {2, 2}, {3, 5}, {4, 4}}, Qt::blue);
    // Settles before the restyling, so that the changes reach a curve the plot has already laid
    // out and not a new one.
    ASSERT_TRUE(settle_replots());
    curve->set_color(QColor(0xd6, 0x27, 0x28));
    curve->set_pen_style(Qt::DashLine);
    curve->set_symbol(PlotCurve::Circle);
    curve->set_symbol_size(9);
    plot->set_grid_color(QColor(0xee, 0xee, 0xee));
    plot->setFillColor(QColor(0xfa, 0xfa, 0xf5));
    ASSERT_TRUE(settle_replots());
    EXPECT_TRUE(orv::test::save_screenshot(paint_item(), QStringLiteral("plot_item_restyled_curve")));
}

} // namespace
