// The plate layout model over a test plate protocol of 8 by 12 wells:
// construction, single and bulk assignments with their announcements, role
// values, neighbour masks, reference counts and the removal of component rows.

#include "platelayouttestsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace plate_layout_tests {

namespace support = orv::test::welldata;
using Layout = data::PlateLayoutModel;
using Fixture = support::PlateFixture;

// The first row of every dataChanged of a model, in order.
class AnnouncedWells
{
public:
    // The spy starts listening here, so changes made to the model before this object exists are
    // not counted. Tests therefore place their starting wells first and build this afterwards.
    explicit AnnouncedWells(QAbstractItemModel& model) : m_spy(&model, &QAbstractItemModel::dataChanged) {}

    // Reads argument 0 of dataChanged, the top left index, so an announcement that spans several
    // wells adds just its first well to the list.
    std::vector<int> first_rows() const
    {
        std::vector<int> rows;
        for (const auto& arguments : m_spy)
            rows.push_back(arguments.at(0).toModelIndex().row());
        return rows;
    }
    // Whether every announcement covered all 96 wells with the 11 roles.
    bool all_cover_the_plate() const
    {
        // all_of is true for an empty spy, so this says nothing when no announcement came. Tests
        // that use it also compare count() with an exact number.
        return std::all_of(m_spy.begin(), m_spy.end(), [](const QList<QVariant>& arguments) {
            return arguments.at(0).toModelIndex().row() == 0 && arguments.at(1).toModelIndex().row() == 95
                   && arguments.at(2).value<QList<int>>().size() == 11;
        });
    }
    // Counts signals, not wells: one dataChanged over the whole plate counts as one.
    qsizetype count() const { return m_spy.count(); }
    void clear() { m_spy.clear(); }

private:
    // Records are kept until clear() is called, so counts add up over several steps of a test.
    QSignalSpy m_spy;
};

using LayoutConstruction = Fixture;

TEST_F(LayoutConstruction, DanglingWellsArePrunedWithoutAMutation)
{
    // The component table has five rows, so row 4 is the last valid one and this well must
    // survive. The next three wells each fail for a different reason.
    place(0, unknown, 4);
    place(1, unknown, 5);              // beyond the table
    place(2, support::make_component({}), 0); // no such component
    place(3, known, -1);
    // Four items more than the 96 wells of the plate; building the model has to cut the list back
    // to the plate's size.
    protocol->state.layout.items.resize(100);
    // The journal has to listen before the model is built, because the point is that pruning
    // during construction emits nothing from the protocol.
    orv::test::ProtocolSignalJournal journal(*protocol);
    auto& model = layout_model();
    EXPECT_TRUE(journal.entries().empty());
    EXPECT_EQ(protocol->state.layout.items.size(), 96u);
    EXPECT_EQ(Fixture::assigned_rows(model), (std::map<int, int>{{0, 4}}));
    // The raw cells are read here, not the model's roles: a well whose cells do not resolve shows
    // no assignment either way, so only the cells prove that the stale values were really erased.
    // Both the first and the second cell must be empty.
    for (int well = 1; well < 4; ++well) {
        EXPECT_FALSE(protocol->state.layout.items[static_cast<std::size_t>(well)][0].has_value()) << well;
        EXPECT_FALSE(protocol->state.layout.items[static_cast<std::size_t>(well)][1].has_value()) << well;
    }
}

TEST_F(LayoutConstruction, ExistingColumnsKeepTheirOrder)
{
    // The model is given headers that already hold its columns, in an unusual order and with a
    // foreign column between them. It must work with the positions it finds and neither reorder
    // nor drop anything.
    protocol->state.layout.headers = {"row", "note", "component_id"};
    data::PlateLayoutModel model(protocol.get(), &protocol->state.layout);
    EXPECT_EQ(protocol->state.layout.headers, (std::vector<std::string>{"row", "note", "component_id"}));
    // A model without a layout acts as an empty one: no rows, writes are ignored, clearing reports
    // false and counts are 0.
    data::PlateLayoutModel empty(protocol.get(), nullptr);
    EXPECT_EQ(empty.rowCount(), 0);
    empty.set_assignment(0, id_of(known), 0);
    EXPECT_FALSE(empty.clear_assignment(0));
    EXPECT_EQ(empty.reference_count(id_of(known), 0), 0);
}

