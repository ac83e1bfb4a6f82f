// The stored forms of the plate protocol's sub-records: the first regression
// settings with their fitting parameters, shared well-data components with
// their tagged settings, and the tables of the plate layout and components.
// Read and written through a small record that holds them as a plate
// protocol does.

#include "foundation/data/module/v1/regressionconfig.h"
#include "foundation/data/module/v1/welldatatablecomponent.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/contentsequal.h"

#include "tests/support/logcapture.h"

#include <boost/describe/class.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace plate_subrecords_test {

namespace record = orv::foundation::data::record;
namespace m1 = orv::foundation::data::module::v1;
namespace m3 = orv::foundation::data::module::v3;
using record::JsonValue;

using Components = std::vector<std::shared_ptr<m1::WellDataTableComponent>>;

// The sub-records as a plate protocol holds them.
struct PlateParts
{
    // Empty when the key is missing or null, and then left out of the written text. An empty
    // object is a different case: it gives a regression record with defaults and a fresh id.
    std::optional<m1::RegressionConfig> evaluation;
    // Entries may be null and keep their place, so "[null, null]" is read and written as two empty
    // entries. The list itself may not be null.
    Components components;
    // Held by value, so null is refused with "Could not cast to object!" where the optional
    // evaluation accepts it.
    m3::Table plate_layout;

    // The components are shared pointers, and a defaulted comparison would compare their
    // addresses. equal_contents looks at the records they point to, which the equality checks on
    // copied records below depend on.
    bool operator==(const PlateParts& other) const { return record::equal_contents(*this, other); }
};
// Names the members for Boost.Describe, which cannot find them by itself. A member added to the
// struct must be added here too, or code that walks the description will pass over it.
BOOST_DESCRIBE_STRUCT(PlateParts, (), (evaluation, components, plate_layout))

record::ReadResult<PlateParts> read_parts(const std::string& json)
{
    return record::read_json_text<PlateParts>(json);
}

// The written text of a read record, or "error: " and the reading's text.
std::string parts_written_back(const std::string& json)
{
    const auto read = read_parts(json);
    if (!read)
        return "error: " + read.error();
    const auto written = record::write_json_text(*read);
    return written ? *written : "write failed: " + written.error();
}

// What `path` of the written record holds, after reading `json`.
std::string parts_member(const std::string& json, const std::vector<std::string>& path)
{
    const auto text = parts_written_back(json);
    // A refusal is handed on as it is, so a row that expected a member shows the reading error and
    // not just "(absent)".
    if (text.starts_with("error: "))
        return text;
    auto root = JsonValue::parse(text);
    const JsonValue* member = root ? &*root : nullptr;
    // Goes down one level per step: a list takes the step as a decimal position, an object takes
    // it as a key. The path "evaluation", "fitting_parameters", "0" finds the evaluation, then its
    // list, then the first parameter in that list.
    for (const std::string& step : path) {
        // A missing key leaves a null pointer, so this check has to come before the member is used
        // for the next step.
        if (!member)
            break;
        // std::stoul throws on a step that is no number, which the row's no-throw check then
        // reports. A path that enters a list must therefore continue with a position.
        if (member->is_array())
            member = &member->as_array().at(std::stoul(step));
        else
            member = member->find(step);
    }
    // "(absent)" is not JSON, so a missing key cannot be confused with a member that is present
    // and null, which gives "null".
    return member ? record::to_json_text(*member) : "(absent)";
}

// The end of the error for an unknown settings tag. The tags stand in the order of the settings
// kinds, from standard at index 0 to b0 at index 3. It must stay above parts_rows, which reads it
// while being initialised.
const std::string tag_list = "The following tags are allowed: standard, sample, subtract, b0";

// The outcome comes from member_of or error_of, and the two word the same refusal differently:
// member_of puts "error: " in front, error_of gives the bare reading error.
struct PartsRow
{
    const char* rule;
    std::function<std::string()> outcome;
    std::string expected;
};

// Has to stand in the namespace of the row type for GoogleTest to find it when it prints a failing
// row.
std::ostream& operator<<(std::ostream& out, const PartsRow& row)
{
    return out << row.rule;
}

// Both arguments are kept by value in the closure, because the rows pass temporaries that are long
// gone when the test runs.
std::function<std::string()> member_of(std::string json, std::vector<std::string> path)
{
    return [json = std::move(json), path = std::move(path)] { return parts_member(json, path); };
}

