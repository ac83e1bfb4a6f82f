/*
 * Pans, zooms and picks on a plot item in pixels and compares the outcome with values worked out
 * from the scale maps that the last paint recorded. A test draws first, then reads the maps for
 * its expectations. Setting the range back between cases changes the bounds but not the maps, so
 * the pixel-to-value ratio of one drawing holds for the whole test. Pans show in the range at
 * once, while zooms run through an animation group that has to stop before the bounds are read.
 */
#include "plotitemfixture.h"

#include "foundation/plot/plotcurvepoint.h"

#include <QSignalSpy>

#include <cmath>
#include <memory>

// Pan, zoom and picking in pixels of a sized plot, through the maps of its
// last drawing.
namespace {

using orv::foundation::plot::PlotCurve;
using orv::foundation::plot::PlotCurvePoint;
using orv::foundation::plot::detail::ScaleMap;

// Top is the upper y value, not the smaller pixel. Braced initialisers here depend on the order
// left, right, top, bottom.
struct VisibleBounds
{
    double left;
    double right;
    double top;
    double bottom;
};

struct PlotNavigationFixture : orv::test::PlotItemFixture
{
    // A drawn chart at its automatic range.
    void draw_chart()
    {
        // The replot must settle before the paint, since the paint is what records the maps the
        // tests read.
        add_curve({{0, 0}, {10, 4}, {20, 6}, {40, 10}});
        ASSERT_TRUE(settle_replots());
        paint_item();
    }

    // A drawn chart at the fixed range 0..40 by 0..20.
    void draw_fixed_chart()
    {
        // With automatic ranging off, curves added later by a test leave the axes at 0..40 and
        // 0..20.
        plot->set_auto_range(false);
        plot->range()->set_x_range(0, 40);
        plot->range()->set_y_range(0, 20);
        ASSERT_TRUE(settle_replots());
        paint_item();
    }

    VisibleBounds range() const
    {
        const auto* r = plot->range();
        return {r->left(), r->right(), r->top(), r->bottom()};
    }

    // The y setter takes the lower bound first, so bottom goes before top, the reverse of the
    // struct's order.
    void set_range(const VisibleBounds& r) const
    {
        plot->range()->set_x_range(r.left, r.right);
        plot->range()->set_y_range(r.bottom, r.top);
    }

    const ScaleMap& x_map() const { return priv().scale_spy.x_map(); }
    const ScaleMap& y_map() const { return priv().scale_spy.y_map(); }

    // Values per pixel along each axis of the drawn maps (y grows upwards).
    double x_per_pixel() const { return (x_map().s2() - x_map().s1()) / (x_map().p2() - x_map().p1()); }
    // Pixel p1 belongs to the lower value and is the larger pixel once drawn, hence p1 - p2 keeps
    // the ratio positive: values 0..10 over pixels 200..0 give 0.05 per pixel.
    double y_per_pixel() const { return (y_map().s2() - y_map().s1()) / (y_map().p1() - y_map().p2()); }

    // A group that never started is Stopped as well, so success alone does not show that a zoom
    // took place.
    bool wait_for_range_animation() const
    {
        return orv::test::wait_for(
            [this] { return priv().range_animation_group.state() == QAbstractAnimation::Stopped; });
    }

    // The plot hands out a point without a parent, so the caller owns it; null means nothing was
    // within reach.
    std::unique_ptr<PlotCurvePoint> pick(const QPointF& at) const
    {
        return std::unique_ptr<PlotCurvePoint>(plot->nearest_point(at));
    }

    QPointF pixel_of(const QPointF& value) const
    {
        return {x_map().transform(value.x()), y_map().transform(value.y())};
    }
};

// A tolerance of 0 turns the comparison into exact equality.
void expect_range_near(const VisibleBounds& actual, const VisibleBounds& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.left, expected.left, tolerance);
    EXPECT_NEAR(actual.right, expected.right, tolerance);
    EXPECT_NEAR(actual.top, expected.top, tolerance);
    EXPECT_NEAR(actual.bottom, expected.bottom, tolerance);
}

