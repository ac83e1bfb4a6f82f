// The standards of a regression analysis: reading stored rows (damaged ones
// skipped with their line), appending, removing and updating.
#include "pimrosefixture.h"

#include "foundation/data/record/uuidtext.h"

#include <cmath>

namespace pimrose_test {
namespace {

using Table = orv::foundation::data::module::v3::Table;
using Cell = Table::Cell;
using orv::foundation::data::v1::DoubleValue;
using orv::foundation::data::v1::Int32Value;
using orv::foundation::data::v1::StringValue;

Cell text_cell(std::string text)
{
    return Table::Value(StringValue{std::move(text)});
}

// Stores a double even for a whole number, so number_cell(2.0) is accepted as a concentration
// where an Int32Value cell is refused.
Cell number_cell(double number)
{
    return Table::Value(DoubleValue{number});
}

// Leaves component_id at its default, as the labels read back from the table carry none.
data::KnownLabel standard(std::string name, std::string short_name, float concentration)
{
    data::KnownLabel label;
    label.name = std::move(name);
    label.short_name = std::move(short_name);
    label.concentration = concentration;
    return label;
}

// Starts in the regression analysis because load_rows and table reach through
// cuvette_regression_workflow without checking that it is there.
class StandardsTest : public PimroseTest
{
protected:
    StandardsTest() { start_in(Analysis::Regression); }

    // A regression protocol whose standards table holds `rows` under `headers`.
    void load_rows(std::vector<std::vector<Cell>> rows,
                   std::vector<std::string> headers = {"name", "short_name", "concentration"})
    {
        // Edits a copy of the record and builds a new protocol from it. Going through
        // add_new_standard would not do, since it takes a finished label and could not produce
        // short rows, empty cells or cells of a wrong type.
        Record record = protocol->data();
        record.cuvette_regression_workflow->standards.headers = std::move(headers);
        record.cuvette_regression_workflow->standards.items = std::move(rows);
        use(std::make_shared<PimroseProtocol>(record));
        // Drops what was logged up to here, so that later counts cover what the test itself
        // triggers.
        log->clear();
    }

    // Returns a reference into `stored`, which the next call overwrites. Take a copy if two states
    // of the table are to be compared.
    const Table& table() const
    {
        stored = protocol->data();
        return stored.cuvette_regression_workflow->standards;
    }

    // `row` is the row as the message prints it, in brackets with commas between the cells, such
    // as "[S2, ST_1, high]".
    int load_failures(const std::string& row, const std::string& error) const
    {
        return log->count(spdlog::level::err,
                          fmt::format("Failure on loading stored standard: {} with error: {}", row, error));
    }

