// Damaged stored tables of a Pimrose assay: every reader and writer logs in
// its category, answers its default and throws nothing.
#include "pimroseassayfixture.h"

#include "foundation/data/record/uuidtext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pimrose_assay_test::damage {
namespace {

using data::LabelType;
using ::testing::ElementsAre;

// Only the start of the message: the readout number and the reason follow it. The spelling has to
// stay exactly as it is logged, or the counts below drop to zero.
const char* const referencing_error = "A error occured during referencing the measurements table for the";

class PimroseAssayDamageTest : public PimroseAssayTest
{
protected:
    // The tests rely on the order of these entries: entry 0 is a blank, entry 1 a standard and
    // entry 2 a sample, all in readout 0.
    PimroseAssayDamageTest() { add_three_entries(); }

    // Columns by position: 0 the value, 1 the time, 2 the id of the label table, 3 the row in that
    // table. The table is looked up by its urn, not through the readouts row, so the two can
    // differ once that row is damaged. It must exist.
    Table& readings(std::size_t readout_no)
    {
        return *table_of(*assay, fmt::format("{}_{}", key("measurements"), readout_no));
    }

    // Replaces the cell at `column` of `row`.
    static void put(Table& target, std::size_t row, std::size_t column, Table::Cell cell)
    {
        // at() throws for a position outside the table, so a wrong position in a test shows up
        // instead of damaging other memory.
        target.items.at(row).at(column) = std::move(cell);
    }
};

Table::Value text(const char* value)
{
    return Table::Value(cell_v1::StringValue{value});
}

TEST_F(PimroseAssayDamageTest, TextWhereTheReadoutsRowNamesItsTable)
{
    const auto old_id = measurement_id(*assay, 0);
    // The first cell of a readouts row holds the id of that readout's measurement table. With text
    // in it, the table itself is intact but can no longer be reached.
    put(*table("readouts"), 0, 0, text("not an id"));

    EXPECT_EQ(assay->measurement_count(0), 0U);
    EXPECT_FALSE(assay->measurement(0, 0).has_value());
    EXPECT_FALSE(assay->label(0).has_value());
    EXPECT_TRUE(assay->measurements().empty());
    // Four readers were called and each one must log the failure. A reader may look the table up
    // more than once, so the number is a lower bound.
    EXPECT_GE(errors("orv.foundation", fmt::format("{} 0 readout. Error: Table value is not of type uuid.",
                                                   referencing_error)),
              4);

    // Writing gives readout 0 a new, empty table named in its row.
    log->clear();
    EXPECT_NO_THROW(assay->add_measurement(reading(0.5), sample("X2", 1.0F)));
    EXPECT_EQ(errors("orv.foundation", referencing_error), 1);
    EXPECT_NE(measurement_id(*assay, 0), old_id);
    // The unreachable table is neither removed nor reused. Both tables now carry the same urn, and
    // the lookup by urn finds the older one.
    EXPECT_EQ(readings(0).id, old_id) << "the first table of that urn is still the old one";
    // The count goes through the new id, so it sees the one new reading and not the three old
    // ones.
    EXPECT_EQ(assay->measurement_count(0), 1U);
    EXPECT_EQ(std::get<data::UnknownLabel>(*assay->label(0)).name, "X2");
}

TEST_F(PimroseAssayDamageTest, DanglingMeasurementTableIdIsRecreatedOnWrite)
{
    assay->add_subsequent_measurement(reading(0.1, 60), 1);
    const auto dangling = orv::foundation::data::record::random_uuid();
    // The cell is a well-formed uuid, but no table has it. Unlike a cell of the wrong type, this
    // is treated as a readout without readings and logs nothing.
    put(*table("readouts"), 1, 0, Table::Value(cell_v1::UuidValue{dangling}));
    log->clear();

    EXPECT_FALSE(assay->measurement(0, 1).has_value());
    EXPECT_EQ(assay->measurement_count(1), 0U);
    // Entry 0 had a reading in both readouts; the grouping now shows just the one from readout 0.
    EXPECT_THAT(assay->measurements()[0].measurements, ::testing::SizeIs(1));

    journal->clear();
    EXPECT_NO_THROW(assay->add_subsequent_measurement(reading(0.2, 61), 1));
    const auto recreated = measurement_id(*assay, 1);
    EXPECT_NE(recreated, dangling);
    EXPECT_EQ(assay->measurement_count(1), 1U);
    // The reading went through a float: 0.2F widened to double is not the same number as 0.2, so
    // the expected value needs the cast.
    EXPECT_EQ(assay->measurement(0, 1)->value, static_cast<double>(0.2F));
    EXPECT_EQ(table_count(*assay), 7U);
    // No new readout: the row was there.
    EXPECT_THAT(journal->entries(), ElementsAre("evaluable_data_changed()", "current_measurement_count_changed(1)",
                                                "last_modified_changed()", "storable_data_changed()"));
    EXPECT_EQ(all_errors(), 0);
}

TEST_F(PimroseAssayDamageTest, ReadoutsTableWithoutItsColumnStopsTheAddAfterTwoLines)
{
    // Columns are found by their header, so renaming it makes the id unreadable although the cell
    // is still there.
    table("readouts")->headers = {"something_else"};
    const std::size_t tables_before = table_count(*assay);

    EXPECT_NO_THROW(assay->add_measurement(reading(0.5), sample("X2", 1.0F)));
    const auto messages = log->messages();
    // The three lines come from one call, in this order: looking up the table, creating a new one,
    // and giving up on the reading.
    ASSERT_EQ(messages.size(), 3U);
    EXPECT_THAT(messages[0].text, ::testing::HasSubstr(referencing_error));
    EXPECT_THAT(messages[1].text,
                ::testing::StartsWith("A error occured during creation of measurement table for the 0 readout. "
                                      "Error: The header with name measurement_id could not be found"));
    EXPECT_THAT(messages[2].text,
                ::testing::StartsWith("A error occured during addin a new measurement for the 0 readout. Error: "
                                      "The header with name measurement_id could not be found"));
    for (const auto& message : messages) {
        EXPECT_EQ(message.logger, "orv.foundation");
        EXPECT_EQ(message.level, spdlog::level::err);
    }
    // Only the label row was written (nothing is rolled back); no reading,
    // no table, no count signal.
    EXPECT_EQ(table("samples")->items.size(), 2U);
    EXPECT_EQ(table_count(*assay), tables_before);
    // The assay is still marked as changed, because a label row did get written.
    EXPECT_EQ(journal->entries(), then_marked({}));

    // Removing meets the same failure once and stops.
    log->clear();
    journal->clear();
    EXPECT_NO_THROW(assay->remove_last_measurement(0));
    EXPECT_EQ(errors("app", "Failed to remove the last measurement of readout 0."), 1);
    // In contrast to the failed add, nothing was changed here, so not even the modified signals
    // may appear.
    EXPECT_TRUE(journal->entries().empty());
}

TEST_F(PimroseAssayDamageTest, UnparsableTimeAndMistypedValueGiveAMissingReading)
{
    struct ReadingCase
    {
        const char* name;
        std::size_t column;
        Table::Cell cell;
    };
    // The value given as text looks like a number but must not be parsed: the cell's type decides,
    // not its content.
    const ReadingCase cases[] = {
        {"time text", 1, text("yesterday")},
        {"time as number", 1, Table::Value(cell_v2::DoubleValue{1.0, std::nullopt})},
        {"value as text", 0, text("0.5")},
        {"value absent", 0, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new assay for each case, so the damage of one case does not carry over to the next.
        use(std::make_shared<PimroseAssay>(*protocol));
        add_three_entries();
        put(readings(0), 1, test.column, test.cell);

        std::optional<WellMeasurement> measured;
        EXPECT_NO_THROW(measured = assay->measurement(1, 0));
        // There is still a reading, unlike with an unreachable table, where the answer is empty.
        // It is marked as missing by a NaN value.
        ASSERT_TRUE(measured.has_value());
        EXPECT_TRUE(std::isnan(measured->value));
        // One bad cell spoils the whole reading: the time falls back to the epoch even when the
        // value was the damaged part, and the other way round.
        EXPECT_EQ(measured->timestamp.time_since_epoch().count(), 0);
        EXPECT_EQ(errors("app", "Failed to deserialize measurement position 1 of readout 0"), 1);
        // The entry keeps its place in the grouping, with the missing reading.
        const auto entries = assay->measurements();
        ASSERT_EQ(entries.size(), 3U);
        EXPECT_TRUE(std::isnan(entries[1].measurements.at(0).value));
    }
}

TEST_F(PimroseAssayDamageTest, DamagedLabelCellsGiveNoLabelWithTheReadersText)
{
    struct LabelCase
    {
        const char* name;
        const char* table_suffix; // "" for the measurement table of readout 0
        std::size_t row;
        std::size_t column;
        Table::Cell cell;
        const char* error;
    };
    // Entry 1 is the standard, so its reference sits in row 1 of the readings and its label in row
    // 0 of the standards table. The text for the absent id comes from the standard library's
    // exception and depends on the library in use.
    const LabelCase cases[] = {
        {"reference id as text", "", 1, 2, text("x"), "Table value is not of type uuid."},
        {"reference index as text", "", 1, 3, text("x"), "Table value is not of type int32."},
        {"reference id absent", "", 1, 2, std::nullopt, "bad optional access"},
        {"reference to no label table", "", 1, 2,
         Table::Value(cell_v1::UuidValue{orv::foundation::data::record::random_uuid()}), "no label table"},
        {"name as number", "standards", 0, 0, Table::Value(cell_v2::DoubleValue{1.0, std::nullopt}),
         "Table value is not of type string."},
        {"concentration as text", "standards", 0, 2, text("2.5"), "Table value is not of type double."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        use(std::make_shared<PimroseAssay>(*protocol));
        add_three_entries();
        // An empty suffix has the terminating zero as its first character, which selects the
        // measurement table.
        put(*test.table_suffix ? *table(test.table_suffix) : readings(0), test.row, test.column, test.cell);

        std::optional<data::Label> found;
        EXPECT_NO_THROW(found = assay->label(1));
        EXPECT_FALSE(found.has_value());
        EXPECT_EQ(errors("app", "Failed to get label for measurement 1. Error: "), 1);
        // The prefix and the reason belong to the same line; they are counted separately so that a
        // mismatch shows which part is wrong.
        EXPECT_EQ(errors("app", test.error), 1);
    }
}

TEST_F(PimroseAssayDamageTest, LabelReferenceBeyondItsTableGivesNoLabelSilently)
{
    // The standards table has no row 5, and -1 lies before its start. A well-typed index out of
    // range counts as having no label and is not logged.
    put(readings(0), 1, 3, Table::Value(cell_v1::Int32Value{5}));
    EXPECT_FALSE(assay->label(1).has_value());
    put(readings(0), 1, 3, Table::Value(cell_v1::Int32Value{-1}));
    EXPECT_FALSE(assay->label(1).has_value());
    EXPECT_EQ(all_errors(), 0);
    // Nor can it be relabelled.
    assay->update_label(1, standard("S", 1.0F));
    // Without a readable label there is nothing to update, so no signal is sent either.
    EXPECT_TRUE(journal->entries().empty());
}

TEST_F(PimroseAssayDamageTest, CountingSkipsUnreadableRowsAndCountsAbsentOnesAsNil)
{
    // The second blank is needed to have one blank with an absent reference and one with an
    // unreadable reference.
    assay->add_measurement(reading(0.1), blank("Blank 2"));
    // Entry 0 (a blank) loses its reference, entry 3 (a blank) gets text.
    put(readings(0), 0, 2, std::nullopt);
    put(readings(0), 3, 2, text("x"));
    log->clear();

    // Both blanks drop out for different reasons: the absent id matches no label table, and the
    // text cannot be read at all.
    EXPECT_EQ(assay->measurement_count(LabelType::Blank, 0), 0U);
    EXPECT_EQ(assay->measurement_count(LabelType::Sample, 0), 1U);
    // One line from each of the two counts, both for entry 3. The absent reference of entry 0 logs
    // nothing.
    EXPECT_EQ(errors("app", "Table value is not of type uuid."), 2);

    // A table without the column counts nothing.
    log->clear();
    // Position 2 is the label_table_id column. The cells stay as they are; only the lookup by name
    // fails.
    readings(0).headers[2] = "renamed";
    EXPECT_EQ(assay->measurement_count(LabelType::Sample, 0), 0U);
    EXPECT_GE(errors("app", "The header with name label_table_id could not be found"), 1);
}

TEST_F(PimroseAssayDamageTest, RemovingAReadingWithoutReadableLabelKeepsItButMarksTheAssay)
{
    // Entry 2 is the last one, so it is the entry the removal picks. Its label has to be found
    // before it can be removed.
    put(readings(0), 2, 2, text("x"));
    assay->remove_last_measurement(0);
    EXPECT_EQ(errors("app", "Failed to remove the last measurement of readout 0. Error: Table value is not of "
                            "type uuid."),
              1);
    EXPECT_EQ(assay->measurement_count(0), 3U);
    EXPECT_EQ(table("samples")->items.size(), 1U);
    // The modified signals are sent although reading and label row are both still there.
    EXPECT_EQ(journal->entries(), then_marked({}));
}

TEST_F(PimroseAssayDamageTest, SubsequentReadingWithUnreadableReferenceIsRefused)
{
    // A reading for readout 1 takes its label from the reading at the same position in readout 0,
    // here entry 0, whose row index is now text.
    put(readings(0), 0, 3, text("x"));
    EXPECT_NO_THROW(assay->add_subsequent_measurement(reading(0.2), 1));
    EXPECT_EQ(errors("orv.foundation", fmt::format("{} 0 readout. Error: Table value is not of type int32.",
                                                   referencing_error)),
              1);
    EXPECT_EQ(errors("app", "Failed to find appropriate label in readout 0 for measurement 0."), 1);
    // The refusal comes before a second readout is set up, so no empty readout is left behind.
    EXPECT_EQ(assay->current_readout_count(), 1U);
    EXPECT_TRUE(journal->entries().empty());
}

} // namespace
} // namespace pimrose_assay_test::damage
