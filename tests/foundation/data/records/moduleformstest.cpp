// The stored forms particular to the module record types, one row per rule:
// what is taken as it stands, how numbers and enumerations are narrowed and
// written back, the untagged and tagged alternatives, nested defaults, and
// the values no stored form can hold. Then the rule of named maps.

#include "foundation/data/module/modules.h"
#include "foundation/data/record/codec.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace data = orv::foundation::data;
namespace record = orv::foundation::data::record;
namespace m1 = orv::foundation::data::module::v1;
namespace m2 = orv::foundation::data::module::v2;
namespace m3 = orv::foundation::data::module::v3;
namespace m4 = orv::foundation::data::module::v4;
using record::JsonValue;

// The written text of one member of a written record, or "(absent)".
std::string member_text(const std::string& written, const std::string& key)
{
    // A key that is missing and a text that does not parse both end as "(absent)". A member that
    // is present but null gives its own JSON text instead, so the two cases stay apart.
    const auto root = JsonValue::parse(written);
    const JsonValue* member = root ? root->find(key) : nullptr;
    return member ? record::to_json_text(*member) : "(absent)";
}

template <typename T>
std::string written_member(const T& value, const std::string& key)
{
    // A failed write becomes an ordinary result text, which is how the rows for NaN and infinity
    // state what they expect.
    const auto written = record::write_json_text(value);
    if (!written)
        return "write failed: " + written.error();
    return member_text(*written, key);
}

// Reads `json` as a T and gives what is written back under `key`, or the
// reading's error text after "error: ".
template <typename T>
std::function<std::string()> read_back(std::string json, std::string key)
{
    // Nothing is read yet: the closure owns its strings and runs when the test calls it. The rows
    // are built during static initialization, and a reading done there would escape the test's log
    // capture and its check for exceptions.
    return [json = std::move(json), key = std::move(key)] {
        const auto read = record::read_json_text<T>(json);
        if (!read)
            return "error: " + read.error();
        // The value is looked up in the written text, not in the record, so a row covers narrowing
        // on reading and spelling on writing together. A refused write shows up here as "write
        // failed: ".
        return written_member(*read, key);
    };
}

template <typename T>
std::function<std::string()> write_only(T value, std::string key)
{
    // Starts from a value built in C++, for contents such as NaN that JSON has no number for and
    // `read_back` could therefore not supply as one.
    return [value = std::move(value), key = std::move(key)] { return written_member(value, key); };
}

// Reads `json` twice: the nested record's id must be a new random one each
// time, apart from the id of the record around it.
template <typename T>
std::function<std::string()> fresh_nested_id(std::string json, boost::uuids::uuid (*nested)(const T&))
{
    // `nested` is a plain function pointer, so rows can pass lambdas without captures. They must
    // name T explicitly, because it cannot be deduced from a lambda.
    return [json = std::move(json), nested] {
        const auto first = record::read_json_text<T>(json);
        const auto second = record::read_json_text<T>(json);
        // The returns in this lambda have to agree on std::string, as its return type is deduced;
        // a bare literal in one of them would not compile.
        if (!first || !second)
            return std::string("error");
        const auto id = nested(*first);
        // Each condition rules out a different mistake: an id that is not random, an id drawn once
        // and shared by all readings, and the outer record's id copied into the nested one.
        const bool fresh = id.version() == boost::uuids::uuid::version_random_number_based
                           && id != nested(*second) && id != first->id;
        return std::string(fresh ? "fresh" : "reused");
    };
}

// Builds the text of a value that fits no untagged alternative. Reasons are numbered from 1 in the
// order the alternatives are tried, so two of them give "...reasons: \n1) first\n2) second". The
// blank before the first line break belongs to the text.
std::string variant_text(const std::vector<std::string>& reasons)
{
    std::string text = "Could not parse the variant. Each of the possible alternatives failed for the following "
                       "reasons: ";
    for (std::size_t i = 0; i < reasons.size(); ++i)
        text += "\n" + std::to_string(i + 1) + ") " + reasons[i];
    return text;
}

