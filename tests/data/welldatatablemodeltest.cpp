// The table models of plate components: row edits, cell reading and writing,
// pasting, the unit of standards, the component's texts, default rows, a
// component that is gone and the translated column titles.

#include "data/controlwelldatatablemodel.h"
#include "data/knownwelldatatablemodel.h"
#include "data/unknownwelldatatablemodel.h"
#include "scopedlanguage.h"
#include "signalwait.h"
#include "welldatatestsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace welldata_table_tests {

namespace support = orv::test::welldata;
namespace records = orv::foundation::data::module::v1;
using support::Entries;
using Model = data::AbstractWellDataTableModel;

// Marks "no number" in the case tables below. NaN differs from itself under ==, so a test that
// reads a double back checks it with std::isnan instead of EXPECT_EQ.
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// Wraps the unit in the config alternative that can hold one. An empty string still gives a
// config, which differs from no config: with standard_unit("") a unit can be set later, without a
// config the write is refused.
support::Config standard_unit(const std::string& unit)
{
    return support::Config{records::StandardDataTableConfig{unit}};
}

// A model of the given kind over one component, under the item-model tester.
template <typename Kind>
struct Tested
{
    explicit Tested(std::shared_ptr<support::Component> held) : component(std::move(held)) {}

    // Declared first because members are built in declaration order and the model takes this
    // pointer. The liveness test resets it and then expects the model to find no component, so the
    // model must not keep the component alive.
    std::shared_ptr<support::Component> component;
    Kind model{component};
    // Watches the model through every edit of a test. In Fatal mode a broken model contract, such
    // as a row count that disagrees with the announced insertion, aborts the run rather than
    // failing one expectation.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
    // Built last, so it records what happens after construction, and destroyed first, so its
    // connections end while the model still exists.
    support::ModelSignalLog log{model};
};

// The values "S" and 2.0 differ on purpose from the default row of "" and 1.0, so a test can tell
// rows that were there from rows an edit has added. The count must not be negative, as it is cast
// to an unsigned size.
std::vector<support::Row> unknown_rows(int count)
{
    return std::vector<support::Row>(static_cast<std::size_t>(count),
                                     {support::text_cell("S"), support::number_cell(2.0)});
}

