/*
 * Checks the item model that a plot offers over its curves, with one row per curve. The tests go
 * through the plain QAbstractItemModel interface, as a view would. A change to a curve has to
 * arrive as dataChanged for its row, while adding or removing a curve resets the whole model.
 */
#include "plotitemfixture.h"

#include "foundation/plot/plotcurvemodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

using orv::foundation::plot::PlotCurve;
using orv::foundation::plot::PlotCurveModel;
using PlotCurveModelFixture = orv::test::PlotItemFixture;

TEST_F(PlotCurveModelFixture, RolesReadAndWriteTheCurves)
{
    QAbstractItemModel& model = *plot->curves();
    // The tester is attached while the model is still empty, so it also watches the resets caused
    // by adding curves. In fatal mode a breach of the model contract aborts the run.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* first = add_curve({{1, 1}}, Qt::red);
    auto* second = add_curve({{2, 2}}, Qt::blue);
    first->set_name(QStringLiteral("Standards"));
    second->set_skip_model(true);
    // The skip flag is only data for the views: the second curve has it set and still keeps its
    // row.
    ASSERT_EQ(model.rowCount(), 2);

    // The numbers start at Qt::UserRole + 1 = 257. QML delegates bind to the names, so changing
    // one breaks them without a compile error.
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{257, "name"},
                                                         {258, "plotCurve"},
                                                         {259, "color"},
                                                         {260, "hidden"},
                                                         {261, "penStyle"},
                                                         {262, "symbol"},
                                                         {263, "symbolSize"},
                                                         {264, "skipModel"}}));
    const QModelIndex row0 = model.index(0, 0);
    EXPECT_EQ(model.data(row0, PlotCurveModel::NameRole).toString(), QStringLiteral("Standards"));
    EXPECT_EQ(model.data(row0, PlotCurveModel::PlotCurveRole).value<const PlotCurve*>(), first);
    EXPECT_EQ(model.data(row0, PlotCurveModel::ColorRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(model.data(row0, PlotCurveModel::HiddenRole).toBool(), false);
    EXPECT_EQ(model.data(row0, PlotCurveModel::PenStyleRole).toInt(), int(Qt::SolidLine));
    EXPECT_EQ(model.data(row0, PlotCurveModel::SymbolRole).toInt(), 0);
    EXPECT_EQ(model.data(row0, PlotCurveModel::SymbolSizeRole).toInt(), 1);
    EXPECT_EQ(model.data(model.index(1, 0), PlotCurveModel::SkipModelRole).toBool(), true);
    EXPECT_FALSE(model.data(row0, Qt::DisplayRole).isValid());

    struct Write
    {
        int role;
        QVariant value;
    };
    // HiddenRole comes first, so the writes after it go to an invisible curve and must be reported
    // all the same.
    const Write writes[] = {
        {PlotCurveModel::HiddenRole, true},          {PlotCurveModel::NameRole, QStringLiteral("Samples")},
        {PlotCurveModel::ColorRole, QColor(Qt::green)}, {PlotCurveModel::PenStyleRole, int(Qt::DashLine)},
        {PlotCurveModel::SymbolRole, 1},             {PlotCurveModel::SymbolSizeRole, 7},
        {PlotCurveModel::SkipModelRole, true},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.role);
        // A new spy for each write keeps the counts apart. Exactly one signal is expected, so the
        // model must not report a write itself and then again when the curve announces the change.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        EXPECT_TRUE(model.setData(row0, w.value, w.role));
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.at(0).at(0).toModelIndex(), row0);
        EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>({w.role}));
        EXPECT_EQ(model.data(row0, w.role), w.value);
    }
    // HiddenRole is the inverse of the item's visible property, so writing true has hidden the
    // curve.
    EXPECT_FALSE(first->isVisible());
}

TEST_F(PlotCurveModelFixture, RefusedWrites)
{
    QAbstractItemModel& model = *plot->curves();
    add_curve({{1, 1}});
    const QModelIndex row0 = model.index(0, 0);
    // The curve pointer itself can be read through the model but not replaced.
    EXPECT_FALSE(model.setData(row0, QVariant::fromValue<const PlotCurve*>(nullptr), PlotCurveModel::PlotCurveRole));
    EXPECT_FALSE(model.setData(row0, QStringLiteral("x"), Qt::DisplayRole));
    // 265 is one past skipModel, the last role at 264.
    EXPECT_FALSE(model.setData(row0, QStringLiteral("x"), 265));
    EXPECT_FALSE(model.setData(QModelIndex(), QStringLiteral("x"), PlotCurveModel::NameRole));
    // There is one curve, so row 1 does not exist; writing to it is refused and reading it gives
    // an invalid value.
    EXPECT_FALSE(model.setData(model.index(1, 0), QStringLiteral("x"), PlotCurveModel::NameRole));
    EXPECT_FALSE(model.data(model.index(1, 0), PlotCurveModel::NameRole).isValid());
}

TEST_F(PlotCurveModelFixture, ResetsOnCountChangeAndForgetsRemovedCurves)
{
    QAbstractItemModel& model = *plot->curves();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    auto* curve = add_curve({{1, 1}});
    add_curve({{2, 2}});
    EXPECT_EQ(reset.size(), 2);
    // Taking the curve out of the plot removes its row but does not destroy it, which makes the
    // rename below possible.
    curve->setParentItem(nullptr);
    EXPECT_EQ(reset.size(), 3);
    EXPECT_EQ(model.rowCount(), 1);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The model must have dropped its connections to the removed curve; otherwise this would
    // report a change for a row that is no longer there.
    curve->set_name(QStringLiteral("gone"));
    EXPECT_EQ(changed.size(), 0);
    delete curve;
}

} // namespace
