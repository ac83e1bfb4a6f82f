// The plate assay's stored forms of readouts, its per-well result tables and
// its heat-map settings.
#include "plateassayfixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>

namespace plate_assay_test::settings {
namespace {

namespace module_v1 = orv::foundation::data::module::v1;
namespace values_v1 = orv::foundation::data::v1;
namespace values_v2 = orv::foundation::data::v2;
using data::assay::PlateAssay;
using orv::test::TestPlateAssay;
using ScaleMode = PlateAssay::ScaleMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// NaN compares unequal to everything, itself included, so the tests below check for it with
// std::isnan and not with EXPECT_EQ.
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

class PlateAssaySettingsTest : public PlateAssayTest
{
protected:
    // Looks the table up in the record anew at each call. The result can be null, so a test that
    // is the first to expect a table asserts on the pointer before it reads through it.
    const assay_test::Table* table(const std::string& urn) const
    {
        return assay_test::stored_table(assay->record_data, urn);
    }
};

// A cell holding a bare number: the second member, the number spec, stays empty.
values_v2::DoubleValue number(double value)
{
    return values_v2::DoubleValue{value, std::nullopt};
}

// --- Stored forms ----------------------------------------------------------

TEST_F(PlateAssaySettingsTest, StoredReadoutsCarryNoNumberSpec)
{
    // The second well has a NaN value and an empty quantity, so the conversion is seen to keep a
    // well without a reading in its place instead of leaving it out.
    const PlateMeasurement measurement{{{1.25, at_second(3), "OD 450"}, {not_a_number, at_second(4), ""}}};

    const auto record = data::assay::to_plate_measurement_record(measurement);

    // The size is asserted, not just expected, because the lines below index both wells and would
    // read past the end of a shorter list.
    ASSERT_EQ(record.values.size(), 2U);
    // The first value is the well's stored DoubleValue, which also carries number_spec; the plain
    // number lies two levels further in.
    EXPECT_EQ(record.values[0].value.value.value, 1.25);
    EXPECT_FALSE(record.values[0].value.number_spec);
    EXPECT_EQ(record.values[0].timestamp, at_second(3));
    EXPECT_EQ(record.values[0].quantity, "OD 450");
    EXPECT_TRUE(std::isnan(record.values[1].value.value.value));
    EXPECT_FALSE(record.values[1].value.number_spec);

    assay->add_endpoint_measurement(measurement);
    ASSERT_TRUE(assay->endpoint.has_value());
    // The record holds a NaN in its second well, so this match relies on the stored types
    // comparing two NaN values as equal. A plain double comparison would fail here even for
    // identical records.
    EXPECT_EQ(assay->endpoint->measurement, std::vector<module_v1::PlateMeasurement>{record});
}

TEST_F(PlateAssaySettingsTest, ReadingAStoredReadoutDropsItsNumberSpec)
{
    module_v1::PlateMeasurement record;
    module_v1::WellMeasurement well;
    // The spec is filled in so that there is something to drop. The number read back has to be 2.5
    // itself, whatever the spec says about showing it.
    well.value = values_v2::DoubleValue{2.5, values_v2::NumberSpec{'g', 1, false, true, "~", "OD", "nan-id"}};
    well.timestamp = at_second(9);
    well.quantity = "OD 405";
    record.values = {well, module_v1::WellMeasurement{}};

    const auto measurement = data::assay::to_plate_measurement(record);

    ASSERT_EQ(measurement.values.size(), 2U);
    EXPECT_EQ(measurement.values[0].value, 2.5);
    EXPECT_EQ(measurement.values[0].timestamp, at_second(9));
    EXPECT_EQ(measurement.values[0].quantity, "OD 405");
    // A well without a stored value reads as not measured.
    EXPECT_TRUE(std::isnan(measurement.values[1].value));
}

// --- Per-well result tables ------------------------------------------------

TEST_F(PlateAssaySettingsTest, WellResultsWriteBothTablesAndMarkOnce)
{
    // The two tables get different row counts, two raw and one processed, so that a reader that
    // looks in the wrong table gives a visibly wrong answer.
    assay->set_plate_well_result({"OD 450", "OD 630"}, {{number(1.0), number(2.0)}, {number(3.0)}},
                                 {{number(0.5), number(1.5)}});

    const auto* raw = table(key(".plate_well_raw"));
    const auto* processed = table(key(".plate_well_processed"));
    ASSERT_NE(raw, nullptr);
    ASSERT_NE(processed, nullptr);
    EXPECT_NE(raw->id, processed->id);
    EXPECT_THAT(raw->headers, ElementsAre("OD 450", "OD 630"));
    EXPECT_THAT(processed->headers, ElementsAre("OD 450", "OD 630"));
    EXPECT_EQ(raw->items.size(), 2U);
    EXPECT_EQ(processed->items.size(), 1U);
    // One call writes two tables but gives one pair of signals; marking per table would list four
    // entries. The parentheses around the braced list keep the macro from splitting it at its
    // comma.
    EXPECT_EQ(journal->entries(), (Entries{"last_modified_changed()", "storable_data_changed()"}));
    EXPECT_THAT(assay->plate_well_result_headers(), ElementsAre("OD 450", "OD 630"));
    // The count follows the raw table: it has two rows, while the processed one has a single row.
    EXPECT_EQ(assay->plate_well_result_measurement_count(), 2U);
    // A column is read down the rows: column 0 of {1, 2} and {3} gives 1 and 3, and the second row
    // may be shorter than the headers.
    EXPECT_THAT(assay->plate_raw_well_values(0), ElementsAre(1.0, 3.0));
    EXPECT_THAT(assay->plate_processed_well_values(1), ElementsAre(1.5));
}

TEST_F(PlateAssaySettingsTest, WellResultTablesKeepTheirIdsAcrossWrites)
{
    assay->set_plate_well_result({"a"}, {{number(1.0)}}, {{number(2.0)}});
    // The id is copied out before the second write, so the later comparison does not depend on the
    // old table still being there.
    const auto raw_id = table(key(".plate_well_raw"))->id;
    const auto processed_id = table(key(".plate_well_processed"))->id;

    // The second write changes the number of headers and passes no raw rows, which shows that old
    // content is replaced, not merged: the raw table stays but is emptied.
    assay->set_plate_well_result({"b", "c"}, {}, {{number(4.0), number(5.0)}});

    // Still two tables: the second write has to find the existing ones by their keys. Appending
    // new ones would give four.
    ASSERT_EQ(assay->record_data.tables->size(), 2U);
    const auto* raw = table(key(".plate_well_raw"));
    const auto* processed = table(key(".plate_well_processed"));
    EXPECT_EQ(raw->id, raw_id);
    EXPECT_EQ(processed->id, processed_id);
    EXPECT_THAT(raw->headers, ElementsAre("b", "c"));
    EXPECT_THAT(raw->items, IsEmpty());
    EXPECT_THAT(assay->plate_processed_well_values(1), ElementsAre(5.0));
}

// One column to read and what each row should give for it. NaN in the list is a marker that the
// comparison loop turns into an isnan check.
struct WellColumnCase
{
    const char* name;
    std::size_t column;
    // The expected number of each row; NaN where the row has none.
    std::vector<double> numbers;
};

TEST_F(PlateAssaySettingsTest, ColumnReadersGiveNaNForEveryCellThatIsNoNumber)
{
    // The rows differ in length on purpose. The third has one cell, which leaves columns 1 and 2
    // free for the cells that are added to the stored table below.
    data::ResultRows rows{
        {number(1.0), std::string("text"), number(2.0)},
        {values_v2::DoubleVectorValue{{number(1.0)}}, number(7.0), number(not_a_number)},
        {number(3.0)},
    };
    assay->set_plate_well_result({"x", "y", "z"}, rows, rows);
    // A stored empty cell and a cell of another value kind, as an older
    // document may hold them.
    auto& stored = assay->record_data.tables->front().items;
    // The third raw row grows from one cell to three: an empty cell in column 1 and an integer in
    // column 2. This goes straight into the record, past the setter, and relies on the raw table
    // being the first one stored.
    stored[2].push_back(std::nullopt);
    stored[2].push_back(assay_test::Table::Value{values_v1::Int32Value{4}});

    // Traced for column 2: row 0 holds 2, row 1 a stored NaN, row 2 the integer 4. The integer
    // reads as NaN and is not converted to 4.0. A column beyond every row still gives one NaN per
    // row, so positions keep matching the measurements.
    const WellColumnCase cases[] = {
        {"numbers, a series and a short row", 0, {1.0, not_a_number, 3.0}},
        {"a text, a number and an empty cell", 1, {not_a_number, 7.0, not_a_number}},
        {"a stored NaN and an integer", 2, {2.0, not_a_number, not_a_number}},
        {"a column beyond every row", 5, {not_a_number, not_a_number, not_a_number}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto numbers = assay->plate_raw_well_values(test.column);
        // Both lists are indexed by the same row number below, so a length mismatch has to end the
        // test here.
        ASSERT_EQ(numbers.size(), test.numbers.size());
        for (std::size_t row = 0; row < numbers.size(); ++row) {
            // The expected list decides the kind of check, since EXPECT_EQ would fail for two NaN
            // values.
            if (std::isnan(test.numbers[row]))
                EXPECT_TRUE(std::isnan(numbers[row])) << "row " << row;
            else
                EXPECT_EQ(numbers[row], test.numbers[row]) << "row " << row;
        }
    }
}

// With no tables there are no rows, so even column 5 gives an empty list and not a list of NaN.
// Reading must neither create the tables nor signal a change.
TEST_F(PlateAssaySettingsTest, MissingWellResultTablesReadAsEmpty)
{
    EXPECT_THAT(assay->plate_well_result_headers(), IsEmpty());
    EXPECT_EQ(assay->plate_well_result_measurement_count(), 0U);
    EXPECT_THAT(assay->plate_raw_well_values(0), IsEmpty());
    EXPECT_THAT(assay->plate_processed_well_values(5), IsEmpty());
    EXPECT_FALSE(assay->record_data.tables.has_value());
    EXPECT_TRUE(journal->entries().empty());
}

// --- Heat-map settings ------------------------------------------------------

TEST_F(PlateAssaySettingsTest, HeatmapGettersAnswerDefaultsWithoutSettings)
{
    EXPECT_EQ(assay->heatmap_gradient_type(), "");
    EXPECT_EQ(assay->heatmap_scale_mode(), ScaleMode::Linear);
    EXPECT_FALSE(assay->heatmap_min_override());
    EXPECT_FALSE(assay->heatmap_max_override());
}

// A reset must not create the settings just to clear a field in them: with nothing stored there is
// nothing to change and nothing to signal.
TEST_F(PlateAssaySettingsTest, ResettingAnOverrideWithoutSettingsChangesNothing)
{
    assay->reset_heatmap_min_override();
    assay->reset_heatmap_max_override();

    EXPECT_FALSE(assay->heatmap_config.has_value());
    EXPECT_TRUE(journal->entries().empty());
}

// The setter returns true for an accepted value. It creates the settings on first use, and the
// fields it does not set keep the values the getters give without settings.
TEST_F(PlateAssaySettingsTest, AMaximumOverrideCreatesTheSettings)
{
    EXPECT_TRUE(assay->set_heatmap_max_override(2.0));

    ASSERT_TRUE(assay->heatmap_config.has_value());
    EXPECT_EQ(*assay->heatmap_config, (module_v1::HeatmapConfig{"", std::nullopt, 2.0, ScaleMode::Linear}));
    EXPECT_EQ(journal->entries(), (Entries{"last_modified_changed()", "storable_data_changed()"}));
}

// The setter call is stored as a function taking the assay, because the assay is made anew for
// each case and does not exist in its final form when the table is built.
struct HeatmapSetterCase
{
    const char* name;
    std::function<void(PlateAssay&)> set;
    module_v1::HeatmapConfig expected;
};

TEST_F(PlateAssaySettingsTest, EveryHeatmapSetterMarksAndSignalsAlsoForAnEqualValue)
{
    // A literal converts to both std::string and std::string_view, so its case also shows that
    // such a call is not ambiguous. The maximum of 0.0 shows that zero counts as an override and
    // is not taken for none.
    const HeatmapSetterCase cases[] = {
        {"gradient from std::string", [](PlateAssay& a) { a.set_heatmap_gradient_type(std::string("Radon")); },
         {"Radon", std::nullopt, std::nullopt, ScaleMode::Linear}},
        {"gradient from std::string_view", [](PlateAssay& a) { a.set_heatmap_gradient_type(std::string_view("Iris")); },
         {"Iris", std::nullopt, std::nullopt, ScaleMode::Linear}},
        {"gradient from a literal", [](PlateAssay& a) { a.set_heatmap_gradient_type("Iris"); },
         {"Iris", std::nullopt, std::nullopt, ScaleMode::Linear}},
        {"scale mode", [](PlateAssay& a) { a.set_heatmap_scale_mode(ScaleMode::Logarithmic); },
         {"", std::nullopt, std::nullopt, ScaleMode::Logarithmic}},
        {"minimum override", [](PlateAssay& a) { a.set_heatmap_min_override(-1.5); },
         {"", -1.5, std::nullopt, ScaleMode::Linear}},
        {"maximum override", [](PlateAssay& a) { a.set_heatmap_max_override(0.0); },
         {"", std::nullopt, 0.0, ScaleMode::Linear}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A new assay for each case: expected has one field off its default, so settings left over
        // from the case before would break the comparison, as would old journal entries.
        remake_assay();

        test.set(*assay);
        // The second call sets the value that is already stored. It still marks and signals, which
        // gives the four entries expected below, unlike a repeated reset.
        test.set(*assay);

        ASSERT_TRUE(assay->heatmap_config.has_value());
        EXPECT_EQ(*assay->heatmap_config, test.expected);
        EXPECT_EQ(journal->entries(), (Entries{"last_modified_changed()", "storable_data_changed()",
                                               "last_modified_changed()", "storable_data_changed()"}));
    }
}

TEST_F(PlateAssaySettingsTest, GettersReadTheStoredSettings)
{
    // The settings are put into the record directly, so the getters are checked without help from
    // the setters.
    assay->heatmap_config = module_v1::HeatmapConfig{"Radon", 0.25, 4.0, ScaleMode::Logarithmic};

    EXPECT_EQ(assay->heatmap_gradient_type(), "Radon");
    EXPECT_EQ(assay->heatmap_scale_mode(), ScaleMode::Logarithmic);
    EXPECT_EQ(assay->heatmap_min_override(), 0.25);
    EXPECT_EQ(assay->heatmap_max_override(), 4.0);
}

TEST_F(PlateAssaySettingsTest, ResetClearsAStoredOverrideOnce)
{
    assay->heatmap_config = module_v1::HeatmapConfig{"Radon", 0.25, 4.0, ScaleMode::Linear};

    assay->reset_heatmap_min_override();
    // The second reset finds the minimum already empty and stays silent. Three resets therefore
    // give two pairs of signals, one for the minimum and one for the maximum.
    assay->reset_heatmap_min_override();
    assay->reset_heatmap_max_override();

    // Gradient and scale mode survive: a reset empties its own field and does not remove the
    // settings.
    EXPECT_EQ(*assay->heatmap_config, (module_v1::HeatmapConfig{"Radon", std::nullopt, std::nullopt, ScaleMode::Linear}));
    EXPECT_EQ(journal->entries(), (Entries{"last_modified_changed()", "storable_data_changed()",
                                           "last_modified_changed()", "storable_data_changed()"}));
}

TEST_F(PlateAssaySettingsTest, NonFiniteOverridesAreRefused)
{
    // Two starting points: without settings a refused value must not create them, and with
    // settings it must leave the stored overrides as they were.
    const std::optional<module_v1::HeatmapConfig> starts[] = {
        std::nullopt, module_v1::HeatmapConfig{"Radon", 0.25, 4.0, ScaleMode::Logarithmic}};
    const double refused[] = {not_a_number, infinity, -infinity};
    const std::function<bool(PlateAssay&, double)> setters[] = {
        [](PlateAssay& a, double value) { return a.set_heatmap_min_override(value); },
        [](PlateAssay& a, double value) { return a.set_heatmap_max_override(value); },
    };
    // Two starts, three values and two setters make twelve combinations, each checked by itself.
    for (const auto& start : starts) {
        for (const double value : refused) {
            for (const auto& set : setters) {
                SCOPED_TRACE(testing::Message() << value << (start ? " with settings" : " without settings"));
                // The start is assigned directly and the journal and log are cleared afterwards,
                // so the checks below see nothing but the one refused call. Without the clearing,
                // the warnings would add up over the rounds and the count of 1 would fail.
                assay->heatmap_config = start;
                journal->clear();
                log->clear();

                EXPECT_FALSE(set(*assay, value));

                EXPECT_EQ(assay->heatmap_config, start);
                EXPECT_TRUE(journal->entries().empty());
                EXPECT_EQ(log->count(spdlog::level::warn, "Refused the heat-map"), 1);
            }
        }
    }
}

} // namespace
} // namespace plate_assay_test::settings