// Runs each edit on a fresh model and compares the complete signal list. An edit that changes
// nothing must stay silent, and one that changes several rows still ends in a single "mutated".
TEST(WellDataTableRowEdits, EachEditInsertsOrRemovesAndSignalsOnce)
{
    struct Case
    {
        const char* name;
        int rows;
        std::function<void(Model&)> edit;
        Entries expected;
        int rows_after;
    };
    // Two cases carry the less obvious rules. ensure_rows(20'000) stops at the cap of 10'000 rows,
    // hence "inserted 0-9999". remove_rows({1, 3, 3, 7, -1}) on five rows drops the duplicate 3
    // and the outside 7 and -1, then removes 3 before 1, because removing 1 first would shift row
    // 3 to 2. Three rows remain.
    const std::vector<Case> cases = {
        {"append", 2, [](Model& m) { m.append(); }, {"inserted 2-2", "mutated"}, 3},
        {"pop", 3, [](Model& m) { m.pop(); }, {"removed 2-2", "mutated"}, 2},
        {"pop empty", 0, [](Model& m) { m.pop(); }, {}, 0},
        {"remove", 3, [](Model& m) { m.remove(1); }, {"removed 1-1", "mutated"}, 2},
        {"remove at count", 3, [](Model& m) { m.remove(3); }, {}, 3},
        {"remove negative", 3, [](Model& m) { m.remove(-1); }, {}, 3},
        {"ensure more", 2, [](Model& m) { m.ensure_rows(5); }, {"inserted 2-4", "mutated"}, 5},
        {"ensure equal", 2, [](Model& m) { m.ensure_rows(2); }, {}, 2},
        {"ensure zero", 2, [](Model& m) { m.ensure_rows(0); }, {}, 2},
        {"ensure negative", 2, [](Model& m) { m.ensure_rows(-1); }, {}, 2},
        {"ensure past cap", 0, [](Model& m) { m.ensure_rows(20'000); }, {"inserted 0-9999", "mutated"}, 10'000},
        {"remove several", 5, [](Model& m) { m.remove_rows({1, 3, 3, 7, -1}); },
         {"removed 3-3", "removed 1-1", "mutated"}, 3},
        {"remove outside", 5, [](Model& m) { m.remove_rows({9}); }, {}, 5},
        {"remove none", 5, [](Model& m) { m.remove_rows({}); }, {}, 5},
    };
    for (const auto& c : cases) {
        // A new component and log for each case keep one edit's rows and signals out of the next
        // comparison.
        Tested<data::UnknownWellDataTableModel> tested(support::make_unknown_component(unknown_rows(c.rows)));
        c.edit(tested.model);
        EXPECT_EQ(tested.log.entries(), c.expected) << c.name;
        EXPECT_EQ(tested.model.rowCount(), c.rows_after) << c.name;
    }
}

TEST(WellDataTableRowEdits, NewRowsAreTheKindsDefaultRow)
{
    Tested<data::UnknownWellDataTableModel> unknown(support::make_unknown_component(unknown_rows(2)));
    unknown.model.append();
    EXPECT_EQ(unknown.component->table.items[2], (support::Row{support::text_cell(""), support::number_cell(1.0)}));
    // The rows already there must keep their content when a default row is appended behind them.
    EXPECT_EQ(unknown.component->table.items[0], unknown_rows(1)[0]);

    Tested<data::KnownWellDataTableModel> known(support::make_known_component());
    known.model.ensure_rows(2);
    // The default standard is one absent cell, not a cell holding 0 or NaN.
    EXPECT_EQ(known.component->table.items, (std::vector<support::Row>(2, support::Row{support::Cell{}})));

    Tested<data::ControlWellDataTableModel> control(support::make_component({}));
    control.model.append();
    // Without headers the default row has no cells, yet it still counts as a row.
    EXPECT_EQ(control.component->table.items, (std::vector<support::Row>{support::Row{}}));

    // The casts give the braced list one element type, which the loop needs. For each kind the
    // last row is a default row, and the index one past it answers false instead of reading
    // outside the table.
    for (const Model* model : {static_cast<const Model*>(&unknown.model), static_cast<const Model*>(&known.model),
                               static_cast<const Model*>(&control.model)}) {
        const int last = model->rowCount() - 1;
        EXPECT_TRUE(model->is_default_row(last));
        EXPECT_FALSE(model->is_default_row(last + 1));
    }
}

TEST(WellDataTableCells, ReadingAndWritingByHeader)
{
    // Row 1 is too short for "dilution"; row 2 holds an absent identifier.
    Tested<data::UnknownWellDataTableModel> tested(support::make_unknown_component(
        {{support::text_cell("A"), support::number_cell(4.0)}, {support::text_cell("B")}, {support::Cell{}, support::Cell{}}}));
    auto& model = tested.model;
    // This index counts table headers, not model columns. The model puts the colour in column 0,
    // so "dilution" is header 1 but model column 2.
    EXPECT_EQ(Model::column_index(tested.component->table, "dilution"), 1u);
    EXPECT_FALSE(Model::column_index(tested.component->table, "concentration"));

    EXPECT_EQ(model.table_value(model.index(0, 1), "id"), QVariant(QStringLiteral("A")));
    // An empty optional means there is no such cell: the row is too short, the header is unknown
    // or the index is invalid. A cell that exists but holds nothing gives a present optional with
    // an invalid QVariant, as row 2 shows below.
    EXPECT_FALSE(model.table_value(model.index(1, 1), "dilution").has_value());
    EXPECT_FALSE(model.table_value(model.index(0, 1), "other").has_value());
    EXPECT_FALSE(model.table_value(QModelIndex(), "id").has_value());
    const auto absent = model.table_value(model.index(2, 1), "id");
    ASSERT_TRUE(absent.has_value());
    EXPECT_FALSE(absent->isValid());

    // Writing does not lengthen a short row. Row 1 has one cell, so header 1 is out of its reach;
    // the call returns false, the row keeps its size and no signal is sent.
    EXPECT_FALSE(model.set_table_value(model.index(1, 1), "dilution", support::number_cell(3.0)));
    EXPECT_EQ(tested.component->table.items[1].size(), 1u);
    EXPECT_FALSE(model.set_table_value(model.index(0, 1), "other", support::number_cell(3.0)));
    EXPECT_TRUE(tested.log.entries().empty());

    // The header picks the cell and the index gives just the row. The index here points at column
    // 0, yet the change is announced for column 2, where "dilution" is shown. Writing an empty
    // Cell clears the value.
    EXPECT_TRUE(model.set_table_value(model.index(0, 0), "dilution", support::Cell{}));
    EXPECT_EQ(tested.log.entries(), (Entries{"changed 0,2-0,2 []", "mutated"}));
    EXPECT_FALSE(tested.component->table.items[0][1].has_value());

    // Column 0 maps to the colour and the following columns count up from ColumnBaseRole. The unit
    // role is 261 and the base 260, so its column is 261 - 260 + 1 = 2.
    EXPECT_EQ(Model::role_for_column(0), Model::ColorRole);
    EXPECT_EQ(Model::role_for_column(1), Model::ColumnBaseRole);
    EXPECT_EQ(Model::column_for_role(data::KnownWellDataTableModel::UnitRole), 2);
}

// With the display role the column decides what is returned. With a named role the column is
// ignored, so the concentration can be read through column 0 and the name through column 2.
TEST(WellDataTableCells, RolesByKindAndColumn)
{
    Tested<data::KnownWellDataTableModel> known(
        support::make_known_component({{support::number_cell(2.5)}, {support::Cell{}}}, standard_unit("mg/ml")));
    const auto& k = known.model;
    EXPECT_EQ(k.data(k.index(0, 0)), QVariant(QStringLiteral("#112233")));
    EXPECT_EQ(k.data(k.index(0, 1)), QVariant(2.5));
    EXPECT_EQ(k.data(k.index(1, 2)), QVariant(QStringLiteral("mg/ml")));
    EXPECT_EQ(k.data(k.index(1, 2), Model::NameRole), QVariant(QStringLiteral("Component")));
    EXPECT_EQ(k.data(k.index(1, 2), Model::LabelRole), QVariant(QStringLiteral("C")));
    // An absent concentration reads as NaN, whereas an absent identifier or dilution further down
    // reads as an invalid QVariant. Callers therefore have to test the two kinds differently.
    EXPECT_TRUE(std::isnan(k.data(k.index(1, 0), data::KnownWellDataTableModel::ValueRole).toDouble()));
    EXPECT_FALSE(k.data(k.index(1, 1), Qt::ToolTipRole).isValid());

    Tested<data::UnknownWellDataTableModel> unknown(
        support::make_unknown_component({{support::text_cell("S1"), support::number_cell(2.0)}, {support::Cell{}}}));
    const auto& u = unknown.model;
    EXPECT_EQ(u.data(u.index(0, 1)), QVariant(QStringLiteral("S1")));
    EXPECT_EQ(u.data(u.index(0, 2)), QVariant(2.0));
    // Row 1 holds a single absent cell. Its identifier exists but is empty and its dilution is
    // missing altogether; both read as invalid here, although table_value keeps the two situations
    // apart.
    EXPECT_FALSE(u.data(u.index(1, 1)).isValid());
    EXPECT_FALSE(u.data(u.index(1, 2)).isValid());

    // The numbers are checked literally because the signal log prints roles as numbers: 257 is the
    // name, 258 the label and 259 the colour. From 260 on the meaning depends on the kind of
    // model.
    const QHash<int, QByteArray> known_names = k.roleNames();
    EXPECT_EQ(known_names.value(Qt::DisplayRole), "display");
    EXPECT_EQ(known_names.value(257), "name");
    EXPECT_EQ(known_names.value(259), "color");
    EXPECT_EQ(known_names.value(260), "value");
    EXPECT_EQ(known_names.value(261), "unit");
    EXPECT_EQ(u.roleNames().value(260), "identifier");
    EXPECT_EQ(u.roleNames().value(261), "dilution");

    // Two rows but no headers: with zero columns there is no valid index, and no role names beyond
    // the shared ones.
    Tested<data::ControlWellDataTableModel> control(support::make_component({}, {{}, {}}));
    EXPECT_EQ(control.model.columnCount(), 0);
    EXPECT_FALSE(control.model.index(0, 0).isValid());
    EXPECT_FALSE(control.model.roleNames().contains(260));
}

// Feeds the same values to a concentration and a dilution. Unreadable input overwrites the
// concentration with NaN and still returns true, while the dilution refuses it and keeps the
// factor it had.
TEST(WellDataTableCells, TextConvertsInTheDefaultLocaleThenInTheCLocale)
{
    // German here: a decimal comma as typed, a decimal point as in the C locale.
    orv::test::ScopedLanguage german{"de_DE"};
    Tested<data::KnownWellDataTableModel> known(support::make_known_component({{support::Cell{}}}));
    Tested<data::UnknownWellDataTableModel> unknown(support::make_unknown_component(unknown_rows(1)));
    struct Case
    {
        QVariant value;
        double expected; // NaN: stored as NaN, and refused as a dilution
    };
    // The order matters for the dilution, because one model is used throughout. "abc" and the
    // empty string follow "1e3", so the factor must still be 1000 after both; the invalid QVariant
    // at the end must leave 2.25.
    const std::vector<Case> cases = {
        {QStringLiteral("1.5"), 1.5},  {QStringLiteral("1,5"), 1.5},       {QStringLiteral("1e3"), 1000.0},
        {QStringLiteral("abc"), nan_value}, {QString(), nan_value},       {QVariant(7), 7.0},
        {QVariant(2.25), 2.25},        {QVariant(), nan_value},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(known.model.setData(known.model.index(0, 1), c.value, data::KnownWellDataTableModel::ValueRole));
        // Read before the write, as a refused value has to leave exactly what the previous case
        // stored.
        const double dilution_before = unknown.model.data(unknown.model.index(0, 2)).toDouble();
        const bool dilution_taken =
            unknown.model.setData(unknown.model.index(0, 2), c.value, data::UnknownWellDataTableModel::DilutionRole);
        const double stored_known = known.model.data(known.model.index(0, 1)).toDouble();
        const double stored_dilution = unknown.model.data(unknown.model.index(0, 2)).toDouble();
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(stored_known)) << c.value.toString().toStdString();
            EXPECT_FALSE(dilution_taken) << c.value.toString().toStdString();
            EXPECT_EQ(stored_dilution, dilution_before) << c.value.toString().toStdString();
        } else {
            EXPECT_EQ(stored_known, c.expected) << c.value.toString().toStdString();
            EXPECT_TRUE(dilution_taken) << c.value.toString().toStdString();
            EXPECT_EQ(stored_dilution, c.expected) << c.value.toString().toStdString();
        }
    }
    // Identifiers are stored as text, numbers included.
    ASSERT_TRUE(unknown.model.setData(unknown.model.index(0, 1), 12, data::UnknownWellDataTableModel::IdRole));
    EXPECT_EQ(unknown.component->table.items[0][0], support::text_cell("12"));
}

