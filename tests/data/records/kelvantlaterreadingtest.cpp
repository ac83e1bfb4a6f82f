// Reading the Kelvant records of versions 2 to 4, one row per rule: version
// literals that must pair, null against missing members of the current
// records, stored doubles in well values, repeated and unknown keys, model
// types read unchecked, and gathered errors.

#include "kelvantrecordtesthelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kelvant_later_reading_test {

namespace records = orv::test::kelvant_records;
namespace record = orv::foundation::data::record;
using records::AssayV2;
using records::AssayV3;
using records::AssayV4;
using records::failing;
using records::field_failure;
using records::literal_refusal;
using records::member_written;
using records::ProtocolV2;
using records::ProtocolV3;
using records::ProtocolV4;
using records::reading;

// These texts must stay above `later_rows`. Namespace variables of one source file that need code
// to initialise them are set up in order of definition, and the table copies these strings into
// its expected messages while it is being built.
const std::string not_object = "Could not cast to object!";
const std::string not_array = "Could not cast to array!";
const std::string not_string = "Could not cast to string.";
const std::string not_boolean = "Could not cast to boolean.";

// The first well value of the first endpoint readout, as stored.
template <typename Assay>
std::function<std::string()> well_value(std::string value_json)
{
    // For the argument `{}` the document is `{"endpoint": {"measurement": [{"values": [{}]}]}}`.
    // The argument is thus the whole well entry, not its number, which lets a row leave the value
    // out altogether.
    return reading<Assay>(R"({"endpoint": {"measurement": [{"values": [)" + value_json + "]}]}}",
                          [](const Assay& assay) {
                              // The value object is written back and compared as text instead of
                              // as a double, because a NaN would not compare equal to itself while
                              // the text "NaN" does.
                              const auto written =
                                  record::write_json_text(assay.endpoint->measurement.at(0).values.at(0).value);
                              // If writing fails, its error becomes the result, so the row fails
                              // with a readable reason instead of dereferencing an empty result.
                              return written ? *written : written.error();
                          });
}

// Wraps a reason in the four levels that lead to a well value: endpoint, measurement, values,
// value. Two of these are lists, yet no entry position appears in the message. A failure of the
// number inside the value object needs one more `field_failure("value", ...)` in the reason, as
// the "n/a" row has.
std::string well_failure(const std::string& reason)
{
    return field_failure("endpoint",
                         field_failure("measurement", field_failure("values", field_failure("value", reason))));
}

// Carries no state of its own; the row given as parameter holds the name of the rule, the reading
// to run and the text it must give.
class KelvantLaterReading : public ::testing::TestWithParam<records::RuleRow>
{
};

TEST_P(KelvantLaterReading, FollowsItsRule)
{
    records::expect_rule_followed(GetParam());
}

// Eleven failing members of a current assay, in document order.
const std::string eleven_failing_members =
    R"({"derived_version": "3", "base_version": "8", "id": "", "last_modified": "x", "last_user_modified": 1,
        "created": null, "type": 1, "generator": [], "blobs": {}, "tables": 1, "texts": "t", "modules": 5})";

// Builds the expected message for `eleven_failing_members`: the count names all the errors while
// the list stops after ten.
std::string eleven_errors()
{
    // The ten entries follow the order of the members, and the order matters because the joined
    // text is compared as a whole. The eleventh failure, `texts`, is counted but not listed. The
    // number under `modules` adds no error, since version 4 has no such member and ignores the
    // key; counting it would give twelve.
    const std::vector<std::string> shown = {
        field_failure("derived_version", literal_refusal("3", "4")),
        field_failure("base_version", literal_refusal("8", "1")),
        field_failure("id", "Invalid UUID string at position 0: unexpected end of input"),
        field_failure("last_modified", "Could not parse input 'x' as timepoint"),
        field_failure("last_user_modified", not_string),
        field_failure("created", not_string),
        field_failure("type", not_string),
        field_failure("generator", not_object),
        field_failure("blobs", not_array),
        field_failure("tables", not_array)};
    // The count is passed on its own because it cannot be taken from the list, which is one entry
    // shorter.
    return records::joined_errors(11, shown);
}

// Takes whether something is present and puts that into words. The callers join several optional
// members with `||`, so a single member that was wrongly filled is enough to give "present".
std::string is_absent(bool present)
{
    return present ? "present" : "absent";
}

