// The first well-data models: component tables, the component list and the
// plate layout, each under QAbstractItemModelTester.

#include "data/abstractwelldatatablemodel.h"
#include "data/controlwelldatatablemodel.h"
#include "data/knownwelldatatablemodel.h"
#include "data/platelayoutmodel.h"
#include "data/resulttablehelpers.h"
#include "data/unknownwelldatatablemodel.h"
#include "data/welldatacomponentmodel.h"
#include "kinds/testplateprotocol.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

namespace welldata_values = orv::foundation::data::v1;
using Component = data::AbstractWellDataTableModel::Component;
using Table = data::AbstractWellDataTableModel::Table;
using Row = data::AbstractWellDataTableModel::Row;

// A cell is optional: this helper and the next return a filled one, while Table::Cell{} stands for
// an empty one.
Table::Cell double_value(double value)
{
    return Table::Value{welldata_values::DoubleValue{value}};
}

Table::Cell text_value(const std::string& text)
{
    return Table::Value{welldata_values::StringValue{text}};
}

TEST(TableHelpers, CellsBecomeQtValues)
{
    Component holder;
    holder.id = boost::uuids::uuid{{0xAB, 0xCD, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x1F}};
    // An empty cell becomes an invalid variant, which keeps it apart from a cell holding empty
    // text.
    EXPECT_FALSE(data::to_qvariant(std::nullopt).isValid());
    EXPECT_EQ(data::to_qvariant(text_value("x")), QVariant(QStringLiteral("x")));
    EXPECT_EQ(data::to_qvariant(Table::Value{welldata_values::Int32Value{-3}}), QVariant(-3));
    EXPECT_EQ(data::to_qvariant(double_value(2.5)), QVariant(2.5));
    // A UUID arrives in Qt as lower-case text without braces, its bytes in order: 0xAB, 0xCD at
    // the front give "abcd", 0x1F at the end gives "1f".
    EXPECT_EQ(data::to_qvariant(Table::Value{welldata_values::UuidValue{holder.id}}),
              QVariant(QStringLiteral("abcd0000-0000-0000-0000-00000000001f")));
}

class WellDataTableModelTest : public ::testing::Test
{
protected:
    std::shared_ptr<Component> component = std::make_shared<Component>();
};

TEST_F(WellDataTableModelTest, EnsureRowsGrowsInOneInsertion)
{
    data::UnknownWellDataTableModel model(component);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy mutated(&model, &data::AbstractWellDataTableModel::component_mutated);
    // From empty to 2 rows, then from 2 to 5. The second call inserts rows 2 to 4 in one step, so
    // views and listeners get one signal and not three.
    model.ensure_rows(2);
    model.ensure_rows(5);
    ASSERT_EQ(inserted.count(), 2);
    // rowsInserted carries parent, first and last, so arguments 1 and 2 are the bounds of the new
    // rows.
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 2);
    EXPECT_EQ(inserted.at(1).at(2).toInt(), 4);
    EXPECT_EQ(mutated.count(), 2);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(component->table.items[4], model.default_row());
    // ensure_rows is a minimum and never shrinks the table: the present count, a smaller one, zero
    // and a negative one are all ignored silently.
    for (const int count : {5, 2, 0, -1})
        model.ensure_rows(count);
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_EQ(mutated.count(), 2);
}

TEST_F(WellDataTableModelTest, RemoveRowsHighestFirstAndSignalsOnce)
{
    data::KnownWellDataTableModel model(component);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The rows go straight into the component, without an insertion signal. The model reads the
    // component's table at the time of the call, so it still finds all five.
    for (int row = 0; row < 5; ++row)
        component->table.items.push_back({double_value(row)});
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy mutated(&model, &data::AbstractWellDataTableModel::component_mutated);
    // The repeated 3 counts once, and 7 and -1 are skipped as out of range, leaving 3 and 1. Row 3
    // must go first: removing row 1 before it would shift the old row 3 to position 2.
    model.remove_rows({1, 3, 3, 7, -1});
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 3);
    EXPECT_EQ(removed.at(1).at(1).toInt(), 1);
    // Two removal signals but one component_mutated, so a call counts as a single edit however
    // many rows it takes.
    EXPECT_EQ(mutated.count(), 1);
    EXPECT_EQ(component->table.items, (std::vector<Row>{{double_value(0)}, {double_value(2)}, {double_value(4)}}));
    // Neither a list of rows that do not exist nor an empty list counts as an edit.
    model.remove_rows({9});
    model.remove_rows({});
    EXPECT_EQ(mutated.count(), 1);
}