// A dilution must be a finite number above 0: anything else would spoil every
// result of the sample, so it is refused and the stored factor stays.
TEST(WellDataTableCells, DilutionsThatAreNoPositiveNumberAreRefused)
{
    Tested<data::UnknownWellDataTableModel> unknown(support::make_unknown_component(unknown_rows(1)));
    const QModelIndex cell = unknown.model.index(0, 2);
    // Starts from 4.0, which is neither the 2.0 of the prepared row nor the default 1.0. A refusal
    // that fell back to either value would show up in the loop.
    ASSERT_TRUE(unknown.model.setData(cell, 4.0, data::UnknownWellDataTableModel::DilutionRole));
    const std::vector<QVariant> refused{0.0, -2.0, std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(), nan_value,
                                        QStringLiteral("inf"), QStringLiteral("-1"), QStringLiteral("x")};
    QSignalSpy changes(&unknown.model, &data::UnknownWellDataTableModel::component_data_changed);
    for (const auto& value : refused) {
        EXPECT_FALSE(unknown.model.setData(cell, value, data::UnknownWellDataTableModel::DilutionRole))
            << value.toString().toStdString();
        EXPECT_EQ(unknown.model.data(cell).toDouble(), 4.0) << value.toString().toStdString();
    }
    EXPECT_EQ(changes.size(), 0);
    // Factors between 0 and 1 are accepted: the lower limit is 0, not 1.
    EXPECT_TRUE(unknown.model.setData(cell, 0.5, data::UnknownWellDataTableModel::DilutionRole));
    EXPECT_EQ(unknown.model.data(cell).toDouble(), 0.5);
}