// These strings must stay above `form_rows`: both are initialized at run time in the order of
// their definitions in the file, and the rows build their expected texts from them.
const std::string cast_string = "Could not cast to string.";
const std::string cast_int = "Could not cast to int.";
const std::string cast_double = "Could not cast to double.";
const std::string cast_array = "Could not cast to array!";

// Naming std::pair selects the pair form of the wavelengths, which reading an array of two
// integers does not yield.
m1::KelvantReadoutConfig kelvant_pair()
{
    m1::KelvantReadoutConfig config;
    config.wavelengths = std::pair{450, -1};
    return config;
}

// A pair is written as an array, which reads back as the list form.
std::string pair_read_back()
{
    const auto written = record::write_json_text(kelvant_pair());
    const auto back = record::read_json_text<m1::KelvantReadoutConfig>(*written);
    if (!back)
        return "error: " + back.error();
    // The list form is tried first and accepts any array of integers, so the pair form does not
    // survive a round trip. The word in front tells which form came back, while the numbers are
    // taken from the text written for the pair: "list [450,-1]".
    const bool list = std::holds_alternative<std::vector<int>>(back->wavelengths);
    return (list ? "list " : "pair ") + member_text(*written, "wavelengths");
}

// One row with one cell. The cell is built from a double, so the NaN reaches the writer as a bare
// JSON number, which it refuses.
m1::Table table_with_nan_cell()
{
    m1::Table table;
    table.items = {{m1::Table::Cell(std::numeric_limits<double>::quiet_NaN())}};
    return table;
}

// Only the lower bound is changed, so the failure of the write can be put down to the infinity.
m2::FittingParameter parameter_with_infinite_bound()
{
    m2::FittingParameter parameter;
    parameter.lower_bound = -std::numeric_limits<double>::infinity();
    return parameter;
}

// The counterpart of the NaN cell above: in this record the writer puts out the text "NaN" instead
// of failing.
data::v1::DoubleValue nan_value()
{
    return data::v1::DoubleValue{std::numeric_limits<double>::quiet_NaN()};
}

struct FormRow
{
    const char* rule;
    // Held as a callable so that the work happens inside the test body, between the setting up of
    // the log capture and the check of its messages.
    std::function<std::string()> outcome;
    std::string expected;
};

// Lets GoogleTest print a row as its rule; a row holding a std::function has no readable form of
// its own.
std::ostream& operator<<(std::ostream& out, const FormRow& row)
{
    return out << row.rule;
}

class ModuleForms : public ::testing::TestWithParam<FormRow>
{
};

// Bad input and unwritable values alike give one text; nothing is thrown
// or logged on the way.
TEST_P(ModuleForms, FollowTheirRule)
{
    orv::test::LogCapture capture;
    std::string outcome;
    // `outcome` stays empty if the callable throws, so the comparison that follows reports the row
    // as well.
    EXPECT_NO_THROW(outcome = GetParam().outcome());
    EXPECT_EQ(outcome, GetParam().expected);
    // The streamed part is evaluated only when the expectation fails, that is when there is at
    // least one message, so `front()` is not called on an empty list.
    EXPECT_TRUE(capture.messages().empty()) << capture.messages().front().text;
}

