// Reading the Fendrix records of versions 1 to 3, one row per rule: values
// that are no object, null, missing and empty members, the readout
// configuration inside a protocol, version literals that must pair, keys of
// other versions or in another case, repeated keys, and gathered errors.

#include "fendrixrecordtesthelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fendrix_record_reading_test {

namespace records = orv::test::fendrix_records;
namespace kelvant = orv::test::kelvant_records;
namespace record = orv::foundation::data::record;
using kelvant::failing;
using kelvant::field_failure;
using kelvant::literal_refusal;
using kelvant::member_written;
using kelvant::reading;
using kelvant::RuleRow;
using records::AssayV1;
using records::AssayV2;
using records::AssayV3;
using records::ProtocolV1;
using records::ProtocolV2;
using records::ProtocolV3;

// The reader's reasons are matched as text, so punctuation counts: the object and array reasons
// end in an exclamation mark, the string, boolean and int ones in a full stop. The row functions
// wrap these reasons in field_failure for each level of nesting, and a change of wording in the
// reader is followed up here once.
const std::string fendrix_not_object = "Could not cast to object!";
const std::string fendrix_not_array = "Could not cast to array!";
const std::string fendrix_not_string = "Could not cast to string.";
const std::string fendrix_not_boolean = "Could not cast to boolean.";
const std::string fendrix_not_int = "Could not cast to int.";

std::string readout_failure(const std::string& key, const std::string& reason)
{
    // Built from the inside out: the key's own failure becomes the reason of the failure at
    // "readout_config". For "orientation" and "stoi" the outer entry names readout_config and the
    // inner one orientation. assay_rows wraps the result once more under "protocol".
    return field_failure("readout_config", field_failure(key, reason));
}

// The written text of one member of a written sub-record, "(absent)" when left out.
template <typename Part>
std::string written_member_of(const Part& part, const std::string& key)
{
    // Goes through the written JSON instead of the C++ field, so a row also checks how a value is
    // spelled on output, such as the quotes around "Auto" or a member left out.
    const auto written = record::write_json_text(part);
    // A failed write is returned as text, which then differs from the row's expected value and
    // shows the reason in the test output.
    if (!written)
        return "write failed: " + written.error();
    const auto root = record::JsonValue::parse(*written);
    // The pointer refers into `root`, so `root` has to live until the member has been turned into
    // text. If the parse fails the pointer is null and the result is "(absent)", the same as for a
    // missing key.
    const record::JsonValue* member = root ? root->find(key) : nullptr;
    return member ? record::to_json_text(*member) : std::string("(absent)");
}

// What a protocol read from `json` writes under "readout_config", `key`.
template <typename Protocol>
std::function<std::string()> readout_member(std::string json, std::string key)
{
    // The returned function runs after this call has ended, so both strings are taken by value and
    // moved on; capturing `key` by reference would leave it dangling.
    return reading<Protocol>(std::move(json), [key = std::move(key)](const Protocol& read) {
        return written_member_of(read.readout_config, key);
    });
}

