/*
 * Feeds PlotCurve from item models, script values and C++ containers, and checks when it reads
 * them, what it emits and which markers its delegate gets. In the model tests add_row() fills the
 * model, use_roles() names the two axes, and use_model() hands the model over and causes the first
 * reading. After that the model's own signals drive the curve, and spies tell a real reading from
 * a setting that was merely stored. The delegate tests look for PlotMarker children of the plot,
 * since that is where the delegate instances live.
 */
#include "foundation/plot/plot.h"
#include "foundation/plot/plotcurve.h"
#include "foundation/plot/plotmarker.h"

#include "logcapture.h"
#include "signalwait.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// Curves whose samples come from script functions and item models (two roles
// by name, one column, re-read on the model's row and data signals), and
// delegates of curves made in code.
namespace {

using orv::foundation::plot::Plot;
using orv::foundation::plot::PlotCurve;
using orv::foundation::plot::PlotMarker;

// The curve finds these roles by their names, "time" and "value"; the numbers only have to stay
// clear of the roles Qt reserves below Qt::UserRole.
constexpr int model_time_role = Qt::UserRole + 1;
constexpr int model_value_role = Qt::UserRole + 2;
const std::string invalid_roles_warning = "PlotCurve: invalid axes roles.";

struct ModelCurveFixture : ::testing::Test
{
    // Members are destroyed in reverse order: first the curve, then the model, and the script
    // engine last, so the curve never outlives the engine behind the value it was given.
    QJSEngine engine;
    std::unique_ptr<QStandardItemModel> model = std::make_unique<QStandardItemModel>();
    PlotCurve curve;

    ModelCurveFixture() { model->setItemRoleNames({{model_time_role, "time"}, {model_value_role, "value"}}); }

    // A column other than 0 is put into the last existing row, so a call with column 0 must come
    // first; on an empty model the row would be -1.
    void add_row(const QVariant& time, const QVariant& value, int column = 0)
    {
        auto* item = new QStandardItem;
        // The values are set before the item joins the model, so they cause no data signals of
        // their own. The model owns the item once it is inserted.
        item->setData(time, model_time_role);
        item->setData(value, model_value_role);
        if (column == 0) {
            model->appendRow(item);
            return;
        }
        // A second column with its own values, for tableColumn.
        const int row = model->rowCount() - 1;
        model->setItem(row, column, item);
    }

    void use_model()
    {
        // An object without a parent would pass to the script engine with newQObject(), and its
        // garbage collector could then delete the model that the unique_ptr also deletes.
        QJSEngine::setObjectOwnership(model.get(), QJSEngine::CppOwnership);
        curve.set_samples(engine.newQObject(model.get()));
    }

