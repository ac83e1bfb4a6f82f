// The bodies of the plate measurement nodes: blank subtraction, B0
// percentage, first values, grouping per duplicate group and variation.
#include "data/assay/plateevaluationgraphprivate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace plate_nodes_test {
namespace {

using data::assay::LabelledMeasurements;
using data::assay::ReducedLabelledMeasurements;
using data::assay::WellMeasurement;
using Entries = std::vector<LabelledMeasurements>;
using Reduced = std::vector<ReducedLabelledMeasurements>;
using ::testing::ElementsAre;

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

LabelledMeasurements entry(data::Label label, const std::vector<double>& values)
{
    LabelledMeasurements made{std::move(label), {}};
    for (const double value : values)
        made.measurements.push_back(WellMeasurement{value, {}, "OD"});
    return made;
}

// `flagged` sets `apply`, which decides whether the control is used: with it off, the subtraction
// and the B0 percentage below leave the values as they were.
data::ControlLabel control(std::string name, data::ControlLabelType type, bool flagged)
{
    data::ControlLabel label;
    label.name = std::move(name);
    label.type = type;
    label.apply = flagged;
    return label;
}

data::Label blank(std::string name = "Blank", bool flagged = true)
{
    return control(std::move(name), data::ControlLabelType::Blank, flagged);
}

data::Label b0(bool flagged = true)
{
    return control("B0", data::ControlLabelType::B0, flagged);
}

data::Label sample(std::string name = "Sample")
{
    data::UnknownLabel label;
    label.name = std::move(name);
    return label;
}

data::Label standard()
{
    data::KnownLabel label;
    label.name = "Standard";
    return label;
}

std::vector<double> values_of(const LabelledMeasurements& measured)
{
    std::vector<double> values;
    for (const auto& reading : measured.measurements)
        values.push_back(reading.value);
    return values;
}

// Equal values, NaN equal to NaN.
void expect_values(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // A fatal assertion leaves this helper, not the calling test; it keeps the loop from indexing
    // past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < actual.size(); ++index) {
        // NaN compares unequal to itself, so EXPECT_EQ would fail even where both sides are NaN.
        if (std::isnan(expected[index]))
            EXPECT_TRUE(std::isnan(actual[index])) << "at " << index;
        else
            EXPECT_EQ(actual[index], expected[index]) << "at " << index;
    }
}

// The single-precision mean of two values, as the nodes compute it.
double single_mean(double first, double second)
{
    // The first value is cut to single precision, the second is added in double, and the sum is
    // rounded to single again before it is halved. For 0.1 and 0.2 this gives about 0.150000006.
    // The tests compare exactly, so another order of casts could miss by the last digits.
    const float sum = static_cast<float>(static_cast<double>(static_cast<float>(first)) + second);
    return static_cast<double>(sum / 2.0F);
}

// A case for either body, the subtraction or the B0 percentage. `expected` has one list per entry
// of `input`, in the same order and with as many values as the entry has readings.
struct BodyCase
{
    const char* name;
    Entries input;
    // Per entry its expected values.
    std::vector<std::vector<double>> expected;
};