// The rules every protocol version shares: its required and optional
// members, the readout configuration, repeated and foreign keys.
template <typename Protocol>
std::vector<RuleRow> protocol_rows(const std::string& version, const std::string& base)
{
    // A row holds a name, a callable and the exact text expected from it. "9" and "6" match none
    // of the versions (1, 2, 3) or bases (7, 8, 1) this is called with, so they are refused in all
    // three. The version is also tried without quotes: {"derived_version": 1} fails for its JSON
    // kind even though the number is right. Integer settings wrap to 16 bits instead of failing:
    // 70000 - 65536 = 4464, -1 becomes 65535 and 65537 becomes 1. A real number is refused, even
    // 5.0.
    return {
        {"a protocol that is no object", failing<Protocol>("[]"), fendrix_not_object},
        {"a protocol that is null", failing<Protocol>("null"), fendrix_not_object},
        {"a protocol of another version", failing<Protocol>(R"({"derived_version": "9"})"),
         field_failure("derived_version", literal_refusal("9", version))},
        {"a protocol on another common generation", failing<Protocol>(R"({"base_version": "6"})"),
         field_failure("base_version", literal_refusal("6", base))},
        {"a version as a JSON number", failing<Protocol>(R"({"derived_version": )" + version + "}"),
         field_failure("derived_version", fendrix_not_string)},
        {"a null star is refused", failing<Protocol>(R"({"starred": null})"),
         field_failure("starred", fendrix_not_boolean)},
        {"a star as text is refused", failing<Protocol>(R"({"starred": "true"})"),
         field_failure("starred", fendrix_not_boolean)},
        {"a star as a number is refused", failing<Protocol>(R"({"starred": 1})"),
         field_failure("starred", fendrix_not_boolean)},
        {"a star is kept", member_written<Protocol>(R"({"starred": true})", "starred"), "true"},
        {"a type as a JSON number", failing<Protocol>(R"({"type": 4})"), field_failure("type", fendrix_not_string)},
        {"a type by name", member_written<Protocol>(R"({"type": "Fendrix"})", "type"), R"("Fendrix")"},
        {"a type as decimal text", member_written<Protocol>(R"({"type": "4"})", "type"), R"("Fendrix")"},
        {"a type name in the wrong case", failing<Protocol>(R"({"type": "fendrix"})"), field_failure("type", "stoi")},
        {"a missing type is Pimrose", member_written<Protocol>("{}", "type"), R"("Pimrose")"},

        {"a null readout configuration is refused", failing<Protocol>(R"({"readout_config": null})"),
         field_failure("readout_config", fendrix_not_object)},
        {"a readout configuration that is a list", failing<Protocol>(R"({"readout_config": []})"),
         field_failure("readout_config", fendrix_not_object)},
        {"an empty readout configuration takes the defaults",
         readout_member<Protocol>(R"({"readout_config": {}})", "orientation"), R"("Auto")"},
        {"an orientation name in the wrong case",
         failing<Protocol>(R"({"readout_config": {"orientation": "top"}})"), readout_failure("orientation", "stoi")},
        {"an orientation as a JSON number", failing<Protocol>(R"({"readout_config": {"orientation": 2}})"),
         readout_failure("orientation", fendrix_not_string)},
        {"an unnamed orientation is kept as its number",
         readout_member<Protocol>(R"({"readout_config": {"orientation": "7"}})", "orientation"), R"("7")"},
        {"an integration time out of range keeps its low bits",
         readout_member<Protocol>(R"({"readout_config": {"integrationtime_milliseconds": 70000}})",
                                  "integrationtime_milliseconds"),
         "4464"},
        {"a negative integration time keeps its low bits",
         readout_member<Protocol>(R"({"readout_config": {"integrationtime_milliseconds": -1}})",
                                  "integrationtime_milliseconds"),
         "65535"},
        {"a real integration time", failing<Protocol>(R"({"readout_config": {"integrationtime_milliseconds": 1.5}})"),
         readout_failure("integrationtime_milliseconds", fendrix_not_int)},
        {"a filter bound out of range keeps its low bits",
         readout_member<Protocol>(
             R"({"readout_config": {"filter_sets": [{"excitation_wavelength_lower_bound": 65537}]}})",
             "filter_sets"),
         R"([{"excitation_wavelength_upper_bound":0,"excitation_wavelength_lower_bound":1,)"
         R"("measurement_wavelength_upper_bound":0,"measurement_wavelength_lower_bound":0}])"},
        {"the second filter set fails the readout configuration",
         failing<Protocol>(R"({"readout_config": {"filter_sets": [{}, "485/20", {"x": 1}]}})"),
         readout_failure("filter_sets", fendrix_not_object)},
        {"a filter set with a real bound",
         failing<Protocol>(R"({"readout_config": {"filter_sets": [{"measurement_wavelength_lower_bound": 5.0}]}})"),
         readout_failure("filter_sets", field_failure("measurement_wavelength_lower_bound", fendrix_not_int))},

        {"a null evaluation is none", member_written<Protocol>(R"({"evaluation": null})", "evaluation"), "(absent)"},
        {"a missing evaluation is none", member_written<Protocol>("{}", "evaluation"), "(absent)"},
        {"an evaluation that is no object", failing<Protocol>(R"({"evaluation": []})"),
         field_failure("evaluation", fendrix_not_object)},
        {"a null component list is refused", failing<Protocol>(R"({"unknown_components": null})"),
         field_failure("unknown_components", fendrix_not_array)},
        {"a component list that is an object", failing<Protocol>(R"({"control_components": {}})"),
         field_failure("control_components", fendrix_not_array)},
        {"an empty component list", member_written<Protocol>(R"({"known_components": []})", "known_components"),
         "[]"},
        {"a null component is an empty entry",
         member_written<Protocol>(R"({"known_components": [null]})", "known_components"), "[null]"},
        {"a missing component list is empty", member_written<Protocol>("{}", "control_components"), "[]"},
        {"a null plate layout is refused", failing<Protocol>(R"({"plate_layout": null})"),
         field_failure("plate_layout", fendrix_not_object)},
        {"a plate layout that is a list", failing<Protocol>(R"({"plate_layout": []})"),
         field_failure("plate_layout", fendrix_not_object)},

        {"keys in another case are ignored",
         member_written<Protocol>(R"({"Starred": 1, "STARRED": true, "Readout_Config": null})", "starred"), "false"},
        {"the first of two stars counts", member_written<Protocol>(R"({"starred": true, "starred": "x"})", "starred"),
         "true"},
        {"the first of two stars fails though the second is good",
         failing<Protocol>(R"({"starred": "x", "starred": true})"), field_failure("starred", fendrix_not_boolean)},
        {"a second faulty readout configuration is ignored",
         readout_member<Protocol>(R"({"readout_config": {"autostart": true}, "readout_config": null})", "autostart"),
         "true"},
    };
}