// Narrow integers keep their low bits: 4294967701 - 4294967296 = 405 in 32 bits, 358 - 256 = 102
// in 8 bits, and 200 becomes 200 - 256 = -56 as a signed byte. Enumeration texts that are no name
// go through std::stoi: "2 h" gives 2, " 4PL" gives 4, and "2147483648" is one above the int range
// and fails. Untagged alternatives fail in a fixed order, so the order of the reasons is part of
// the expected text. For [1, 2, 3.5] the list stops at 3.5, while the pair objects to the third
// element itself.
const std::vector<FormRow> form_rows = {
    // Contents taken as they stand.
    {"base64 content is never decoded on reading",
     read_back<m1::Blob>(R"({"base64_content": "not *base64*"})", "base64_content"), R"("not *base64*")"},
    {"a password digest is any text", read_back<m1::RestrictionPolicy>(R"({"password_sha256": "xyz"})", "password_sha256"),
     R"("xyz")"},
    {"a salt is any text", read_back<m1::RestrictionPolicy>(R"({"salt": "no uuid at all"})", "salt"),
     R"("no uuid at all")"},

    // Integers: 64 bits taken whole, narrower fields keep their low bits.
    {"an integer above the signed 64-bit range keeps its bit pattern",
     read_back<m1::KineticConfig>(R"({"interval_seconds": 18446744073709551615})", "interval_seconds"), "-1"},
    {"a 64-bit field takes 2^63 as its lowest value",
     read_back<m1::WorkflowSteps::Timer>(R"({"wait_time_seconds": 9223372036854775808})", "wait_time_seconds"),
     "-9223372036854775808"},
    {"a 32-bit field keeps the low 32 bits",
     read_back<m1::PimroseReadoutConfig>(R"({"wavelength": 4294967701})", "wavelength"), "405"},
    {"a 32-bit field reads 2^31 as its lowest value",
     read_back<m2::CuvetteMultiReadoutWorkflow>(R"({"readout_count": 2147483648})", "readout_count"),
     "-2147483648"},
    {"an integer written as a real is refused",
     read_back<m3::CuvetteMultiReadoutWorkflow>(R"({"readout_count": 3.0})", "readout_count"),
     "error: Failed to parse field 'readout_count': " + cast_int},

    // Enumerations: names, decimal texts, unnamed values.
    {"an enumeration name", read_back<m1::KineticConfig>(R"({"preferred_interval_unit": "Hours"})",
                                                          "preferred_interval_unit"),
     R"("Hours")"},
    {"a decimal text names its enumerator",
     read_back<m1::WorkflowSteps::Timer>(R"({"preferred_time_unit": "2 h"})", "preferred_time_unit"), R"("Hours")"},
    {"leading blanks and trailing letters around a number",
     read_back<m1::CuvetteRegressionWorkflow>(R"({"fitting_method": " 4PL"})", "fitting_method"), R"("FourPL")"},
    {"an unnamed value is written back as its decimal text",
     read_back<m2::CuvetteRegressionWorkflow>(R"({"fitting_method": "12"})", "fitting_method"), R"("12")"},
    {"a negative unnamed value keeps its sign",
     read_back<m3::CuvetteRegressionWorkflow>(R"({"weight_mode": "-1"})", "weight_mode"), R"("-1")"},
    {"a text beyond 32 bits fails",
     read_back<m1::FittingParameter>(R"({"type": "2147483648"})", "type"), "error: Failed to parse field 'type': stoi"},
    {"a name in another letter case fails",
     read_back<m3::CuvetteRegressionWorkflow>(R"({"weight_mode": "inverseY"})", "weight_mode"),
     "error: Failed to parse field 'weight_mode': stoi"},
    {"a JSON number is no enumeration", read_back<m1::FittingParameter>(R"({"axis": 1})", "axis"),
     "error: Failed to parse field 'axis': " + cast_string},

    // Untagged cells of the tables of versions 1 and 2.
    {"version-1 cells: text, integer, real, empty",
     read_back<m1::Table>(R"({"items": [["a", 1, 2.5, null, -7, 3.0, 1e3], []]})", "items"),
     R"([["a",1,2.5,null,-7,3.0,1000.0],[]])"},
    {"a version-1 cell keeps the low 32 bits", read_back<m1::Table>(R"({"items": [[4294967297]]})", "items"),
     "[[1]]"},
    {"a version-1 cell refuses a boolean with three reasons", read_back<m1::Table>(R"({"items": [[true]]})", "items"),
     "error: Failed to parse field 'items': " + variant_text({cast_string, cast_int, cast_double})},
    {"a version-2 cell refuses an object with four reasons", read_back<m2::Table>(R"({"items": [[{}]]})", "items"),
     "error: Failed to parse field 'items': " + variant_text({cast_string, cast_int, cast_double, cast_string})},
    {"a version-2 cell in UUID form stays a text",
     read_back<m2::Table>(R"({"items": [["0123ABCD-4567-89ab-cdef-0123456789ab"]]})", "items"),
     R"([["0123ABCD-4567-89ab-cdef-0123456789ab"]])"},

    // The untagged value of a version-1 fitting parameter.
    {"a version-1 parameter value: an integer becomes a real",
     read_back<m1::FittingParameter>(R"({"value": 2})", "value"), "2.0"},
    {"a version-1 parameter value: a number text stays a text",
     read_back<m1::FittingParameter>(R"({"value": "1.5"})", "value"), R"("1.5")"},
    {"a version-1 parameter value: an empty list is a value",
     read_back<m1::FittingParameter>(R"({"value": []})", "value"), "[]"},
    {"a version-1 parameter value: null is no value",
     read_back<m1::FittingParameter>(R"({"value": null})", "value"), "(absent)"},
    {"a version-1 parameter value refuses an object",
     read_back<m1::FittingParameter>(R"({"value": {}})", "value"),
     "error: Failed to parse field 'value': " + variant_text({cast_double, "Could not cast to boolean.", cast_string,
                                                              cast_array})},
    {"a version-1 parameter value refuses a list with a text",
     read_back<m1::FittingParameter>(R"({"value": [1, "2"]})", "value"),
     "error: Failed to parse field 'value': " + variant_text({cast_double, "Could not cast to boolean.", cast_string,
                                                              cast_double})},

    // The two forms of the Kelvant wavelengths.
    {"wavelengths of two integers read as a list",
     read_back<m1::KelvantReadoutConfig>(R"({"wavelengths": [450, 620]})", "wavelengths"), "[450,620]"},
    {"wavelengths keep the low 32 bits",
     read_back<m1::KelvantReadoutConfig>(R"({"wavelengths": [4294967746]})", "wavelengths"), "[450]"},
    {"wavelengths as a text fail both forms",
     read_back<m1::KelvantReadoutConfig>(R"({"wavelengths": "450"})", "wavelengths"),
     "error: Failed to parse field 'wavelengths': " + variant_text({cast_array, cast_array})},
    {"wavelengths null fail both forms",
     read_back<m1::KelvantReadoutConfig>(R"({"wavelengths": null})", "wavelengths"),
     "error: Failed to parse field 'wavelengths': " + variant_text({cast_array, cast_array})},
    {"a real first wavelength names position 0",
     read_back<m1::KelvantReadoutConfig>(R"({"wavelengths": [450.0]})", "wavelengths"),
     "error: Failed to parse field 'wavelengths': " + variant_text({cast_int, "Failed to parse field 0: " + cast_int})},
    {"a text second wavelength names position 1",
     read_back<m1::KelvantReadoutConfig>(R"({"wavelengths": [450, "620"]})", "wavelengths"),
     "error: Failed to parse field 'wavelengths': " + variant_text({cast_int, "Failed to parse field 1: " + cast_int})},
    {"a third wavelength after a failure is one too many for the pair",
     read_back<m1::KelvantReadoutConfig>(R"({"wavelengths": [1, 2, 3.5]})", "wavelengths"),
     "error: Failed to parse field 'wavelengths': "
         + variant_text({cast_int, "Expected 2 fields, but got at least one more."})},
    {"a pair written and read back is a list", pair_read_back, "list [450,-1]"},

    // Tags and their no-match lists.
    {"a step tag in another letter case",
     read_back<m1::WorkflowSteps>(R"({"steps": [{"step_type_id": "timer"}]})", "steps"),
     "error: Failed to parse field 'steps': Could not parse tagged union, could not match step_type_id 'timer'. "
     "The following tags are allowed: Readout, Timer, Custom"},
    {"a step without its tag", read_back<m1::WorkflowSteps>(R"({"steps": [{"name": "x"}]})", "steps"),
     "error: Failed to parse field 'steps': Could not parse tagged union: Could not find field 'step_type_id' or "
     "type of field was not a string."},
    {"a version-3 cell tag in another letter case",
     read_back<m3::Table>(R"({"items": [[{"value_id": "doublevalue"}]]})", "items"),
     "error: Failed to parse field 'items': Could not parse tagged union, could not match value_id 'doublevalue'. "
     "The following tags are allowed: StringValue, Int32Value, DoubleValue, UuidValue"},
    {"a version-4 cell with the version-3 number tag",
     read_back<m4::Table>(R"({"items": [[{"value_id": "DoubleValue"}]]})", "items"),
     "error: Failed to parse field 'items': Could not parse tagged union, could not match value_id 'DoubleValue'. "
     "The following tags are allowed: StringValue, Int32Value, v2::DoubleValue, v2::DoubleVectorValue, UuidValue"},
    {"a parameter value with a cell's tag",
     read_back<m2::FittingParameter>(R"({"value": {"value_id": "Int32Value"}})", "value"),
     "error: Failed to parse field 'value': Could not parse tagged union, could not match value_id 'Int32Value'. "
     "The following tags are allowed: DoubleValue, BoolValue, StringValue, DoubleVectorValue"},
    {"a bare number in a version-3 cell", read_back<m3::Table>(R"({"items": [[null, 5]]})", "items"),
     "error: Failed to parse field 'items': Could not cast to object!"},

    // Number specifications.
    {"an empty number specification holds the defaults",
     read_back<data::v2::DoubleValue>(R"({"value": 1, "number_spec": {}})", "number_spec"),
     R"({"format":102,"precision":3,"truncate":true,"omit_group_separator":false})"},
    {"a null number specification is none",
     read_back<data::v2::DoubleValue>(R"({"number_spec": null})", "number_spec"), "(absent)"},
    {"a format keeps its low 8 bits",
     read_back<data::v2::NumberSpec>(R"({"format": 358})", "format"), "102"},
    {"a format above 127 is written as the signed code",
     read_back<data::v2::NumberSpec>(R"({"format": 200})", "format"), "-56"},
    {"a format written as a real is refused",
     read_back<data::v2::NumberSpec>(R"({"format": 102.0})", "format"), "error: Failed to parse field 'format': " + cast_int},

    // Nested records drawn fresh when their key is missing.
    {"a custom step's image gets a fresh id",
     fresh_nested_id<m1::WorkflowSteps>(R"({"steps": [{"step_type_id": "Custom"}]})",
                                        [](const m1::WorkflowSteps& s) {
                                            // The tag "Custom" in the JSON decides which
                                            // alternative the step holds; std::get would throw for
                                            // another one. The image is left out of the JSON, so
                                            // its id can only come from the reading.
                                            return std::get<m1::WorkflowSteps::Custom>(s.steps.at(0)).image.id;
                                        }),
     "fresh"},
    {"a criterion's formula gets a fresh id",
     fresh_nested_id<m1::AssayValidation>(R"({"criteria": [{"name": "c"}]})",
                                          [](const m1::AssayValidation& v) { return v.criteria.at(0).formula.id; }),
     "fresh"},
    {"a standards table gets a fresh id",
     fresh_nested_id<m3::CuvetteRegressionWorkflow>(R"({"urn": "r"})", [](const m3::CuvetteRegressionWorkflow& w) {
         // The JSON names only the urn, so the whole standards table is a default. Its id must
         // still differ between readings and from the workflow's own id.
         return w.standards.id;
     }),
     "fresh"},
    {"a meta table gets a fresh id",
     fresh_nested_id<m1::ListOfTablesWithMeta>(R"({"tables": [{}]})",
                                               [](const m1::ListOfTablesWithMeta& l) { return l.meta.id; }),
     "fresh"},

    // Values without a stored form.
    {"a NaN version-1 cell fails the write", write_only(table_with_nan_cell(), "items"),
     "write failed: Cannot write the number NaN as JSON"},
    {"an infinite bound fails the write", write_only(parameter_with_infinite_bound(), "lower_bound"),
     "write failed: Cannot write the number -Infinity as JSON"},
    {"a NaN double value is written as text", write_only(nan_value(), "value"), R"("NaN")"},
};