    void use_roles(const QString& x, const QString& y)
    {
        curve.set_x_role(x);
        curve.set_y_role(y);
    }
};

TEST_F(ModelCurveFixture, OnePointPerRowWithTwoNumbers)
{
    add_row(1.0, 2.0);
    add_row(2.0, QStringLiteral("not a number"));
    add_row(3.0, std::nan(""));
    // Text that converts to a number is accepted, so this row gives the point 4, 5. The rows with
    // other text, with NaN and with an empty value are left out whole, which leaves three of six.
    add_row(QStringLiteral("4"), 5);
    add_row(6.0, QVariant());
    add_row(7.0, 8.0);
    use_roles(QStringLiteral("time"), QStringLiteral("value"));
    QSignalSpy samples(&curve, &PlotCurve::samples_changed);
    QSignalSpy count(&curve, &PlotCurve::count_changed);
    use_model();

    EXPECT_EQ(curve.sample_data_type(), PlotCurve::point_samples);
    EXPECT_EQ(curve.sample_vector(), (std::vector<QPointF>{{1, 2}, {4, 5}, {7, 8}}));
    EXPECT_EQ(samples.size(), 1);
    // How often the count is announced is left open; only the last value has to be right.
    ASSERT_GE(count.size(), 1);
    EXPECT_EQ(count.last().at(0).toInt(), 3);
}

TEST_F(ModelCurveFixture, RolesSelectTheAxes)
{
    struct Case
    {
        const char* name;
        QString x_role;
        QString y_role;
        std::vector<QPointF> points;
        bool warned;
    };
    // An empty role name sets that axis to 0 as long as the other one is valid. A name that the
    // model lacks, or two empty names, gives no points and one warning; "Value" fails because
    // names are case-sensitive.
    const Case cases[] = {
        {"both roles", QStringLiteral("time"), QStringLiteral("value"), {{1, 2}, {3, 4}}, false},
        {"no x role", QString(), QStringLiteral("value"), {{0, 2}, {0, 4}}, false},
        {"no y role", QStringLiteral("time"), QString(), {{1, 0}, {3, 0}}, false},
        {"x role the model lacks", QStringLiteral("missing"), QStringLiteral("value"), {}, true},
        {"y role the model lacks", QStringLiteral("time"), QStringLiteral("Value"), {}, true},
        {"no role at all", QString(), QString(), {}, true},
    };
    add_row(1.0, 2.0);
    add_row(3.0, 4.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotCurve fresh;
        // The capture starts before the roles are set, so the single warning also shows that
        // setting roles without a model logs nothing.
        orv::test::LogCapture logs;
        fresh.set_x_role(c.x_role);
        fresh.set_y_role(c.y_role);
        QSignalSpy samples(&fresh, &PlotCurve::samples_changed);
        QJSEngine::setObjectOwnership(model.get(), QJSEngine::CppOwnership);
        fresh.set_samples(engine.newQObject(model.get()));
        EXPECT_EQ(fresh.sample_vector(), c.points);
        // The samples are announced once even when the roles are invalid and the curve ends up
        // empty.
        EXPECT_EQ(samples.size(), 1);
        EXPECT_EQ(logs.qt_count(QtWarningMsg, invalid_roles_warning), c.warned ? 1 : 0);
    }
}

TEST_F(ModelCurveFixture, RowChangesRereadAVisibleCurveAtOnceAndAHiddenOneWhenShown)
{
    add_row(1.0, 1.0);
    use_roles(QStringLiteral("time"), QStringLiteral("value"));
    use_model();
    add_row(2.0, 4.0);
    EXPECT_EQ(curve.count(), 2);
    // This changes only y of the first row, from 1 to 9, and the curve must pick it up through the
    // data signal without a further call.
    model->item(0)->setData(9.0, model_value_role);
    EXPECT_EQ(curve.sample_vector().front(), QPointF(1, 9));
    model->removeRow(0);
    EXPECT_EQ(curve.sample_vector(), (std::vector<QPointF>{{2, 4}}));

    // While hidden, the curve only notes that the model has changed: it keeps its one point and
    // emits nothing for the two rows added below.
    curve.setVisible(false);
    QSignalSpy samples(&curve, &PlotCurve::samples_changed);
    add_row(3.0, 9.0);
    add_row(4.0, 16.0);
    EXPECT_EQ(curve.count(), 1);
    EXPECT_EQ(samples.size(), 0);
    curve.setVisible(true);
    EXPECT_EQ(curve.count(), 3);
    // Both missed rows are caught up in a single reading, so the count goes from 1 to 3 with one
    // signal.
    EXPECT_EQ(samples.size(), 1);

    // The curve is visible again, so clearing the model empties it at once.
    model->clear();
    EXPECT_EQ(curve.count(), 0);
}

TEST_F(ModelCurveFixture, TableColumnIsUsedFromTheNextReading)
{
    add_row(1.0, 1.0);
    add_row(10.0, 100.0, 1);
    use_roles(QStringLiteral("time"), QStringLiteral("value"));
    use_model();
    QSignalSpy samples(&curve, &PlotCurve::samples_changed);
    // Changing the column does not cause a reading, so the curve still shows column 0 and stays
    // silent.
    curve.set_table_column(1);
    EXPECT_EQ(curve.sample_vector(), (std::vector<QPointF>{{1, 1}}));
    EXPECT_EQ(samples.size(), 0);
    // Any data change makes the curve read again, now from column 1: x is the 10 stored there and
    // y the new 200, not the 1, 1 of column 0.
    model->item(0, 1)->setData(200.0, model_value_role);
    EXPECT_EQ(curve.sample_vector(), (std::vector<QPointF>{{10, 200}}));
}

TEST_F(ModelCurveFixture, ADestroyedModelIsNoticedAtTheNextReading)
{
    add_row(1.0, 1.0);
    use_roles(QStringLiteral("time"), QStringLiteral("value"));
    use_model();
    ASSERT_EQ(curve.count(), 1);
    // Nothing is read when the model goes away. The spies are created afterwards, so they record
    // only what the role change sets off.
    model.reset();
    QSignalSpy samples(&curve, &PlotCurve::samples_changed);
    QSignalSpy count(&curve, &PlotCurve::count_changed);
    // The role change forces a reading, which finds no model and drops the old point. That is
    // announced through the count alone, not as new samples.
    curve.set_y_role(QStringLiteral("other"));
    EXPECT_EQ(samples.size(), 0);
    ASSERT_EQ(count.size(), 1);
    EXPECT_EQ(count.at(0).at(0).toInt(), 0);
    EXPECT_EQ(curve.count(), 0);
}

TEST_F(ModelCurveFixture, NewSamplesLeaveTheModel)
{
    add_row(1.0, 1.0);
    use_roles(QStringLiteral("time"), QStringLiteral("value"));
    use_model();
    const std::vector<QPointF> points{{5, 5}, {6, 6}};
    // Samples given directly replace the model as the source. The curve must also stop listening
    // to the model, or the changes below would overwrite the two points.
    curve.set_samples(std::span<const QPointF>(points));
    QSignalSpy samples(&curve, &PlotCurve::samples_changed);
    add_row(2.0, 2.0);
    model->item(0)->setData(3.0, model_value_role);
    EXPECT_EQ(samples.size(), 0);
    EXPECT_EQ(curve.sample_vector(), points);
}

TEST_F(ModelCurveFixture, RoleChangesKeepTheSamplesOfACurveWithoutModel)
{
    const std::vector<QPointF> points{{5, 5}, {6, 6}};
    curve.set_samples(std::span<const QPointF>(points));
    QSignalSpy count(&curve, &PlotCurve::count_changed);
    // New roles and becoming visible both lead to a reading when there is a model. Without one
    // they must leave the given points alone and not announce a count.
    use_roles(QStringLiteral("time"), QStringLiteral("value"));
    curve.setVisible(false);
    curve.setVisible(true);
    EXPECT_EQ(curve.sample_vector(), points);
    EXPECT_EQ(count.size(), 0);
}

TEST(PlotCurveScriptFunction, IsCalledWithXAndGivesNaNWhenItThrows)
{
    QJSEngine engine;
    PlotCurve curve;
    // The outer parentheses make the script an expression whose value is the function; without
    // them it would be a declaration, which needs a name.
    curve.set_samples(engine.evaluate(QStringLiteral("(function (x) { return x * x + 1 })")));
    EXPECT_EQ(curve.sample_data_type(), PlotCurve::function_samples);
    // The copy is taken before the samples are replaced and has to go on using the first script: 3
    // gives 10 here, and 2 still gives 5 at the end.
    const std::function<double(double)> function = curve.sample_function();
    EXPECT_EQ(function(3.0), 10.0);

    curve.set_samples(engine.evaluate(
        QStringLiteral("(function (x) { if (x > 1) throw new Error('out of range'); return x })")));
    EXPECT_EQ(curve.sample_function()(0.5), 0.5);
    // A script error turns into NaN for this one x, so callers need not handle an exception; 0.5
    // goes through the same function normally.
    EXPECT_TRUE(std::isnan(curve.sample_function()(2.0)));
    // The function taken earlier is a copy of its own.
    EXPECT_EQ(function(2.0), 5.0);
}

TEST(PlotCurveScriptArray, KeepsEveryEntryWithNaNAndListsOfPointsCountAsArrays)
{
    QJSEngine engine;
    PlotCurve curve;
    const QList<QPointF> points{{1, 1}, {std::nan(""), 2}, {3, 3}};
    const QJSValue list = engine.toScriptValue(points);
    ASSERT_TRUE(list.isArray());
    QSignalSpy count(&curve, &PlotCurve::count_changed);
    // Unlike a model row, an array entry with NaN stays in place, so the indices match the source
    // and the count is 3, not 2.
    curve.set_samples(list);
    const std::vector<QPointF> taken = curve.sample_vector();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0], QPointF(1, 1));
    // NaN is not equal to itself, so this entry cannot be compared as a point like its neighbours.
    EXPECT_TRUE(std::isnan(taken[1].x()));
    EXPECT_EQ(taken[2], QPointF(3, 3));
    ASSERT_EQ(count.size(), 1);
    EXPECT_EQ(count.at(0).at(0).toInt(), 3);
}