// Each row is a name, a reading and the exact text expected from it. The version literals pair as
// 2 with 7, 3 with 8 and 4 with 1, and an embedded protocol must have the version of its assay. In
// wells, a value object without a number reads as 0, but a well without any value reads as NaN.
// The reasons "stod" and "stoi" are the exception messages of the standard conversion functions as
// libstdc++ words them, so these rows depend on the standard library in use.
const std::vector<records::RuleRow> later_rows = {
    // Version literals of assay and protocol must pair.
    {"a version-2 assay on generation 6", failing<AssayV2>(R"({"base_version": "6"})"),
     field_failure("base_version", literal_refusal("6", "7"))},
    {"a version-2 assay embedding a version-1 protocol", failing<AssayV2>(R"({"protocol": {"derived_version": "1"}})"),
     field_failure("protocol", field_failure("derived_version", literal_refusal("1", "2")))},
    {"a version-3 assay on generation 7", failing<AssayV3>(R"({"base_version": "7"})"),
     field_failure("base_version", literal_refusal("7", "8"))},
    {"a version-3 assay embedding a version-2 protocol", failing<AssayV3>(R"({"protocol": {"derived_version": "2"}})"),
     field_failure("protocol", field_failure("derived_version", literal_refusal("2", "3")))},
    {"a version-4 assay embedding a version-3 protocol", failing<AssayV4>(R"({"protocol": {"derived_version": "3"}})"),
     field_failure("protocol", field_failure("derived_version", literal_refusal("3", "4")))},
    {"a version-4 protocol on generation 8", failing<ProtocolV4>(R"({"base_version": "8"})"),
     field_failure("base_version", literal_refusal("8", "1"))},
    {"a version-3 protocol written as a number", failing<ProtocolV3>(R"({"derived_version": 3})"),
     field_failure("derived_version", not_string)},

    // Well values of version 2 on: value objects holding stored doubles.
    {"a bare well number is refused", failing<AssayV2>(R"({"endpoint": {"measurement": [{"values": [{"value": 1}]}]}})"),
     well_failure(not_object)},
    {"a well value object without its number", well_value<AssayV3>(R"({"value": {}})"), R"({"value":"0"})"},
    {"a well without a value", well_value<AssayV4>("{}"), R"({"value":"NaN"})"},
    {"a well value as number text", well_value<AssayV2>(R"({"value": {"value": "2.5e-1"}})"), R"({"value":"0.25"})"},
    {"a well value text without a number", failing<AssayV4>(R"({"endpoint": {"measurement": [{"values": [
         {"value": {"value": "n/a"}}]}]}})"),
     well_failure(field_failure("value", "stod"))},
    {"a heat-map scale in lower case", failing<AssayV3>(R"({"heatmap_config": {"scale_mode": "linear"}})"),
     field_failure("heatmap_config", field_failure("scale_mode", "stoi"))},
    {"a version-2 evaluation has no weights",
     member_written<ProtocolV2>(R"({"evaluation": {"weight_mode": "InverseY", "id": "00000000-0000-4000-8000-000000000001"}})",
                                "evaluation"),
     R"({"id":"00000000-0000-4000-8000-000000000001","urn":"","fitting_algorithm":"None","fitting_parameters":[],)"
     R"("predefined_parameters":false})"},
    {"a version-3 evaluation without weights is unweighted",
     member_written<ProtocolV3>(R"({"evaluation": {"id": "00000000-0000-4000-8000-000000000001"}})", "evaluation"),
     R"({"id":"00000000-0000-4000-8000-000000000001","urn":"","fitting_algorithm":"None","fitting_parameters":[],)"
     R"("predefined_parameters":false,"weight_mode":"Unit"})"},
    {"a weight mode as a JSON number", failing<ProtocolV4>(R"({"evaluation": {"weight_mode": 2}})"),
     field_failure("evaluation", field_failure("weight_mode", not_string))},

    // Null against missing in the current protocol.
    {"a null verification mark is none", member_written<ProtocolV4>(R"({"verified": null})", "verified"), "(absent)"},
    {"a false verification mark is kept", member_written<ProtocolV4>(R"({"verified": false})", "verified"), "false"},
    {"a verification mark as text", failing<ProtocolV4>(R"({"verified": "yes"})"), field_failure("verified", not_boolean)},
    {"a null verification colour is none",
     member_written<ProtocolV4>(R"({"verification_color": null})", "verification_color"), "(absent)"},
    {"a verification colour as a number", failing<ProtocolV4>(R"({"verification_color": 255})"),
     field_failure("verification_color", not_string)},
    {"a null star is refused", failing<ProtocolV4>(R"({"starred": null})"), field_failure("starred", not_boolean)},
    {"null settings are none",
     reading<ProtocolV4>(R"({"kinetic_config": null, "readout_config": null, "evaluation": null,
                               "assay_validations": null, "workflow_steps": null})",
                            [](const ProtocolV4& p) {
                                // Null counts as missing for these five because each is optional.
                                // Members that must hold something, such as `starred`,
                                // `known_components` and `plate_layout`, refuse null in the rows
                                // below, although leaving them out is fine. A null inside a
                                // component list is different again: it is kept as an empty entry.
                                return is_absent(p.kinetic_config || p.readout_config || p.evaluation
                                                 || p.common->assay_validations || p.common->workflow_steps);
                            }),
     "absent"},
    {"a null component list is refused", failing<ProtocolV4>(R"({"known_components": null})"),
     field_failure("known_components", not_array)},
    {"a null component is an empty entry", member_written<ProtocolV4>(R"({"control_components": [null]})",
                                                                      "control_components"),
     "[null]"},
    {"a null plate layout is refused", failing<ProtocolV4>(R"({"plate_layout": null})"),
     field_failure("plate_layout", not_object)},
    {"a first malformed star fails though a later one is good",
     failing<ProtocolV4>(R"({"starred": "yes", "starred": true})"), field_failure("starred", not_boolean)},
    {"the first of repeated stars counts",
     member_written<ProtocolV4>(R"({"starred": true, "starred": "yes"})", "starred"), "true"},
    {"a list of settings must be a list", failing<ProtocolV4>(R"({"workflow_steps": {}})"),
     field_failure("workflow_steps", not_array)},

    // Null against missing in the current assay.
    {"null readouts and heat map are none",
     reading<AssayV4>(R"({"endpoint": null, "kinetic": null, "heatmap_config": null, "fitting_parameters": null,
                            "blobs": null, "tables": null, "texts": null})",
                         [](const AssayV4& a) {
                             // The same rule for the optional members of the assay, both its own
                             // and those of its common part. The protocol is not optional, so the
                             // next row expects null there to be refused with the message for a
                             // value that is no object.
                             return is_absent(a.endpoint || a.kinetic || a.heatmap_config || a.fitting_parameters
                                              || a.common->blobs || a.common->tables || a.common->texts);
                         }),
     "absent"},
    {"a null protocol is refused", failing<AssayV4>(R"({"protocol": null})"), field_failure("protocol", not_object)},
    {"readouts that are no object", failing<AssayV4>(R"({"endpoint": []})"), field_failure("endpoint", not_object)},
    {"blobs that are no list", failing<AssayV4>(R"({"blobs": "AAEC"})"), field_failure("blobs", not_array)},
    {"an empty table list is kept", member_written<AssayV4>(R"({"tables": []})", "tables"), "[]"},
    {"a nested failure names each level", failing<AssayV4>(R"({"protocol": {"plate_layout": {"urn": 1}}})"),
     field_failure("protocol", field_failure("plate_layout", field_failure("urn", not_string)))},

    // Keys: unknown ones, the first of repeated ones, model types unchecked.
    {"a module list is no member of a current assay",
     member_written<AssayV4>(R"({"modules": 5, "tables": null})", "modules"), "(absent)"},
    {"a current key in a version-3 assay is ignored", member_written<AssayV3>(R"({"blobs": [1]})", "blobs"),
     "(absent)"},
    {"the first of repeated ids counts",
     member_written<AssayV4>(R"({"id": "00000000-0000-4000-8000-00000000000a", "id": "x"})", "id"),
     R"("00000000-0000-4000-8000-00000000000a")"},
    {"a failing first id is reported", failing<AssayV4>(R"({"id": "x", "id": "00000000-0000-4000-8000-00000000000a"})"),
     field_failure("id", "Invalid UUID string at position 0: hex digit expected")},
    {"a model type is read but not checked", member_written<AssayV4>(R"({"type": "Fendrix"})", "type"),
     R"("Fendrix")"},
    {"a Kelvant protocol of another model", member_written<ProtocolV4>(R"({"type": "4"})", "type"), R"("Fendrix")"},

    // Gathered errors.
    {"two bad members of a version-3 protocol", failing<ProtocolV3>(R"({"starred": 1, "type": 1})"),
     "Found 2 errors:\n1) " + field_failure("starred", not_boolean) + "\n2) " + field_failure("type", not_string)},
    {"eleven failing members show ten", failing<AssayV4>(eleven_failing_members), eleven_errors()},
};