    // Keeps the record alive behind the reference that table() returns; mutable because that
    // method is const.
    mutable Record stored;
};

TEST_F(StandardsTest, StoredRowsBecomeKnownLabels)
{
    // The fourth cell of the second row has no header and is ignored. 1e40 lies beyond the largest
    // float, about 3.4e38, so it turns into infinity, yet the row is kept and no error is logged.
    load_rows({{text_cell("Standard 1"), text_cell("ST_0"), number_cell(0.5)},
               {text_cell("Standard 2"), text_cell("ST_1"), number_cell(1e40), text_cell("extra")}});
    const auto labels = protocol->standards();
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(labels[0], standard("Standard 1", "ST_0", 0.5F));
    EXPECT_EQ(labels[1].name, "Standard 2");
    // Narrowed to single precision.
    EXPECT_TRUE(std::isinf(labels[1].concentration));
    EXPECT_FALSE(labels[1].component_id.has_value());
    EXPECT_EQ(errors(), 0);
}

TEST_F(StandardsTest, ColumnsAreFoundByTheirHeaders)
{
    // The cells are stored in reverse order, so reading them by position would take the number 3.0
    // for the name.
    load_rows({{number_cell(3.0), text_cell("ST_0"), text_cell("Standard 1")}},
              {"concentration", "short_name", "name"});
    ASSERT_EQ(protocol->standards().size(), 1U);
    EXPECT_EQ(protocol->standards().front(), standard("Standard 1", "ST_0", 3.0F));
}

TEST_F(StandardsTest, ADamagedRowIsSkippedWithItsLine)
{
    struct Case
    {
        const char* label;
        std::vector<Cell> damaged;
        // Numbers print without trailing zeros, 2.0 as "2", and an empty cell leaves nothing
        // between its commas.
        std::string row_text;
        std::string error;
    };
    // Each damaged row has a single fault, so the expected error is unambiguous. The integer 4 is
    // not converted to a double, and a cell beyond the end of a short row gives the same message
    // as an empty cell.
    const std::vector<Case> cases{
        {"text concentration", {text_cell("S2"), text_cell("ST_1"), text_cell("high")}, "[S2, ST_1, high]",
         "Table value is not of type double."},
        {"integer concentration", {text_cell("S2"), text_cell("ST_1"), Table::Value(Int32Value{4})},
         "[S2, ST_1, 4]", "Table value is not of type double."},
        {"number as name", {number_cell(1.5), text_cell("ST_1"), number_cell(2.0)}, "[1.5, ST_1, 2]",
         "Table value is not of type string."},
        {"short row", {text_cell("S2"), text_cell("ST_1")}, "[S2, ST_1]", "Table value is missing."},
        {"empty cell", {text_cell("S2"), std::nullopt, number_cell(2.0)}, "[S2, , 2]", "Table value is missing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The damaged row sits between two good ones, which shows that reading goes on after the
        // failure and keeps the order.
        load_rows({{text_cell("S1"), text_cell("ST_0"), number_cell(1.0)}, c.damaged,
                   {text_cell("S3"), text_cell("ST_2"), number_cell(3.0)}});
        std::vector<data::KnownLabel> labels;
        ASSERT_NO_THROW(labels = protocol->standards());
        ASSERT_EQ(labels.size(), 2U);
        EXPECT_EQ(labels[0].name, "S1");
        EXPECT_EQ(labels[1].name, "S3");
        // The first count looks for the expected message, the second makes sure that no other
        // error was logged beside it.
        EXPECT_EQ(load_failures(c.row_text, c.error), 1);
        EXPECT_EQ(errors(), 1);
    }
}

TEST_F(StandardsTest, AMissingHeaderFailsEveryRow)
{
    // Both rows match their two headers, so the missing column is the sole cause. It is reported
    // once per row, not once for the table.
    load_rows({{text_cell("S1"), text_cell("ST_0")}, {text_cell("S2"), text_cell("ST_1")}}, {"name", "short_name"});
    EXPECT_TRUE(protocol->standards().empty());
    // The message names the table by its id and urn, so the expected text has to be built from the
    // stored table.
    const auto& standards = table();
    const std::string error =
        fmt::format("The header with name concentration could not be found in table ({}/{})",
                    orv::foundation::data::record::uuid_text(standards.id), standards.urn);
    EXPECT_EQ(load_failures("[S1, ST_0]", error), 1);
    EXPECT_EQ(load_failures("[S2, ST_1]", error), 1);
}

TEST_F(StandardsTest, AppendedRowsHoldThreeCellsWhateverTheHeaders)
{
    protocol->add_new_standard(standard("Standard 1", "ST_0", 1.0F));
    protocol->add_new_standard(standard("Standard 2", "ST_1", 2.5F));

    // The signal carries the index of the new row, 0 for the first and 1 for the second.
    EXPECT_EQ(journal->entries(), then_marked({"standard_added(0)"}) + then_marked({"standard_added(1)"}));
    EXPECT_TRUE(log->messages().empty());
    // 2.5 is exact in both float and double, so the widened concentration can be compared for
    // equality.
    EXPECT_EQ(table().items.back(),
              (std::vector<Cell>{text_cell("Standard 2"), text_cell("ST_1"), number_cell(2.5)}));
    EXPECT_EQ(protocol->standards(),
              (std::vector<data::KnownLabel>{standard("Standard 1", "ST_0", 1.0F), standard("Standard 2", "ST_1", 2.5F)}));
}

TEST_F(StandardsTest, RemovingShiftsTheRowsAfter)
{
    for (int i = 0; i < 3; ++i)
        protocol->add_new_standard(standard(fmt::format("S{}", i), fmt::format("ST_{}", i), static_cast<float>(i)));
    journal->clear();

    // S1 moves from index 1 to 0 and S2 from 2 to 1.
    protocol->remove_standard(0);
    EXPECT_EQ(journal->entries(), then_marked({"standard_removed(0)"}));
    ASSERT_EQ(protocol->standards().size(), 2U);
    EXPECT_EQ(protocol->standards().front().name, "S1");

    journal->clear();
    // The signal reports the index in the shortened table: S2 was added at 2 but now leaves from
    // 1.
    protocol->remove_last_standard();
    EXPECT_EQ(journal->entries(), then_marked({"standard_removed(1)"}));
    ASSERT_EQ(protocol->standards().size(), 1U);
    EXPECT_EQ(protocol->standards().front().name, "S1");
}

TEST_F(StandardsTest, IndexesOutOfRangeChangeNothing)
{
    // On an empty table, then on a table of one row.
    protocol->remove_last_standard();
    protocol->remove_standard(0);
    protocol->update_standard(0, standard("X", "X", 9.0F));
    EXPECT_TRUE(journal->entries().empty());

    protocol->add_new_standard(standard("S0", "ST_0", 1.0F));
    // The whole record is compared afterwards, so a change outside the standards table would show
    // up too.
    const Record before = protocol->data();
    journal->clear();
    protocol->remove_standard(1);
    // The cast gives the largest std::size_t. A range check that adds one to the index would wrap
    // to 0 and let it through.
    protocol->remove_standard(static_cast<std::size_t>(-1));
    protocol->update_standard(1, standard("X", "X", 9.0F));

    EXPECT_EQ(protocol->data(), before);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_TRUE(log->messages().empty());
}

TEST_F(StandardsTest, UpdateRewritesTheRowWithThreeCells)
{
    // The fourth cell must be gone after the update, which shows that the row is replaced as a
    // whole and not patched cell by cell.
    load_rows({{text_cell("S1"), text_cell("ST_0"), number_cell(1.0), text_cell("note")}});
    protocol->update_standard(0, standard("Standard A", "ST_A", 7.0F));

    // Unlike adding and removing, an update announces no signal of its own with an index.
    EXPECT_EQ(journal->entries(), then_marked({}));
    EXPECT_TRUE(log->messages().empty());
    EXPECT_EQ(table().items.front(),
              (std::vector<Cell>{text_cell("Standard A"), text_cell("ST_A"), number_cell(7.0)}));
}

} // namespace
} // namespace pimrose_test