using LayoutAssignment = Fixture;

// A well's neighbour mask depends on the wells around it, so changing one well has to refresh the
// adjacent ones too. Each touched well gets its own dataChanged, while the layout as a whole
// reports a single mutation.
TEST_F(LayoutAssignment, SingleWellsAnnounceThemselvesAndTheirNeighboursInOrder)
{
    auto& model = layout_model();
    struct Case
    {
        // Wells are numbered row by row, 12 to a row. Well 30 is in row 2, column 6, which puts 18
        // above it, 31 to its right, 42 below and 29 to its left.
        int well;
        std::vector<int> announced;
    };
    // Self, above, right, below, left; wells at the plate's edges have fewer.
    const std::vector<Case> cases = {
        {5, {5, 6, 17, 4}}, {0, {0, 1, 12}}, {11, {11, 23, 10}}, {95, {95, 83, 94}}, {30, {30, 18, 31, 42, 29}}};
    for (const auto& c : cases) {
        // Both spies are made anew for each case, so the counts below start from zero.
        AnnouncedWells announced(model);
        QSignalSpy mutated(&model, &Layout::layout_mutated);
        model.set_assignment(c.well, id_of(unknown), 2);
        EXPECT_EQ(announced.first_rows(), c.announced) << c.well;
        EXPECT_EQ(mutated.count(), 1) << c.well;
        announced.clear();
        // An empty identifier clears the well, whatever row is passed. The same wells are
        // announced as for the assignment, since their masks change back.
        model.set_assignment(c.well, QString(), 0);
        EXPECT_EQ(announced.first_rows(), c.announced) << c.well;
        EXPECT_EQ(mutated.count(), 2) << c.well;
        // Clearing an empty well does nothing.
        model.set_assignment(c.well, QString(), 0);
        // The well is already empty, so clearing reports false and the mutation count stays at 2.
        EXPECT_FALSE(model.clear_assignment(c.well));
        EXPECT_EQ(mutated.count(), 2) << c.well;
    }
}

// Two kinds of bad input behave differently. A well-formed identifier with an unusable row or
// component is written and then pruned, which counts as a mutation though the well ends up empty.
// A malformed or empty identifier acts as a clearing, which on an empty well is no change.
TEST_F(LayoutAssignment, WritesThatDoNotResolveAreUndoneButStillNotify)
{
    auto& model = layout_model();
    QSignalSpy mutated(&model, &Layout::layout_mutated);
    struct Case
    {
        const char* name;
        QString id;
        int row;
        // Expected number of layout_mutated signals for one call on the still empty well 7.
        int mutations;
    };
    const std::vector<Case> cases = {
        {"row past the table", id_of(unknown), 5, 1},
        {"negative row", id_of(unknown), -1, 1},
        {"unknown component", id_of(support::make_component({})), 0, 1},
        {"malformed identifier", QStringLiteral("not-a-uuid"), 0, 0},
        {"empty identifier", QString(), 0, 0},
    };
    for (const auto& c : cases) {
        mutated.clear();
        model.set_assignment(7, c.id, c.row);
        EXPECT_EQ(mutated.count(), c.mutations) << c.name;
        EXPECT_TRUE(Fixture::assigned_rows(model).empty()) << c.name;
        // The raw cell is checked as well, because an unresolvable value left behind would also
        // read as unassigned through the roles.
        EXPECT_FALSE(protocol->state.layout.items[7][0].has_value()) << c.name;
    }

    // The same assignment twice: one mutation; a malformed identifier clears.
    mutated.clear();
    // The identifier is given in upper case first and in its usual spelling next. Both mean the
    // same component, so the second call finds nothing to change.
    model.set_assignment(7, id_of(unknown).toUpper(), 1);
    model.set_assignment(7, id_of(unknown), 1);
    EXPECT_EQ(mutated.count(), 1);
    EXPECT_EQ(Fixture::assigned_rows(model), (std::map<int, int>{{7, 1}}));
    // Here the well holds an assignment, so the malformed identifier does clear something and
    // counts as the second mutation.
    model.set_assignment(7, QStringLiteral("{broken"), 1);
    EXPECT_EQ(mutated.count(), 2);
    EXPECT_TRUE(Fixture::assigned_rows(model).empty());
    // One below the first well, one past the last, and the largest int: these are ignored without
    // a signal.
    for (const int outside : {-1, 96, INT_MAX})
        model.set_assignment(outside, id_of(unknown), 0);
    EXPECT_EQ(mutated.count(), 2);
}