// Writing the same concentration twice succeeds twice and sends both signals again. The unit,
// name, label and colour behave differently: a repeated value there changes nothing and is not
// announced.
TEST(WellDataTableCells, RepeatedConcentrationSignalsAgain)
{
    Tested<data::KnownWellDataTableModel> known(support::make_known_component({{support::Cell{}}}));
    const QModelIndex cell = known.model.index(0, 1);
    EXPECT_TRUE(known.model.setData(cell, 2.0, data::KnownWellDataTableModel::ValueRole));
    EXPECT_TRUE(known.model.setData(cell, 2.0, data::KnownWellDataTableModel::ValueRole));
    EXPECT_EQ(known.log.entries(), (Entries{"changed 0,1-0,1 []", "mutated", "changed 0,1-0,1 []", "mutated"}));
}

TEST(WellDataTableCells, KnownValueIsNaNWithoutAConcentration)
{
    // No "concentration" header at all.
    Tested<data::KnownWellDataTableModel> known(support::make_component({"other"}, {{support::number_cell(3.0)}}));
    EXPECT_TRUE(std::isnan(known.model.data(known.model.index(0, 1)).toDouble()));
    EXPECT_FALSE(known.model.setData(known.model.index(0, 1), 4.0, data::KnownWellDataTableModel::ValueRole));
    EXPECT_EQ(known.component->table.items[0][0], support::number_cell(3.0));
}

