// The regression node bodies of the plate evaluation as pure functions:
// label filters, fitting points, concentrations, curve points and the
// standards and samples tables.
#include "platelistingfixture.h"

#include "data/assay/plateresulttables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace plate_regression_test::tables {
namespace {

namespace detail = data::assay::detail;
using data::LabelType;
using data::assay::LabelledMeasurements;
using data::assay::ReducedLabelledMeasurements;
using data::assay::WellMeasurement;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Texts = std::vector<std::string>;

// NaN stands for a value that is absent, in the inputs as well as in the expected results. It
// never compares equal to itself, so checks for it go through std::isnan.
constexpr double missing = std::numeric_limits<double>::quiet_NaN();
const detail::MeasurementUnit od_unit{data::number_specs::ABSORBANCE_SPEC, "OD"};

// Builds one measurement per reading and leaves the other two members value-initialised. Entries
// that should count as unread are given {} instead of a call to this helper.
std::vector<WellMeasurement> measured(const std::vector<double>& values)
{
    std::vector<WellMeasurement> made;
    for (const double value : values)
        made.push_back(WellMeasurement{value, {}, {}});
    return made;
}

data::Label standard_label(const std::string& name, float concentration)
{
    data::KnownLabel label;
    label.name = name;
    label.concentration = concentration;
    return label;
}

data::Label sample_label(const std::string& name, float dilution)
{
    data::UnknownLabel label;
    label.name = name;
    label.dilution = dilution;
    return label;
}

// Any type other than Blank gets the name "B0"; flagged ends up in the label's apply member.
data::Label control_label(data::ControlLabelType type, bool flagged)
{
    data::ControlLabel label;
    label.name = type == data::ControlLabelType::Blank ? "Blank" : "B0";
    label.type = type;
    label.apply = flagged;
    return label;
}

detail::CurveFunction doubling()
{
    return [](double reading) { return 2.0 * reading; };
}

TEST(PlateRegressionTables, ConcentrationsFollowTheCurveAndTheDilution)
{
    // All three labels carry a number, but only the sample's is a dilution. The standard's 3.0
    // must not scale its result, and the last entry has no reading to convert.
    const std::vector<LabelledMeasurements> entries{{sample_label("S", 5.0F), measured({1.0})},
                                                    {standard_label("ST", 3.0F), measured({1.0})},
                                                    {sample_label("unread", 5.0F), {}}};
    struct Case
    {
        detail::CurveFunction inverse;
        bool dilution;
        std::vector<double> expected;
    };
    // With dilution on, the sample gives 1.0 * 2 * 5 = 10.0 while the standard stays at 2.0. With
    // it off, both give 2.0. An empty curve function yields NaN even for the entries that were
    // measured.
    const std::vector<Case> cases{{doubling(), true, {10.0, 2.0, missing}},
                                  {doubling(), false, {2.0, 2.0, missing}},
                                  {{}, true, {missing, missing, missing}}};
    for (const auto& [inverse, dilution, expected] : cases) {
        const auto concentrations = detail::plate_concentrations(entries, inverse, dilution);
        // Has to stop the test on a mismatch, because the loop below indexes concentrations by the
        // positions of expected.
        ASSERT_EQ(concentrations.size(), expected.size());
        for (std::size_t index = 0; index < expected.size(); ++index) {
            if (std::isnan(expected[index]))
                EXPECT_TRUE(std::isnan(concentrations[index])) << index;
            else
                EXPECT_DOUBLE_EQ(concentrations[index], expected[index]) << index;
        }
    }
}

TEST(PlateRegressionTables, StandardsGiveOnePointPerMeasuredWell)
{
    // "ST 1" appears in two entries, which must stay separate points. The second reading of the
    // first entry, 9.0, must not show up: only 0.25 is used from it.
    const std::vector<LabelledMeasurements> entries{{standard_label("ST 1", 1.0F), measured({0.25, 9.0})},
                                                    {sample_label("S", 2.0F), measured({0.5})},
                                                    {standard_label("ST 1", 1.0F), measured({0.3})},
                                                    {standard_label("ST 2", 2.5F), {}}};
    const auto standards = detail::plate_fitting_points(entries);
    ASSERT_EQ(standards.size(), 2U);
    EXPECT_EQ(standards[0].x, 1.0);
    EXPECT_EQ(standards[0].y, 0.25);
    EXPECT_EQ(standards[1].x, 1.0);
    EXPECT_EQ(standards[1].y, 0.3);

    // Filtering goes by label type alone, so three of the four entries remain, including the
    // standard without readings.
    const auto only_standards = detail::filter_plate_entries(entries, LabelType::Standard);
    ASSERT_EQ(only_standards.size(), 3U);
    // The unread standard has a known concentration but no curve point.
    const auto known = detail::plate_known_concentrations(only_standards);
    EXPECT_THAT(known, ElementsAre(1.0, 1.0, 2.5));
    // The two lists are matched by index. The unread standard drops out here, leaving two points
    // from three entries, and points[1] is the second "ST 1" entry.
    const auto points = detail::plate_backfit_points(only_standards, known);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[1].y, 0.3);
    // A shorter concentration list ends the points.
    EXPECT_EQ(detail::plate_backfit_points(only_standards, {7.0}).size(), 1U);
    // A sample has no known concentration; it yields NaN in its place instead of being skipped,
    // which keeps the result aligned with the entries.
    EXPECT_TRUE(std::isnan(detail::plate_known_concentrations({{sample_label("S", 2.0F), {}}}).at(0)));
}

