// The tables of the plate listing as pure functions: kinetic column keys and
// tables, the endpoint table and its width, the control tables aligned to
// it and the per-well values.
#include "platelistingfixture.h"

#include "data/assay/plateevaluationgraph.h"
#include "data/assay/plateresulttables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

namespace plate_listing_test::tables {
namespace {

namespace detail = data::assay::detail;
using data::ControlLabelType;
using data::assay::LabelledMeasurements;
using data::assay::ReducedLabelledMeasurements;
using data::assay::WellMeasurement;
using ::testing::ElementsAre;
using Texts = std::vector<std::string>;

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
// The unit handed to the table makers: the number rule of the cells and the suffix the expected
// texts show, as in "1 OD".
const detail::MeasurementUnit absorbance{data::number_specs::ABSORBANCE_SPEC, "OD"};

// Points on one schedule share the same base, which cancels out: the keys below show the time
// since the schedule's first entry, so second(30) after second(0) reads 00:30.
data::assay::PlateAssay::TimePoint second(int seconds)
{
    return data::assay::PlateAssay::TimePoint{std::chrono::seconds{1'780'000'000 + seconds}};
}

// The values become readings in the given order, with one quantity text for all of them. Left out,
// the readings carry none, and the per-well columns fall back to titles such as "value 1".
std::vector<WellMeasurement> readings(const std::vector<double>& values, const std::string& quantity = {})
{
    std::vector<WellMeasurement> made;
    for (const double value : values)
        made.push_back(WellMeasurement{value, {}, quantity});
    return made;
}

// `subtracted` ends up as the label's last field. The table makers add the corrected columns when
// a blank carries it, so a blank with false shows that its mere presence adds nothing.
data::Label blank(const std::string& name, bool subtracted = true)
{
    return data::ControlLabel{name, "", std::nullopt, std::nullopt, ControlLabelType::Blank, subtracted};
}

data::Label b0(const std::string& name)
{
    return data::ControlLabel{name, "", std::nullopt, std::nullopt, ControlLabelType::B0, true};
}

data::Label sample(const std::string& name)
{
    return data::UnknownLabel{name, "", std::nullopt, std::nullopt, 1.0F};
}

// `values` are the group's reduced readings, `wells` the zero-based plate indices of its members.
// The table makers turn an index into a well name by the plate's column count: with 12 columns, 13
// is row 1, column 1, shown as B2.
ReducedLabelledMeasurements group(data::Label label, const std::vector<double>& values,
                                  std::vector<std::size_t> wells)
{
    return {std::move(label), readings(values), std::move(wells)};
}

// An entry has no well index of its own: its place in the list is the index that the groups refer
// to.
LabelledMeasurements well(data::Label label, std::vector<WellMeasurement> measured)
{
    return {std::move(label), std::move(measured)};
}

TEST(PlateListingTables, KineticKeysFollowTheScheduleAndTheRunsDuration)
{
    // Three scheduled points, so the measurement indices 0 to 2 have a time and 3 is the first
    // without one.
    const detail::KineticSchedule schedule{second(0), second(30), second(60)};
    EXPECT_EQ(detail::kinetic_column_key(0, schedule, 600), "|00:00");
    EXPECT_EQ(detail::kinetic_column_key(1, schedule, 600), "|00:30");
    EXPECT_EQ(detail::kinetic_column_key(2, schedule, 600), "|01:00");
    // A measurement beyond the schedule is titled with the end of the run.
    EXPECT_EQ(detail::kinetic_column_key(3, schedule, 600), "| >10:00");
    // Index 7 gets the same title as 3, so keys past the schedule aren't unique and can't serve to
    // look up a column.
    EXPECT_EQ(detail::kinetic_column_key(7, schedule, 600), "| >10:00");
    // A run of an hour or more shows hours.
    const detail::KineticSchedule long_run{second(0), second(3723)};
    // 3723 = 3600 + 120 + 3 seconds, hence 01:02:03; the end-of-run title takes the same
    // three-part form.
    EXPECT_EQ(detail::kinetic_column_key(1, long_run, 7200), "|01:02:03");
    EXPECT_EQ(detail::kinetic_column_key(2, long_run, 7200), "| >02:00:00");
    // Without a schedule the columns are numbered.
    EXPECT_EQ(detail::kinetic_column_key(0, {}, 600), "value 1");
    // The number is the measurement index plus one, and the duration of 600 plays no part without
    // a schedule.
    EXPECT_EQ(detail::kinetic_column_key(4, {}, 600), "value 5");
}

TEST(PlateListingTables, KineticSamplesTableIsAsWideAsItsLongestSample)
{
    // The blank has five readings and the longest sample three. A width taken from the whole list
    // would give seven columns instead of five, so the blank shows that controls don't count here.
    const detail::PlateReducedEntries entries{group(blank("Blank"), {0.1, 0.1, 0.1, 0.1, 0.1}, {0}),
                                              group(sample("S1"), {1.0, nan_value}, {1, 2}),
                                              group(sample("S2"), {2.0, 2.5, 3.0}, {13})};
    // Two scheduled points against three reading columns: the third falls past the schedule and is
    // titled with the end of the run, 600 seconds.
    const auto table = detail::make_kinetic_samples_table(entries, {second(0), second(30)}, 600, absorbance, 12);
    EXPECT_THAT(table.header, ElementsAre("name", "well", "|00:00", "|00:30", "| >10:00"));
    // S1 has two readings, 1.0 and NaN, and is padded to three. The padding reads "NaN" too, so
    // the texts alone can't tell a missing reading from a NaN one. The wells 1 and 2 share a cell,
    // split by a line break.
    EXPECT_THAT(row_texts(table.rows), ElementsAre(ElementsAre("S1", "A2\nA3", "1 OD", "NaN", "NaN"),
                                                   ElementsAre("S2", "B2", "2 OD", "2.5 OD", "3 OD")));
    // A missing reading keeps the rule untouched; a NaN reading loses its unit.
    const auto& missing = std::get<orv::foundation::data::v2::DoubleValue>(table.rows[0][4]);
    // Column 4 is the third reading, after name and well. std::get throws if the cell holds
    // another type, so the access also checks that a missing reading is still a number cell.
    EXPECT_EQ(missing.number_spec, data::number_specs::ABSORBANCE_SPEC);
    const auto& not_a_number = std::get<orv::foundation::data::v2::DoubleValue>(table.rows[0][3]);
    EXPECT_EQ(not_a_number.number_spec->suffix, std::string());
}

TEST(PlateListingTables, KineticControlTableIsAsWideAsTheLongestEntryOfItsList)
{
    // The sample is longer than every blank: the blanks table follows it.
    const detail::PlateReducedEntries entries{group(blank("Blank"), {0.1, 0.2}, {0}),
                                              group(b0("B0"), {5.0}, {1}),
                                              group(sample("S1"), {1.0, 2.0, 3.0, 4.0}, {2})};
    // An empty schedule with a duration of 0 gives numbered columns. The width is 4, from the
    // sample, which has no row of its own in this table; unlike the samples table, this one counts
    // entries of other kinds.
    const auto blanks = detail::make_kinetic_control_table(ControlLabelType::Blank, entries, {}, 0, absorbance, 12);
    EXPECT_THAT(blanks.header, ElementsAre("name", "well", "value 1", "value 2", "value 3", "value 4"));
    EXPECT_THAT(row_texts(blanks.rows), ElementsAre(ElementsAre("Blank", "A1", "0.1 OD", "0.2 OD", "NaN", "NaN")));
    const auto b0s = detail::make_kinetic_control_table(ControlLabelType::B0, entries, {}, 0, absorbance, 12);
    // The same width of 4 for one B0 reading, so three cells are padded with NaN and the control
    // tables line up with one another.
    EXPECT_THAT(row_texts(b0s.rows), ElementsAre(ElementsAre("B0", "A2", "5 OD", "NaN", "NaN", "NaN")));
    EXPECT_TRUE(detail::make_kinetic_control_table(ControlLabelType::B0, {}, {}, 0, absorbance, 12).rows.empty());
    // With no entries the longest series is 0 and the two leading columns remain.
    EXPECT_THAT(detail::make_kinetic_control_table(ControlLabelType::B0, {}, {}, 0, absorbance, 12).header,
                ElementsAre("name", "well"));
}

TEST(PlateListingTables, EndpointTableWithSubtractedBlankAndDuplicateSamples)
{
    // Wells: blank 0.25, sample A2/A3 at 1.25 and 2.25, sample B1 at 0.75.
    const detail::PlateEntries raw{well(blank("Blank"), readings({0.25})), well(sample("S1"), readings({1.25})),
                                   well(sample("S1"), readings({2.25})), well(sample("S2"), readings({0.75}))};
    // Each value is the raw one less the blank's 0.25, such as 1.25 - 0.25 = 1.0. The two lists
    // match entry by entry, since both are read by well index.
    const detail::PlateEntries corrected{well(blank("Blank"), readings({0.0})), well(sample("S1"), readings({1.0})),
                                         well(sample("S1"), readings({2.0})), well(sample("S2"), readings({0.5}))};
    // S2's second well lies past the list and contributes nothing.
    const detail::PlateReducedEntries entries{group(blank("Blank"), {0.0}, {0}), group(sample("S1"), {1.5}, {1, 2}),
                                              group(sample("S2"), {0.5}, {3, 40})};
    // The plate is 2 columns wide here, so index 2 is B1, 3 is B2 and 40 is row 20, column 0,
    // named U1. The well name is worked out from the index even where the lists have no such
    // entry.
    const auto table = detail::make_endpoint_results_table(entries, raw, corrected, absorbance, 2);
    EXPECT_THAT(table.header, ElementsAre("name", "well", "readout", "corrected", "mean corrected"));
    // S1's two wells share a cell per column, joined by " / ", and their corrected values 1 and 2
    // average to 1.5. S2's second well has no value, so nothing is joined and the mean is the one
    // value left. The blank gets no row.
    EXPECT_THAT(row_texts(table.rows),
                ElementsAre(ElementsAre("S1", "A2\nB1", "1.25 OD / 2.25 OD", "1 OD / 2 OD", "1.5 OD"),
                            ElementsAre("S2", "B2\nU1", "0.75 OD", "0.5 OD", "0.5 OD")));
    // Two leading columns plus three for the one reading; the control tables take a count like
    // this to become as wide as the endpoint table.
    EXPECT_EQ(detail::result_table_column_count(table), 5U);
}

TEST(PlateListingTables, EndpointTableWithTwoReadingsNoBlankNoDuplicates)
{
    const detail::PlateEntries raw{well(sample("S1"), readings({1.0, 2.0})), well(b0("B0"), readings({3.0, 4.0}))};
    // A group whose only well lies past the list has empty readouts.
    const detail::PlateReducedEntries entries{group(sample("S1"), {1.0, 2.0}, {0}), group(b0("B0"), {3.0, 4.0}, {1}),
                                              group(sample("Lost"), {}, {9})};
    // `raw` is passed as the corrected list too: without a subtracted blank no corrected column is
    // shown, so its values can't surface.
    const auto table = detail::make_endpoint_results_table(entries, raw, raw, absorbance, 12);
    EXPECT_THAT(table.header, ElementsAre("name", "well", "readout", "readout"));
    EXPECT_THAT(row_texts(table.rows),
                ElementsAre(ElementsAre("S1", "A1", "1 OD", "2 OD"), ElementsAre("Lost", "A10", "", "")));
    EXPECT_EQ(detail::result_table_column_count(table), 4U);

    // No samples at all: the header alone, as wide as the longest entry.
    const auto empty = detail::make_endpoint_results_table({group(b0("B0"), {3.0}, {1})}, raw, raw, absorbance, 12);
    // The entry list decides the width: its B0 has one reading, while the raw list has two per
    // well.
    EXPECT_THAT(empty.header, ElementsAre("name", "well", "readout"));
    EXPECT_TRUE(empty.rows.empty());
}

// One combination of the three things that shape the header: the number of readings, a subtracted
// blank and duplicate wells.
struct EndpointHeaderCase
{
    std::size_t readings;
    bool subtracted_blank;
    bool duplicates;
    // The keys of one reading's block, which follow "name" and "well" once per reading.
    std::vector<std::string> keys_per_reading;
};

// The mean is called "mean corrected" next to a corrected column and plain "mean" otherwise. With
// two readings the blocks follow one another: the last case has 2 + 2 * 3 = 8 columns.
const EndpointHeaderCase endpoint_header_cases[] = {
    {1, false, false, {"readout"}},
    {1, true, false, {"readout", "corrected"}},
    {1, false, true, {"readout", "mean"}},
    {1, true, true, {"readout", "corrected", "mean corrected"}},
    {2, false, false, {"readout"}},
    {2, true, true, {"readout", "corrected", "mean corrected"}},
};

TEST(PlateListingTables, EndpointHeaderRepeatsItsKeysPerReading)
{
    for (const auto& test : endpoint_header_cases) {
        SCOPED_TRACE(fmt::format("{} readings, blank {}, duplicates {}", test.readings, test.subtracted_blank,
                                 test.duplicates));
        // The values are alike, since the header depends on how many there are and not on what
        // they are.
        const std::vector<double> values(test.readings, 1.0);
        // The blank is there in each case and just its flag changes; duplicates means that the one
        // sample has two wells.
        detail::PlateReducedEntries entries{group(blank("Blank", test.subtracted_blank), values, {0}),
                                            group(sample("S"), values, test.duplicates ? std::vector<std::size_t>{1, 2}
                                                                                       : std::vector<std::size_t>{1})};
        const auto table = detail::make_endpoint_results_table(entries, {}, {}, absorbance, 12);
        Texts expected{"name", "well"};
        for (std::size_t reading = 0; reading < test.readings; ++reading)
            expected.insert(expected.end(), test.keys_per_reading.begin(), test.keys_per_reading.end());
        EXPECT_EQ(table.header, expected);
        EXPECT_EQ(detail::result_table_column_count(table), 2 + test.readings * test.keys_per_reading.size());
        // Without wells in the lists every cell is empty.
        ASSERT_EQ(table.rows.size(), 1U);
        // The assertion before this ends the test on a wrong row count, so rows[0] isn't read from
        // an empty table.
        EXPECT_EQ(table.rows[0].size(), expected.size());
    }
}

TEST(PlateListingTables, ControlTablesAreCutOrPaddedToTheColumnCount)
{
    // A subtracted blank, a B0 in duplicate (wells 0 and 1) and a sample in
    // duplicate: readouts and corrected values grouped per entry.
    const detail::PlateReducedEntries entries{group(blank("Blank"), {}, {2}), group(b0("B0"), {}, {0, 1}),
                                              group(sample("S1"), {}, {3, 4})};
    // One inner list per entry of `entries`, in the same order, with one value per well of that
    // entry: {2.5, 3.5} belongs to the B0's wells 0 and 1.
    const detail::ValueGroups readouts{{0.5}, {2.5, 3.5}, {1.5, 1.5}};
    const detail::ValueGroups corrected{{0.0}, {2.0, 3.0}, {1.0, 1.0}};

    const auto blanks =
        detail::make_control_result_table(ControlLabelType::Blank, entries, readouts, corrected, 7, absorbance, 12);
    // A blank shows its readout alone, even while it is the one subtracted; four empty keys fill
    // the header up to the 7 columns asked for.
    EXPECT_EQ(blanks.header, (Texts{"name", "well", "readout", "", "", "", ""}));
    EXPECT_THAT(row_texts(blanks.rows), ElementsAre(ElementsAre("Blank", "A3", "0.5 OD", "", "", "", "")));

    const auto b0s =
        detail::make_control_result_table(ControlLabelType::B0, entries, readouts, corrected, 7, absorbance, 12);
    EXPECT_EQ(b0s.header, (Texts{"name", "well", "readout", "corrected", "mean corrected", "", ""}));
    // The mean is taken over the corrected values, (2 + 3) / 2 = 2.5; the readouts would give 3.
    EXPECT_THAT(row_texts(b0s.rows),
                ElementsAre(ElementsAre("B0", "A1\nA2", "2.5 OD / 3.5 OD", "2 OD / 3 OD", "2.5 OD", "", "")));
    EXPECT_TRUE(std::holds_alternative<orv::foundation::data::v2::DoubleVectorValue>(b0s.rows[0][2]));

    // A column count below the header cuts header and rows.
    const auto narrow =
        detail::make_control_result_table(ControlLabelType::B0, entries, readouts, corrected, 4, absorbance, 12);
    // The full B0 header has five keys, so a count of 4 drops the mean from header and row alike.
    EXPECT_EQ(narrow.header, (Texts{"name", "well", "readout", "corrected"}));
    EXPECT_THAT(row_texts(narrow.rows), ElementsAre(ElementsAre("B0", "A1\nA2", "2.5 OD / 3.5 OD", "2 OD / 3 OD")));

    // A NaN among the corrected values leaves the mean empty.
    const auto with_nan = detail::make_control_result_table(ControlLabelType::B0, entries, readouts,
                                                            {{0.0}, {2.0, nan_value}, {1.0}}, 5, absorbance, 12);
    // The NaN is still shown among the corrected values, and no mean is formed from the remaining
    // 2.
    EXPECT_THAT(row_texts(with_nan.rows), ElementsAre(ElementsAre("B0", "A1\nA2", "2.5 OD / 3.5 OD", "2 OD / NaN", "")));

    // An entry past the readout groups gives no row; unassigned wells no keys.
    EXPECT_TRUE(detail::make_control_result_table(ControlLabelType::Blank, entries, {}, {}, 3, absorbance, 12)
                    .rows.empty());
    const auto unassigned =
        detail::make_control_result_table(ControlLabelType::Unassigned, entries, readouts, corrected, 3, absorbance, 12);
    // The header is still padded to the count, so this is three empty keys and not an empty
    // header.
    EXPECT_EQ(unassigned.header, (Texts{"", "", ""}));
    EXPECT_TRUE(unassigned.rows.empty());
}

TEST(PlateListingTables, B0TableWithoutSubtractedBlankOrDuplicatesShowsTheReadoutOnly)
{
    // Neither condition for a further column holds: the blank's flag is off and no entry has a
    // second well. The fourth column is padding.
    const detail::PlateReducedEntries entries{group(blank("Blank", false), {}, {0}), group(b0("B0"), {}, {1})};
    const auto table = detail::make_control_result_table(ControlLabelType::B0, entries, {{0.5}, {2.5}},
                                                         {{0.5}, {2.5}}, 4, absorbance, 12);
    EXPECT_EQ(table.header, (Texts{"name", "well", "readout", ""}));
    EXPECT_THAT(row_texts(table.rows), ElementsAre(ElementsAre("B0", "A2", "2.5 OD", "")));

    // Duplicate samples without a subtracted blank: the mean of the plain values.
    const detail::PlateReducedEntries duplicates{group(b0("B0"), {}, {0}), group(sample("S"), {}, {1, 2})};
    // The sample alone has two wells, yet the B0 table gets a mean column: duplicates of another
    // entry are enough to turn it on. The B0's own mean is that of one value, 2.
    const auto mean = detail::make_control_result_table(ControlLabelType::B0, duplicates, {{2.0}, {1.0, 1.0}},
                                                        {{2.0}, {1.0, 1.0}}, 4, absorbance, 12);
    EXPECT_EQ(mean.header, (Texts{"name", "well", "readout", "mean"}));
    EXPECT_THAT(row_texts(mean.rows), ElementsAre(ElementsAre("B0", "A1", "2 OD", "2 OD")));
}

TEST(PlateListingTables, PlateWellResultTitlesColumnsByTheFirstQuantityText)
{
    std::vector<WellMeasurement> second_named = readings({3.0, 4.0});
    // The one reading with a quantity text, second in the last well. Its column must take the text
    // although an earlier well has a second reading without one.
    second_named[1].quantity = "OD 630";
    const detail::PlateEntries raw{well(sample("A1"), readings({1.0})),
                                   well(sample("A2"), readings({nan_value, 2.0})),
                                   well(sample("A3"), {}),
                                   well(sample("A4"), second_named)};
    const detail::PlateEntries processed{well(sample("A1"), readings({0.5}))};
    const auto result = detail::make_plate_well_result(raw, processed, absorbance);

    EXPECT_THAT(result.header, ElementsAre("value 1", "OD 630"));
    // The rows are two wide, after the longest entry. The well without readings gets two missing
    // cells, so its place in the list is kept.
    EXPECT_THAT(row_texts(result.raw), ElementsAre(ElementsAre("1 OD", "NaN"), ElementsAre("NaN", "2 OD"),
                                                   ElementsAre("NaN", "NaN"), ElementsAre("3 OD", "4 OD")));
    // The processed row has one reading and is padded to the width of the raw rows, so both lists
    // fit the one header.
    EXPECT_THAT(row_texts(result.processed), ElementsAre(ElementsAre("0.5 OD", "NaN")));
    // A NaN reading has an empty suffix, a missing one the rule unchanged.
    const auto& measured_nan = std::get<orv::foundation::data::v2::DoubleValue>(result.raw[1][0]);
    EXPECT_EQ(measured_nan.number_spec->suffix, std::string());
    const auto& missing = std::get<orv::foundation::data::v2::DoubleValue>(result.raw[2][0]);
    EXPECT_EQ(missing.number_spec, data::number_specs::ABSORBANCE_SPEC);

    // Without entries there is no column to title, so the header stays empty rather than falling
    // back to "value 1".
    EXPECT_TRUE(detail::make_plate_well_result({}, {}, absorbance).header.empty());
}

} // namespace
} // namespace plate_listing_test::tables