std::function<std::string()> error_of(std::string json)
{
    return [json = std::move(json)] {
        const auto read = read_parts(json);
        // A result that holds a value has no error to ask for, so a successful read answers with a
        // fixed text. The row then fails with a plain difference between "(read)" and the expected
        // error.
        return read ? std::string("(read)") : read.error();
    };
}

class PlateSubRecordForms : public ::testing::TestWithParam<PartsRow>
{
};

TEST_P(PlateSubRecordForms, FollowTheirRule)
{
    orv::test::LogCapture capture;
    std::string outcome;
    // An exception that escapes is reported for this row alone, and the remaining rows still run.
    EXPECT_NO_THROW(outcome = GetParam().outcome());
    EXPECT_EQ(outcome, GetParam().expected);
    // Refused records count here too: the reason belongs in the returned result, and nothing may
    // be logged beside it.
    EXPECT_TRUE(capture.messages().empty());
}

// Errors name the fields from the outside in, but no position in a list. A list stops at its first
// bad entry: for [{}, {"type": 1}, {"axis": 2}] only 'type' is reported. Within one object the
// reading goes on after a bad member, so a component with a bad label and a bad color_hex gives
// "Found 2 errors" with a numbered line for each. The tag may stand after the settings' own keys,
// and keys of other kinds are ignored even when their values have the wrong type.
const std::vector<PartsRow> parts_rows = {
    // The regression settings.
    {"an empty evaluation holds the defaults", member_of(R"({"evaluation": {"id": "00000000-0000-4000-8000-00000000000a"}})", {"evaluation"}),
     R"({"id":"00000000-0000-4000-8000-00000000000a","urn":"","fitting_algorithm":"None","fitting_parameters":[],)"
     R"("predefined_parameters":false})"},
    {"a null evaluation is none and left out", member_of(R"({"evaluation": null})", {"evaluation"}), "(absent)"},
    {"an algorithm by name", member_of(R"({"evaluation": {"fitting_algorithm": "FourPL"}})", {"evaluation", "fitting_algorithm"}),
     R"("FourPL")"},
    {"an algorithm by decimal text", member_of(R"({"evaluation": {"fitting_algorithm": "4"}})", {"evaluation", "fitting_algorithm"}),
     R"("FourPL")"},
    {"an algorithm without a name keeps its number",
     member_of(R"({"evaluation": {"fitting_algorithm": "42"}})", {"evaluation", "fitting_algorithm"}), R"("42")"},
    {"an algorithm as a JSON number is refused", error_of(R"({"evaluation": {"fitting_algorithm": 4}})"),
     "Failed to parse field 'evaluation': Failed to parse field 'fitting_algorithm': Could not cast to string."},
    {"an algorithm name in another letter case is no number", error_of(R"({"evaluation": {"fitting_algorithm": "fourPL"}})"),
     "Failed to parse field 'evaluation': Failed to parse field 'fitting_algorithm': stoi"},
    {"an evaluation that is no object", error_of(R"({"evaluation": []})"),
     "Failed to parse field 'evaluation': Could not cast to object!"},
    {"a predefined flag must be a boolean", error_of(R"({"evaluation": {"predefined_parameters": "true"}})"),
     "Failed to parse field 'evaluation': Failed to parse field 'predefined_parameters': Could not cast to boolean."},
    {"a null parameter is refused", error_of(R"({"evaluation": {"fitting_parameters": [null]}})"),
     "Failed to parse field 'evaluation': Failed to parse field 'fitting_parameters': Could not cast to object!"},
    {"the first failing parameter ends the list",
     error_of(R"({"evaluation": {"fitting_parameters": [{}, {"type": 1}, {"axis": 2}]}})"),
     "Failed to parse field 'evaluation': Failed to parse field 'fitting_parameters': Failed to parse field 'type': "
     "Could not cast to string."},

    // Fitting parameter values and bounds.
    {"each parameter value kind",
     member_of(R"({"evaluation": {"fitting_parameters": [
         {"value": {"value_id": "DoubleValue", "value": 2}}, {"value": {"value": true, "value_id": "BoolValue"}},
         {"value": {"value_id": "StringValue", "value": "x"}},
         {"value": {"value_id": "DoubleVectorValue", "value": [1.5, "NaN", "-Infinity"]}}]}})",
               {"evaluation", "fitting_parameters"}),
     R"([{"name":"","type":"Base","axis":"NoAxis","value":{"value_id":"DoubleValue","value":"2"}},)"
     R"({"name":"","type":"Base","axis":"NoAxis","value":{"value_id":"BoolValue","value":true}},)"
     R"({"name":"","type":"Base","axis":"NoAxis","value":{"value_id":"StringValue","value":"x"}},)"
     R"({"name":"","type":"Base","axis":"NoAxis","value":{"value_id":"DoubleVectorValue","value":["1.5","NaN","-Infinity"]}}])"},
    {"a null value and null bounds are absent",
     member_of(R"({"evaluation": {"fitting_parameters": [{"value": null, "lower_bound": null, "upper_bound": 3}]}})",
               {"evaluation", "fitting_parameters", "0"}),
     R"({"name":"","type":"Base","axis":"NoAxis","upper_bound":3.0})"},
    {"a bound as text is refused",
     error_of(R"({"evaluation": {"fitting_parameters": [{"lower_bound": "1"}]}})"),
     "Failed to parse field 'evaluation': Failed to parse field 'fitting_parameters': Failed to parse field "
     "'lower_bound': Could not cast to double."},
    {"a parameter value with a cell tag",
     error_of(R"({"evaluation": {"fitting_parameters": [{"value": {"value_id": "Int32Value", "value": 1}}]}})"),
     "Failed to parse field 'evaluation': Failed to parse field 'fitting_parameters': Failed to parse field 'value': "
     "Could not parse tagged union, could not match value_id 'Int32Value'. The following tags are allowed: "
     "DoubleValue, BoolValue, StringValue, DoubleVectorValue"},
    {"a boolean value holding a number",
     error_of(R"({"evaluation": {"fitting_parameters": [{"value": {"value_id": "BoolValue", "value": 1}}]}})"),
     "Failed to parse field 'evaluation': Failed to parse field 'fitting_parameters': Failed to parse field 'value': "
     "Could not parse tagged union with discrimininator value_id 'BoolValue': Failed to parse field 'value': "
     "Could not cast to boolean."},

    // Component lists: null entries, settings found by their tag.
    {"null entries of a component list stay empty", member_of(R"({"components": [null, null]})", {"components"}),
     "[null,null]"},
    {"a component list must be an array", error_of(R"({"components": null})"),
     "Failed to parse field 'components': Could not cast to array!"},
    {"a component must be an object", error_of(R"({"components": [null, 5]})"),
     "Failed to parse field 'components': Could not cast to object!"},
    {"the first failing component ends the list",
     error_of(R"({"components": [{}, {"name": 5}, {"label": []}]})"),
     "Failed to parse field 'components': Failed to parse field 'name': Could not cast to string."},
    {"a component's texts must be texts", error_of(R"({"components": [{"label": 1, "color_hex": null}]})"),
     "Failed to parse field 'components': Found 2 errors:\n"
     "1) Failed to parse field 'label': Could not cast to string.\n"
     "2) Failed to parse field 'color_hex': Could not cast to string."},
    {"settings without a tag", error_of(R"({"components": [{"config": {"unit": "mg"}}]})"),
     "Failed to parse field 'components': Failed to parse field 'config': Could not parse tagged union: Could not "
     "find field 'type' or type of field was not a string."},
    {"a tag that is no text counts as missing", error_of(R"({"components": [{"config": {"type": 1}}]})"),
     "Failed to parse field 'components': Failed to parse field 'config': Could not parse tagged union: Could not "
     "find field 'type' or type of field was not a string."},
    {"tags compare by letter case", error_of(R"({"components": [{"config": {"type": "Standard"}}]})"),
     "Failed to parse field 'components': Failed to parse field 'config': Could not parse tagged union, could not "
     "match type 'Standard'. " + tag_list},
    {"settings that are no object", error_of(R"({"components": [{"config": "standard"}]})"),
     "Failed to parse field 'components': Failed to parse field 'config': Could not cast to object!"},
    {"a setting of the wrong kind names its tag", error_of(R"({"components": [{"config": {"type": "standard", "unit": 5}}]})"),
     "Failed to parse field 'components': Failed to parse field 'config': Could not parse tagged union with "
     "discrimininator type 'standard': Failed to parse field 'unit': Could not cast to string."},
    {"a sample's own key keeps its default", member_of(R"({"components": [{"config": {"type": "sample"}}]})",
                                                       {"components", "0", "config"}),
     R"({"type":"sample","allow_override":false})"},
    {"a tag after the own key is found and written first",
     member_of(R"({"components": [{"config": {"subtract": true, "type": "subtract"}}]})", {"components", "0", "config"}),
     R"({"type":"subtract","subtract":true})"},
    {"keys of other kinds are ignored",
     member_of(R"({"components": [{"config": {"type": "b0", "unit": 5, "subtract": "x", "apply_b0": true}}]})",
               {"components", "0", "config"}),
     R"({"type":"b0","apply_b0":true})"},
    {"a standard's unit", member_of(R"({"components": [{"config": {"unit": "mg/l", "type": "standard"}}]})",
                                    {"components", "0", "config"}),
     R"({"type":"standard","unit":"mg/l"})"},
    {"null settings are none and left out", member_of(R"({"components": [{"config": null}]})",
                                                      {"components", "0", "config"}),
     "(absent)"},

    // Table cells.
    {"a cell holding an integer real is refused",
     error_of(R"({"plate_layout": {"items": [[{"value_id": "Int32Value", "value": 2.5}]]}})"),
     "Failed to parse field 'plate_layout': Failed to parse field 'items': Could not parse tagged union with "
     "discrimininator value_id 'Int32Value': Failed to parse field 'value': Could not cast to int."},
    {"a number cell reads number text",
     member_of(R"({"plate_layout": {"items": [[{"value_id": "DoubleValue", "value": "1e3"}]]}})",
               {"plate_layout", "items"}),
     R"([[{"value_id":"DoubleValue","value":"1000"}]])"},
    {"a number cell refuses text without a number",
     error_of(R"({"plate_layout": {"items": [[{"value_id": "DoubleValue", "value": "abc"}]]}})"),
     "Failed to parse field 'plate_layout': Failed to parse field 'items': Could not parse tagged union with "
     "discrimininator value_id 'DoubleValue': Failed to parse field 'value': stod"},
    {"a not-a-number cell is written as text",
     member_of(R"({"plate_layout": {"items": [[{"value_id": "DoubleValue", "value": "nan"}]]}})",
               {"plate_layout", "items"}),
     R"([[{"value_id":"DoubleValue","value":"NaN"}]])"},
    {"cells without a value hold their kind's zero",
     member_of(R"({"plate_layout": {"items": [[{"value_id": "StringValue"}, {"value_id": "Int32Value"},
                                               {"value_id": "DoubleValue"}, {"value_id": "UuidValue"}]]}})",
               {"plate_layout", "items"}),
     R"([[{"value_id":"StringValue","value":""},{"value_id":"Int32Value","value":0},)"
     R"({"value_id":"DoubleValue","value":"0"},)"
     R"({"value_id":"UuidValue","value":"00000000-0000-0000-0000-000000000000"}]])"},
    {"rows shorter or longer than the headers stay as read",
     member_of(R"({"plate_layout": {"headers": ["component_id", "row"], "items": [[null], [], [null, null, null]]}})",
               {"plate_layout", "items"}),
     "[[null],[],[null,null,null]]"},
    {"headers must be texts", error_of(R"({"plate_layout": {"headers": ["a", 1]}})"),
     "Failed to parse field 'plate_layout': Failed to parse field 'headers': Could not cast to string."},
    {"rows must be arrays", error_of(R"({"plate_layout": {"items": [{}]}})"),
     "Failed to parse field 'plate_layout': Failed to parse field 'items': Could not cast to array!"},
    {"a table must be an object", error_of(R"({"plate_layout": null})"),
     "Failed to parse field 'plate_layout': Could not cast to object!"},
};

