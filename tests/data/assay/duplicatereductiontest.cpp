// Duplicate reduction of measurement lists and the formula environment of
// labelled entries.
#include "data/assay/baseevaluationgraph.h"
#include "data/assay/duplicatereduction.h"

#include <boost/uuid/uuid.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace assay_test::reduction {
namespace {

using data::assay::LabelledMeasurements;
using data::assay::WellMeasurement;
using Timepoint = orv::foundation::util::timepoint;

// NaN is not equal to itself, so expected values that use this need expect_same_value().
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// Fixed stamps counted from the clock's epoch, so that tests can name the exact stamp they expect.
Timepoint at(int seconds)
{
    return Timepoint{std::chrono::seconds(seconds)};
}

// Readings with time stamps first_second, first_second + 1, ... and the quantity "q<first_second>".
std::vector<WellMeasurement> readings(const std::vector<double>& values, int first_second = 0)
{
    std::vector<WellMeasurement> made;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int second = first_second + static_cast<int>(i);
        made.push_back(WellMeasurement{values[i], at(second), "q" + std::to_string(first_second)});
    }
    return made;
}

// Only the last byte is set, and ids compare byte by byte from the front, so they sort by their
// number: component(4) comes before component(9).
boost::uuids::uuid component(unsigned char number)
{
    boost::uuids::uuid id{};
    id.data[15] = number;
    return id;
}

// Row and id both help to decide which labels merge, so each may be left empty to test labels that
// lack it.
data::ControlLabel control(std::string name, data::ControlLabelType type, std::optional<std::uint64_t> row,
                           std::optional<boost::uuids::uuid> id = std::nullopt)
{
    return data::ControlLabel{std::move(name), "", id, row, type, true};
}

data::KnownLabel standard(std::string name, std::optional<std::uint64_t> row)
{
    return data::KnownLabel{std::move(name), "", std::nullopt, row, 1.0F};
}

data::UnknownLabel sample(std::string name, std::optional<std::uint64_t> row,
                          std::optional<boost::uuids::uuid> id = std::nullopt)
{
    return data::UnknownLabel{std::move(name), "", id, row, 1.0F};
}

// The label is a variant; each of its types has a name, so one generic visitor serves them all.
std::string name_of(const data::Label& label)
{
    return std::visit([](const auto& value) { return value.name; }, label);
}

// One expected group: its label's name, members and values.
struct Group
{
    std::string name;
    std::vector<std::size_t> members;
    std::vector<double> values;
};

// The members of a group are positions in the list of entries, and the groups are listed in the
// order the reduction must return them.
struct ReductionCase
{
    const char* title;
    std::vector<LabelledMeasurements> entries;
    std::vector<Group> groups;
};

float single(double value)
{
    return static_cast<float>(value);
}

// The single-precision mean of two values, as the reduction computes it.
double mean_of_two(double first, double second)
{
    // The steps have to round exactly as the reduction does, because results are compared without
    // a tolerance. The first value is narrowed, the second is added in double precision, and the
    // sum is narrowed again before it is halved. Narrowing both values before adding could change
    // the last bit.
    const float sum = single(static_cast<double>(single(first)) + second);
    return static_cast<double>(sum / 2.0F);
}