TEST_F(WellDataTableModelTest, DefaultRowsByKind)
{
    // Three models over one component: the same table is judged by three different notions of a
    // default row.
    data::KnownWellDataTableModel known(component);
    data::UnknownWellDataTableModel unknown(component);
    data::ControlWellDataTableModel control(component);
    struct Case
    {
        const data::AbstractWellDataTableModel* model;
        Row row;
        bool expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The known default is one empty cell, the unknown one an empty text and 1.0, the control one
    // no cells. Width counts: a row without cells is not a known default, and a row with one empty
    // cell is not a control default.
    const std::vector<Case> cases = {
        {&known, {Table::Cell{}}, true},
        {&known, {double_value(1.0)}, false},
        {&known, {}, false},
        {&unknown, {text_value(""), double_value(1.0)}, true},
        {&unknown, {text_value(""), double_value(nan)}, false},
        {&unknown, {text_value("S"), double_value(1.0)}, false},
        // Cells compare as Qt values, which compare numbers by value.
        {&unknown, {text_value(""), Table::Value{welldata_values::Int32Value{1}}}, true},
        {&control, {}, true},
        {&control, {Table::Cell{}}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        component->table.items = {cases[i].row};
        EXPECT_EQ(cases[i].model->is_default_row(0), cases[i].expected) << i;
        // A row outside the table is not a default row, so callers may ask without checking the
        // range.
        EXPECT_FALSE(cases[i].model->is_default_row(1)) << i;
        EXPECT_FALSE(cases[i].model->is_default_row(-1)) << i;
    }
}

TEST_F(WellDataTableModelTest, GoneComponentReadsEmptyAndIgnoresEdits)
{
    data::KnownWellDataTableModel model(component);
    model.ensure_rows(2);
    // The fixture holds the sole owning pointer, so this destroys the component: the model does
    // not keep it alive. Later calls must cope with its absence, down to table() returning null.
    component.reset();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.is_default_row(0));
    // Attached after ensure_rows(2), whose signal would otherwise be counted.
    QSignalSpy mutated(&model, &data::AbstractWellDataTableModel::component_mutated);
    model.ensure_rows(4);
    model.remove_rows({0});
    EXPECT_EQ(mutated.count(), 0);
    EXPECT_EQ(model.table(), nullptr);
}

TEST(WellDataComponentModel, OwnsOneTableModelPerRowUntilReset)
{
    // The getter refers to this local, so it must outlive the model; being declared first, it is
    // destroyed last.
    data::WellDataComponentModel::Components components = {std::make_shared<Component>(), nullptr};
    data::WellDataComponentModel model([&components]() -> const auto& { return components; },
                                       data::WellDataComponentModel::Category::Unknown, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 2);
    QPointer<data::AbstractWellDataTableModel> table = model.table_model_at(0);
    ASSERT_TRUE(table);
    EXPECT_NE(qobject_cast<data::UnknownWellDataTableModel*>(table.data()), nullptr);
    EXPECT_EQ(model.table_model_at(0), table.data());
    // An empty entry has no table model, and neither does a row past the end or before the start.
    EXPECT_EQ(model.table_model_at(1), nullptr);
    EXPECT_EQ(model.table_model_at(2), nullptr);
    EXPECT_EQ(model.table_model_at(-1), nullptr);

    QSignalSpy mutated(&model, &data::WellDataComponentModel::component_mutated);
    // The list passes on the table's own component_mutated, so a listener needs to watch the list
    // alone.
    table->ensure_rows(1);
    EXPECT_EQ(mutated.count(), 1);

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.notify_components_reset();
    EXPECT_EQ(resets.count(), 1);
    // The reset adds a component_mutated of its own to the one from the table edit.
    EXPECT_EQ(mutated.count(), 2);
    EXPECT_TRUE(table.isNull());
    EXPECT_NE(model.table_model_at(0), nullptr);
}

class PlateLayoutModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        samples = std::make_shared<Component>();
        samples->name = "Samples";
        samples->label = "U";
        // Two rows, so an assignment to this component may name row 0 or 1 and nothing else.
        samples->table.items = {{}, {}};
        protocol->state.unknown = {samples};
    }

    // Puts the component id first and the row second, so it suits tables whose headers are
    // "component_id", "row" in that order.
    Row assignment(const boost::uuids::uuid& id, int row)
    {
        return {Table::Value{welldata_values::UuidValue{id}}, Table::Value{welldata_values::Int32Value{row}}};
    }

    std::shared_ptr<orv::test::TestPlateProtocol> protocol = orv::test::TestPlateProtocol::create();
    std::shared_ptr<Component> samples;
};