// Each row becomes a test of its own, so a single rule can be run by giving GoogleTest a filter
// with the row's position.
INSTANTIATE_TEST_SUITE_P(Rules, PlateSubRecordForms, ::testing::ValuesIn(parts_rows));

TEST(PlateSubRecords, ComponentsOfEveryKindRoundTrip)
{
    // The ids are spelled out, since a missing one would be drawn at random and the text could not
    // come back the same. The keys stand in their written order and without spaces for the same
    // reason. The null entry and the last component, which has no "config", must come back without
    // gaining or losing a key.
    const std::string text =
        R"({"components":[)"
        R"({"id":"00000000-0000-4000-8000-000000000001","name":"Std","label":"S","color_hex":"#ff0000",)"
        R"("config":{"type":"standard","unit":"mg/l"},"table":{"id":"00000000-0000-4000-8000-000000000011",)"
        R"("urn":"","headers":["concentration"],"items":[[{"value_id":"DoubleValue","value":"0.5"}]]}},)"
        R"(null,)"
        R"({"id":"00000000-0000-4000-8000-000000000002","name":"","label":"","color_hex":"",)"
        R"("config":{"type":"sample","allow_override":true},"table":{"id":"00000000-0000-4000-8000-000000000012",)"
        R"("urn":"","headers":[],"items":[]}},)"
        R"({"id":"00000000-0000-4000-8000-000000000003","name":"","label":"","color_hex":"",)"
        R"("config":{"type":"subtract","subtract":true},"table":{"id":"00000000-0000-4000-8000-000000000013",)"
        R"("urn":"","headers":[],"items":[]}},)"
        R"({"id":"00000000-0000-4000-8000-000000000004","name":"","label":"","color_hex":"",)"
        R"("config":{"type":"b0","apply_b0":true},"table":{"id":"00000000-0000-4000-8000-000000000014",)"
        R"("urn":"","headers":[],"items":[]}},)"
        R"({"id":"00000000-0000-4000-8000-000000000005","name":"","label":"","color_hex":"",)"
        R"("table":{"id":"00000000-0000-4000-8000-000000000015","urn":"","headers":[],"items":[]}}],)"
        R"("plate_layout":{"id":"00000000-0000-4000-8000-000000000020","urn":"layout","headers":["component_id","row"],)"
        R"("items":[[{"value_id":"UuidValue","value":"00000000-0000-4000-8000-000000000001"},)"
        R"({"value_id":"Int32Value","value":0}],[null,null]]}})";
    const auto read = read_parts(text);
    ASSERT_TRUE(read.has_value()) << read.error();
    // Five components and one null make six entries. ASSERT protects the accesses by position that
    // follow.
    ASSERT_EQ(read->components.size(), 6u);
    EXPECT_EQ(read->components[1], nullptr);
    // The last component has no "config" key and so no settings at all, which is not the same as
    // settings of the first kind with default values.
    EXPECT_FALSE(read->components[5]->config.has_value());
    // Turns the index of a settings kind into a list position, stepping over the null at position
    // 1: 0 stays 0, while 1, 2 and 3 become 2, 3 and 4. The sample settings, index 1, are thus
    // expected at position 2.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(read->components[i == 0 ? 0 : i + 1]->config->index(), i);
    EXPECT_FALSE(read->evaluation.has_value());
    // Comparing the whole text catches a lost, added or reordered key, which the single checks
    // above would miss.
    EXPECT_EQ(record::write_json_text(*read), text);
}

