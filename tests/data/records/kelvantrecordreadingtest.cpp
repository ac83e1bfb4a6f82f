// Reading the version-1 Kelvant records, one row per rule: literals, null
// against missing members, arrays that end at their first bad element, well
// values, repeated keys, enumerations by text only, and the texts of
// gathered and nested errors.

#include "kelvantrecordtesthelpers.h"

#include "foundation/util/timepoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kelvant_reading_test {

namespace records = orv::test::kelvant_records;
namespace record = orv::foundation::data::record;
using records::AssayV1;
using records::failing;
using records::field_failure;
using records::literal_refusal;
using records::member_written;
using records::ProtocolV1;
using records::reading;

// Builds a table of rows, pairing a rule name and a check made by failing, reading or
// member_written with the exact text expected from it, and runs the rows through one parameterized
// test. The constants and small builders feed that table: endpoint_well wraps well JSON in the
// members that lead to it, and well_error wraps a reason in the same member names, so input and
// expected error stay in step. Since the table is built from these strings at program start, they
// must stand above it in the file; constants of one file are initialized from top to bottom.
const std::string no_object = "Could not cast to object!";
// The texts are compared character by character, so their punctuation counts: the object and array
// refusals end in an exclamation mark, the three scalar ones in a full stop.
const std::string no_array = "Could not cast to array!";
const std::string no_string = "Could not cast to string.";
const std::string no_boolean = "Could not cast to boolean.";
const std::string no_double = "Could not cast to double.";

// The error of a well value given in the first well of the first endpoint readout.
std::string well_error(const std::string& key, const std::string& reason)
{
    // Nesting runs from the inside out: the reason is wrapped by its key, then by values,
    // measurement and endpoint. No list position goes into the text, so the same expectation fits
    // a failure in the second plate as well as in the first.
    return field_failure("endpoint", field_failure("measurement", field_failure("values", field_failure(key, reason))));
}

// The argument is pasted in unparsed between the brackets of the values array. It may therefore be
// one object or several separated by commas, and "{}" gives {"endpoint": {"measurement":
// [{"values": [{}]}]}}, a single well with no members.
std::string endpoint_well(const std::string& well)
{
    return R"({"endpoint": {"measurement": [{"values": [)" + well + "]}]}}";
}

// Needs a document that holds an endpoint with at least one plate and one well: the optional is
// dereferenced unchecked, while at(0) throws on an empty list.
std::string first_well_value(const AssayV1& assay)
{
    const double value = assay.endpoint->measurement.at(0).values.at(0).value;
    // NaN has no JSON number form and is unequal even to itself, so it gets a word of its own that
    // a row can compare. Other values show that they are held as doubles: the input 3 comes out as
    // "3.0".
    return std::isnan(value) ? std::string("NaN") : record::format_double_json(value);
}

// Returns the id as text so that the row with two id keys can tell which was kept: the one ending
// in 0a, given first, and not the one ending in 0b.
std::string uuid_of_assay(const AssayV1& assay)
{
    return record::uuid_text(assay.common->id);
}

// The fixture has no state of its own; it exists to carry the row type. Its name ties the test
// body to the instantiation at the end of the file, so the three must be renamed together.
class KelvantReadingV1 : public ::testing::TestWithParam<records::RuleRow>
{
};

// Runs once per row as a separate test, so one broken rule does not keep the rows after it from
// being checked.
TEST_P(KelvantReadingV1, FollowsItsRule)
{
    records::expect_rule_followed(GetParam());
}

// Eleven and more failing members: the count names all, ten are shown.
const std::string twelve_bad_members =
    R"({"derived_version": 1, "base_version": 6, "id": 1, "last_modified": 1, "last_user_modified": 1,
        "created": 1, "type": 1, "generator": 1, "modules": 1, "protocol": 1, "endpoint": 1, "kinetic": 1})";