TEST(PlateMeasurementNodesTest, SubtractionRemovesTheBlankGroupMeans)
{
    const double mean_of_point_one_and_point_two = single_mean(0.1, 0.2);
    // The means of differently named blanks are summed in single precision, starting from 0. These
    // casts follow that sum step by step so that the expected values match exactly.
    const double float_point_three = static_cast<double>(static_cast<float>(
        static_cast<double>(0.0F + static_cast<float>(0.1)) + static_cast<double>(static_cast<float>(0.2))));
    // Blanks of one name are averaged per readout position over the entries that reach it. With 3
    // and 2 readouts the means are 0.5, (1.0 + 2.0) / 2 = 1.5, and 1.5 from the first blank alone;
    // the sample's last two positions have no mean, so 4 and 5 stay. Groups of different names are
    // both subtracted. A NaN stays within its own position.
    const BodyCase cases[] = {
        {"an empty list", {}, {}},
        {"no flagged blank",
         {entry(blank("Blank", false), {0.1}), entry(sample(), {1.0})},
         {{0.1}, {1.0}}},
        {"one group with 3 and 2 readouts against an entry with 5",
         {entry(blank(), {0.5, 1.0, 1.5}), entry(blank(), {0.5, 2.0}), entry(sample(), {1, 2, 3, 4, 5})},
         {{0.0, -0.5, 0.0}, {0.0, 0.5}, {0.5, 0.5, 1.5, 4, 5}}},
        {"two groups under two names",
         {entry(blank("Blank A"), {0.1}), entry(blank("Blank B"), {0.2}), entry(sample(), {1.0})},
         {{0.1 - float_point_three}, {0.2 - float_point_three}, {1.0 - float_point_three}}},
        {"the single-precision mean of two blanks",
         {entry(blank(), {0.1}), entry(sample(), {1.0}), entry(blank(), {0.2})},
         {{0.1 - mean_of_point_one_and_point_two},
          {1.0 - mean_of_point_one_and_point_two},
          {0.2 - mean_of_point_one_and_point_two}}},
        {"a NaN blank",
         {entry(blank(), {nan_value, 0.5}), entry(sample(), {1.0, 1.0})},
         {{nan_value, 0.0}, {nan_value, 0.5}}},
        {"a flagged blank without readings",
         {entry(blank(), {}), entry(sample(), {1.0})},
         {{}, {1.0}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto output = data::assay::detail::subtract_blank_means(test.input);
        ASSERT_EQ(output.size(), test.expected.size());
        for (std::size_t index = 0; index < output.size(); ++index) {
            expect_values(values_of(output[index]), test.expected[index]);
            // The entries are matched by position, so a changed order would show here even where
            // the values agree.
            EXPECT_EQ(output[index].label, test.input[index].label);
        }
    }
    // The point of the single-precision rule: the correction is not the double mean.
    EXPECT_NE(mean_of_point_one_and_point_two, 0.15);
}

TEST(PlateMeasurementNodesTest, B0PercentageDividesByTheFlaggedB0Mean)
{
    // 0.5 is exact in single precision, so the cast changes nothing; the expected values still
    // divide before they multiply, since the comparison is exact.
    const double float_half = static_cast<double>(0.5F);
    // A value is divided by the mean of the flagged B0s at its position and then multiplied by
    // 100: 0.25 / 0.5 gives 50. Where that mean is missing, 0 or NaN, the divisor is 1, so 0.75
    // becomes 75. The B0 entries keep their own readings, and without a flagged B0 nothing is
    // scaled at all.
    const BodyCase cases[] = {
        {"no flagged B0",
         {entry(b0(false), {0.5}), entry(sample(), {0.25})},
         {{0.5}, {0.25}}},
        {"a B0 against a sample and a position beyond the B0 series",
         {entry(b0(), {0.5}), entry(sample(), {0.25, 0.75}), entry(blank(), {0.1})},
         {{0.5}, {0.25 / float_half * 100.0, 75.0}, {0.1 / float_half * 100.0}}},
        {"two B0s averaged per position",
         {entry(b0(), {0.25, 1.0}), entry(b0(), {0.75}), entry(standard(), {0.25, 0.5})},
         {{0.25, 1.0}, {0.75}, {50.0, 50.0}}},
        {"a B0 mean of 0",
         {entry(b0(), {0.0, 0.5}), entry(sample(), {0.3, 0.25})},
         {{0.0, 0.5}, {0.3 * 100.0, 50.0}}},
        {"a NaN B0",
         {entry(b0(), {nan_value}), entry(sample(), {0.3})},
         {{nan_value}, {0.3 * 100.0}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto output = data::assay::detail::b0_percentages(test.input);
        ASSERT_EQ(output.size(), test.expected.size());
        for (std::size_t index = 0; index < output.size(); ++index)
            expect_values(values_of(output[index]), test.expected[index]);
    }
}

TEST(PlateMeasurementNodesTest, FirstValuesKeepOneElementPerEntry)
{
    const Entries input{entry(sample(), {2.0, 3.0}), entry(sample(), {}), entry(blank(), {0.5})};

    // The entry without readings yields NaN instead of being dropped; dropping it would shift the
    // values behind it, and the groups find their values by index.
    expect_values(data::assay::detail::first_measurements(input), {2.0, nan_value, 0.5});
    EXPECT_TRUE(data::assay::detail::first_measurements({}).empty());
}

ReducedLabelledMeasurements group(std::vector<std::size_t> indices)
{
    return ReducedLabelledMeasurements{sample(), {}, std::move(indices)};
}

TEST(PlateMeasurementNodesTest, GroupedValuesSkipIndicesPastTheList)
{
    // The list below has four values, so 3 is the last index that counts and 7 is skipped. The
    // group without indices must keep its place as an empty list.
    const Reduced reduced{group({0, 2}), group({1}), group({3, 7}), group({})};

    const auto grouped = data::assay::detail::grouped_duplicate_values(reduced, std::vector<double>{1, 2, 3, 4});

    EXPECT_THAT(grouped, ElementsAre(ElementsAre(1.0, 3.0), ElementsAre(2.0), ElementsAre(4.0), ElementsAre()));
}

struct VariationCase
{
    const char* name;
    std::vector<std::size_t> indices;
    std::vector<double> values;
    // No value means that fewer than two wells were left to compare; NaN and infinity are results
    // that were computed.
    std::optional<double> expected;
};

TEST(PlateMeasurementNodesTest, VariationIsThePopulationCoefficientInPercent)
{
    // The deviation divides by the number of wells: for 1 and 3 the mean is 2 and the deviation 1,
    // hence 50 %; dividing by one less would give about 70.7 %. Indices past the list don't count,
    // which is why two indices can still give no value. A mean of 0 is divided by as it stands and
    // gives infinity.
    const VariationCase cases[] = {
        {"one well", {0}, {1.0}, std::nullopt},
        {"two wells", {0, 1}, {1.0, 3.0}, 50.0},
        {"two indices, one past the list", {0, 5}, {1.0, 3.0}, std::nullopt},
        {"three wells", {0, 1, 2}, {2.0, 4.0, 6.0}, std::sqrt(8.0 / 3.0) / 4.0 * 100.0},
        {"a mean of 0", {0, 1}, {-1.0, 1.0}, infinity},
        {"a NaN", {0, 1}, {1.0, nan_value}, nan_value},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto variations = data::assay::detail::duplicate_variations({group(test.indices)}, test.values);
        ASSERT_EQ(variations.size(), 1U);
        ASSERT_EQ(variations[0].has_value(), test.expected.has_value());
        if (!test.expected)
            continue;
        if (std::isnan(*test.expected))
            EXPECT_TRUE(std::isnan(*variations[0]));
        else
            EXPECT_DOUBLE_EQ(*variations[0], *test.expected);
    }
}

} // namespace
} // namespace plate_nodes_test