// A component read from an object is a new shared record that starts from
// its defaults, so two reads never share one and each draws its own ids.
TEST(PlateSubRecords, ComponentsAreNewSharedRecordsDrawnFromDefaults)
{
    // The same text is read twice and holds no ids, so the ids compared below can only come from
    // defaults.
    const auto first = read_parts(R"({"components": [{"name": "a"}, {}]})");
    const auto second = read_parts(R"({"components": [{"name": "a"}, {}]})");
    ASSERT_TRUE(first.has_value() && second.has_value());
    // A reference to the record and not a copy of the pointer, so it does not raise the owner
    // count checked at the end.
    const auto& a = *first->components.at(0);
    EXPECT_EQ(a.name, "a");
    // The random version rules out a nil id, which would also be a possible default.
    EXPECT_EQ(a.id.version(), boost::uuids::uuid::version_random_number_based);
    EXPECT_NE(a.id, a.table.id);
    EXPECT_NE(a.id, first->components.at(1)->id);
    EXPECT_NE(a.id, second->components.at(0)->id);
    EXPECT_NE(a.table.id, second->components.at(0)->table.id);
    // Compares the pointers and not the records: reading the same text again must yield another
    // object.
    EXPECT_NE(first->components.at(0), second->components.at(0));
    // The list entry is the sole owner. A higher count would mean that something else still holds
    // the record after reading and could change it from outside.
    EXPECT_EQ(first->components.at(0).use_count(), 1);
}