// A flagged B0 and a sample in duplicate: the B0 columns and their means.
class PlateLabelTableTest : public ::testing::Test
{
protected:
    // Reads the fixture's members at the time of the call, so a test can change one of them first
    // and then build the table.
    detail::PlateResultTable table(LabelType label, bool with_rows = true) const
    {
        const detail::LabelResultSettings settings{label, with_rows, "ng/ml", 12};
        // The groups are passed by position, and several share a type, for example raw, corrected
        // and b0. Swapping two of those would still compile and put values in the wrong columns.
        return detail::make_label_result_table(settings,
                                               {reduced, raw, corrected, first, b0_first, b0, corrected_variation,
                                                concentration_variation, concentrations},
                                               od_unit);
    }

    // The index in this list ties all the lists below together: 0 is the B0, 1 the sample "S", 2
    // the standard and 3 "late". The trailing numbers are zero-based well positions, so {1, 2} is
    // shown as A2 and A3.
    std::vector<ReducedLabelledMeasurements> reduced{
        {control_label(data::ControlLabelType::B0, true), measured({2.0}), {0}},
        {sample_label("S", 4.0F), measured({1.0}), {1, 2}},
        {standard_label("ST", 3.0F), measured({1.5}), {3}},
        {sample_label("late", 1.0F), measured({1.0}), {4}}};
    detail::ValueGroups raw{{2.0}, {0.5, 1.5}, {1.5}, {1.0}};
    // Copies raw, so it must stay declared after it: members are initialised in declaration order.
    detail::ValueGroups corrected = raw;
    std::vector<double> first{2.0, 1.0, 1.5, 1.0};
    // The sample's entry is NaN although its group in b0 holds 25 and 75. The empty "mean b0" cell
    // therefore shows that the table takes this value and does not average the group itself.
    std::vector<double> b0_first{100.0, missing, 75.0};
    // Percentages of the B0 reading 2.0: 0.5 gives 25, and both 1.5 readings give 75.
    detail::ValueGroups b0{{100.0}, {25.0, 75.0}, {75.0}};
    detail::Variations corrected_variation{std::nullopt, std::numeric_limits<double>::infinity(), std::nullopt};
    // Ends before the standard at index 2, whose variation cell must then be empty, just as for a
    // nullopt.
    detail::Variations concentration_variation{std::nullopt, 50.0};
    // Shorter than the groups: the last sample gets no row.
    std::vector<double> concentrations{missing, 8.0, 3.0};
};

TEST_F(PlateLabelTableTest, B0ColumnsWithMeansAndVariations)
{
    const auto samples = table(LabelType::Sample);
    EXPECT_THAT(samples.header, ElementsAre("name", "well", "readout", "b0", "mean b0", "variation corrected",
                                            "variation concentration", "dilution", "concentration"));
    // The NaN mean of the B0 percentages is an empty cell; an infinite
    // variation stays a percent.
    EXPECT_THAT(plate_listing_test::row_texts(samples.rows),
                ElementsAre(ElementsAre("S", "A2\nA3", "0.5 OD / 1.5 OD", "25 % / 75 %", "", "inf %", "50 %", "4",
                                        "8 ng/ml")));

    const auto standards = table(LabelType::Standard);
    EXPECT_EQ(standards.header.size(), samples.header.size());
    // Both tables have the same number of columns; position 7 holds the dilution for samples and
    // the known concentration for standards.
    EXPECT_EQ(standards.header.at(7), "standard concentration");
    EXPECT_THAT(plate_listing_test::row_texts(standards.rows),
                ElementsAre(ElementsAre("ST", "A4", "1.5 OD", "75 %", "75 %", "", "", "3 ng/ml", "3 ng/ml")));
}

TEST_F(PlateLabelTableTest, WithoutRowsOnlyTheHeader)
{
    const auto standards = table(LabelType::Standard, false);
    EXPECT_EQ(standards.header.size(), 9U);
    EXPECT_THAT(standards.rows, IsEmpty());
}

TEST_F(PlateLabelTableTest, AnOutOfRangeConcentrationShowsItsText)
{
    // Index 1 belongs to "S", the only sample that gets a row. The change must come before table()
    // is called.
    concentrations[1] = missing;
    const auto samples = table(LabelType::Sample);
    ASSERT_EQ(samples.rows.size(), 1U);
    // The concentration is the last column. std::get throws if the cell holds another alternative,
    // which also fails the test.
    const auto& cell = std::get<orv::foundation::data::v2::DoubleValue>(samples.rows[0].back());
    EXPECT_EQ(cell.number_spec->nan_text_id, "quantity-out-of-range");
    // The unit suffix has to be empty, or "ng/ml" would follow the out-of-range text.
    EXPECT_EQ(cell.number_spec->suffix, "");
}

} // namespace
} // namespace plate_regression_test::tables