// The rules of the protocols with a module list (versions 1 and 2).
template <typename Protocol>
std::vector<RuleRow> module_list_protocol_rows()
{
    // Null and empty differ here: a null list is an error, [] is kept. The unknown-kind row uses
    // "FendrixReadoutConfig", which is no module tag because these protocols hold the readout
    // settings in a member of their own. Its expected message lists the allowed tags in order, so
    // adding, renaming or reordering a module kind means changing this text. The last row gives
    // version-3 keys values of the wrong kind, which shows that the keys are skipped and not
    // checked.
    return {
        {"a null module list is refused", failing<Protocol>(R"({"modules": null})"),
         field_failure("modules", fendrix_not_array)},
        {"an empty module list", member_written<Protocol>(R"({"modules": []})", "modules"), "[]"},
        {"a module of an unknown kind", failing<Protocol>(R"({"modules": [{"module_id": "FendrixReadoutConfig"}]})"),
         field_failure("modules", "Could not parse tagged union, could not match module_id 'FendrixReadoutConfig'. "
                                  "The following tags are allowed: PimroseReadoutConfig, KelvantReadoutConfig, "
                                  "AssayValidation, Blob, CuvetteMultiReadoutWorkflow, CuvetteRegressionWorkflow, "
                                  "FittingParameters, KineticConfig, ListOfTablesWithMeta, RestrictionPolicy, "
                                  "SimpleWorkflow, Table, Text, WorkflowSteps")},
        {"keys of the current version are ignored",
         member_written<Protocol>(R"({"verified": "x", "kinetic_config": 1, "blobs": 2})", "verified"), "(absent)"},
    };
}