// The unit lives in the component's config and not in the rows. Without a config, or with one of
// another kind such as the B0 config, there is nowhere to store it: writes return false and send
// nothing.
TEST(WellDataTableUnit, OneUnitForTheWholeComponent)
{
    using Known = data::KnownWellDataTableModel;
    Tested<Known> without(support::make_known_component({{support::Cell{}}}));
    EXPECT_FALSE(without.model.setData(without.model.index(0, 2), QStringLiteral("mg"), Known::UnitRole));
    EXPECT_FALSE(without.model.data(without.model.index(0, 2)).isValid());
    without.component->config = support::Config{records::B0WellDataTableConfig{true}};
    EXPECT_FALSE(without.model.setData(without.model.index(0, 2), QStringLiteral("mg"), Known::UnitRole));
    EXPECT_TRUE(without.log.entries().empty());

    Tested<Known> with(support::make_known_component({{support::Cell{}}, {support::Cell{}}}, standard_unit("")));
    // The index names row 1 and column 1, but the role decides. The unit of the whole component
    // changes, so the signal covers the unit column in both rows, "0,2-1,2", and row 0 shows the
    // new unit as well.
    EXPECT_TRUE(with.model.setData(with.model.index(1, 1), QStringLiteral("mg"), Known::UnitRole));
    EXPECT_EQ(with.log.entries(), (Entries{"changed 0,2-1,2 []", "mutated"}));
    EXPECT_EQ(with.model.data(with.model.index(0, 2)), QVariant(QStringLiteral("mg")));
    // Setting the unit it already has returns false, and the log stays at its two entries.
    EXPECT_FALSE(with.model.setData(with.model.index(0, 2), QStringLiteral("mg"), Known::UnitRole));
    EXPECT_EQ(with.log.entries().size(), 2u);
}

TEST(WellDataTablePaste, FillsCellsRowByRow)
{
    using Known = data::KnownWellDataTableModel;
    Tested<Known> known(support::make_known_component({}, standard_unit("")));
    // Tabs separate cells and line breaks separate rows; the blank line in the middle yields no
    // row, so four lines become three. No German locale is set here, and "2,5" is expected to be
    // no number.
    known.model.paste(0, 1, QStringLiteral("1.5\tmg/ml\n2,5\n\n3"));
    // The middle row is compared as a whole cell, so this relies on the equality of cells treating
    // two NaN values as equal.
    EXPECT_EQ(known.component->table.items,
              (std::vector<support::Row>{{support::number_cell(1.5)}, {support::number_cell(nan_value)},
                                         {support::number_cell(3.0)}}));
    EXPECT_EQ(known.model.data(known.model.index(2, 2)), QVariant(QStringLiteral("mg/ml")));
    // One insertion, then every cell on its own.
    EXPECT_EQ(known.log.entries(),
              (Entries{"inserted 0-2", "mutated", "changed 0,1-0,1 []", "mutated", "changed 0,2-2,2 []", "mutated",
                       "changed 1,1-1,1 []", "mutated", "changed 2,1-2,1 []", "mutated"}));

    Tested<data::UnknownWellDataTableModel> unknown(support::make_unknown_component());
    // Pasting at row 2 of an empty table first fills rows 0 and 1 with default rows. Cells are
    // trimmed, the "9" falls beyond the last column and is dropped, and the final line break adds
    // no row. "S2" comes without a dilution, so its row keeps the default 1.0.
    unknown.model.paste(2, 1, QStringLiteral("  S1\t 2 \t9\r\nS2 \r\n"));
    const support::Row fresh = unknown.model.default_row();
    EXPECT_EQ(unknown.component->table.items,
              (std::vector<support::Row>{fresh, fresh, {support::text_cell("S1"), support::number_cell(2.0)},
                                         {support::text_cell("S2"), support::number_cell(1.0)}}));
}