std::vector<ReductionCase> reduction_cases()
{
    using data::ControlLabelType;
    // In the case of different lengths the means are (1+3)/2 = 2, (2+4)/2 = 3 and (3+5)/2 = 4;
    // then 6 and 7 come from the longer member alone and are divided by one, not two. As text "10"
    // sorts before "2", so "ten" comes first. The two unassigned "A1" wells merge to (1+3)/2 = 2
    // although their rows are 0 and 5, while "A2" stays apart in spite of sharing row 0.
    return {
        {"empty list", {}, {}},
        {"members without readings are left out",
         {{sample("a", 1), {}}, {sample("b", 2), readings({0.5})}, {sample("c", 2), {}}},
         {{"b", {1}, {single(0.5)}}}},
        {"a single member keeps its series in single precision",
         {{sample("a", 1), readings({0.1, 0.2})}},
         {{"a", {0}, {single(0.1), single(0.2)}}}},
        {"equal rows merge under the first name, members of different lengths",
         {{sample("first", 3), readings({1.0, 2.0, 3.0})}, {sample("second", 3), readings({3.0, 4.0, 5.0, 6.0, 7.0})}},
         {{"first", {0, 1}, {2.0, 3.0, 4.0, 6.0, 7.0}}}},
        {"rows are ordered as text",
         {{sample("two", 2), readings({1.0})}, {sample("ten", 10), readings({2.0})}},
         {{"ten", {1}, {2.0}}, {"two", {0}, {1.0}}}},
        {"kinds come out as A, C, K, U",
         {{sample("s", 0), readings({1.0})}, {standard("k", 0), readings({2.0})},
          {control("b", ControlLabelType::Blank, 0), readings({3.0})},
          {control("w", ControlLabelType::Unassigned, 0), readings({4.0})}},
         {{"w", {3}, {4.0}}, {"b", {2}, {3.0}}, {"k", {1}, {2.0}}, {"s", {0}, {1.0}}}},
        {"unassigned wells stay apart by name and merge by name",
         {{control("A1", ControlLabelType::Unassigned, 0), readings({1.0})},
          {control("A2", ControlLabelType::Unassigned, 0), readings({2.0})},
          {control("A1", ControlLabelType::Unassigned, 5), readings({3.0})}},
         {{"A1", {0, 2}, {2.0}}, {"A2", {1}, {2.0}}}},
        {"labels without a row merge by name",
         {{sample("x", std::nullopt), readings({0.1})}, {sample("x", std::nullopt), readings({0.12})},
          {standard("x", std::nullopt), readings({1.0})}},
         {{"x", {2}, {1.0}}, {"x", {0, 1}, {mean_of_two(0.1, 0.12)}}}},
        {"a NaN reading makes the mean NaN",
         {{sample("a", 1), readings({nan_value, 1.0})}, {sample("b", 1), readings({1.0, 1.0})}},
         {{"a", {0, 1}, {nan_value, 1.0}}}},
        // Rows of different components, and a blank and a B0 on one row, do
        // not merge; equal keys order by control type, then component id.
        {"a blank and a B0 on one row stay apart",
         {{control("B0", ControlLabelType::B0, 0, component(2)), readings({2.0})},
          {control("Blank", ControlLabelType::Blank, 0, component(1)), readings({1.0})}},
         {{"Blank", {1}, {1.0}}, {"B0", {0}, {2.0}}}},
        {"equal rows of two sample components stay apart",
         {{sample("second", 0, component(9)), readings({2.0})}, {sample("first", 0, component(4)), readings({1.0})},
          {sample("first again", 0, component(4)), readings({3.0})}, {sample("loose", 0), readings({5.0})}},
         {{"loose", {3}, {5.0}}, {"first", {1, 2}, {2.0}}, {"second", {0}, {2.0}}}},
    };
}

void expect_same_value(double actual, double expected, const std::string& where)
{
    // An ordinary comparison would fail for two NaN values, so an expected NaN is checked by its
    // kind; everything else must match exactly.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << where;
    else
        EXPECT_EQ(actual, expected) << where;
}

TEST(DuplicateReductionTest, GroupsDuplicatesAndAveragesTheirReadings)
{
    for (const auto& test : reduction_cases()) {
        SCOPED_TRACE(test.title);
        const auto reduced = data::assay::reduce_duplicates(test.entries);
        // The sizes are asserted before the loop, which uses one index for both lists.
        ASSERT_EQ(reduced.size(), test.groups.size());
        for (std::size_t g = 0; g < reduced.size(); ++g) {
            EXPECT_EQ(name_of(reduced[g].label), test.groups[g].name) << g;
            // Indices refer to the list as it was passed in. Entries without readings are skipped
            // but still counted, so "b" after an empty "a" is member 1.
            EXPECT_EQ(reduced[g].source_indices, test.groups[g].members) << g;
            ASSERT_EQ(reduced[g].measurements.size(), test.groups[g].values.size()) << g;
            for (std::size_t i = 0; i < reduced[g].measurements.size(); ++i)
                expect_same_value(reduced[g].measurements[i].value, test.groups[g].values[i],
                                  fmt::format("group {} reading {}", g, i));
        }
    }
}