// The rules every assay version shares.
template <typename Assay>
std::vector<RuleRow> assay_rows(const std::string& version, const std::string& other_version,
                                const std::string& base, const std::string& other_base)
{
    // `other_version` and `other_base` must differ from `version` and `base`, or the refusal rows
    // would read without error. The raw strings end in an opening quote that the joined text
    // closes: with "8" the first one becomes {"base_version": "8"}. Two faults inside the protocol
    // are one fault of the assay, so the outer level has no list of its own. Once "endpoint" fails
    // as well, the assay lists two errors, and the protocol's numbered lines move in by four
    // spaces.
    return {
        {"an assay that is no object", failing<Assay>(R"("assay")"), fendrix_not_object},
        {"an assay on another common generation", failing<Assay>(R"({"base_version": ")" + other_base + "\"}"),
         field_failure("base_version", literal_refusal(other_base, base))},
        {"a null protocol is refused", failing<Assay>(R"({"protocol": null})"),
         field_failure("protocol", fendrix_not_object)},
        {"a protocol that is a list", failing<Assay>(R"({"protocol": []})"),
         field_failure("protocol", fendrix_not_object)},
        {"an embedded protocol of another version",
         failing<Assay>(R"({"protocol": {"derived_version": ")" + other_version + "\"}}"),
         field_failure("protocol", field_failure("derived_version", literal_refusal(other_version, version)))},
        {"an embedded protocol on another generation",
         failing<Assay>(R"({"protocol": {"base_version": ")" + other_base + "\"}}"),
         field_failure("protocol", field_failure("base_version", literal_refusal(other_base, base)))},
        {"a readout fault is nested under the protocol",
         failing<Assay>(R"({"protocol": {"readout_config": {"filter_sets": [1]}}})"),
         field_failure("protocol", readout_failure("filter_sets", fendrix_not_object))},
        {"two protocol faults are listed inside the protocol's entry",
         failing<Assay>(R"({"protocol": {"starred": 1, "plate_layout": 2}})"),
         field_failure("protocol", kelvant::joined_errors(2, {field_failure("starred", fendrix_not_boolean),
                                                               field_failure("plate_layout", fendrix_not_object)}))},
        {"a protocol's listed faults are indented in the assay's list",
         failing<Assay>(R"({"protocol": {"starred": 1, "plate_layout": 2}, "endpoint": []})"),
         "Found 2 errors:\n1) "
             + field_failure("protocol", "Found 2 errors:\n    1) " + field_failure("starred", fendrix_not_boolean)
                                             + "\n    2) " + field_failure("plate_layout", fendrix_not_object))
             + "\n2) " + field_failure("endpoint", fendrix_not_object)},
        {"null readouts and heat map are none",
         reading<Assay>(R"({"endpoint": null, "kinetic": null, "heatmap_config": null})",
                        [](const Assay& a) {
                            // One text stands for three members: a single one that is present
                            // gives "present", so "absent" proves that all three are none. An
                            // empty object differs from null, as the next row shows with a kinetic
                            // readout that is written with an empty measurement list.
                            return std::string(a.endpoint || a.kinetic || a.heatmap_config ? "present" : "absent");
                        }),
         "absent"},
        {"empty readouts are present",
         member_written<Assay>(R"({"endpoint": {}, "kinetic": {}, "heatmap_config": {}})", "kinetic"),
         R"({"measurements":[]})"},
        {"an endpoint that is no object", failing<Assay>(R"({"endpoint": []})"),
         field_failure("endpoint", fendrix_not_object)},
        {"a heat-map scale in the wrong case", failing<Assay>(R"({"heatmap_config": {"scale_mode": "linear"}})"),
         field_failure("heatmap_config", field_failure("scale_mode", "stoi"))},
        {"the first of two protocols counts, though it fails",
         failing<Assay>(R"({"protocol": {"starred": 0}, "protocol": {}})"),
         field_failure("protocol", field_failure("starred", fendrix_not_boolean))},
        {"keys in another case are ignored", member_written<Assay>(R"({"Protocol": null, "Endpoint": {}})", "endpoint"),
         "(absent)"},
    };
}

// Twelve failing members of a current protocol, in document order.
const std::string twelve_failing_members =
    R"({"derived_version": "2", "base_version": "8", "id": "", "last_modified": "x", "last_user_modified": 1,
        "created": null, "type": 4, "generator": [], "blobs": {}, "tables": 1, "texts": "t", "starred": null,
        "modules": 5})";