// Copied from a spreadsheet, numbers come as the user's locale writes them;
// a number in the C locale is read too, and anything else stays no number.
TEST(WellDataTablePaste, NumbersAreReadInTheUserLocaleThenInTheCLocale)
{
    struct Case
    {
        const char* locale;
        const char* text;
        double expected; // NaN: no number (a concentration of NaN, the dilution unchanged)
    };
    // In German "1.500,5" uses the point for grouping and gives 1500.5, while "2.5" is read by the
    // C locale as 2.5. In English "2,5" is no number in either locale, but "1,500.5" is correctly
    // grouped and gives 1500.5.
    const std::vector<Case> cases{
        {"de_DE", "2,5", 2.5},       {"de_DE", "0,125", 0.125},  {"de_DE", "-3,25", -3.25},
        {"de_DE", "1.500,5", 1500.5}, {"de_DE", "2.5", 2.5},      {"de_DE", "1e3", 1000.0},
        {"de_DE", "zwei", nan_value}, {"de_DE", "2,5,1", nan_value},
        {"en_US", "2.5", 2.5},       {"en_US", "0.125", 0.125},  {"en_US", "1,500.5", 1500.5},
        {"en_US", "2,5", nan_value}, {"en_US", "two", nan_value},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        orv::test::ScopedLanguage language{c.locale};
        const QString text = QString::fromUtf8(c.text);
        Tested<data::KnownWellDataTableModel> known(support::make_known_component({}, standard_unit("")));
        // The number appears once in front of a unit and once alone, so both line shapes are
        // parsed. Just the first line names the unit, yet the check after the loop expects it in
        // row 1, as the component has one unit.
        known.model.paste(0, 1, text + QStringLiteral("\tmg\n") + text);
        ASSERT_EQ(known.model.rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            const double stored = known.model.data(known.model.index(row, 1)).toDouble();
            if (std::isnan(c.expected))
                EXPECT_TRUE(std::isnan(stored)) << stored;
            else
                EXPECT_EQ(stored, c.expected);
        }
        EXPECT_EQ(known.model.data(known.model.index(1, 2)), QVariant(QStringLiteral("mg")));

        Tested<data::UnknownWellDataTableModel> unknown(support::make_unknown_component());
        unknown.model.paste(0, 1, QStringLiteral("S1\t") + text);
        ASSERT_EQ(unknown.model.rowCount(), 1);
        EXPECT_EQ(unknown.model.data(unknown.model.index(0, 1)), QVariant(QStringLiteral("S1")));
        const double dilution = unknown.model.data(unknown.model.index(0, 2)).toDouble();
        // The new row starts with the default dilution 1.0, which stays when the text is no number
        // or not above 0. "-3,25" is thus stored as a concentration of -3.25 but leaves the
        // dilution at 1.0.
        EXPECT_EQ(dilution, std::isnan(c.expected) || c.expected <= 0.0 ? 1.0 : c.expected);
    }
}

