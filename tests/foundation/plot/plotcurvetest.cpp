/*
 * Pins what PlotCurve promises on its own, without a plot: its defaults, the signals its setters
 * raise, and the order of its signals, slots and properties in the meta-object. Two tests use
 * typed C++ calls; the other two go through the meta-object, as QML does. Each test makes its own
 * curve or reads static data only, so they can run in any order.
 */
#include "foundation/plot/plotcurve.h"

#include <QMetaMethod>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using orv::foundation::plot::PlotCurve;

TEST(PlotCurve, NewCurveHasItsDefaults)
{
    PlotCurve curve;
    EXPECT_TRUE(curve.name().isEmpty());
    EXPECT_FALSE(curve.color().isValid());
    EXPECT_EQ(curve.pen_style(), Qt::SolidLine);
    EXPECT_EQ(curve.symbol(), PlotCurve::NoSymbol);
    EXPECT_EQ(curve.symbol_size(), 1);
    EXPECT_FALSE(curve.skip_model());
    EXPECT_EQ(curve.count(), 0);
    EXPECT_EQ(curve.sample_data_type(), PlotCurve::no_samples);
    // A curve without samples still hands out a callable function, which yields 0, so callers need
    // no check for an empty std::function.
    EXPECT_EQ(curve.sample_function()(42.0), 0.0);
    EXPECT_TRUE(curve.flags().testFlag(QQuickItem::ItemHasContents));
    EXPECT_EQ(PlotCurve::Circle, 1);
}

TEST(PlotCurve, SamplesFromCodeEmitSamplesChangedOnly)
{
    PlotCurve curve;
    QSignalSpy samples(&curve, &PlotCurve::samples_changed);
    QSignalSpy count(&curve, &PlotCurve::count_changed);
    // The NaN point is kept and counted: the curve stores what it is given, hence a count of 3.
    const std::vector<QPointF> points{{1, 1}, {std::nan(""), 2}, {3, 3}};
    curve.set_samples(std::span<const QPointF>(points));
    EXPECT_EQ(curve.sample_data_type(), PlotCurve::point_samples);
    EXPECT_EQ(curve.count(), 3);
    EXPECT_EQ(curve.sample_vector().size(), 3u);

    curve.set_samples(std::function<double(double)>([](double x) { return x * x; }));
    EXPECT_EQ(curve.sample_data_type(), PlotCurve::function_samples);
    EXPECT_EQ(curve.count(), 0);
    EXPECT_TRUE(curve.sample_vector().empty());
    EXPECT_EQ(curve.sample_function()(3.0), 9.0);

    // An empty span must also clear the function set before it: 3.0 gave 9 above and gives 0
    // afterwards.
    curve.set_samples(std::span<const QPointF>());
    EXPECT_EQ(curve.count(), 0);
    EXPECT_EQ(curve.sample_function()(3.0), 0.0);
    EXPECT_EQ(samples.size(), 3);
    // The count went from 0 to 3 and back to 0, yet three set_samples calls raise samples_changed
    // three times and count_changed not once.
    EXPECT_EQ(count.size(), 0);
}

TEST(PlotCurve, SettersEmitOnlyOnChange)
{
    struct Case
    {
        const char* property;
        QVariant value;
    };
    // Each value must differ from the default of its property, or the first write would raise no
    // signal and the expected count of 1 would fail.
    const Case cases[] = {
        {"name", QStringLiteral("Standards")},
        {"color", QColor(Qt::red)},
        {"penStyle", QVariant::fromValue(Qt::DashLine)},
        {"symbol", QVariant::fromValue(PlotCurve::Circle)},
        {"symbolSize", 7},
        {"xRole", QStringLiteral("time")},
        {"yRole", QStringLiteral("value")},
        {"tableColumn", 2},
        {"skipModel", true},
    };
    PlotCurve curve;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        const QMetaProperty property =
            PlotCurve::staticMetaObject.property(PlotCurve::staticMetaObject.indexOfProperty(c.property));
        QSignalSpy spy(&curve, property.notifySignal());
        ASSERT_TRUE(property.write(&curve, c.value));
        // Writes the same value again; a setter that did not compare first would leave two signals
        // in the spy.
        ASSERT_TRUE(property.write(&curve, c.value));
        EXPECT_EQ(spy.size(), 1);
        EXPECT_EQ(property.read(&curve), c.value);
    }
}

TEST(PlotCurve, SignalsStandInTheirOrder)
{
    const QMetaObject& meta = PlotCurve::staticMetaObject;
    QStringList signal_names;
    // Starting at methodOffset leaves out the methods inherited from the base classes.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signal_names << QString::fromLatin1(meta.method(i).name());
    }
    EXPECT_EQ(signal_names,
              QStringList({"name_changed", "color_changed", "samples_changed", "pen_style_changed", "symbol_changed",
                           "symbol_size_changed", "x_role_changed", "y_role_changed", "table_column_changed",
                           "count_changed", "delegate_changed", "skip_model_changed"}));
    QStringList slot_signatures;
    QStringList property_names;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Slot)
            slot_signatures << QString::fromLatin1(meta.method(i).methodSignature());
    }
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        property_names << QString::fromLatin1(meta.property(i).name());
    EXPECT_EQ(slot_signatures.size(), 13);
    // Takes the entries at index 2, 3 and 4. Full signatures are needed here because the three
    // overloads share one name.
    EXPECT_EQ(slot_signatures.mid(2, 3),
              QStringList({"set_samples(QJSValue)", "set_samples(std::span<const QPointF>)",
                           "set_samples(std::function<qreal(qreal)>)"}));
    EXPECT_EQ(property_names, QStringList({"name", "color", "samples", "penStyle", "symbol", "symbolSize", "xRole",
                                           "yRole", "tableColumn", "count", "delegate", "skipModel"}));
    const QMetaMethod skip = meta.method(meta.indexOfSignal("skip_model_changed(bool)"));
    // The parameter name counts as interface, since QML signal handlers can refer to the argument
    // by it.
    EXPECT_EQ(skip.parameterNames(), QList<QByteArray>({"skip"}));
}

} // namespace