// The document has thirteen keys but twelve failures, because "modules" is no member of version 3
// and its 5 is ignored. Ten entries are spelled out; the failures of "texts" and "starred" show
// only in the total.
std::string twelve_errors()
{
    // The order is part of the expected text and follows the order of the keys in the document. In
    // literal_refusal the value found comes first and the one required second, so "2" was read
    // where "3" is needed.
    const std::vector<std::string> shown = {
        field_failure("derived_version", literal_refusal("2", "3")),
        field_failure("base_version", literal_refusal("8", "1")),
        field_failure("id", "Invalid UUID string at position 0: unexpected end of input"),
        field_failure("last_modified", "Could not parse input 'x' as timepoint"),
        field_failure("last_user_modified", fendrix_not_string),
        field_failure("created", fendrix_not_string),
        field_failure("type", fendrix_not_string),
        field_failure("generator", fendrix_not_object),
        field_failure("blobs", fendrix_not_array),
        field_failure("tables", fendrix_not_array)};
    // The total is passed separately because it exceeds the number of entries in `shown`.
    return kelvant::joined_errors(12, shown);
}

// Rows for members that only the current records have, which is why they name ProtocolV3 and
// AssayV3 directly and take no version arguments.
std::vector<RuleRow> current_rows()
{
    // The verification mark has three states: null or missing is none, false is kept and written,
    // true is set. The named lists work alike, with null read as none and [] kept as an empty
    // list. That differs from the component lists in protocol_rows, where null is refused and a
    // missing list is written as []. A change that treats both sorts of list the same breaks one
    // of these groups of rows.
    return {
        {"a null verification mark is none", member_written<ProtocolV3>(R"({"verified": null})", "verified"),
         "(absent)"},
        {"a false verification mark is kept", member_written<ProtocolV3>(R"({"verified": false})", "verified"),
         "false"},
        {"a verification mark as text", failing<ProtocolV3>(R"({"verified": "true"})"),
         field_failure("verified", fendrix_not_boolean)},
        {"a verification colour", member_written<ProtocolV3>(R"({"verification_color": "#fff"})",
                                                             "verification_color"),
         R"("#fff")"},
        {"a null verification colour is none",
         member_written<ProtocolV3>(R"({"verification_color": null})", "verification_color"), "(absent)"},
        {"a verification colour as a number", failing<ProtocolV3>(R"({"verification_color": 255})"),
         field_failure("verification_color", fendrix_not_string)},
        {"null named lists and settings are none",
         reading<ProtocolV3>(R"({"assay_validations": null, "blobs": null, "restriction_policies": null,
                                 "tables": null, "texts": null, "workflow_steps": null, "kinetic_config": null})",
                             [](const ProtocolV3& p) {
                                 // In the JSON these keys all stand side by side, but in the
                                 // record the six lists belong to the common part and the kinetic
                                 // configuration to the protocol itself, so both places have to be
                                 // looked at.
                                 const auto& c = *p.common;
                                 return std::string(c.assay_validations || c.blobs || c.restriction_policies
                                                            || c.tables || c.texts || c.workflow_steps
                                                            || p.kinetic_config
                                                        ? "present"
                                                        : "absent");
                             }),
         "absent"},
        {"an empty named list is kept", member_written<ProtocolV3>(R"({"workflow_steps": []})", "workflow_steps"),
         "[]"},
        {"a named list that is an object", failing<ProtocolV3>(R"({"restriction_policies": {}})"),
         field_failure("restriction_policies", fendrix_not_array)},
        {"a kinetic configuration that is a list", failing<ProtocolV3>(R"({"kinetic_config": []})"),
         field_failure("kinetic_config", fendrix_not_object)},
        {"keys of older versions are ignored",
         member_written<ProtocolV3>(R"({"modules": 5, "simple_workflow": null})", "modules"), "(absent)"},
        {"null assay lists and fitting parameters are none",
         reading<AssayV3>(R"({"blobs": null, "tables": null, "texts": null, "fitting_parameters": null})",
                          [](const AssayV3& a) {
                              // The same split as in the protocol: blobs, tables and texts are
                              // reached through `common`, the fitting parameters through the
                              // assay. One member read as present would turn the result into
                              // "present".
                              return std::string(a.common->blobs || a.common->tables || a.common->texts
                                                         || a.fitting_parameters
                                                     ? "present"
                                                     : "absent");
                          }),
         "absent"},
        {"an empty blob list is kept", member_written<AssayV3>(R"({"blobs": []})", "blobs"), "[]"},
        {"fitting parameters that are no object", failing<AssayV3>(R"({"fitting_parameters": 1})"),
         field_failure("fitting_parameters", fendrix_not_object)},
        {"a module list is no member of a current assay", member_written<AssayV3>(R"({"modules": 1})", "modules"),
         "(absent)"},
        {"twelve failing members show ten", failing<ProtocolV3>(twelve_failing_members), twelve_errors()},
    };
}