// A delegate on a curve that the application made in code, without a QML
// context of its own.
struct CodeCurveDelegateFixture : ::testing::Test
{
    // The plot is declared last and so destroyed first, which takes its items down before the
    // component and the engine they were made with.
    QQmlEngine engine;
    QQmlComponent delegate{&engine};
    Plot plot;

    CodeCurveDelegateFixture()
    {
        // The names index and coordinates are what the curve supplies to each instance; renaming
        // them there would break delegates written like this one.
        delegate.setData("import QtQuick\n"
                         "Item { property int pointIndex: index; property point pointCoordinates: coordinates }",
                         QUrl());
    }

    std::vector<PlotMarker*> markers() const
    {
        std::vector<PlotMarker*> found;
        // Markers are children of the plot, not of the curve. The cast filters out the other
        // children, among them the curve itself.
        for (QQuickItem* child : plot.childItems()) {
            if (auto* marker = qobject_cast<PlotMarker*>(child))
                found.push_back(marker);
        }
        return found;
    }
};

TEST_F(CodeCurveDelegateFixture, InstancesSitOnTheirMarkersAndGoWithTheCurve)
{
    ASSERT_TRUE(delegate.isReady()) << delegate.errorString().toStdString();
    auto* curve = new PlotCurve(&plot);
    const std::vector<QPointF> points{{1, 2}, {3, 4}};
    curve->set_samples(std::span<const QPointF>(points));
    curve->set_delegate(&delegate);

    // The markers exist as soon as the delegate is set, with no event loop turn in between.
    const std::vector<PlotMarker*> made = markers();
    ASSERT_EQ(made.size(), 2u);
    for (std::size_t i = 0; i < made.size(); ++i) {
        // A marker covers a rectangle of zero size at its sample, and the markers appear among the
        // children in the order of the samples.
        EXPECT_EQ(made[i]->area(), QRectF(points[i], QSizeF(0, 0)));
        const QList<QQuickItem*> instances = made[i]->childItems();
        ASSERT_EQ(instances.size(), 1);
        // The marker is the QObject parent as well as the visual one, so destroying it also
        // destroys the instance.
        EXPECT_EQ(instances[0]->parent(), made[i]);
        EXPECT_EQ(instances[0]->property("pointIndex").toInt(), int(i));
        EXPECT_EQ(instances[0]->property("pointCoordinates").toPointF(), points[i]);
    }

    // The QPointer turns null when the instance is destroyed, which tells real destruction from
    // merely being removed from the plot.
    const QPointer<QQuickItem> instance = made[0]->childItems().at(0);
    delete curve;
    // The markers need not be gone when the destructor returns, so the test polls instead of
    // checking at once.
    EXPECT_TRUE(orv::test::wait_for([&] { return markers().empty(); }));
    EXPECT_TRUE(instance.isNull());
}

TEST_F(CodeCurveDelegateFixture, NoDelegatesForAFunctionCurveOrWithoutDelegate)
{
    auto* curve = new PlotCurve(&plot);
    const std::vector<QPointF> points{{1, 2}};
    curve->set_samples(std::span<const QPointF>(points));
    curve->set_delegate(&delegate);
    ASSERT_EQ(markers().size(), 1u);
    // A function has no separate samples to put a marker on, so the markers go although the
    // delegate is still set.
    curve->set_samples(std::function<double(double)>([](double x) { return x; }));
    EXPECT_TRUE(orv::test::wait_for([&] { return markers().empty(); }));

    // Going back to points brings the marker back right away, without setting the delegate again.
    curve->set_samples(std::span<const QPointF>(points));
    ASSERT_EQ(markers().size(), 1u);
    QSignalSpy changed(curve, &PlotCurve::delegate_changed);
    curve->set_delegate(nullptr);
    // The second call changes nothing and must not emit, which keeps the spy at one signal for
    // both calls.
    curve->set_delegate(nullptr);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(orv::test::wait_for([&] { return markers().empty(); }));
}

} // namespace