TEST_F(LayoutAssignment, RoleValuesOfResolvedAndUnresolvedWells)
{
    place(0, unknown, 2);
    auto& model = layout_model();
    // Asks the model anew at each call, so a cell changed later in the test is seen by the next
    // read.
    const auto value = [&](int well, int role) { return model.data(model.index(well), role); };
    EXPECT_EQ(value(0, Qt::DisplayRole), QVariant(QStringLiteral("Samples")));
    EXPECT_EQ(value(0, Layout::NameRole), QVariant(QStringLiteral("Samples")));
    EXPECT_EQ(value(0, Layout::IdRole), QVariant(id_of(unknown)));
    EXPECT_EQ(value(0, Layout::RowIndexRole), QVariant(2));
    EXPECT_EQ(value(0, Layout::AssignedRole), QVariant(true));
    EXPECT_EQ(value(0, Layout::LabelRole), QVariant(QStringLiteral("U")));
    EXPECT_EQ(value(0, Layout::ColorRole), QVariant(QStringLiteral("#00ff00")));
    // A resolved well gives its component's type as a number; an unassigned well gives 0, as the
    // table below expects.
    EXPECT_EQ(value(0, Layout::ConfigTypeRole), QVariant(2));
    EXPECT_EQ(value(0, Layout::ConfigRole).toMap(), (QVariantMap{{"allow_override", false}}));
    // The row's values are keyed by column name. Row 2 of the test table has the id "S2", so this
    // also proves that the right row was picked.
    EXPECT_EQ(value(0, Layout::RowDataRole).toMap(), (QVariantMap{{"id", "S2"}, {"dilution", 1.0}}));

    // Defaults differ by role: the identifier is an invalid QVariant while name and label are
    // empty strings, the row is -1 rather than 0 because 0 is a valid row, and the colour is a
    // name that can be painted. The tool tip stands for a role the model does not serve.
    const std::vector<std::pair<int, QVariant>> unassigned = {
        {Qt::DisplayRole, QString()},         {Layout::IdRole, QVariant()},       {Layout::NameRole, QString()},
        {Layout::RowIndexRole, -1},           {Layout::AssignedRole, false},      {Layout::LabelRole, QString()},
        {Layout::ColorRole, "transparent"},   {Layout::NeighborMaskRole, 0},      {Layout::ConfigTypeRole, 0},
        {Layout::ConfigRole, QVariantMap()},  {Layout::RowDataRole, QVariantMap()}, {Qt::ToolTipRole, QVariant()}};
    for (const auto& [role, expected] : unassigned)
        EXPECT_EQ(value(1, role), expected) << role;

    // The identifier and row roles read the raw cells, whatever they resolve to.
    place(1, unknown, 9);
    // The cells were changed behind the model's back, so nothing has pruned them yet. Row 9 lies
    // past the five rows, hence the raw roles return it while the assigned role stays false.
    EXPECT_EQ(value(1, Layout::IdRole), QVariant(id_of(unknown)));
    EXPECT_EQ(value(1, Layout::RowIndexRole), QVariant(9));
    EXPECT_EQ(value(1, Layout::AssignedRole), QVariant(false));
    EXPECT_EQ(model.roleNames().value(Layout::NeighborMaskRole), "neighbor_mask");
    EXPECT_EQ(model.roleNames().value(Layout::RowDataRole), "row_data");
}