TEST(DuplicateReductionTest, TimeStampsAndQuantitiesComeFromTheFirstContributor)
{
    // The first member is the shorter one: positions past its end take the
    // next member's stamps.
    const std::vector<LabelledMeasurements> entries{{sample("short", 1), readings({1.0, 1.0}, 100)},
                                                    {sample("long", 1), readings({3.0, 3.0, 3.0, 3.0}, 200)}};
    const auto reduced = data::assay::reduce_duplicates(entries);
    ASSERT_EQ(reduced.size(), 1U);
    const auto& series = reduced[0].measurements;
    ASSERT_EQ(series.size(), 4U);
    EXPECT_EQ(series[0].timestamp, at(100));
    EXPECT_EQ(series[1].timestamp, at(101));
    // The short member ends after two readings, so position 2 takes the stamp of the long member
    // at that position: 200 + 2 = 202.
    EXPECT_EQ(series[2].timestamp, at(202));
    EXPECT_EQ(series[3].timestamp, at(203));
    // The quantity follows the same rule as the stamp and can therefore change within one series.
    EXPECT_EQ(series[0].quantity, "q100");
    EXPECT_EQ(series[3].quantity, "q200");
    // Both members have a reading here, so this is (1+3)/2 = 2; position 3 has only the long
    // member's 3.
    EXPECT_EQ(series[1].value, 2.0);
    EXPECT_EQ(series[3].value, 3.0);
}

TEST(DuplicateReductionTest, ReducedGroupsTurnBackIntoEntries)
{
    const std::vector<LabelledMeasurements> entries{{sample("a", 1), readings({1.0})},
                                                    {sample("b", 1), readings({3.0})}};
    // The merged group becomes one ordinary entry with the first member's label and the mean
    // (1+3)/2 = 2.
    const auto labelled = data::assay::reduced_to_labelled(data::assay::reduce_duplicates(entries));
    ASSERT_EQ(labelled.size(), 1U);
    EXPECT_EQ(name_of(labelled[0].label), "a");
    ASSERT_EQ(labelled[0].measurements.size(), 1U);
    EXPECT_EQ(labelled[0].measurements[0].value, 2.0);
}

TEST(BaseEnvironmentTest, NamesEachEntrysReadingsByItsShortName)
{
    using Environment = data::assay::BaseEvaluationGraph::Environment;
    // No entries give an empty environment, not an error.
    EXPECT_TRUE(data::assay::BaseEvaluationGraph::make_base_environment({}).empty());

    auto blank = control("Blank", data::ControlLabelType::Blank, std::nullopt);
    // The helpers leave the short name empty, so it is set afterwards wherever an entry should get
    // a variable.
    blank.short_name = "BK";
    auto first = sample("Sample 1", std::nullopt);
    first.short_name = "SP_0";
    auto shadow = sample("Sample 1 again", std::nullopt);
    // Two entries share this short name, to show which of them the environment keeps.
    shadow.short_name = "SP_0";
    auto empty = sample("Empty", std::nullopt);
    empty.short_name = "SP_1";
    const auto unnamed = sample("No short name", std::nullopt);

    const auto environment = data::assay::BaseEvaluationGraph::make_base_environment(
        {{blank, readings({0.1, 0.2})}, {unnamed, readings({9.0})}, {first, readings({1.0})},
         {shadow, readings({2.0})}, {empty, {}}});

    // The first entry with a short name wins, so "SP_0" holds 1.0 and the later 2.0 is dropped.
    // The 9.0 of the entry without a short name does not appear at all. An entry without readings
    // keeps its name with an empty list, so a formula can still find it. Values stay in double
    // precision here, unlike those from the reduction.
    const Environment expected{{"BK", std::vector<double>{0.1, 0.2}},
                               {"SP_0", std::vector<double>{1.0}},
                               {"SP_1", std::vector<double>{}}};
    EXPECT_EQ(environment, expected);
}

} // namespace
} // namespace assay_test::reduction