// Builds the expected text for twelve_bad_members by hand. The order is that of the keys in the
// document, so moving a key there means moving its entry here.
std::string twelve_errors_text()
{
    std::string text = "Found 12 errors:";
    // Ten of the twelve members are listed, with the refusal that fits the type each one wants: a
    // string, an object or an array. The last two keys, endpoint and kinetic, add to the count but
    // have no line of their own.
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"derived_version", no_string}, {"base_version", no_string}, {"id", no_string},
        {"last_modified", no_string}, {"last_user_modified", no_string}, {"created", no_string},
        {"type", no_string}, {"generator", no_object}, {"modules", no_array}, {"protocol", no_object}};
    // Numbering starts at 1 while the index starts at 0: i = 0 gives "1) " with the
    // derived_version failure, and i = 9 gives "10) " with the protocol failure.
    for (std::size_t i = 0; i < shown.size(); ++i)
        text += "\n" + std::to_string(i + 1) + ") " + field_failure(shown[i].first, shown[i].second);
    // The closing lines belong to the cut-off form of the message. The rows with two errors expect
    // a text that ends after its last numbered entry.
    return text + "\n...\nMore than 10 errors occurred, but I am only showing the first 10.";
}

// Null means absent for endpoint, kinetic and evaluation, and stays a null entry inside component
// lists; the other members tried here refuse it. In the row with components null, a bad apply_b0
// and 7, reading passes the null, stops at the second entry and does not report the 7. The largest
// unsigned 64-bit number, 18446744073709551615, has no exact double and rounds up to
// 1.8446744073709552e+19. Type names match by exact letter case: "1" reads as Kelvant and "17" is
// kept as number text, but "kelvant" ends in the error text "stoi" of a failed number conversion.
const std::vector<records::RuleRow> reading_rows = {
    // Literals.
    {"an assay of another version", failing<AssayV1>(R"({"derived_version": "2"})"),
     field_failure("derived_version", literal_refusal("2", "1"))},
    {"a version as a JSON number", failing<AssayV1>(R"({"derived_version": 1})"), field_failure("derived_version", no_string)},
    {"an assay on another generation", failing<AssayV1>(R"({"base_version": "7"})"),
     field_failure("base_version", literal_refusal("7", "6"))},
    {"a protocol on another generation", failing<ProtocolV1>(R"({"base_version": "7"})"),
     field_failure("base_version", literal_refusal("7", "6"))},
    {"an embedded protocol of version 2", failing<AssayV1>(R"({"protocol": {"derived_version": "2"}})"),
     field_failure("protocol", field_failure("derived_version", literal_refusal("2", "1")))},
    {"a version literal compares whole texts", failing<ProtocolV1>(R"({"derived_version": "1 "})"),
     field_failure("derived_version", literal_refusal("1 ", "1"))},

    // Null against missing, per kind of member.
    {"a null endpoint and kinetic are absent",
     reading<AssayV1>(R"({"endpoint": null, "kinetic": null})",
                      [](const AssayV1& a) { return std::string(a.endpoint || a.kinetic ? "present" : "absent"); }),
     "absent"},
    {"a null protocol is refused", failing<AssayV1>(R"({"protocol": null})"), field_failure("protocol", no_object)},
    {"a null evaluation is absent and left out", member_written<ProtocolV1>(R"({"evaluation": null})", "evaluation"),
     "(absent)"},
    {"a null component list is refused", failing<ProtocolV1>(R"({"known_components": null})"),
     field_failure("known_components", no_array)},
    {"null and empty component entries",
     member_written<ProtocolV1>(R"({"control_components": [null, {"id": "00000000-0000-4000-8000-000000000001",
                                    "table": {"id": "00000000-0000-4000-8000-000000000002"}}]})",
                                "control_components"),
     R"([null,{"id":"00000000-0000-4000-8000-000000000001","name":"","label":"","color_hex":"","table":)"
     R"({"id":"00000000-0000-4000-8000-000000000002","urn":"","headers":[],"items":[]}}])"},
    {"a null plate layout is refused", failing<ProtocolV1>(R"({"plate_layout": null})"),
     field_failure("plate_layout", no_object)},
    {"a null star is refused", failing<ProtocolV1>(R"({"starred": null})"), field_failure("starred", no_boolean)},
    {"a null module list is refused", failing<ProtocolV1>(R"({"modules": null})"), field_failure("modules", no_array)},
    {"a null measurement list is refused", failing<AssayV1>(R"({"endpoint": {"measurement": null}})"),
     field_failure("endpoint", field_failure("measurement", no_array))},
    {"a null sample result table is refused", failing<AssayV1>(R"({"kinetic": {"sample_result_table": null}})"),
     field_failure("kinetic", field_failure("sample_result_table", no_object))},
    {"a null plate readout is refused", failing<AssayV1>(R"({"endpoint": {"measurement": [null]}})"),
     field_failure("endpoint", field_failure("measurement", no_object))},
    {"a null time stamp is refused", failing<AssayV1>(endpoint_well(R"({"timestamp": null})")),
     well_error("timestamp", no_string)},

    // Well values.
    {"a well without a value holds NaN", reading<AssayV1>(endpoint_well("{}"), first_well_value), "NaN"},
    {"an integer well value", reading<AssayV1>(endpoint_well(R"({"value": 3})"), first_well_value), "3.0"},
    {"a value above the signed range", reading<AssayV1>(endpoint_well(R"({"value": 18446744073709551615})"), first_well_value),
     "1.8446744073709552e+19"},
    {"a negative real well value", reading<AssayV1>(endpoint_well(R"({"value": -2.5e-3})"), first_well_value), "-0.0025"},
    {"a well value as text", failing<AssayV1>(endpoint_well(R"({"value": "NaN"})")), well_error("value", no_double)},
    {"a null well value", failing<AssayV1>(endpoint_well(R"({"value": null})")), well_error("value", no_double)},
    {"a boolean well value", failing<AssayV1>(endpoint_well(R"({"value": true})")), well_error("value", no_double)},
    {"a quantity that is no text", failing<AssayV1>(endpoint_well(R"({"quantity": 450})")),
     well_error("quantity", no_string)},
    {"a time stamp that is no time", failing<AssayV1>(endpoint_well(R"({"timestamp": "2026-13-01 10:00"})")),
     well_error("timestamp", "Could not parse input '2026-13-01 10:00' as timepoint")},
    {"a well without a time stamp has the epoch",
     reading<AssayV1>(endpoint_well("{}"),
                      [](const AssayV1& a) {
                          // Turning the time into text lets the row compare it as a string. The
                          // well is an empty object, so the epoch comes from the default of the
                          // member and not from the document; the text has six decimals even when
                          // they are zero.
                          return orv::foundation::util::serialize_timepoint(
                              a.endpoint->measurement.at(0).values.at(0).timestamp);
                      }),
     "1970-01-01 00:00:00.000000"},
    {"a cycle without its start has the epoch",
     reading<AssayV1>(R"({"kinetic": {"measurements": [{}]}})",
                      [](const AssayV1& a) {
                          // The empty object in the list still makes a cycle, which is why at(0)
                          // finds one. Its missing start reads as the epoch, whereas a missing
                          // time in a record head reads as the current time.
                          return orv::foundation::util::serialize_timepoint(
                              a.kinetic->measurements.at(0).scheduled_start);
                      }),
     "1970-01-01 00:00:00.000000"},
    {"a kinetic error names every level",
     failing<AssayV1>(R"({"kinetic": {"measurements": [{"measurements": [{"values": [{"value": {}}]}]}]}})"),
     field_failure("kinetic", field_failure("measurements", field_failure("measurements", field_failure("values", field_failure("value", no_double)))))},

    // Arrays end at their first bad element.
    {"the first bad plate readout ends the list",
     failing<AssayV1>(R"({"endpoint": {"measurement": [{"values": []}, {"values": [{"value": "x"}]}, {"values": 5}]}})"),
     field_failure("endpoint", field_failure("measurement", field_failure("values", field_failure("value", no_double))))},
    {"the first bad well ends the readout",
     failing<AssayV1>(endpoint_well(R"({"value": 1}, {"quantity": 1, "timestamp": 1}, {"value": "x"})")),
     field_failure("endpoint", field_failure("measurement", field_failure("values", "Found 2 errors:\n1) " + field_failure("quantity", no_string)
                                                                + "\n2) " + field_failure("timestamp", no_string))))},
    {"the first bad component ends its list",
     failing<ProtocolV1>(R"({"unknown_components": [null, {"config": {"type": "b0", "apply_b0": 1}}, 7]})"),
     field_failure("unknown_components", field_failure("config", "Could not parse tagged union with discrimininator type 'b0': "
                                                     + field_failure("apply_b0", no_boolean)))},
    {"a module list ends at its first bad module",
     failing<ProtocolV1>(R"({"modules": [{"module_id": "Text"}, {"module_id": "text"}, 5]})"),
     field_failure("modules", "Could not parse tagged union, could not match module_id 'text'. The following tags are "
                      "allowed: PimroseReadoutConfig, KelvantReadoutConfig, AssayValidation, Blob, "
                      "CuvetteMultiReadoutWorkflow, CuvetteRegressionWorkflow, FittingParameters, KineticConfig, "
                      "ListOfTablesWithMeta, RestrictionPolicy, SimpleWorkflow, Table, Text, WorkflowSteps")},

    // Keys: repeated, unknown, in memory only.
    {"the first of repeated ids counts", reading<AssayV1>(R"({"id": "00000000-0000-4000-8000-00000000000a",
                                                              "id": "00000000-0000-4000-8000-00000000000b"})",
                                                          uuid_of_assay),
     "00000000-0000-4000-8000-00000000000a"},
    {"a failing first id is reported though a later one is good",
     failing<AssayV1>(R"({"id": "0000", "id": "00000000-0000-4000-8000-00000000000b"})"),
     field_failure("id", "Invalid UUID string at position 4: unexpected end of input")},
    {"a repeated star keeps the first",
     reading<ProtocolV1>(R"({"starred": true, "starred": "yes"})",
                         [](const ProtocolV1& p) { return std::string(p.starred ? "starred" : "not"); }),
     "starred"},
    {"unknown keys are ignored",
     reading<ProtocolV1>(R"({"comment": 5, "Starred": 1, "starred ": 2})",
                         [](const ProtocolV1& p) { return std::string(p.starred ? "starred" : "not"); }),
     "not"},
    {"ids in other forms are written in the stored form",
     member_written<AssayV1>(R"({"id": "{0123ABCD456789ABCDEF0123456789AB}"})", "id"),
     R"("0123abcd-4567-89ab-cdef-0123456789ab")"},

    // Enumerations by text only.
    {"a type by name", member_written<AssayV1>(R"({"type": "Kelvant"})", "type"), R"("Kelvant")"},
    {"a type by decimal text", member_written<AssayV1>(R"({"type": "1"})", "type"), R"("Kelvant")"},
    {"a type without a name", member_written<ProtocolV1>(R"({"type": "17"})", "type"), R"("17")"},
    {"a type as a JSON number", failing<AssayV1>(R"({"type": 1})"), field_failure("type", no_string)},
    {"a type name in another letter case", failing<ProtocolV1>(R"({"type": "kelvant"})"), field_failure("type", "stoi")},
    {"a fitting algorithm as a JSON number", failing<ProtocolV1>(R"({"evaluation": {"fitting_algorithm": 4}})"),
     field_failure("evaluation", field_failure("fitting_algorithm", no_string))},

    // Gathered and nested errors.
    {"two bad protocol members in document order", failing<ProtocolV1>(R"({"type": 1, "starred": 1})"),
     "Found 2 errors:\n1) " + field_failure("type", no_string) + "\n2) " + field_failure("starred", no_boolean)},
    {"nested gathered errors are indented",
     failing<AssayV1>(R"({"protocol": {"starred": 1, "generator": {"name": 1, "version": 2}}, "created": "x"})"),
     "Found 2 errors:\n1) "
         + field_failure("protocol", "Found 2 errors:\n    1) " + field_failure("starred", no_boolean) + "\n    2) "
                                 + field_failure("generator", "Found 2 errors:\n        1) " + field_failure("name", no_string)
                                                          + "\n        2) " + field_failure("version", no_string)))
         + "\n2) " + field_failure("created", "Could not parse input 'x' as timepoint")},
    {"more than ten errors", failing<AssayV1>(twelve_bad_members), twelve_errors_text()},
    {"a root array", failing<AssayV1>("[]"), no_object},
    {"a root array as a protocol", failing<ProtocolV1>(R"([{"derived_version": "1"}])"), no_object},
};

// The rows are taken when the tests are registered, after the constants of this file have been
// initialized. A row added to the table becomes a test without any change here.
INSTANTIATE_TEST_SUITE_P(Rules, KelvantReadingV1, ::testing::ValuesIn(reading_rows));

} // namespace kelvant_reading_test