TEST_F(LayoutAssignment, NeighbourMasksJoinWellsOfOneComponentRow)
{
    // Wells 0, 1, 12 and 13 form a square of two by two on one component row; the wells placed
    // after them touch the square or seem to, and must stay apart.
    place(0, unknown, 1);
    place(1, unknown, 1);
    place(13, unknown, 1);
    place(12, unknown, 1);
    place(11, unknown, 1); // last column: never joined with well 12
    place(2, unknown, 2);  // the same component, another row
    place(24, known, 1);   // another component, the same row number
    auto& model = layout_model();
    const auto mask = [&](int well) { return model.data(model.index(well), Layout::NeighborMaskRole).toInt(); };
    // Well 0 has no well above or to its left; 1 and 12 share its component row, so only the right
    // and bottom flags are set.
    EXPECT_EQ(mask(0), (data::RightNeighbor | data::BottomNeighbor).toInt());
    // The right flag is missing although well 2 is assigned, because that well uses row 2 and not
    // row 1.
    EXPECT_EQ(mask(1), (data::LeftNeighbor | data::BottomNeighbor).toInt());
    // Neither 11, the preceding number but at the far end of the row above, nor 24 directly below,
    // which belongs to another component, adds a flag.
    EXPECT_EQ(mask(12), (data::TopNeighbor | data::RightNeighbor).toInt());
    EXPECT_EQ(mask(13), (data::TopNeighbor | data::LeftNeighbor).toInt());
    EXPECT_EQ(mask(11), data::NoNeighbors);
    EXPECT_EQ(mask(2), data::NoNeighbors);
    EXPECT_EQ(mask(24), data::NoNeighbors);
    // An empty well among empty wells: two unassigned wells do not count as joined.
    EXPECT_EQ(mask(50), data::NoNeighbors);
}

TEST_F(LayoutAssignment, ReferenceCountsCountEveryItemRow)
{
    place(0, unknown, 1);
    place(40, unknown, 1);
    place(41, unknown, 2);
    auto& model = layout_model();
    // A row beyond the wells, as an edited table may hold.
    protocol->state.layout.items.push_back(protocol->state.layout.items[0]);
    // Wells 0 and 40 plus the appended item give 3: the count runs over the stored items and does
    // not stop at the plate's 96 wells.
    EXPECT_EQ(model.reference_count(id_of(unknown), 1), 3);
    // Identifiers are compared by value, so the upper case spelling finds well 41.
    EXPECT_EQ(model.reference_count(id_of(unknown).toUpper(), 2), 1);
    EXPECT_EQ(model.reference_count(id_of(unknown), 3), 0);
    // The row number alone is not enough: row 1 is used three times, but by the other component.
    EXPECT_EQ(model.reference_count(id_of(known), 1), 0);
    EXPECT_EQ(model.reference_count(QStringLiteral("malformed"), 1), 0);
}

using LayoutBulkEdits = Fixture;

TEST_F(LayoutBulkEdits, OneAnnouncementOverAllWells)
{
    auto& model = layout_model();
    AnnouncedWells announced(model);
    QSignalSpy mutated(&model, &Layout::layout_mutated);
    // Each pair is a well and a component row. {1, -1} is skipped, {3, 5} names a row past the
    // five-row table and {200, 1} a well past the plate, which leaves wells 0 and 2.
    model.set_assignments(id_of(unknown), {{0, 0}, {1, -1}, {2, 4}, {3, 5}, {200, 1}});
    EXPECT_EQ(Fixture::assigned_rows(model), (std::map<int, int>{{0, 0}, {2, 4}}));
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(mutated.count(), 1);

    // A pair with a negative row leaves its well as it was.
    model.set_assignments(id_of(unknown), {{0, -1}});
    // Well 0 already holds row 0, so this, like the malformed identifier and the empty list after
    // it, changes nothing and must stay silent.
    model.set_assignments(id_of(unknown), {{0, 0}});
    model.set_assignments(QStringLiteral("malformed"), {{5, 0}});
    model.set_assignments(id_of(unknown), {});
    EXPECT_EQ(Fixture::assigned_rows(model), (std::map<int, int>{{0, 0}, {2, 4}}));
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(mutated.count(), 1);

    // Only well 2 has something to clear. Its repetition, the empty well 50 and the two numbers
    // outside the plate must neither fail nor add announcements.
    model.clear_assignments({2, 2, 50, -3, 300});
    EXPECT_EQ(Fixture::assigned_rows(model), (std::map<int, int>{{0, 0}}));
    model.clear_assignments({50});
    model.clear_assignments({});
    EXPECT_EQ(announced.count(), 2);
    EXPECT_EQ(mutated.count(), 2);
    // Meaningful because the count above is known to be 2; with no announcements it would hold
    // trivially.
    EXPECT_TRUE(announced.all_cover_the_plate());
}