// The weight mode a protocol's evaluation writes after reading one.
template <typename Protocol>
std::function<std::string()> evaluation_weights()
{
    // The evaluation is dereferenced without a check, which holds because the JSON given here
    // contains one. "InverseY" is used rather than "Unit", the weight that the migration fills in,
    // so the rows show a mode that was read. For version 1 the key is ignored and nothing is
    // written.
    return reading<Protocol>(R"({"evaluation": {"weight_mode": "InverseY", "urn": "e"}})",
                             [](const Protocol& read) { return written_member_of(*read.evaluation, "weight_mode"); });
}

// Collects the rows of every version into the one list the suite runs over. The shared rules are
// built once per record type, so a rule added to protocol_rows or assay_rows is tested three
// times.
std::vector<RuleRow> fendrix_rows()
{
    std::vector<RuleRow> rows;
    // Takes the rows by value, so it accepts both the result of a row function and a braced list.
    // It refers to the local `rows` and can be used only inside this function.
    const auto add = [&rows](std::vector<RuleRow> more) { rows.insert(rows.end(), more.begin(), more.end()); };
    // Each derived version goes with one common base: 1 with 7, 2 with 8 and 3 with 1. The base
    // isn't rising with the version, so it can't be worked out by adding six throughout.
    add(protocol_rows<ProtocolV1>("1", "7"));
    add(protocol_rows<ProtocolV2>("2", "8"));
    add(protocol_rows<ProtocolV3>("3", "1"));
    // Not called for ProtocolV3, where "modules" is an ignored key: a null list would be read
    // without error and the refusal row would fail.
    add(module_list_protocol_rows<ProtocolV1>());
    add(module_list_protocol_rows<ProtocolV2>());
    // The arguments are version, other version, base, other base. For version 1 the foreign pair
    // is 2 and 8, a valid pair of the next version, so the refusals show that even a neighbouring
    // version isn't accepted inside this assay.
    add(assay_rows<AssayV1>("1", "2", "7", "8"));
    add(assay_rows<AssayV2>("2", "1", "8", "7"));
    add(assay_rows<AssayV3>("3", "2", "1", "8"));
    add(current_rows());
    // One JSON text is read by all three versions, so the difference between the rows comes from
    // the record type alone.
    add({
        {"a version-1 evaluation has no weights", evaluation_weights<ProtocolV1>(), "(absent)"},
        {"a version-2 evaluation is weighted", evaluation_weights<ProtocolV2>(), R"("InverseY")"},
        {"a version-3 evaluation is weighted", evaluation_weights<ProtocolV3>(), R"("InverseY")"},
    });
    return rows;
}

// Empty because a row brings all it needs; the class only gives the suite its parameter type.
// GoogleTest makes a new object for each row, so no state passes from one rule to the next.
class FendrixRecordReading : public ::testing::TestWithParam<RuleRow>
{
};

TEST_P(FendrixRecordReading, FollowsItsRule)
{
    // The comparison is the one the Kelvant reading tests provide, which is why the rows use its
    // RuleRow type and its helpers for failures and written members.
    kelvant::expect_rule_followed(GetParam());
}

// Without a name generator GoogleTest numbers the tests by their position in the list, as in
// Rules/FendrixRecordReading.FollowsItsRule/0. A row inserted early shifts the numbers of all
// later ones, which matters to filters that pick a test by number; the row's name is the steadier
// way to find a rule.
INSTANTIATE_TEST_SUITE_P(Rules, FendrixRecordReading, ::testing::ValuesIn(fendrix_rows()));

} // namespace fendrix_record_reading_test