// Each row becomes a test of its own, numbered by its position. A row inserted in the middle
// shifts the numbers of those after it, so the printed rule is the steadier way to identify one.
INSTANTIATE_TEST_SUITE_P(Rules, ModuleForms, ::testing::ValuesIn(form_rows));

// Maps: every member is read in order; the first good one of a name stays,
// and any broken member fails the whole map under its own name.
std::string policy_map_error(const std::string& members)
{
    // Takes the members without the braces around them. Unlike `read_back` it returns the error
    // without "error: " in front, so the expected texts below begin directly with "Failed to
    // parse".
    const auto read = record::read_json_text<m1::RestrictionPolicy>(R"({"policy_map": {)" + members + "}}");
    return read ? std::string("read") : read.error();
}

TEST(NamedMaps, FirstGoodMemberWins)
{
    // The second "A" reverses `hidden` and adds `read_only`, so both a last-one-wins rule and a
    // merging of the two members would show in the checks below.
    const auto read = record::read_json_text<m1::RestrictionPolicy>(
        R"({"policy_map": {"A": {"hidden": true}, "B": {}, "A": {"hidden": false, "read_only": true}}})");
    ASSERT_TRUE(read.has_value()) << read.error();
    // Three members but two names: the repeated "A" adds no entry, and the empty object of "B" is
    // a good policy.
    EXPECT_EQ(read->policy_map.size(), 2u);
    EXPECT_TRUE(read->is_value_hidden("A"));
    // `read_only` is set only in the dropped second "A"; the first leaves it out and so keeps the
    // default, false.
    EXPECT_FALSE(read->is_value_read_only("A"));
}