TEST_F(LayoutBulkEdits, RemovingComponentRowsRenumbersTheWells)
{
    place(0, unknown, 0);
    place(1, unknown, 2);
    place(2, unknown, 4);
    // Belongs to another component, so its row 4 must keep its number when rows of the first one
    // go.
    place(3, known, 4);
    auto& model = layout_model();
    AnnouncedWells announced(model);
    QSignalSpy mutated(&model, &Layout::layout_mutated);
    orv::test::ProtocolSignalJournal journal(*protocol);

    // The duplicate 1 and the 9 outside the table are dropped, so rows 1 and 3 go. The remaining
    // rows move up by the number of removed rows before them: 0 stays 0, 2 becomes 1 and 4 becomes
    // 2.
    EXPECT_TRUE(model.remove_component_rows_and_reindex(id_of(unknown), {3, 1, 1, 9}));
    EXPECT_EQ(Fixture::assigned_rows(model), (std::map<int, int>{{0, 0}, {1, 1}, {2, 2}, {3, 4}}));
    EXPECT_EQ(unknown->table.items.size(), 3u);
    // The numbers changed but the contents did not: the well that used row 2 still shows "S2", now
    // at row 1.
    EXPECT_EQ(model.data(model.index(1), Layout::RowDataRole).toMap().value("id"), QVariant("S2"));
    EXPECT_EQ(model.data(model.index(2), Layout::RowDataRole).toMap().value("id"), QVariant("S4"));
    // The protocol's component signal announces first, then the model itself.
    EXPECT_EQ(announced.count(), 2);
    // A component change prunes wells whose row is past the table. If the wells still had their
    // old numbers when it is handled, row 4 of a three-row table would be cleared, so this result
    // depends on the order of the steps.
    EXPECT_TRUE(announced.all_cover_the_plate());
    EXPECT_EQ(mutated.count(), 1);
    EXPECT_EQ(journal.count("unknown_components_changed()"), 1);
    // The general notice that the protocol's data changed comes last, after the component's own
    // signal.
    EXPECT_EQ(journal.entries().back(), "storable_data_changed()");
}

TEST_F(LayoutBulkEdits, RemovalsThatNameNothingAreRefused)
{
    place(0, unknown, 4);
    auto& model = layout_model();
    QSignalSpy mutated(&model, &Layout::layout_mutated);
    struct Case
    {
        const char* name;
        QString id;
        std::vector<int> rows;
    };
    // Unlike the previous test, where bad rows were mixed with good ones and skipped, here no
    // usable row remains, so the call returns false.
    const std::vector<Case> cases = {
        {"rows outside the table", id_of(unknown), {5, -1, 99}},
        {"no rows", id_of(unknown), {}},
        {"malformed identifier", QStringLiteral("x"), {0}},
        {"unknown component", id_of(support::make_component({})), {0}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(model.remove_component_rows_and_reindex(c.id, c.rows)) << c.name;
    // A refusal must leave no trace: no signal, the table at its full length and the well on its
    // old row.
    EXPECT_EQ(mutated.count(), 0);
    EXPECT_EQ(unknown->table.items.size(), 5u);
    EXPECT_EQ(Fixture::assigned_rows(model), (std::map<int, int>{{0, 4}}));
}

TEST_F(LayoutBulkEdits, ComponentChangesPruneAndAnnounceAll)
{
    place(0, unknown, 4);
    place(1, known, 0);
    auto& model = layout_model();
    AnnouncedWells announced(model);
    QSignalSpy mutated(&model, &Layout::layout_mutated);
    // Nothing is stale yet, so nothing is pruned and no mutation is reported. The wells are
    // announced all the same, since they display values taken from the components.
    model.components_changed();
    EXPECT_EQ(announced.count(), 1);
    EXPECT_EQ(mutated.count(), 0);

    // Shortens the table directly, which sends no signal, so the model has to be told by hand. Row
    // 4 no longer exists and well 0 loses its assignment.
    unknown->table.items.pop_back();
    model.components_changed();
    EXPECT_EQ(announced.count(), 2);
    EXPECT_EQ(mutated.count(), 1);
    EXPECT_EQ(Fixture::assigned_rows(model), (std::map<int, int>{{1, 0}}));
    EXPECT_TRUE(announced.all_cover_the_plate());
}

} // namespace plate_layout_tests
