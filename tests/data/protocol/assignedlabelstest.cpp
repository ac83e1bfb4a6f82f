// The labels of a plate protocol's wells, read from its layout and the tables
// of its components.

#include "platefixture.h"

#include <cmath>
#include <variant>

namespace {

using plate_test::Cell;
using plate_test::Component;
using plate_test::Row;
using plate_test::component;
using plate_test::double_cell;
using plate_test::int_cell;
using plate_test::text_cell;
using plate_test::uuid_cell;
namespace module = plate_test::module;
using data::ControlLabel;
using data::ControlLabelType;
using data::KnownLabel;
using data::UnknownLabel;

// Fixture for assigned_labels(): a test puts components into the lists of the protocol's state,
// assigns wells to rows of their tables and reads the labels back. Labels are asked for anew at
// each check, so a test may change the layout or the plate size between two expectations.
class AssignedLabelsTest : public plate_test::PlateProtocolTest
{
protected:
    // An empty optional is a well without a label. A well beyond the list makes at() throw, so a
    // wrong index fails the test instead of reading past the end.
    std::optional<data::Label> label_of(std::size_t well) const { return protocol->assigned_labels().at(well); }

    int label_count() const
    {
        // Counts the wells that have a label. The size of the list says nothing about this,
        // because empty wells keep their entry.
        const auto labels = protocol->assigned_labels();
        return static_cast<int>(std::count_if(labels.begin(), labels.end(), [](const auto& l) { return l.has_value(); }));
    }

    std::shared_ptr<Component> standards(std::vector<Row> rows, std::vector<std::string> headers = {"concentration"})
    {
        // Appends to the known list, so several calls in one test add up. The returned pointer is
        // the one the protocol holds, which gives tests the id to assign.
        auto made = component("Std", "S", module::v1::StandardDataTableConfig{"mg/l"}, std::move(headers), std::move(rows));
        protocol->state.known.push_back(made);
        return made;
    }