TEST_F(PlotNavigationFixture, PanMovesTheRangeByItsPixelsWorth)
{
    draw_chart();
    const VisibleBounds start = range();
    struct Case
    {
        double dx;
        double dy;
    };
    for (const Case c : {Case{10, 0}, Case{-25, 0}, Case{0, 10}, Case{7, -3}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // Undoes the previous case's pan. Nothing is painted in between, so the ratios below still
        // belong to the first drawing.
        set_range(start);
        plot->move_px(c.dx, c.dy);
        const double x_step = c.dx * x_per_pixel();
        // Pixels grow downwards, values upwards.
        const double y_step = -c.dy * y_per_pixel();
        const VisibleBounds moved = range();
        expect_range_near(moved, {start.left + x_step, start.right + x_step, start.top + y_step,
                                  start.bottom + y_step});
        // Without vertical movement the y bounds must stay bit for bit the same, not merely close.
        if (c.dy == 0) {
            EXPECT_EQ(moved.top, start.top);
            EXPECT_EQ(moved.bottom, start.bottom);
        }
    }
}

TEST_F(PlotNavigationFixture, EachOperationLeavesAutoRangeAndAutoRangeComesBack)
{
    // The unary plus turns each lambda into a plain function pointer, giving the list a single
    // element type.
    const auto operations = {
        +[](orv::foundation::plot::Plot& p) { p.move_px(10, 0); },
        +[](orv::foundation::plot::Plot& p) { p.zoom_towards_px(QPointF(200, 150), 20); },
        +[](orv::foundation::plot::Plot& p) { p.zoom_to_rect_px(QRectF(100, 100, 50, 40)); },
    };
    draw_chart();
    const VisibleBounds automatic = range();
    for (const auto operation : operations) {
        // A fresh spy per operation keeps the switch back to automatic at the end of the loop out
        // of the next count.
        QSignalSpy auto_range(plot.get(), &orv::foundation::plot::Plot::auto_range_changed);
        operation(*plot);
        ASSERT_TRUE(wait_for_range_animation());
        EXPECT_FALSE(plot->auto_range());
        ASSERT_EQ(auto_range.size(), 1);
        EXPECT_EQ(auto_range.at(0).at(0).toBool(), false);
        EXPECT_NE(range().left, automatic.left);

        // Besides checking the return to the first bounds, this gives the next operation an
        // automatic range to leave.
        plot->set_auto_range(true);
        ASSERT_TRUE(settle_replots());
        expect_range_near(range(), automatic);
    }
}

TEST_F(PlotNavigationFixture, PanKeepsALogarithmicAxisPositive)
{
    // The maps are drawn while x is still linear, with the left bound at 0.
    draw_chart();
    const VisibleBounds start = range();
    ASSERT_EQ(start.left, 0.0);
    plot->set_x_log(true);
    // Moving 20 pixels left would take the lower x bound from 0 to below it, so the x part is
    // dropped as a whole, right bound included. The y axis is still linear and moves
    // independently.
    plot->move_px(-20, 10);
    const VisibleBounds moved = range();
    EXPECT_EQ(moved.left, start.left);
    EXPECT_EQ(moved.right, start.right);
    EXPECT_NEAR(moved.bottom, start.bottom - 10 * y_per_pixel(), 1e-9);

    // Moving right lifts the lower bound from 0 to 20 pixels' worth of x, which a logarithmic axis
    // can show.
    plot->move_px(20, 0);
    EXPECT_GT(range().left, 0.0);
}

TEST_F(PlotNavigationFixture, ZoomTowardsTheCentreIsSymmetric)
{
    draw_chart();
    const VisibleBounds start = range();
    const QPointF centre((x_map().transform(start.left) + x_map().transform(start.right)) / 2,
                         (y_map().transform(start.bottom) + y_map().transform(start.top)) / 2);
    // The delta is shared by the two sides of an axis: 20 pulls each bound in by 10 pixels' worth,
    // -20 pushes each out by 10.
    for (const double delta : {20.0, -20.0}) {
        SCOPED_TRACE(delta);
        set_range(start);
        plot->zoom_towards_px(centre, delta);
        ASSERT_TRUE(wait_for_range_animation());
        const double x_step = delta / 2 * x_per_pixel();
        const double y_step = delta / 2 * y_per_pixel();
        expect_range_near(range(), {start.left + x_step, start.right - x_step, start.top - y_step,
                                    start.bottom + y_step});
    }
}

TEST_F(PlotNavigationFixture, ZoomDroppedWhenALogarithmicLowerBoundWouldNotBePositive)
{
    draw_chart();
    const VisibleBounds start = range();
    plot->set_y_log(true);
    // Widening below a lower bound of 0 would need values of 0 and less.
    plot->zoom_towards_px(QPointF(200, 150), -40);
    // Read without waiting, because a zoom that had been accepted would be running here. The
    // linear x axis must not zoom on its own either.
    EXPECT_EQ(priv().range_animation_group.state(), QAbstractAnimation::Stopped);
    expect_range_near(range(), start, 0.0);
}

TEST_F(PlotNavigationFixture, ZoomToARectangleInEitherOrientation)
{
    draw_chart();
    const VisibleBounds start = range();
    const QRectF rect(120, 80, 100, 60);
    const VisibleBounds expected{x_map().inv_transform(rect.left()), x_map().inv_transform(rect.right()),
                         y_map().inv_transform(rect.top()), y_map().inv_transform(rect.bottom())};
    EXPECT_NEAR(expected.right - expected.left, rect.width() * x_per_pixel(), 1e-9);
    // The second rectangle runs from (220, 140) to (120, 80), so its width is -100 and its height
    // -60. Both drags must give the same ordered bounds.
    for (const QRectF& dragged : {rect, QRectF(rect.bottomRight(), rect.topLeft())}) {
        SCOPED_TRACE(testing::Message() << dragged.width());
        set_range(start);
        plot->zoom_to_rect_px(dragged);
        ASSERT_TRUE(wait_for_range_animation());
        expect_range_near(range(), expected);
    }
}

TEST_F(PlotNavigationFixture, ASecondZoomKeepsTheRunningTimeAndEndsAtItsTargets)
{
    draw_chart();
    const QRectF rect(150, 100, 80, 50);
    const VisibleBounds expected{x_map().inv_transform(rect.left()), x_map().inv_transform(rect.right()),
                         y_map().inv_transform(rect.top()), y_map().inv_transform(rect.bottom())};
    const QAbstractAnimation& group = priv().range_animation_group;
    QSignalSpy finished(&group, &QAbstractAnimation::finished);
    plot->zoom_towards_px(QPointF(200, 150), 60);
    // The clock has to be past 0 before the second zoom, otherwise a restart from 0 could not be
    // told from a continued run.
    ASSERT_TRUE(orv::test::wait_for([&] { return group.currentTime() > 0; }));
    const int elapsed = group.currentTime();
    ASSERT_EQ(group.state(), QAbstractAnimation::Running);

    plot->zoom_to_rect_px(rect);
    EXPECT_EQ(group.state(), QAbstractAnimation::Running);
    EXPECT_GE(group.currentTime(), elapsed);
    ASSERT_TRUE(orv::test::wait_for_count(finished));
    // Two zooms but one finish: the second only changed the targets of the run already under way.
    EXPECT_EQ(finished.size(), 1);
    expect_range_near(range(), expected);
}

TEST_F(PlotNavigationFixture, BeforeAnyDrawingTheDefaultMapsAreTheIdentity)
{
    // A new range is 0..1 on both axes. The identity map does not flip y, so a positive dy raises
    // the bounds here, unlike on a drawn plot.
    plot->move_px(0.5, 0.25);
    expect_range_near(range(), {0.5, 1.5, 1.25, 0.25}, 1e-12);
    // The rectangle covers y pixels 0.3 to 0.8; the larger value becomes the top bound although it
    // is the rectangle's lower edge.
    plot->zoom_to_rect_px(QRectF(0.2, 0.3, 0.4, 0.5));
    ASSERT_TRUE(wait_for_range_animation());
    expect_range_near(range(), {0.2, 0.6, 0.8, 0.3}, 1e-12);
}

TEST_F(PlotNavigationFixture, AnimationsRunOutExpoOver200Milliseconds)
{
    for (const auto* animation :
         {priv().left_animation, priv().right_animation, priv().top_animation, priv().bottom_animation}) {
        EXPECT_EQ(animation->duration(), 200);
        EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::OutExpo);
        EXPECT_EQ(animation->targetObject(), plot->range());
    }
    EXPECT_EQ(priv().left_animation->propertyName(), "left");
    EXPECT_EQ(priv().bottom_animation->propertyName(), "bottom");
}