// The table is read when the tests are registered, not during static initialisation, so it is
// complete by then.
INSTANTIATE_TEST_SUITE_P(Rules, KelvantLaterReading, ::testing::ValuesIn(later_rows));

// Settings objects without an id draw a fresh one of their own.
TEST(KelvantLaterReadingIds, SettingsWithoutIdDrawFreshIds)
{
    // The three settings are present but have no id. An empty object is enough to create the
    // settings, unlike null, which leaves them out.
    const std::string json = R"({"readout_config": {"wavelengths": [450, 620]}, "kinetic_config": {},
                                 "evaluation": {}})";
    // The same text is read twice, so that an id made once and then reused for later readings
    // would show up.
    const auto first = orv::test::pimrose_records::read_text<ProtocolV4>(json);
    const auto second = orv::test::pimrose_records::read_text<ProtocolV4>(json);
    // The optional settings are dereferenced right below, so a failed reading has to end the test
    // here.
    ASSERT_TRUE(first && second);
    // Three settings and the head of the first record, plus the readout settings of the second.
    // This covers ids shared within one record as well as between two readings.
    const std::vector<boost::uuids::uuid> ids = {first->readout_config->id, first->kinetic_config->id,
                                                 first->evaluation->id, second->readout_config->id,
                                                 first->common->id};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Version 4, the random kind; a nil id left by a missing default would fail here.
        EXPECT_EQ(ids[i].version(), boost::uuids::uuid::version_random_number_based);
        // Starting at `i + 1` compares each pair once and no id with itself: ten comparisons for
        // the five ids.
        for (std::size_t j = i + 1; j < ids.size(); ++j)
            EXPECT_NE(ids[i], ids[j]);
    }
}

} // namespace kelvant_later_reading_test