    std::shared_ptr<Component> samples(std::vector<Row> rows, std::vector<std::string> headers = {"id", "dilution"})
    {
        auto made = component("Samples", "U", module::v1::SampleWellDataTableConfig{}, std::move(headers), std::move(rows));
        protocol->state.unknown.push_back(made);
        return made;
    }
};

TEST_F(AssignedLabelsTest, LayoutWithoutColumnsGivesOneEmptyEntryPerWell)
{
    auto std_component = standards({{double_cell(1.0)}});
    // The row itself is well formed, with a known id and the valid row 0, so only the missing
    // headers can leave the well empty.
    protocol->state.layout.items = {{uuid_cell(std_component->id), int_cell(0)}};
    const auto labels = protocol->assigned_labels();
    ASSERT_EQ(labels.size(), 96u);
    EXPECT_EQ(label_count(), 0);
    EXPECT_EQ(protocol->q_assigned_wells(), QList<bool>(96, false));
}

TEST_F(AssignedLabelsTest, StandardRowGivesKnownLabelNamedAfterComponentAndRow)
{
    // Five rows, so 0 to 4 are valid. Row 1 has no cells at all, while row 2 has one cell without
    // a value; both still count as rows.
    auto std_component = standards({{double_cell(0.1)}, {}, {Cell{}}, {double_cell(0.5)}, {double_cell(2.0)}});
    assign(5, std_component->id, 3);
    assign(6, std_component->id, 5); // equal to the row count
    assign(7, std_component->id, -1);
    assign(8, std_component->id, 1); // the row has no cell
    assign(9, std_component->id, 2); // an empty cell

    KnownLabel expected;
    expected.name = "Std #3";
    expected.short_name = "S_3";
    expected.component_id = std_component->id;
    expected.component_row = 3;
    expected.concentration = 0.5F;
    // Row 3 is the fourth row and holds 0.5; names carry the zero-based index, hence "Std #3" and
    // "S_3".
    EXPECT_EQ(label_of(5), data::Label(expected));
    EXPECT_FALSE(label_of(6));
    EXPECT_FALSE(label_of(7));
    // No concentration is made up for a standard whose cell holds none.
    EXPECT_TRUE(std::isnan(std::get<KnownLabel>(*label_of(8)).concentration));
    // NaN is unequal even to itself, so these labels cannot be compared whole as the one of well 5
    // was.
    EXPECT_TRUE(std::isnan(std::get<KnownLabel>(*label_of(9)).concentration));
    // Wells 5, 8 and 9: a missing concentration keeps the label, a row out of range drops it.
    EXPECT_EQ(label_count(), 3);

    QList<bool> wells(96, false);
    wells[5] = wells[8] = wells[9] = true;
    EXPECT_EQ(protocol->q_assigned_wells(), wells);
}

TEST_F(AssignedLabelsTest, MalformedComponentTablesGiveDefaultsWithoutALogLine)
{
    // Each table breaks one thing: a cell of the wrong kind or a column that is missing. The wells
    // must still get labels, with the default in place of the value that can't be read.
    auto text_concentration = standards({{text_cell("high")}});
    auto no_concentration_column = standards({{double_cell(3.0)}}, {"amount"});
    auto int_id = samples({{int_cell(7), double_cell(4.0)}});
    auto no_dilution_column = samples({{text_cell("S-2")}}, {"id"});
    auto no_id_column = samples({{double_cell(2.0)}}, {"dilution"});
    assign(0, text_concentration->id, 0);
    assign(1, no_concentration_column->id, 0);
    assign(2, int_id->id, 0);
    assign(3, no_dilution_column->id, 0);
    assign(4, no_id_column->id, 0);

    EXPECT_TRUE(std::isnan(std::get<KnownLabel>(*label_of(0)).concentration));
    EXPECT_TRUE(std::isnan(std::get<KnownLabel>(*label_of(1)).concentration));
    // The integer 7 is not turned into the text "7". The dilution beside it is read all the same,
    // so one bad cell does not spoil its row.
    const auto sample_with_int_id = std::get<UnknownLabel>(*label_of(2));
    EXPECT_EQ(sample_with_int_id.name, "");
    EXPECT_FLOAT_EQ(sample_with_int_id.dilution, 4.0F);
    const auto sample_without_dilution = std::get<UnknownLabel>(*label_of(3));
    EXPECT_EQ(sample_without_dilution.name, "S-2");
    // Without a dilution column the factor is 1, not NaN as for a concentration.
    EXPECT_FLOAT_EQ(sample_without_dilution.dilution, 1.0F);
    EXPECT_EQ(std::get<UnknownLabel>(*label_of(4)).name, "");
    EXPECT_TRUE(log->messages().empty());
}

TEST_F(AssignedLabelsTest, KindOfLabelFollowsTheConfigOfTheComponent)
{
    auto sample = samples({{text_cell("S-1"), double_cell(2.0)}});
    // Two rows without cells make row 1 assignable; the true in the config comes back as the
    // label's apply.
    auto blank = component("Blank", "BK", module::v1::SubtractionWellDataTableConfig{true}, {}, {{}, {}});
    auto b0 = component("Zero", "B0", module::v1::B0WellDataTableConfig{false}, {}, {{}});
    // Has a row but no config, so nothing tells which kind of label to make and well 3 stays
    // empty.
    auto bare = component("Bare", "X", std::nullopt, {}, {{}});
    // A standard config decides even in the control list.
    auto standard_in_controls =
        component("Odd", "O", module::v1::StandardDataTableConfig{}, {"concentration"}, {{double_cell(4.0)}});
    protocol->state.control = {blank, b0, bare, standard_in_controls};
    assign(0, sample->id, 0);
    assign(1, blank->id, 1);
    assign(2, b0->id, 0);
    assign(3, bare->id, 0);
    assign(4, standard_in_controls->id, 0);

    UnknownLabel expected_sample;
    // A sample is named by its id cell, while the short name is built from the component's label
    // and the row: "U" and 0 give "U_0".
    expected_sample.name = "S-1";
    expected_sample.short_name = "U_0";
    expected_sample.component_id = sample->id;
    expected_sample.component_row = 0;
    expected_sample.dilution = 2.0F;
    EXPECT_EQ(label_of(0), data::Label(expected_sample));

    ControlLabel expected_blank;
    // Control names get no row suffix, although the well points to row 1.
    expected_blank.name = "Blank";
    expected_blank.short_name = "BK";
    expected_blank.component_id = blank->id;
    expected_blank.component_row = 1;
    expected_blank.type = ControlLabelType::Blank;
    expected_blank.apply = true;
    EXPECT_EQ(label_of(1), data::Label(expected_blank));

    const auto b0_label = std::get<ControlLabel>(*label_of(2));
    EXPECT_EQ(b0_label.type, ControlLabelType::B0);
    EXPECT_FALSE(b0_label.apply);
    EXPECT_EQ(b0_label.short_name, "B0");
    EXPECT_EQ(data::label_type(*label_of(2)), data::LabelType::B0);

    EXPECT_FALSE(label_of(3));
    // std::get throws for another kind of label, so this line also proves that the config won over
    // the list.
    EXPECT_EQ(std::get<KnownLabel>(*label_of(4)).name, "Odd #0");
}

TEST_F(AssignedLabelsTest, LayoutCellsOfWrongKindOrUnknownIdsGiveNoLabel)
{
    auto std_component = standards({{double_cell(1.0)}});
    auto& layout = protocol->state.layout;
    layout.headers = {"component_id", "row"};
    // Layout row i describes well i. Wells 0 to 4 each break one rule: id as text, row as double,
    // no row cell, empty id cell, id of a component in no list. Well 5 is the valid one.
    layout.items = {
        {text_cell("not an id"), int_cell(0)},
        {uuid_cell(std_component->id), double_cell(0.0)},
        {uuid_cell(std_component->id)},
        {Cell{}, int_cell(0)},
        {uuid_cell(Component{}.id), int_cell(0)},
        {uuid_cell(std_component->id), int_cell(0)},
    };
    EXPECT_EQ(label_count(), 1);
    EXPECT_TRUE(label_of(5));
}

TEST_F(AssignedLabelsTest, LaterRowColumnWinsAndMissingColumnEmptiesAll)
{
    auto std_component = standards({{double_cell(1.0)}, {double_cell(2.0)}, {double_cell(3.0)}});
    auto& layout = protocol->state.layout;
    // The header "row" occurs twice, with cells 0 and 2. The label gets row 2, so the last column
    // of that name counts, and the id need not come first.
    layout.headers = {"row", "component_id", "row"};
    layout.items = {{int_cell(0), uuid_cell(std_component->id), int_cell(2)}};
    EXPECT_EQ(std::get<KnownLabel>(*label_of(0)).component_row, 2u);

    // Names must match exactly: "rows" is not "row", and without a row column no well can be
    // resolved.
    layout.headers = {"component_id", "rows"};
    layout.items = {{uuid_cell(std_component->id), int_cell(0)}};
    EXPECT_EQ(label_count(), 0);
}

TEST_F(AssignedLabelsTest, ShortAndLongLayouts)
{
    auto std_component = standards({{double_cell(1.0)}});
    assign(2, std_component->id, 0);
    EXPECT_EQ(protocol->assigned_labels().size(), 96u);
    EXPECT_EQ(label_count(), 1);

    // The count rises from 1 to 2 through well 95 alone; well 120 neither gets a label nor
    // lengthens the list of 96.
    assign(120, std_component->id, 0); // beyond the plate
    assign(95, std_component->id, 0);
    EXPECT_EQ(protocol->assigned_labels().size(), 96u);
    EXPECT_EQ(label_count(), 2);

    // The layout stays as it is and only the plate shrinks to 2 by 3. Of wells 2 and 95, just well
    // 2 is still below 6.
    protocol->state.rows = 2;
    protocol->state.columns = 3;
    EXPECT_EQ(protocol->plate_layout_well_count(), 6);
    EXPECT_EQ(protocol->assigned_labels().size(), 6u);
    EXPECT_EQ(label_count(), 1);
}

TEST_F(AssignedLabelsTest, IdInTwoListsResolvesToTheKnownComponent)
{
    auto known = standards({{double_cell(1.0)}});
    auto twin = component("Twin", "T", module::v1::SubtractionWellDataTableConfig{true}, {}, {{}});
    // Both components now answer to one id. Null entries stand in the other two lists, and the
    // lookup still has to end at the known component.
    twin->id = known->id;
    protocol->state.control = {nullptr, twin};
    protocol->state.unknown = {nullptr};
    assign(0, known->id, 0);
    EXPECT_EQ(protocol->find_component_by_uuid(known->id), known);
    EXPECT_TRUE(std::holds_alternative<KnownLabel>(*label_of(0)));
}

} // namespace