TEST(NamedMaps, ABrokenDuplicateFailsTheField)
{
    // A good first "A" does not shield a broken second one, unlike the equal keys of a record,
    // where the later one is not looked at. A single fault is given without a count, and its text
    // names each level on the way down: the map, the member, the field.
    EXPECT_EQ(policy_map_error(R"("A": {"hidden": true}, "A": {"hidden": 1})"),
              "Failed to parse field 'policy_map': Failed to parse field 'A': Failed to parse field 'hidden': "
              "Could not cast to boolean.");
    // The good "A" in the middle does not make up for the broken one before it. With two faults
    // the count comes first, and the numbers follow the faults, not the members: "B" is the third
    // member but fault 2.
    EXPECT_EQ(policy_map_error(R"("A": true, "A": {}, "B": [])"),
              "Failed to parse field 'policy_map': Found 2 errors:\n"
              "1) Failed to parse field 'A': Could not cast to object!\n"
              "2) Failed to parse field 'B': Could not cast to object!");
}

TEST(NamedMaps, ShowTenOfMoreBrokenMembers)
{
    // Builds twelve members, k0 to k11, and puts the comma before each one but the first. Values
    // alternate between null and 1, starting `"k0": null, "k1": 1`; neither is an object, so all
    // twelve fail with the same reason.
    std::string members;
    for (int i = 0; i < 12; ++i)
        members += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": " + (i % 2 ? "1" : "null");
    const std::string error = policy_map_error(members);
    // The count in the heading is the full 12, not the number of faults shown.
    EXPECT_TRUE(error.starts_with("Failed to parse field 'policy_map': Found 12 errors:\n"
                                  "1) Failed to parse field 'k0': Could not cast to object!\n"))
        << error;
    // Faults are numbered from 1 but the names from 0, so the tenth and last one shown is k9. The
    // line "..." after it marks the cut.
    EXPECT_NE(error.find("\n10) Failed to parse field 'k9': Could not cast to object!\n...\n"), std::string::npos)
        << error;
    // The quotes are part of the search, so it looks for the name as error texts spell it. k10
    // would be fault 11, the first one past the limit.
    EXPECT_EQ(error.find("'k10'"), std::string::npos) << error;
    // The closing sentence has no line break after it, so it must be the very end of the text.
    EXPECT_TRUE(error.ends_with("\nMore than 10 errors occurred, but I am only showing the first 10.")) << error;
}

} // namespace