// Covers the rule for components in the two other ways of holding a record: in an optional and by
// value.
TEST(PlateSubRecords, EvaluationAndLayoutDrawFreshIdsWhenMissing)
{
    const auto first = read_parts(R"({"evaluation": {}, "plate_layout": {"urn": "x"}})");
    const auto second = read_parts(R"({"evaluation": {}, "plate_layout": {"urn": "x"}})");
    ASSERT_TRUE(first.has_value() && second.has_value());
    // Both optionals must be filled before their members are reached through them. An empty object
    // fills them, where null would not.
    ASSERT_TRUE(first->evaluation && second->evaluation);
    EXPECT_EQ(first->evaluation->id.version(), boost::uuids::uuid::version_random_number_based);
    EXPECT_NE(first->evaluation->id, second->evaluation->id);
    // The layout was given a urn but no id, so an object that is only partly filled still draws
    // the id it lacks.
    EXPECT_NE(first->plate_layout.id, second->plate_layout.id);
    EXPECT_EQ(first->evaluation->fitting_algorithm, m1::FittingAlgorithm::None);
    EXPECT_TRUE(first->evaluation->fitting_parameters.empty());
    EXPECT_FALSE(first->evaluation->predefined_parameters);
    EXPECT_EQ(first->plate_layout.urn, "x");
}