// A paste is accepted or rejected as a whole before any row is added. It may reach the cap of
// 10'000 rows, or the end of a table that is already longer, but not beyond.
TEST(WellDataTablePaste, RowsBeyondTheCapOrBelowZeroChangeNothing)
{
    using Known = data::KnownWellDataTableModel;
    struct Case
    {
        const char* name;
        int table_rows;
        int row;
        int column;
        QString text;
        int rows_after;
        int cells_written;
    };
    const int int_max = std::numeric_limits<int>::max();
    // Two lines at 9'998 fill rows 9'998 and 9'999 and just fit; at 9'999 the second line would be
    // row 10'000, so not even the first is written. With 10'005 rows, a paste at 10'003 stays
    // inside and works, while one at 10'004 would need a new row. Near the int limit the end row
    // must be computed without overflow.
    const std::vector<Case> cases = {
        {"last line on the cap", 0, 9'998, 1, QStringLiteral("1\n2"), 10'000, 2},
        {"last line past the cap", 0, 9'999, 1, QStringLiteral("1\n2"), 0, 0},
        {"near the int limit", 0, int_max - 1, 1, QStringLiteral("1\n2"), 0, 0},
        {"at the int limit", 0, int_max, 1, QStringLiteral("1"), 0, 0},
        {"negative row", 3, -1, 1, QStringLiteral("1"), 3, 0},
        {"inside a table past the cap", 10'005, 10'003, 1, QStringLiteral("1\n2"), 10'005, 2},
        {"past a table past the cap", 10'005, 10'004, 1, QStringLiteral("1\n2"), 10'005, 0},
        {"column at the int limit", 0, 0, int_max, QStringLiteral("1\t2"), 1, 0},
        {"empty text is one empty line", 0, 0, 1, QString(), 1, 1},
    };
    for (const auto& c : cases) {
        Tested<Known> known(support::make_known_component(
            std::vector<support::Row>(static_cast<std::size_t>(c.table_rows), support::Row{support::Cell{}})));
        known.model.paste(c.row, c.column, c.text);
        EXPECT_EQ(known.model.rowCount(), c.rows_after) << c.name;
        const auto& entries = known.log.entries();
        // Each written cell leaves one "changed" entry, so counting them gives the cells written.
        // Inserted rows are logged under another word and do not count.
        const auto written = std::count_if(entries.begin(), entries.end(),
                                           [](const std::string& entry) { return entry.starts_with("changed"); });
        EXPECT_EQ(written, c.cells_written) << c.name;
    }
}

TEST(WellDataTableTexts, SettersStoreTheTextAndAnnounceEveryRow)
{
    Tested<data::KnownWellDataTableModel> known(support::make_known_component({{support::Cell{}}, {support::Cell{}}}));
    // Setting the name it already has is no change and must leave the log empty.
    known.model.set_name(QStringLiteral("Component"));
    EXPECT_TRUE(known.log.entries().empty());

    known.model.set_name(QStringLiteral("Standards"));
    known.model.set_label(QStringLiteral("S"));
    known.model.set_color(QStringLiteral("Red"));
    // Each setter stores first and reports "mutated", then announces the full area of two rows by
    // three columns with its own role, then the component data. The colour text is stored as
    // given, without being turned into a hex value.
    EXPECT_EQ(known.log.entries(), (Entries{"mutated", "changed 0,0-1,2 [257]", "component data", "mutated",
                                            "changed 0,0-1,2 [258]", "component data", "mutated",
                                            "changed 0,0-1,2 [259]", "component data"}));
    EXPECT_EQ(known.component->color_hex, "Red");
    EXPECT_EQ(known.model.property("name"), QVariant(QStringLiteral("Standards")));
    EXPECT_EQ(known.model.property("label"), QVariant(QStringLiteral("S")));

    // Without rows, or without columns, nothing is announced per cell.
    Tested<data::UnknownWellDataTableModel> empty(support::make_unknown_component());
    ASSERT_TRUE(empty.model.setProperty("name", QStringLiteral("Samples")));
    Tested<data::ControlWellDataTableModel> control(support::make_component({}, {{}}));
    control.model.set_label(QStringLiteral("BK"));
    for (const auto* log : {&empty.log, &control.log})
        EXPECT_EQ(log->entries(), (Entries{"mutated", "component data"}));
    EXPECT_EQ(empty.component->name, "Samples");
}

// Writing a text through setData reports the mutation and the component data but no changed cells,
// unlike the setters above. False comes back for a repeated value, for a row that does not exist
// and for a role that is not handled.
TEST(WellDataTableTexts, BaseRolesWriteWithoutDataChanged)
{
    Tested<data::UnknownWellDataTableModel> unknown(support::make_unknown_component(unknown_rows(1)));
    auto& model = unknown.model;
    EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("Samples"), Model::NameRole));
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("Samples"), Model::NameRole));
    EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("no colour"), Model::ColorRole));
    EXPECT_FALSE(model.setData(model.index(1, 1), QStringLiteral("U"), Model::LabelRole));
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("U"), Qt::EditRole));
    EXPECT_EQ(unknown.log.entries(), (Entries{"mutated", "component data", "mutated", "component data"}));
    EXPECT_EQ(unknown.component->name, "Samples");
    EXPECT_EQ(unknown.component->color_hex, "no colour");
}

// Views must drop their rows before they ask for titles and texts again, so the model reset has to
// come first in this order.
TEST(WellDataTableTexts, ResetAnnouncesHeadersAndTexts)
{
    Tested<data::KnownWellDataTableModel> known(support::make_known_component({{support::Cell{}}}));
    known.model.notify_components_reset();
    EXPECT_EQ(known.log.entries(), (Entries{"reset", "headers changed", "component data"}));
}

TEST(WellDataTableLiveness, AGoneComponentAnswersNothing)
{
    using Known = data::KnownWellDataTableModel;
    Tested<Known> known(support::make_known_component({{support::number_cell(1.0)}}, standard_unit("mg")));
    // Taken while the component exists and used after it is gone. The index still carries row 0
    // and column 1, so the model has to check the component itself and cannot rely on the index
    // being outdated.
    const QModelIndex before = known.model.index(0, 1);
    QSignalSpy reset(&known.model, &QAbstractItemModel::modelReset);
    // The protocol resets its models when it drops a component; so does this test.
    known.component.reset();
    known.model.notify_components_reset();
    // Drops the entries of the reset, so that the empty log at the end speaks for the calls made
    // on the gone component alone.
    known.log.clear();

    EXPECT_EQ(known.model.rowCount(), 0);
    EXPECT_EQ(known.model.name(), QString());
    EXPECT_EQ(known.model.label(), QString());
    EXPECT_EQ(known.model.color(), QString());
    EXPECT_EQ(known.model.component(), nullptr);
    EXPECT_EQ(known.model.table(), nullptr);
    EXPECT_EQ(known.model.mutable_table(), nullptr);
    EXPECT_FALSE(known.model.is_default_row(0));
    EXPECT_FALSE(known.model.table_value(before, "concentration").has_value());
    // Even without a component the concentration reads as NaN, while the unit and the name read as
    // invalid.
    EXPECT_TRUE(std::isnan(known.model.data(before, Known::ValueRole).toDouble()));
    EXPECT_FALSE(known.model.data(before, Known::UnitRole).isValid());
    EXPECT_FALSE(known.model.data(before, Model::NameRole).isValid());

    // None of these edits may create rows, store text or send a signal; the last expectation
    // checks that for the whole group at once.
    known.model.append();
    known.model.pop();
    known.model.remove(0);
    known.model.ensure_rows(3);
    known.model.remove_rows({0});
    known.model.set_name(QStringLiteral("x"));
    known.model.set_color(QStringLiteral("#000000"));
    known.model.paste(0, 1, QStringLiteral("1\t2"));
    EXPECT_FALSE(known.model.setData(before, 2.0, Known::ValueRole));
    EXPECT_FALSE(known.model.setData(before, QStringLiteral("g"), Known::UnitRole));
    EXPECT_FALSE(known.model.setData(before, QStringLiteral("x"), Model::NameRole));
    EXPECT_FALSE(known.model.set_table_value(before, "concentration", support::Cell{}));
    EXPECT_TRUE(known.log.entries().empty());
}

