// The entries of a Pimrose assay: adding readings to readout 0 and later
// readouts, reading and counting them, removing, relabelling and regrouping.
#include "pimroseassayfixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <limits>
#include <string>
#include <variant>

namespace pimrose_assay_test::entries {
namespace {

using data::LabelType;
using ::testing::ElementsAre;

class PimroseAssayEntriesTest : public PimroseAssayTest
{
protected:
    // The values of each entry's readings, entry by entry.
    std::vector<std::vector<double>> grouped_values() const
    {
        std::vector<std::vector<double>> values;
        for (const auto& entry : assay->measurements()) {
            values.emplace_back();
            for (const auto& measured : entry.measurements)
                values.back().push_back(measured.value);
        }
        return values;
    }
};

// The count and label signals pass on as evaluable_data_changed() through
// connections made with the assay, before any later receiver (the journal)
// hears them: the journal lists the forwarded signal first.
const Entries added_reading_signals{"evaluable_data_changed()", "current_measurement_count_changed(0)"};

struct FirstAddCase
{
    const char* name;
    data::Label label;
    const char* label_table;
    // What label() reads back: every stored control is a blank.
    data::Label read_back;
};

TEST_F(PimroseAssayEntriesTest, FirstAddCreatesItsTablesAndAnnouncesTheReadoutSecondDoesNot)
{
    const FirstAddCase cases[] = {
        {"blank", blank("Blank"), "blanks", blank("Blank")},
        {"B0", [] {
             data::ControlLabel b0 = std::get<data::ControlLabel>(blank("Zero"));
             b0.type = data::ControlLabelType::B0;
             b0.apply = true;
             return data::Label{b0};
         }(), "blanks", blank("Zero")},
        {"standard", standard("S1", 1.0F), "standards", standard("S1", 1.0F)},
        {"sample", sample("X1", 2.0F), "samples", sample("X1", 2.0F)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        use(std::make_shared<PimroseAssay>(*protocol));
        assay->add_measurement(reading(0.5), test.label);
        EXPECT_EQ(journal->entries(),
                  then_marked(then_marked({}) + added_reading_signals + Entries{"current_readout_count_changed()"}));
        EXPECT_NE(table(test.label_table), nullptr);
        EXPECT_NE(table("readouts"), nullptr);
        EXPECT_NE(table_of(*assay, key("measurements") + "_0"), nullptr);
        EXPECT_EQ(table_count(*assay), 3U);
        EXPECT_EQ(assay->current_readout_count(), 1U);
        EXPECT_EQ(assay->label(0), test.read_back);

        journal->clear();
        assay->add_measurement(reading(0.6), test.label);
        EXPECT_EQ(journal->entries(), then_marked(then_marked({}) + added_reading_signals));
        EXPECT_EQ(assay->measurement_count(0), 2U);
        EXPECT_EQ(table_count(*assay), 3U);
        EXPECT_EQ(all_errors(), 0);
    }
}

TEST_F(PimroseAssayEntriesTest, SubsequentReadingCreatesEveryMissingReadoutOnce)
{
    add_three_entries();
    assay->add_subsequent_measurement(reading(0.75, 90), 3);

    EXPECT_THAT(journal->entries(),
                ElementsAre("evaluable_data_changed()", "current_measurement_count_changed(3)",
                            "current_readout_count_changed()", "last_modified_changed()", "storable_data_changed()"));
    EXPECT_EQ(assay->current_readout_count(), 4U);
    std::set<boost::uuids::uuid> ids;
    for (std::size_t readout_no = 0; readout_no < 4; ++readout_no) {
        const Table* readings = table_of(*assay, fmt::format("{}_{}", key("measurements"), readout_no));
        ASSERT_NE(readings, nullptr) << readout_no;
        EXPECT_EQ(readings->id, measurement_id(*assay, readout_no));
        ids.insert(readings->id);
    }
    EXPECT_EQ(ids.size(), 4U);
    EXPECT_EQ(assay->measurement_count(1), 0U);
    EXPECT_EQ(assay->measurement_count(2), 0U);
    EXPECT_EQ(assay->measurement_count(3), 1U);
    EXPECT_EQ(assay->measurement(0, 3)->value, 0.75);
    // The reading carries entry 0's label: it counts as a blank.
    EXPECT_EQ(assay->measurement_count(LabelType::Blank, 3), 1U);

    journal->clear();
    assay->add_subsequent_measurement(reading(0.8, 91), 3);
    EXPECT_EQ(assay->measurement_count(LabelType::Standard, 3), 1U);
    EXPECT_EQ(std::count(journal->entries().begin(), journal->entries().end(), "current_readout_count_changed()"), 0);
}

TEST_F(PimroseAssayEntriesTest, SubsequentReadingBeyondTheEntriesIsRefused)
{
    add_three_entries();
    for (int second = 0; second < 3; ++second)
        assay->add_subsequent_measurement(reading(0.1, 60 + second), 1);
    journal->clear();
    const auto before = assay->data();

    assay->add_subsequent_measurement(reading(0.9, 70), 1);
    EXPECT_EQ(errors("app", "Failed to find appropriate label in readout 0 for measurement 3. Cannot add "
                            "subsequent measurrement to readout 1"),
              1);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(assay->data(), before);

    // Without any entry there is nothing to repeat.
    use(std::make_shared<PimroseAssay>(*protocol));
    assay->add_subsequent_measurement(reading(0.9), 0);
    EXPECT_EQ(errors("app", "for measurement 0. Cannot add subsequent measurrement to readout 0"), 1);
    EXPECT_FALSE(assay->common_data().tables.has_value());
}

TEST_F(PimroseAssayEntriesTest, ReadingsAreReadBackInSinglePrecision)
{
    assay->add_measurement(reading(0.1, 3), sample("X1", 1.0F));
    const auto measured = assay->measurement(0, 0);
    ASSERT_TRUE(measured.has_value());
    EXPECT_EQ(measured->value, static_cast<double>(0.1F));
    EXPECT_NE(measured->value, 0.1);
    EXPECT_EQ(measured->timestamp, run_time(3));
    EXPECT_TRUE(measured->quantity.empty());
    // The record keeps the double as given.
    EXPECT_EQ(std::get<cell_v2::DoubleValue>(table_of(*assay, key("measurements") + "_0")->items[0][0]->as_variant())
                  .value.value,
              0.1);
}

TEST_F(PimroseAssayEntriesTest, ReadsPastTheEndAndOfMissingReadouts)
{
    add_three_entries();
    const auto beyond = assay->measurement(3, 0);
    ASSERT_TRUE(beyond.has_value());
    EXPECT_TRUE(std::isnan(beyond->value));
    EXPECT_EQ(beyond->timestamp.time_since_epoch().count(), 0);
    EXPECT_FALSE(assay->measurement(0, 1).has_value());
    EXPECT_EQ(assay->measurement_count(1), 0U);
    EXPECT_FALSE(assay->label(3).has_value());
    EXPECT_EQ(all_errors(), 0);
}

TEST_F(PimroseAssayEntriesTest, CountsFollowTheLabelTables)
{
    data::ControlLabel b0;
    b0.type = data::ControlLabelType::B0;
    assay->add_measurement(reading(0.1), blank("Blank"));
    assay->add_measurement(reading(0.1), b0);
    assay->add_measurement(reading(0.1), standard("S1", 1.0F));
    assay->add_measurement(reading(0.1), sample("X1", 1.0F));
    assay->add_measurement(reading(0.1), sample("X2", 1.0F));
    assay->add_subsequent_measurement(reading(0.2), 1);

    struct CountCase
    {
        LabelType type;
        std::uint32_t readout_0;
        std::uint32_t readout_1;
    };
    const CountCase cases[] = {
        {LabelType::Blank, 2, 1},      {LabelType::B0, 2, 1},         {LabelType::Standard, 1, 0},
        {LabelType::Sample, 2, 0},     {LabelType::Unassigned, 0, 0}, {static_cast<LabelType>(9), 0, 0},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(assay->measurement_count(test.type, 0), test.readout_0) << static_cast<int>(test.type);
        EXPECT_EQ(assay->measurement_count(test.type, 1), test.readout_1) << static_cast<int>(test.type);
        EXPECT_EQ(assay->measurement_count(test.type, 2), 0U) << static_cast<int>(test.type);
    }
    // A kind without a table counts nothing.
    use(std::make_shared<PimroseAssay>(*protocol));
    assay->add_measurement(reading(0.1), sample("X1", 1.0F));
    EXPECT_EQ(assay->measurement_count(LabelType::Blank, 0), 0U);
    EXPECT_EQ(all_errors(), 0);
}

TEST_F(PimroseAssayEntriesTest, RemovingFromReadoutZeroTakesTheEntryWithItsLabel)
{
    add_three_entries();
    assay->remove_last_measurement(0);
    EXPECT_EQ(journal->entries(), then_marked(then_marked({})));
    EXPECT_EQ(assay->measurement_count(0), 2U);
    EXPECT_TRUE(table("samples")->items.empty());
    EXPECT_EQ(table("standards")->items.size(), 1U);

    // A new entry takes the freed place and its label the freed row.
    assay->add_measurement(reading(0.9), sample("X9", 3.0F));
    EXPECT_EQ(assay->label(2), sample("X9", 3.0F));
    EXPECT_EQ(all_errors(), 0);
}

TEST_F(PimroseAssayEntriesTest, RemovingFromLaterReadoutsKeepsTheLabels)
{
    add_three_entries();
    assay->add_subsequent_measurement(reading(0.1), 1);
    assay->add_subsequent_measurement(reading(0.2), 1);
    journal->clear();

    assay->remove_last_measurement(1);
    EXPECT_EQ(journal->entries(), then_marked({}));
    EXPECT_EQ(assay->measurement_count(1), 1U);
    EXPECT_EQ(table("standards")->items.size(), 1U);
    assay->remove_last_measurement(1);
    // An emptied readout stays, as does its empty table.
    journal->clear();
    assay->remove_last_measurement(1);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(assay->current_readout_count(), 2U);
    EXPECT_EQ(assay->measurement_count(0), 3U);
}

TEST_F(PimroseAssayEntriesTest, RemovingFromAMissingReadoutChangesNothing)
{
    add_three_entries();
    const auto before = assay->data().common->tables;
    assay->remove_last_measurement(1);
    assay->remove_last_measurement(7);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(assay->data().common->tables, before);

    // A new assay gets only the empty readouts table it looked in.
    use(std::make_shared<PimroseAssay>(*protocol));
    assay->remove_last_measurement(0);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_TRUE(assay->is_empty());
}

TEST_F(PimroseAssayEntriesTest, IsEmptyStaysFalseOnceAReadoutExists)
{
    EXPECT_TRUE(assay->is_empty());
    assay->add_measurement(reading(0.1), blank("Blank"));
    EXPECT_FALSE(assay->is_empty());
    assay->remove_last_measurement(0);
    EXPECT_EQ(assay->measurement_count(0), 0U);
    EXPECT_FALSE(assay->is_empty());
}

struct RelabelCase
{
    const char* name;
    std::size_t entry;
    data::Label replacement;
    data::Label expected;
};

TEST_F(PimroseAssayEntriesTest, RelabellingWritesNamesAndDilutionButKeepsConcentration)
{
    const RelabelCase cases[] = {
        {"blank", 0, blank("Blank 2", "B2"), blank("Blank 2", "B2")},
        {"standard keeps its concentration", 1, standard("Standard 9", 9.0F, "S9"), standard("Standard 9", 2.5F, "S9")},
        {"sample", 2, sample("Sample 9", 8.0F, "X9"), sample("Sample 9", 8.0F, "X9")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        use(std::make_shared<PimroseAssay>(*protocol));
        add_three_entries();
        assay->update_label(test.entry, test.replacement);
        EXPECT_THAT(journal->entries(), ElementsAre("evaluable_data_changed()", "label_changed()",
                                                    "last_modified_changed()", "storable_data_changed()"));
        EXPECT_EQ(assay->label(test.entry), test.expected);
        EXPECT_EQ(all_errors(), 0);
    }
    // A B0 control is stored among the blanks and may rename a blank.
    data::ControlLabel b0;
    b0.name = "Zero";
    b0.type = data::ControlLabelType::B0;
    assay->update_label(0, b0);
    EXPECT_EQ(std::get<data::ControlLabel>(*assay->label(0)).name, "Zero");
}

TEST_F(PimroseAssayEntriesTest, RelabellingAnEntryThatDoesNotExistDoesNothing)
{
    add_three_entries();
    assay->update_label(3, blank("Nobody"));
    assay->update_label(99, sample("Nobody", 1.0F));
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(all_errors(), 0);
}

TEST_F(PimroseAssayEntriesTest, RelabellingWithAnotherKindIsRefusedBeforeAnyWrite)
{
    struct MismatchCase
    {
        std::size_t entry;
        data::Label replacement;
    };
    const MismatchCase cases[] = {
        {0, standard("Wrong", 1.0F)}, {0, sample("Wrong", 1.0F)}, {1, blank("Wrong")},
        {1, sample("Wrong", 1.0F)},   {2, blank("Wrong")},        {2, standard("Wrong", 1.0F)},
    };
    add_three_entries();
    const auto before = assay->data();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.entry);
        log->clear();
        EXPECT_NO_THROW(assay->update_label(test.entry, test.replacement));
        EXPECT_EQ(errors("app", fmt::format("Failed to update label of measurement {}.", test.entry)), 1);
        EXPECT_EQ(all_errors(), 1);
    }
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(assay->data(), before);
}

TEST_F(PimroseAssayEntriesTest, RelabellingIntoATableLackingAColumnIsRefusedBeforeAnyWrite)
{
    struct MissingColumnCase
    {
        const char* label_table;
        const char* column;
        std::size_t entry;
        data::Label replacement;
    };
    const MissingColumnCase cases[] = {
        {"samples", "dilution", 2, sample("Renamed", 5.0F)},
        {"blanks", "short_name", 0, blank("Renamed")},
        {"standards", "name", 1, standard("Renamed", 1.0F)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.column);
        use(std::make_shared<PimroseAssay>(*protocol));
        add_three_entries();
        auto& headers = table(test.label_table)->headers;
        std::replace(headers.begin(), headers.end(), std::string(test.column), std::string("lost"));
        const auto before = assay->data();

        EXPECT_NO_THROW(assay->update_label(test.entry, test.replacement));
        EXPECT_EQ(errors("app", fmt::format("Failed to update label of measurement {}. Error: The header with name "
                                            "{} could not be found",
                                            test.entry, test.column)),
                  1);
        EXPECT_TRUE(journal->entries().empty());
        EXPECT_EQ(assay->data(), before);
    }
}

TEST_F(PimroseAssayEntriesTest, MeasurementsGroupEveryEntrysReadingsInReadoutOrder)
{
    add_three_entries();
    assay->add_subsequent_measurement(reading(0.0625, 60), 1);
    assay->add_subsequent_measurement(reading(0.375, 61), 1);
    assay->add_subsequent_measurement(reading(0.125, 120), 2);

    const auto entries = assay->measurements();
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[1].label, standard("Standard 1", 2.5F));
    EXPECT_EQ(entries[2].label, sample("Sample 1", 4.0F));
    // Lists of different lengths, no placeholders.
    EXPECT_THAT(grouped_values(), ElementsAre(ElementsAre(0.05F, 0.0625, 0.125), ElementsAre(0.25, 0.375),
                                              ElementsAre(0.5)));
    EXPECT_EQ(entries[0].measurements[2].timestamp, run_time(120));
}

TEST_F(PimroseAssayEntriesTest, MeasurementsIgnoreRowsBeyondTheEntries)
{
    assay->add_measurement(reading(0.5), sample("X1", 1.0F));
    assay->add_subsequent_measurement(reading(0.25), 1);
    // A damaged later readout holding more rows than readout 0 has entries.
    auto* later = table_of(*assay, key("measurements") + "_1");
    later->items.push_back(later->items[0]);
    later->items.push_back(later->items[0]);

    EXPECT_THAT(grouped_values(), ElementsAre(ElementsAre(0.5, 0.25)));
}

TEST_F(PimroseAssayEntriesTest, BlankLabelsApplyAsTheProtocolsBlankSwitchSays)
{
    for (const bool with_blank : {true, false}) {
        SCOPED_TRACE(with_blank);
        use(std::make_shared<PimroseAssay>(*protocol));
        assay->protocol()->set_with_blank(with_blank);
        assay->add_measurement(reading(0.05), blank("Blank"));
        data::ControlLabel b0;
        b0.type = data::ControlLabelType::B0;
        assay->add_measurement(reading(0.05), b0);

        const auto entries = assay->measurements();
        ASSERT_EQ(entries.size(), 2U);
        EXPECT_EQ(std::get<data::ControlLabel>(entries[0].label).apply, with_blank);
        // Stored controls are read back as blanks.
        EXPECT_EQ(std::get<data::ControlLabel>(entries[1].label).type, data::ControlLabelType::Blank);
        EXPECT_EQ(std::get<data::ControlLabel>(entries[1].label).apply, with_blank);
        // label() itself never applies.
        EXPECT_FALSE(std::get<data::ControlLabel>(*assay->label(0)).apply);
    }
}

TEST_F(PimroseAssayEntriesTest, AnUnreadableLabelBecomesADefaultBlank)
{
    add_three_entries();
    // The sample's label row reference becomes text.
    auto* first = table_of(*assay, key("measurements") + "_0");
    first->items[2][3] = Table::Value(cell_v1::StringValue{"two"});

    const auto entries = assay->measurements();
    ASSERT_EQ(entries.size(), 3U);
    const auto& fallback = std::get<data::ControlLabel>(entries[2].label);
    EXPECT_TRUE(fallback.name.empty());
    EXPECT_TRUE(fallback.short_name.empty());
    EXPECT_EQ(fallback.type, data::ControlLabelType::Blank);
    EXPECT_TRUE(fallback.apply);
    EXPECT_THAT(entries[2].measurements, ::testing::SizeIs(1));
    EXPECT_EQ(errors("app", "Failed to get label for measurement 2. Error: Table value is not of type int32."), 1);
}

} // namespace
} // namespace pimrose_assay_test::entries
