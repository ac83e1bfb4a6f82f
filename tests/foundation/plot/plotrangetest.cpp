/*
 * Checks when a range and a marker store and announce new values: near-equal values are ignored,
 * composite setters signal in a fixed order, and setting a marker's origin signals even without a
 * change. The range tests attach a log before acting and compare its entries as text.
 */
#include "foundation/plot/plotmarker.h"
#include "foundation/plot/plotrange.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using orv::foundation::plot::PlotMarker;
using orv::foundation::plot::PlotRange;

// Records the range's value signals by name, in order, with their values,
// and counts changed(). changed() is connected first, by the range itself, so
// it reaches its receivers before a value signal reaches a later receiver.
struct RangeSignalLog
{
    // The lambdas hold this and have no receiver object to end the connection, so a log must stay
    // where it was built and the range must not change after the log is gone.
    explicit RangeSignalLog(PlotRange& range)
    {
        QObject::connect(&range, &PlotRange::left_changed, [this](double v) { add("left", v); });
        QObject::connect(&range, &PlotRange::right_changed, [this](double v) { add("right", v); });
        QObject::connect(&range, &PlotRange::top_changed, [this](double v) { add("top", v); });
        QObject::connect(&range, &PlotRange::bottom_changed, [this](double v) { add("bottom", v); });
        QObject::connect(&range, &PlotRange::changed, [this] { ++changed_count; });
    }
    // Numbers use the default short format, so 0.5 gives "left 0.5".
    void add(const char* name, double value) { entries << QStringLiteral("%1 %2").arg(name).arg(value); }
    QStringList entries;
    int changed_count = 0;
};

TEST(PlotRange, NewRangeAndFuzzyComparison)
{
    PlotRange range;
    EXPECT_EQ(range.left(), 0.0);
    EXPECT_EQ(range.right(), 1.0);
    EXPECT_EQ(range.top(), 1.0);
    EXPECT_EQ(range.bottom(), 0.0);

    RangeSignalLog log(range);
    range.set_left(0.0);
    // The difference is within the relative tolerance, so the stored value stays exactly 1.0.
    range.set_right(1.0 + 1e-14);
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_EQ(range.right(), 1.0);
    // A relative comparison finds nothing close to 0, so even this tiny step counts as a change.
    range.set_left(1e-13);
    EXPECT_EQ(range.left(), 1e-13);
    EXPECT_EQ(log.entries, QStringList({"left 1e-13"}));
    EXPECT_EQ(log.changed_count, 1);
}

TEST(PlotRange, CompositeSettersApplyTheirValuesInOrder)
{
    struct Case
    {
        const char* name;
        std::function<void(PlotRange&)> action;
        QStringList signal_order;
    };
    // Bounds are taken as given, without swapping inverted ones, and a side that keeps its value
    // stays silent.
    const Case cases[] = {
        {"x range", [](PlotRange& r) { r.set_x_range(2, 5); }, {"left 2", "right 5"}},
        {"y range", [](PlotRange& r) { r.set_y_range(-1, 4); }, {"top 4", "bottom -1"}},
        {"move x", [](PlotRange& r) { r.move_x(0.5); }, {"left 0.5", "right 1.5"}},
        {"move y", [](PlotRange& r) { r.move_y(-1); }, {"top 0", "bottom -1"}},
        {"inverted", [](PlotRange& r) { r.set_x_range(1, 0); }, {"left 1", "right 0"}},
        {"one side only", [](PlotRange& r) { r.set_x_range(0, 3); }, {"right 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotRange range;
        RangeSignalLog log(range);
        c.action(range);
        EXPECT_EQ(log.entries, c.signal_order);
        EXPECT_EQ(log.changed_count, log.entries.size());
    }
}

TEST(PlotMarker, OriginAlwaysEmitsAndAreaOnlyOnChange)
{
    PlotMarker marker;
    EXPECT_EQ(marker.area(), QRectF(0, 0, 0, 0));
    QSignalSpy spy(&marker, &PlotMarker::area_changed);
    marker.set_area(QRectF(0, 0, 0, 0));
    // Unlike the range, the area treats 1e-13 as equal to 0.
    marker.set_area(QRectF(1e-13, 0, 0, 0));
    EXPECT_EQ(spy.size(), 0);
    marker.set_area(QRectF(2, 3, 1, 1));
    marker.set_area(QRectF(2, 3, 1, 1 + 1e-14));
    ASSERT_EQ(spy.size(), 1);
    // The origin is already (2, 3), yet this emits; with the next call the count goes from 1 to 3.
    marker.set_origin(QPointF(2, 3));
    marker.set_origin(QPointF(4, 5));
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(marker.area(), QRectF(4, 5, 1, 1));
    EXPECT_EQ(spy.at(2).at(0).toRectF(), QRectF(4, 5, 1, 1));
}

} // namespace