TEST(WellDataTableHeaders, TitlesPerSectionTranslatedWhenAsked)
{
    Tested<data::KnownWellDataTableModel> known(support::make_known_component());
    Tested<data::UnknownWellDataTableModel> unknown(support::make_unknown_component());
    // Collects sections 0 to 3 of both models into eight texts, the known model first. Section 0
    // is the colour column and section 3 lies past the last column, so both are expected to be
    // blank.
    const auto titles = [&](int role) {
        std::vector<QString> texts;
        for (const Model* model : {static_cast<const Model*>(&known.model), static_cast<const Model*>(&unknown.model)})
            for (int section = 0; section <= 3; ++section)
                texts.push_back(model->headerData(section, Qt::Horizontal, role).toString());
        return texts;
    };
    // Without a catalogue the ids show.
    EXPECT_EQ(titles(Qt::DisplayRole),
              (std::vector<QString>{"", "column-standard-concentration", "column-standard-unit", "", "",
                                    "column-title-identifier", "dilution-factor", ""}));
    {
        orv::test::ScopedLanguage english{"en_US"};
        const std::vector<QString> expected{"", "Concentration", "Unit", "", "", "ID", "Dilution Factor", ""};
        EXPECT_EQ(titles(Qt::DisplayRole), expected);
        EXPECT_EQ(titles(Qt::ToolTipRole), expected);
        // The models are not rebuilt between the languages. The German titles must come from the
        // next headerData call, so a title must not be kept from an earlier one.
        english.use("de_DE");
        EXPECT_EQ(titles(Qt::DisplayRole),
                  (std::vector<QString>{"", "Konzentration", "Einheit", "", "", "ID", "Verdünnungsfaktor", ""}));
    }
    EXPECT_FALSE(known.model.headerData(1, Qt::Vertical).isValid());
    EXPECT_FALSE(unknown.model.headerData(0, Qt::Vertical).isValid());
}

TEST(WellDataTableHeaders, LanguageChangeAnnouncesTheTitles)
{
    Tested<data::ControlWellDataTableModel> control(support::make_component({}));
    Tested<data::KnownWellDataTableModel> known(support::make_known_component());
    Tested<data::UnknownWellDataTableModel> unknown(support::make_unknown_component());
    QSignalSpy known_titles(&known.model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy unknown_titles(&unknown.model, &QAbstractItemModel::headerDataChanged);
    {
        orv::test::ScopedLanguage english{"en_US"};
        // The announcement arrives through the event loop rather than during the language switch,
        // so the test waits for the first one from each model.
        ASSERT_TRUE(orv::test::wait_for_count(known_titles));
        ASSERT_TRUE(orv::test::wait_for_count(unknown_titles));
        // Every call of the burst was queued together: run what is left of it.
        QCoreApplication::sendPostedEvents();
    }
    // Delivers anything the end of the language scope has queued while the models still exist, so
    // the control model's empty log covers that switch too.
    QCoreApplication::sendPostedEvents();
    // Only the first entry is compared, since a switch may announce the titles more than once. The
    // control model has no columns, hence no titles and no entry.
    EXPECT_EQ(known.log.entries().front(), "headers 0-2");
    EXPECT_EQ(unknown.log.entries().front(), "headers 0-2");
    EXPECT_TRUE(control.log.entries().empty());
    EXPECT_EQ(known_titles.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
}

} // namespace welldata_table_tests