// Shared records compare by what they hold, wherever they live.
TEST(PlateSubRecords, EqualContentsLookThroughSharedRecords)
{
    // The null second entry is there for the checks on empty entries and list lengths further
    // down.
    const auto first = read_parts(R"({"components": [{"id": "00000000-0000-4000-8000-000000000001",
        "table": {"id": "00000000-0000-4000-8000-000000000002"}}, null],
        "plate_layout": {"id": "00000000-0000-4000-8000-000000000003"}})");
    ASSERT_TRUE(first.has_value()) << first.error();
    // This copies the pointers only, so for the moment both lists share one and the same
    // component.
    PlateParts copy = *first;
    // Gives the copy a component of its own. Without this step the name change below would alter
    // both sides at once, and they would still compare equal.
    copy.components[0] = std::make_shared<m1::WellDataTableComponent>(*first->components[0]);
    EXPECT_NE(copy.components[0], first->components[0]);
    EXPECT_EQ(copy, *first);

    copy.components[0]->name = "other";
    EXPECT_NE(copy, *first);
    // The text gave no name, so clearing it restores the original contents. The records being
    // equal again shows that the name alone had made the difference.
    copy.components[0]->name.clear();
    EXPECT_EQ(copy, *first);

    // An empty entry equals only an empty entry; the lists' lengths count.
    copy.components[1] = std::make_shared<m1::WellDataTableComponent>();
    EXPECT_NE(copy, *first);
    // Leaves one entry against two. The remaining entry still matches, so the difference now lies
    // in the length alone.
    copy.components.pop_back();
    EXPECT_NE(copy, *first);
    // Puts the empty entry back, so the last step starts again from equal records.
    copy.components.push_back(nullptr);
    EXPECT_EQ(copy, *first);
    // A default evaluation against none: presence alone is enough to make the records differ.
    copy.evaluation.emplace();
    EXPECT_NE(copy, *first);
}

// A shared record that fails to read leaves the pointer it was read into
// untouched; null empties it.
TEST(PlateSubRecords, SharedRecordsReadWholeOrNotAtAll)
{
    using Codec = record::Codec<std::shared_ptr<m1::WellDataTableComponent>>;
    auto held = std::make_shared<m1::WellDataTableComponent>();
    held->name = "kept";
    // A second owner keeps the old record alive after `held` moves on. A new record therefore
    // cannot be given the old address, and the later check that the pointer changed stays
    // meaningful.
    const auto before = held;
    // The valid name stands before the bad label, so a reader that filled the held record in place
    // could already have replaced "kept" by the time it failed.
    const auto bad = JsonValue::parse(R"({"name": "new", "label": 1})");
    ASSERT_TRUE(bad.has_value());
    // Codec::read returns the error text, or nullopt when it succeeds. No 'components' part comes
    // first here, because the codec is called directly and not through a list field.
    EXPECT_EQ(Codec::read(*bad, held), "Failed to parse field 'label': Could not cast to string.");
    EXPECT_EQ(held, before);
    EXPECT_EQ(held->name, "kept");

    const auto good = JsonValue::parse(R"({"label": "L"})");
    // On success the pointer moves to a new record; the old one is not updated in place.
    EXPECT_EQ(Codec::read(*good, held), std::nullopt);
    EXPECT_NE(held, before);
    // The old name does not carry over. The new record starts from its defaults and takes only the
    // label from the text.
    EXPECT_TRUE(held->name.empty());
    EXPECT_EQ(held->label, "L");

    // A JsonValue built without arguments is null, which counts as a valid entry: it empties the
    // pointer and gives no error.
    EXPECT_EQ(Codec::read(JsonValue(), held), std::nullopt);
    EXPECT_EQ(held, nullptr);
    // An empty pointer is written as null, which reads back as an empty pointer by the step above,
    // so empty entries survive a round trip.
    EXPECT_TRUE(Codec::write(held).is_null());
}

} // namespace plate_subrecords_test
