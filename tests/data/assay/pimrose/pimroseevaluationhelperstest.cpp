// The stateless functions of the single-sample evaluation: filtering, blank
// subtraction, formula environments, result tables, points and backfitting.
#include "pimroseassayfixture.h"

#include "data/assay/pimrose/pimroseevaluationhelpers.h"
#include "data/numberspecs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

namespace pimrose_assay_test::helpers {
namespace {

namespace evaluation = data::assay::pimrose::detail;
using data::LabelType;
using data::assay::LabelledMeasurements;
using orv::foundation::math::Point2D;
using ::testing::ElementsAre;

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// An entry with readings at whole seconds 0, 1, 2 ... unless `seconds` says.
LabelledMeasurements entry(data::Label label, std::vector<double> values, std::vector<double> seconds = {})
{
    LabelledMeasurements made{std::move(label), {}};
    for (std::size_t index = 0; index < values.size(); ++index) {
        // A list of seconds may be shorter than the values: the remaining readings fall back to
        // their index as the time.
        const double at = index < seconds.size() ? seconds[index] : static_cast<double>(index);
        WellMeasurement measured;
        measured.value = values[index];
        // Rounds to whole microseconds instead of cutting off, so that a product such as 3599.6 *
        // 1e6 does not lose a microsecond to its binary form. The tests of the time labels depend
        // on exact halves such as 59.5 seconds.
        measured.timestamp = run_time(0) + std::chrono::microseconds(static_cast<long long>(std::llround(at * 1e6)));
        made.measurements.push_back(measured);
    }
    return made;
}

std::vector<double> values_of(const LabelledMeasurements& measured)
{
    std::vector<double> values;
    for (const auto& reading : measured.measurements)
        values.push_back(reading.value);
    return values;
}

// "text" for a text cell; "<value>|<suffix>|<nan text id>" for a number,
// "-" for an absent part.
std::string cell_text(const data::ResultCell& cell)
{
    if (const auto* text = std::get_if<std::string>(&cell))
        return "'" + *text + "'";
    const auto& number = std::get<cell_v2::DoubleValue>(cell);
    const auto& number_spec = number.number_spec;
    // An absent suffix and an empty one are told apart. A dilution cell has none and gives
    // "2|-|-", while a failed result has an empty one and gives "nan||quantity-out-of-range".
    return fmt::format("{}|{}|{}", number.value.value, number_spec && number_spec->suffix ? *number_spec->suffix : "-",
                       number_spec && number_spec->nan_text_id ? *number_spec->nan_text_id : "-");
}

std::vector<std::vector<std::string>> texts(const data::ResultRows& rows)
{
    std::vector<std::vector<std::string>> all;
    for (const auto& row : rows) {
        all.emplace_back();
        for (const auto& cell : row)
            all.back().push_back(cell_text(cell));
    }
    return all;
}

class PimroseEvaluationHelpersTest : public ::testing::Test
{
protected:
    PimroseEvaluationHelpersTest()
    {
        orv::test::enable_app_log();
        // A new capture for each test, since the tests compare exact numbers of messages.
        log = std::make_unique<orv::test::LogCapture>();
    }
    std::unique_ptr<orv::test::LogCapture> log;
};

TEST_F(PimroseEvaluationHelpersTest, EmptyEntriesGiveEmptyResults)
{
    const evaluation::Entries none;
    EXPECT_TRUE(evaluation::filter_measurements_by_label_type(none, LabelType::Sample).empty());
    EXPECT_TRUE(evaluation::make_single_blank_substracted_measurements(none).empty());
    EXPECT_TRUE(evaluation::make_blank_substracted_measurements(none).empty());
    EXPECT_TRUE(evaluation::make_row_environments({}, none).empty());
    EXPECT_TRUE(evaluation::make_evaluated_result_table(true, 2, none, {}, "mg", std::nullopt).empty());
    EXPECT_TRUE(evaluation::make_simple_result_table(none, 2).empty());
    EXPECT_TRUE(evaluation::make_kinetic_result_table(none, std::nullopt).empty());
    EXPECT_TRUE(evaluation::make_kinetic_points(none).empty());
    EXPECT_TRUE(evaluation::make_standards_points(none).empty());
    EXPECT_TRUE(evaluation::make_backfit_values([](double x) { return x; }, none).empty());
    EXPECT_TRUE(evaluation::make_undiluted_values({1.0}, none).empty());
    EXPECT_TRUE(evaluation::make_backfit_points({1.0}, none).empty());
    EXPECT_TRUE(evaluation::make_backfit_result_table(none, {1.0}, true, true, "mg").empty());
    // One message comes from the kinetic table and one from the kinetic points. They want exactly
    // one entry, so none at all is reported just as two would be.
    EXPECT_EQ(log->count(spdlog::level::trace, "Expect one kinetic sample but found: 0"), 2);
}

TEST_F(PimroseEvaluationHelpersTest, FilterKeepsOnlyThatLabelTypeInOrder)
{
    const evaluation::Entries entries{entry(sample("X1", 1.0F), {1.0}), entry(blank("B"), {2.0}),
                                      entry(sample("X2", 1.0F), {3.0}), entry(standard("S", 1.0F), {4.0})};
    const auto samples = evaluation::filter_measurements_by_label_type(entries, LabelType::Sample);
    ASSERT_EQ(samples.size(), 2U);
    EXPECT_THAT(values_of(samples[0]), ElementsAre(1.0));
    EXPECT_THAT(values_of(samples[1]), ElementsAre(3.0));
    // Blank and B0 are separate label types: the blank among the entries must not turn up here.
    EXPECT_TRUE(evaluation::filter_measurements_by_label_type(entries, LabelType::B0).empty());
}

struct SubtractionCase
{
    const char* name;
    evaluation::Entries entries;
    std::vector<double> single;     // the sample's values after the single-blank subtraction
    std::vector<double> pointwise;  // after the point-by-point subtraction
};

TEST_F(PimroseEvaluationHelpersTest, BlankSubtractions)
{
    // In the case with one blank, the single subtraction takes 0.25 from all three readings. Point
    // by point, 1 - 0.25 = 0.75 and 2 - 0.5 = 1.5, and the third reading has no partner and
    // becomes NaN. Several blanks are not averaged: the first one decides, and if it has no
    // reading the sample stays uncorrected, even when a second blank has one.
    const SubtractionCase cases[] = {
        {"no blank", {entry(sample("X", 1.0F), {1.0, 2.0})}, {1.0, 2.0}, {1.0, 2.0}},
        {"one blank", {entry(blank("B"), {0.25, 0.5}), entry(sample("X", 1.0F), {1.0, 2.0, 3.0})},
         {0.75, 1.75, 2.75}, {0.75, 1.5, nan_value}},
        {"NaN first blank value", {entry(blank("B"), {nan_value, 0.5}), entry(sample("X", 1.0F), {1.0, 2.0})},
         {nan_value, nan_value}, {nan_value, 1.5}},
        {"first of two blanks counts", {entry(blank("B1"), {0.25}), entry(sample("X", 1.0F), {1.0}),
                                        entry(blank("B2"), {0.5})},
         {0.75}, {0.75}},
        {"first blank without reading", {entry(blank("B1"), {}), entry(blank("B2"), {0.5}),
                                         entry(sample("X", 1.0F), {1.0})},
         {1.0}, {1.0}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto single = evaluation::make_single_blank_substracted_measurements(test.entries);
        const auto pointwise = evaluation::make_blank_substracted_measurements(test.entries);
        // Neither function drops or adds entries, so the results can be matched with the input by
        // index.
        ASSERT_EQ(single.size(), test.entries.size());
        ASSERT_EQ(pointwise.size(), test.entries.size());
        for (std::size_t index = 0; index < test.entries.size(); ++index) {
            if (data::label_type(test.entries[index].label) == LabelType::Blank) {
                // Blanks pass unchanged.
                EXPECT_THAT(values_of(single[index]), ::testing::Pointwise(::testing::NanSensitiveDoubleEq(),
                                                                           values_of(test.entries[index])));
                continue;
            }
            // A plain comparison would fail for the expected NaN values, hence the matcher that
            // treats NaN as equal to NaN.
            EXPECT_THAT(values_of(single[index]), ::testing::Pointwise(::testing::NanSensitiveDoubleEq(), test.single));
            EXPECT_THAT(values_of(pointwise[index]),
                        ::testing::Pointwise(::testing::NanSensitiveDoubleEq(), test.pointwise));
        }
    }
}

TEST_F(PimroseEvaluationHelpersTest, RowEnvironmentsAddReadingsAndDilutionWithoutReplacingTheBase)
{
    const evaluation::Entries entries{entry(sample("X", 2.5F), {1.0, 2.0}), entry(standard("S", 3.0F), {4.0}),
                                      entry(blank("B"), {})};
    using Value = evaluation::Environment::mapped_type;
    // The base environment is given to every row, and each row then adds its own OD and DILUTION.
    const auto rows = evaluation::make_row_environments({{"K", Value{2.0}}}, entries);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].at("OD"), Value(std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(rows[0].at("DILUTION"), Value(std::vector<double>{2.5}));
    // The number in a standard's label is its concentration, here 3, and not a dilution. Its
    // factor is 1, so a formula wrapped for undiluting leaves the standard's value as it is.
    EXPECT_EQ(rows[1].at("DILUTION"), Value(std::vector<double>{1.0}));
    // An entry without readings still has OD, as an empty list, and the name stays known to the
    // formula.
    EXPECT_EQ(rows[2].at("OD"), Value(std::vector<double>{}));
    EXPECT_EQ(rows[2].at("K"), Value(2.0));

    const auto kept = evaluation::make_row_environments({{"OD", Value{7.0}}}, entries);
    // A name already in the base wins over the row's own readings, while the names it lacks are
    // still added.
    EXPECT_EQ(kept[0].at("OD"), Value(7.0));
    EXPECT_EQ(kept[0].at("DILUTION"), Value(std::vector<double>{2.5}));
    // The brackets make the factor act on the whole formula. With a reading of 3 and a factor of
    // 2, (3-1)*2 gives 4, where 3-1*2 would give 1.
    EXPECT_EQ(evaluation::make_undiluted_formula("OD[0]-1"), "(OD[0]-1)*DILUTION[0]");
}

TEST_F(PimroseEvaluationHelpersTest, EvaluatedRowsArePaddedToTheReadoutsAndErrorsBecomeOutOfRange)
{
    using Results = orv::foundation::flow::FormulaResults<double>;
    const evaluation::Entries entries{entry(sample("X", 2.0F), {0.5}), entry(standard("S", 1.0F), {0.25, 0.5, 1.0})};
    // The second result is an error, which has to become a NaN cell with the out-of-range id in
    // its row and leave the first row alone.
    const Results results{1.5, std::unexpected(orv::foundation::math::Formula::Error{})};

    // The first argument asks for the dilution column and the second for two readouts. X is padded
    // from one reading to two, while S keeps all three of its readings; the standard's dilution
    // cell is empty.
    EXPECT_THAT(texts(evaluation::make_evaluated_result_table(true, 2, entries, results, "mg/l", std::nullopt)),
                ElementsAre(ElementsAre("'X'", "0.5|OD|-", "''", "2|-|-", "1.5|mg/l|-"),
                            ElementsAre("'S'", "0.25|OD|-", "0.5|OD|-", "1|OD|-", "''", "nan||quantity-out-of-range")));
    // A second series with fewer entries fills the missing one with empty cells.
    const evaluation::Entries raw{entry(sample("X", 2.0F), {0.75, nan_value})};
    // The second series stands to the right of the first. A reading that is NaN loses its unit but
    // gets no out-of-range id, which is kept for results. S has no partner in the second series,
    // so it gets two empty cells, one per readout.
    EXPECT_THAT(texts(evaluation::make_evaluated_result_table(false, 2, entries, results, "mg/l", raw)),
                ElementsAre(ElementsAre("'X'", "0.5|OD|-", "''", "0.75|OD|-", "nan||-", "1.5|mg/l|-"),
                            ElementsAre("'S'", "0.25|OD|-", "0.5|OD|-", "1|OD|-", "''", "''",
                                        "nan||quantity-out-of-range")));
    // Rows stop at the shorter of entries and results.
    EXPECT_EQ(evaluation::make_evaluated_result_table(false, 1, entries, {2.0}, "mg", std::nullopt).size(), 1U);
    // The dilution cell keeps the dilution number format unchanged.
    const auto rows = evaluation::make_evaluated_result_table(true, 1, entries, results, "mg", std::nullopt);
    // Index 2 follows the name and the single reading.
    EXPECT_EQ(std::get<cell_v2::DoubleValue>(rows[0][2]).number_spec, data::number_specs::DILUTION_SPEC);
}

TEST_F(PimroseEvaluationHelpersTest, SimpleRowsLineUpWithTheFirstEntry)
{
    const evaluation::Entries entries{entry(sample("X1", 1.0F), {0.5, 0.25}), entry(sample("X2", 1.0F), {0.125}),
                                      entry(sample("X3", 1.0F), {1.0, 2.0, 3.0})};
    // The first entry sets the width: X2 is filled up to two readings, while X3 keeps its third
    // one and so has a longer row.
    EXPECT_THAT(texts(evaluation::make_simple_result_table(entries, 0)),
                ElementsAre(ElementsAre("'X1'", "0.5|OD|-", "0.25|OD|-"), ElementsAre("'X2'", "0.125|OD|-", "''"),
                            ElementsAre("'X3'", "1|OD|-", "2|OD|-", "3|OD|-")));
    // The number given comes on top of the first entry's readings: 2 + 2 = 4 cells after the name,
    // of which X2 fills one.
    EXPECT_THAT(texts(evaluation::make_simple_result_table(entries, 2))[1],
                ElementsAre("'X2'", "0.125|OD|-", "''", "''", "''"));
}

struct TimeLabelCase
{
    const char* name;
    std::vector<double> seconds;
    std::vector<std::string> labels;
};

TEST_F(PimroseEvaluationHelpersTest, KineticTimeLabelsRoundTiesToEvenAndSwitchFormAfterAnHour)
{
    // Seconds are rounded before the minutes are split off, so 59.5 gives 60 and reads 01m 00s.
    // Halves go to the even neighbour: 0.5 to 0, and both 1.5 and 2.5 to 2. The long form starts
    // only above an hour, so 3600 still reads 60m 00s, and it then applies to the whole table, the
    // row at 0 included.
    const TimeLabelCase cases[] = {
        {"short form", {0.0, 59.5, 60.5, 3599.6}, {"00m 00s", "01m 00s", "01m 00s", "60m 00s"}},
        {"ties", {0.0, 0.5, 1.5, 2.5}, {"00m 00s", "00m 00s", "00m 02s", "00m 02s"}},
        {"exactly one hour", {0.0, 3600.0}, {"00m 00s", "60m 00s"}},
        {"long form", {0.0, 61.0, 3601.0}, {"0h 00m 00s", "0h 01m 01s", "1h 00m 01s"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Only the times matter in this test; the values just have to be numbers, because rows
        // with a NaN value are left out of the table.
        const std::vector<double> values(test.seconds.size(), 0.5);
        const auto rows =
            evaluation::make_kinetic_result_table({entry(sample("X", 1.0F), values, test.seconds)}, std::nullopt);
        ASSERT_EQ(rows.size(), test.labels.size());
        for (std::size_t index = 0; index < rows.size(); ++index) {
            EXPECT_EQ(std::get<std::string>(rows[index][0]), std::to_string(index + 1));
            EXPECT_EQ(std::get<std::string>(rows[index][1]), test.labels[index]);
        }
    }
}

TEST_F(PimroseEvaluationHelpersTest, KineticTableLeavesOutNaNRawRowsButKeepsTheirNumbersAndPoints)
{
    const evaluation::Entries processed{entry(sample("X", 1.0F), {0.45, 0.5, 0.55}, {0.0, 30.0, 60.0})};
    const evaluation::Entries raw{entry(sample("X", 1.0F), {0.5, nan_value, 0.6}, {0.0, 30.0, 60.0})};
    // The raw reading decides about a row: the one at 30 seconds goes although its processed value
    // is 0.5. The last row keeps the number 3, so a gap in the numbers shows that a reading is
    // missing. The raw value stands before the processed one.
    EXPECT_THAT(texts(evaluation::make_kinetic_result_table(processed, raw)),
                ElementsAre(ElementsAre("'1'", "'00m 00s'", "0.5|OD|-", "0.45|OD|-"),
                            ElementsAre("'3'", "'01m 00s'", "0.6|OD|-", "0.55|OD|-")));
    // Without a raw series the processed value decides, a NaN one included.
    const evaluation::Entries with_nan{entry(sample("X", 1.0F), {0.5, nan_value}, {0.0, 30.0})};
    EXPECT_THAT(texts(evaluation::make_kinetic_result_table(with_nan, std::nullopt)),
                ElementsAre(ElementsAre("'1'", "'00m 00s'", "0.5|OD|-")));
    // The points differ from the table here: the NaN reading stays in as a point at 30 seconds.
    const auto points = evaluation::make_kinetic_points(with_nan);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[1].x, 30.0);
    EXPECT_TRUE(std::isnan(points[1].y));
}

TEST_F(PimroseEvaluationHelpersTest, KineticFunctionsWantExactlyOneEntryWithReadings)
{
    const evaluation::Entries two{entry(sample("X1", 1.0F), {0.5}), entry(sample("X2", 1.0F), {0.5})};
    EXPECT_TRUE(evaluation::make_kinetic_result_table(two, std::nullopt).empty());
    EXPECT_TRUE(evaluation::make_kinetic_points(two).empty());
    // Both calls above report it, the table as well as the points.
    EXPECT_EQ(log->count(spdlog::level::trace, "Expect one kinetic sample but found: 2"), 2);
    // One entry without readings is another case than no entry: there is no first reading to count
    // the time from, and a message of its own says so.
    EXPECT_TRUE(evaluation::make_kinetic_points({entry(sample("X", 1.0F), {})}).empty());
    EXPECT_EQ(log->count(spdlog::level::trace, "Expect at least one measurement for kinetic sample"), 1);
    // Points keep their sign and whole seconds.
    const auto points = evaluation::make_kinetic_points({entry(sample("X", 1.0F), {0.25, 0.5}, {10.0, 7.5})});
    // Times are relative to the first reading even if a later one was taken earlier: 7.5 - 10 =
    // -2.5 seconds, which comes out as -2.
    EXPECT_THAT(points, ElementsAre(Point2D{0.0, 0.25}, Point2D{-2.0, 0.5}));
}

TEST_F(PimroseEvaluationHelpersTest, StandardsPointsAndBackfitting)
{
    const evaluation::Entries entries{entry(standard("S1", 2.0F), {0.5, 0.75}), entry(standard("S2", 4.0F), {}),
                                      entry(sample("X", 2.5F), {1.0})};
    // Takes the label's concentration as x and the first reading as y; the 0.75 of S1 is not used.
    // The sample is passed over. S2 has no reading but keeps its place as a NaN point, so two
    // points come back.
    const auto standards = evaluation::make_standards_points(entries);
    ASSERT_EQ(standards.size(), 2U);
    EXPECT_EQ(standards[0], (Point2D{2.0, 0.5}));
    EXPECT_TRUE(std::isnan(standards[1].x));
    EXPECT_EQ(log->count(spdlog::level::trace, "Standard points: x:2 y:0.5"), 1);

    // Works on every entry whatever its label type and takes the first reading: 0.5 and 1 become 5
    // and 10. S2 yields NaN and is not skipped, which keeps the values aligned with the entries.
    const auto backfit = evaluation::make_backfit_values([](double y) { return y * 10.0; }, entries);
    EXPECT_THAT(backfit, ElementsAre(5.0, ::testing::IsNan(), 10.0));
    EXPECT_EQ(log->count(spdlog::level::trace, "Backfitting. values: [0.5, nan, 1]\n to: [5, nan, 10]"), 1);
    // Without a function there is nothing to compute with, and every entry gives NaN. The list
    // still has one value per entry, as the functions below pair values and entries by index.
    const auto without = evaluation::make_backfit_values({}, entries);
    EXPECT_THAT(without, ElementsAre(::testing::IsNan(), ::testing::IsNan(), ::testing::IsNan()));

    // Only the sample is multiplied, 10 * 2.5 = 25. The 2 and 4 in the standards' labels are
    // concentrations and must not act as factors, which is also why the dilution message is logged
    // once.
    EXPECT_THAT(evaluation::make_undiluted_values({5.0, 1.0, 10.0}, entries), ElementsAre(5.0, 1.0, 25.0));
    EXPECT_EQ(log->count(spdlog::level::debug, "Dilution factor: 2.5"), 1);
    EXPECT_EQ(log->count(spdlog::level::trace, "Undiluting values: [5, 1, 10]\n to: [5, 1, 25]"), 1);

    // The backfitted value becomes x and the first reading y. S2 has a value but no reading, so it
    // is left out with a warning, unlike the NaN point it gets among the standards' points.
    EXPECT_THAT(evaluation::make_backfit_points({5.0, 1.0, 10.0}, entries),
                ElementsAre(Point2D{5.0, 0.5}, Point2D{10.0, 1.0}));
    EXPECT_EQ(log->count(spdlog::level::warn, "Missing measurement value for label: S2"), 1);
}

// A standard without a finite concentration is a protocol error; should one
// be measured anyway, the fit never receives a point for it.
TEST_F(PimroseEvaluationHelpersTest, StandardsWithoutAFiniteConcentrationPlaceNoPoint)
{
    const evaluation::Entries entries{entry(standard("S1", 2.0F), {0.5}),
                                      entry(standard("S2", std::numeric_limits<float>::quiet_NaN()), {0.7}),
                                      entry(standard("S3", std::numeric_limits<float>::infinity()), {0.9}),
                                      entry(standard("S4", 4.0F), {1.0})};
    // A concentration of NaN or infinity removes the standard altogether, and the remaining points
    // stay in the order of the entries.
    EXPECT_THAT(evaluation::make_standards_points(entries), ElementsAre(Point2D{2.0, 0.5}, Point2D{4.0, 1.0}));
}

TEST_F(PimroseEvaluationHelpersTest, BackfitRowsWithDilutionPlaceholderAndRaw)
{
    const evaluation::Entries entries{entry(standard("S", 2.0F), {0.5}), entry(sample("X", 2.5F), {}),
                                      entry(blank("B"), {0.125})};
    // One value per entry in the same order. The sample's is NaN, which has to show as an
    // out-of-range result.
    const std::vector<double> concentrations{2.0, nan_value, 0.25};
    // The column before the result depends on the label: the standard shows its nominal 2 mg and
    // the sample its factor 2.5 without a unit. The blank gets no cell there, so its row is one
    // shorter. The sample has no reading and shows an empty cell in its place.
    EXPECT_THAT(texts(evaluation::make_backfit_result_table(entries, concentrations, true, false, "mg")),
                ElementsAre(ElementsAre("'S'", "0.5|OD|-", "2|mg|-", "2|mg|-"),
                            ElementsAre("'X'", "''", "2.5|-|-", "nan||quantity-out-of-range"),
                            ElementsAre("'B'", "0.125|OD|-", "0.25|mg|-")));
    // The second flag puts an empty cell where the dilution would stand; with both flags off, as
    // in the next check, the sample's row has no such cell at all.
    EXPECT_THAT(texts(evaluation::make_backfit_result_table(entries, concentrations, false, true, "mg"))[1],
                ElementsAre("'X'", "''", "''", "nan||quantity-out-of-range"));
    EXPECT_THAT(texts(evaluation::make_backfit_result_table(entries, concentrations, false, false, "mg"))[1],
                ElementsAre("'X'", "''", "nan||quantity-out-of-range"));
    const evaluation::Entries raw{entry(standard("S", 2.0F), {0.75})};
    // The raw reading goes in front of the processed one. The raw series has one entry, so the
    // table stops after one row; the table of evaluated results fills up a missing partner with
    // empty cells instead.
    EXPECT_THAT(texts(evaluation::make_backfit_result_table_with_optional_raw(entries, concentrations, true, false,
                                                                              "mg", raw)),
                ElementsAre(ElementsAre("'S'", "0.75|OD|-", "0.5|OD|-", "2|mg|-", "2|mg|-")));
}

} // namespace
} // namespace pimrose_assay_test::helpers