TEST_F(PlotNavigationFixture, PickingLimitsForPointListsAndFunctions)
{
    struct Case
    {
        const char* name;
        bool function;
        double offset;
        bool found;
    };
    // In squared pixels, a listed point is found at 108.16 but not at 112.36, a function at 98.01
    // but not at 102.01, so listed points reach slightly further.
    const Case cases[] = {
        {"point list, 9 pixels", false, 9.0, true},     {"point list, 10.4 pixels", false, 10.4, true},
        {"point list, 10.6 pixels", false, 10.6, false}, {"point list, 12 pixels", false, 12.0, false},
        {"function, 9.9 pixels", true, 9.9, true},       {"function, 10.1 pixels", true, 10.1, false},
    };
    draw_fixed_chart();
    const QColor color(0x20, 0x80, 0xc0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The middle sample (20, 10) also lies on the constant function that may replace the list,
        // so both kinds share one target.
        auto* curve = add_curve({{0, 2}, {20, 10}, {40, 18}}, color);
        if (c.function)
            curve->set_samples(std::function<double(double)>([](double) { return 10.0; }));
        paint_item();
        const QPointF target = pixel_of({20, 10});
        // Along y for the function, whose samples lie densely along x.
        const QPointF at = c.function ? target + QPointF(0, c.offset) : target + QPointF(c.offset, 0);
        const auto point = pick(at);
        ASSERT_EQ(point != nullptr, c.found);
        if (point) {
            // The function sample nearest the pointer need not sit exactly at x = 20, whereas a
            // listed sample is returned unchanged.
            EXPECT_NEAR(point->logical().x(), 20.0, c.function ? 0.1 : 0.0);
            EXPECT_EQ(point->logical().y(), 10.0);
            EXPECT_EQ(point->color(), color);
            EXPECT_EQ(point->screen(), QPointF(0, 0));
            EXPECT_EQ(point->parent(), nullptr);
        }
        // A curve left behind would be found by the cases that expect nothing.
        delete curve;
    }
}

