// The cells of the plate result tables, and the duration texts of kinetic
// tables.
#include "data/assay/plateevaluationgraph.h"
#include "data/assay/plateresultcells.h"
#include "data/numberspecs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace plate_cells_test {
namespace {

namespace values_v2 = orv::foundation::data::v2;
using data::assay::detail::make_concentration_cell;
using data::assay::detail::make_measurement_cell;
using data::assay::detail::make_percent_cell;
using data::assay::detail::make_well_names;

// NaN is unequal even to itself, so a value passed as this constant can only be checked through
// isnan.
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// `base` with its optional texts as given: every field is compared.
values_v2::NumberSpec with_texts(values_v2::NumberSpec base, std::optional<std::string> suffix,
                                 std::optional<std::string> nan_text_id = std::nullopt)
{
    // Both texts are overwritten even when nullopt is passed, so a text already in the base does
    // not survive. As the base is a copy, the shared spec constants stay unchanged.
    base.suffix = std::move(suffix);
    base.nan_text_id = std::move(nan_text_id);
    return base;
}

// Returns void because ASSERT_TRUE leaves the function by a plain return. A missing spec ends only
// this helper, before the dereference below, and the calling test runs on.
void expect_number(const values_v2::DoubleValue& number, double value, const values_v2::NumberSpec& number_spec)
{
    if (std::isnan(value))
        EXPECT_TRUE(std::isnan(number.value.value));
    else
        EXPECT_EQ(number.value.value, value);
    ASSERT_TRUE(number.number_spec.has_value());
    const auto& stored = *number.number_spec;
    EXPECT_EQ(stored.format, number_spec.format);
    EXPECT_EQ(stored.precision, number_spec.precision);
    EXPECT_EQ(stored.truncate, number_spec.truncate);
    EXPECT_EQ(stored.omit_group_separator, number_spec.omit_group_separator);
    EXPECT_EQ(stored.prefix, number_spec.prefix);
    EXPECT_EQ(stored.suffix, number_spec.suffix);
    EXPECT_EQ(stored.nan_text_id, number_spec.nan_text_id);
}

// Wells count along the rows: with 12 columns, 13 is 1 * 12 + 1 and so B2, and 95 is 7 * 12 + 11
// and so H12. The names keep the order of the input.
TEST(PlateResultCellsTest, WellNamesFollowTheColumnCount)
{
    EXPECT_EQ(make_well_names({}, 12), "");
    EXPECT_EQ(make_well_names({0}, 12), "A1");
    EXPECT_EQ(make_well_names({0, 1}, 12), "A1\nA2");
    EXPECT_EQ(make_well_names({13, 95, 11}, 12), "B2\nH12\nA12");
    // Zero columns means no wrapping: 13 stays in row A as its fourteenth column.
    EXPECT_EQ(make_well_names({0, 13}, 0), "A1\nA14");
}

// The number of readings picks the alternative of the cell: none gives a text, one a DoubleValue,
// several a DoubleVectorValue. std::get throws on another alternative and so fails the test.
TEST(PlateResultCellsTest, MeasurementCellsCarryTheUnitButNotForNaN)
{
    const auto& absorbance = data::number_specs::ABSORBANCE_SPEC;

    const auto none = make_measurement_cell({}, absorbance, "OD");
    EXPECT_EQ(std::get<std::string>(none), "");

    const auto one = make_measurement_cell({0.5}, absorbance, "OD");
    expect_number(std::get<values_v2::DoubleValue>(one), 0.5, with_texts(absorbance, "OD"));

    // A NaN in a series loses the unit for itself alone; its neighbour keeps RFU.
    const auto series = make_measurement_cell({1.5, nan_value}, data::number_specs::FLUORESCENCE_SPEC, "RFU");
    const auto& numbers = std::get<values_v2::DoubleVectorValue>(series).value;
    ASSERT_EQ(numbers.size(), 2U);
    expect_number(numbers[0], 1.5, with_texts(data::number_specs::FLUORESCENCE_SPEC, "RFU"));
    // An engaged empty suffix, not a missing one.
    expect_number(numbers[1], nan_value, with_texts(data::number_specs::FLUORESCENCE_SPEC, ""));
}

TEST(PlateResultCellsTest, PercentCellsUseThePercentRule)
{
    // Infinity is not treated like NaN: it keeps the percent sign.
    const auto cell = make_percent_cell({std::numeric_limits<double>::infinity()});
    expect_number(std::get<values_v2::DoubleValue>(cell), std::numeric_limits<double>::infinity(),
                  with_texts(data::number_specs::PERCENT_SPEC, "%"));
    EXPECT_EQ(std::get<std::string>(make_percent_cell({})), "");
}

TEST(PlateResultCellsTest, ConcentrationCellsNameAnOutOfRangeNaN)
{
    expect_number(std::get<values_v2::DoubleValue>(make_concentration_cell(2.0, "mg/l")), 2.0,
                  with_texts(data::number_specs::CONCENTRATION_SPEC, "mg/l"));
    // Unlike a NaN measurement, a NaN concentration also gets a text id beside its empty suffix.
    expect_number(std::get<values_v2::DoubleValue>(make_concentration_cell(nan_value, "mg/l")), nan_value,
                  with_texts(data::number_specs::CONCENTRATION_SPEC, "", "quantity-out-of-range"));
}

struct DurationCase
{
    long long elapsed_ms;
    long long total_ms;
    const char* text;
};

TEST(PlateResultCellsTest, DurationsTakeTheirFormFromTheTotal)
{
    // Parts of a second are cut off, 59'999 ms giving 59 s. Hours run on past a day instead of
    // turning into days: 3 days and 3723 s are 72 + 1 hours, 2 minutes and 3 seconds.
    const DurationCase cases[] = {
        {59'999, 59'999, "00:59"},
        {61'000, 3'600'000, "00:01:01"},
        {90'061'000, 3'600'000, "25:01:01"},
        // The hours are dropped when the run is shorter than an hour.
        {3'600'000, 1'000, "00:00"},
        {3 * 86'400'000LL + 3'723'000, 4 * 86'400'000LL, "73:02:03"},
        {0, 0, "00:00"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(data::assay::detail::format_duration(test.elapsed_ms, test.total_ms), test.text);
    }
}

} // namespace
} // namespace plate_cells_test