TEST_F(PlateLayoutModelTest, ConstructionFitsTheTableWithoutASignal)
{
    auto& layout = protocol->state.layout;
    // Too long by four rows, and without the two columns the model needs. The surplus is cut to
    // 96, and the missing headers are added behind "other", which stays.
    layout.items = std::vector<Row>(100);
    layout.headers = {"other"};
    data::PlateLayoutModel model(protocol.get(), &layout);
    EXPECT_EQ(layout.headers, (std::vector<std::string>{"other", "component_id", "row"}));
    EXPECT_EQ(layout.items.size(), 96u);
    EXPECT_EQ(model.rowCount(), 96);

    // This is the same table as above under a second name. The first model still points at it and
    // is not used again.
    auto& short_layout = protocol->state.layout;
    short_layout = Table{};
    // Both columns are present in the opposite order, which is kept. The single row is padded to
    // 96.
    short_layout.headers = {"row", "component_id"};
    short_layout.items = {{Table::Cell{}, Table::Cell{}}};
    data::PlateLayoutModel padded(protocol.get(), &short_layout);
    EXPECT_EQ(short_layout.headers, (std::vector<std::string>{"row", "component_id"}));
    EXPECT_EQ(short_layout.items.size(), 96u);
}

TEST_F(PlateLayoutModelTest, DanglingAssignmentsAreClearedAtConstruction)
{
    auto& layout = protocol->state.layout;
    layout.headers = {"component_id", "row"};
    // Of the four, the first alone is valid. Row 2 is past the component's two rows, the third id
    // belongs to no component of the protocol, and -1 is no row.
    layout.items = {assignment(samples->id, 1), assignment(samples->id, 2), assignment(Component{}.id, 0),
                    assignment(samples->id, -1)};
    data::PlateLayoutModel model(protocol.get(), &layout);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_TRUE(model.data(model.index(0), data::PlateLayoutModel::AssignedRole).toBool());
    EXPECT_EQ(model.data(model.index(0), Qt::DisplayRole), QVariant(QStringLiteral("Samples")));
    for (int well = 1; well < 4; ++well) {
        EXPECT_FALSE(model.data(model.index(well), data::PlateLayoutModel::AssignedRole).toBool()) << well;
        EXPECT_EQ(model.data(model.index(well), data::PlateLayoutModel::RowIndexRole), QVariant(-1)) << well;
    }
    EXPECT_EQ(model.data(model.index(2), data::PlateLayoutModel::ColorRole), QVariant(QStringLiteral("transparent")));
}

TEST_F(PlateLayoutModelTest, ComponentsChangedAnnouncesAllAndSignalsOnlyLostAssignments)
{
    auto& layout = protocol->state.layout;
    layout.headers = {"component_id", "row"};
    layout.items = {assignment(samples->id, 1)};
    data::PlateLayoutModel model(protocol.get(), &layout);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy mutated(&model, &data::PlateLayoutModel::layout_mutated);

    // Nothing has changed, yet one signal still covers wells 0 to 95 with 11 roles, because what a
    // well shows comes from the components. layout_mutated stays silent, as no assignment was
    // lost.
    model.components_changed();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 95);
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>().size(), 11);
    EXPECT_EQ(mutated.count(), 0);

    // One row remains, so the assignment to row 1 now points at nothing. The next call clears it
    // and reports the layout as changed.
    samples->table.items.pop_back();
    model.components_changed();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(mutated.count(), 1);
    // The clearing reaches the protocol's own table, not just what the model shows.
    EXPECT_FALSE(layout.items[0][0].has_value());
}

} // namespace