TEST_F(PlotNavigationFixture, AHiddenCurveIsNeverFound)
{
    draw_fixed_chart();
    auto* curve = add_curve({{20, 10}});
    auto* function = add_curve({});
    function->set_samples(std::function<double(double)>([](double) { return 10.0; }));
    paint_item();
    // Hidden after the paint and picked at distance 0 from both curves, so a null result must come
    // from visibility and not from reach.
    curve->setVisible(false);
    function->setVisible(false);
    EXPECT_EQ(pick(pixel_of({20, 10})), nullptr);
}

TEST_F(PlotNavigationFixture, TiesGoToTheEarlierCurveAndTheLowerIndex)
{
    // Undrawn: the default maps send each value onto the same pixel.
    add_curve({{0, 0}, {2, 0}}, Qt::red);
    add_curve({{0, 0}, {2, 0}}, Qt::blue);
    // The pointer is one pixel from both samples of both curves, which makes four equal
    // candidates.
    const auto point = pick(QPointF(1, 0));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->color(), QColor(Qt::red));
    EXPECT_EQ(point->logical(), QPointF(0, 0));
}

TEST_F(PlotNavigationFixture, APointListSampleBeatsAFunctionSampleUpToTenSquarePixelsNearer)
{
    draw_fixed_chart();
    struct Case
    {
        double separation;
        bool point_wins;
    };
    // The pointer is 3 pixels from the function (9 squared) and separation - 3 from the point. At
    // 7.3 that is 4.3, squared 18.49, a gap of 9.49, so the point wins; at 7.4 it is 19.36, a gap
    // of 10.36, so the function wins.
    for (const Case c : {Case{7.3, true}, Case{7.4, false}}) {
        SCOPED_TRACE(c.separation);
        // The function lies separation pixels below the point; the pointer is
        // 3 pixels above the function.
        const QPointF target = pixel_of({20, 10});
        const double function_value = y_map().inv_transform(target.y() + c.separation);
        // The function is added first, so the point's win cannot come from the rule that favours
        // the earlier curve.
        auto* function = add_curve({}, Qt::green);
        function->set_samples(std::function<double(double)>([function_value](double) { return function_value; }));
        auto* points = add_curve({{20, 10}}, Qt::magenta);
        paint_item();
        const auto point = pick(target + QPointF(0, c.separation - 3));
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->color(), c.point_wins ? QColor(Qt::magenta) : QColor(Qt::green));
        delete function;
        delete points;
    }
}

} // namespace
