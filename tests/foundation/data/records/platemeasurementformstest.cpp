// The stored forms of the plate readout records, the heat-map settings, the
// stored double, number display specs and the weighted regression settings,
// one row per rule.

#include "foundation/data/module/v1/platemeasurements.h"
#include "foundation/data/module/v2/regressionconfig.h"
#include "foundation/data/record/codec.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace plate_measurement_forms_test {

namespace data = orv::foundation::data;
namespace record = orv::foundation::data::record;
namespace m1 = orv::foundation::data::module::v1;
namespace m2 = orv::foundation::data::module::v2;

// The written text of `json` read as a T and written back, or "error: " and
// the reading's text.
template <typename T>
std::function<std::string()> round_trip(std::string json)
{
    // The text moves into the closure and nothing is parsed yet. The rows are built while the
    // program starts, so reading only when the closure is called keeps a throw or a logged message
    // inside the test of that one row.
    return [json = std::move(json)] {
        const auto read = record::read_json_text<T>(json);
        // A refusal comes back as text with a prefix that no JSON document can start with, so a
        // row can expect either a refusal or a written record through the same string comparison.
        if (!read)
            return "error: " + read.error();
        const auto written = record::write_json_text(*read);
        // A writing failure gets its own prefix, so it cannot pass for one of the expected reading
        // errors.
        return written ? *written : "write failed: " + written.error();
    };
}

// Defers the work in the same way as round_trip, but starts from a value built in C++ rather than
// from JSON. The row for a non-finite value uses it to show that negative infinity in memory
// becomes the text "-Infinity", with no reading step that could have shaped the value first.
template <typename T>
std::function<std::string()> written(T value)
{
    return [value = std::move(value)] {
        const auto text = record::write_json_text(value);
        return text ? *text : "write failed: " + text.error();
    };
}

// The error of an endpoint's first well read from `well`.
std::string endpoint_field_failure(const std::string& well)
{
    // The text of `well` is pasted between the brackets unchanged, so it may hold several objects
    // separated by commas. The row for one bad well passes three: a good one, one whose number is
    // an array, and one whose value is a bare number.
    const auto read = record::read_json_text<m1::EndpointData>(R"({"measurement": [{"values": [)" + well + "]}]}");
    // The error is returned without the "error: " prefix that round_trip adds, so expected texts
    // for this helper must leave it out.
    return read ? std::string("(read)") : read.error();
}

// Builds what round_trip returns when one top-level field is refused. For example, key "value" and
// reason "stod" give "error: Failed to parse field 'value': stod". A failure further down needs
// one more "Failed to parse field" part per level, as nested_value has.
std::string field_failure(const std::string& key, const std::string& reason)
{
    return "error: Failed to parse field '" + key + "': " + reason;
}

// Two levels share a name: the outer 'value' is the well's member, the inner one is the number
// inside that object. The prefix "error: " is 7 characters long, which is what substr(7) cuts off
// in the bad-well row. This text and kind_reasons must stay above measurement_rows, because
// objects like these are initialised in their order of definition and the rows read both.
const std::string nested_value = "error: Failed to parse field 'value': Failed to parse field 'value': ";
// The reason given when a stored number is neither text nor a JSON number. A boolean, null and an
// array end here, while the text "abc" passes as a string and is refused later, with "stod" as its
// reason.
const std::string kind_reasons = "Could not parse the variant. Each of the possible alternatives failed for the "
                                 "following reasons: \n1) Could not cast to string.\n2) Could not cast to double.";

// One rule of a stored form. The rows are brace-initialised in member order, so moving a member
// here means changing the whole table.
struct MeasurementRow
{
    // Points at a string literal and owns nothing, so copies of a row share the same text.
    const char* rule;
    std::function<std::string()> outcome;
    std::string expected;
};

// GoogleTest prints a row with this operator when its test fails, so the report names the rule. It
// is found through the namespace of the row type; without it the report would show the raw bytes
// of the object.
std::ostream& operator<<(std::ostream& out, const MeasurementRow& row)
{
    return out << row.rule;
}

class PlateMeasurementForms : public ::testing::TestWithParam<MeasurementRow>
{
};

TEST_P(PlateMeasurementForms, FollowTheirRule)
{
    // The capture has to exist before the outcome runs, since the last check expects no messages
    // from it, and that includes rows whose reading is refused.
    orv::test::LogCapture capture;
    std::string outcome;
    // `outcome` is declared outside because the macro runs its statement in a block of its own. If
    // the call throws, the string stays empty, the test goes on and the comparison fails too.
    // Reasons such as "stod" and "stoi" must therefore arrive as returned text, not as exceptions.
    EXPECT_NO_THROW(outcome = GetParam().outcome());
    // The whole text is compared, so the order of the keys, the lack of spaces and number forms
    // such as "1500" for "1.5e3" are all part of the rule.
    EXPECT_EQ(outcome, GetParam().expected);
    EXPECT_TRUE(capture.messages().empty());
}

// Two defaults are easy to confuse: a well read from "{}" keeps the NaN it starts with, while a
// well given an empty value object holds 0, because that object is read from its own default.
// Modes are taken by exact name or else as number text: "1" becomes "Logarithmic", "5" has no name
// and is kept as "5", and "logarithmic" ends in a "stoi" error. Of repeated keys the first counts,
// and a bad value in the later one is not reported.
const std::vector<MeasurementRow> measurement_rows = {
    // A well and its value object.
    {"a well without members", round_trip<m1::WellMeasurement>("{}"),
     R"({"value":{"value":"NaN"},"timestamp":"1970-01-01 00:00:00.000000","quantity":""})"},
    {"a value object without a number holds 0", round_trip<m1::WellMeasurement>(R"({"value": {}})"),
     R"({"value":{"value":"0"},"timestamp":"1970-01-01 00:00:00.000000","quantity":""})"},
    {"a value with its number format",
     round_trip<m1::WellMeasurement>(R"({"quantity": "OD", "value": {"number_spec": {"suffix": " AU"}, "value": 2}})"),
     R"({"value":{"value":"2","number_spec":{"format":102,"precision":3,"truncate":true,)"
     R"("omit_group_separator":false,"suffix":" AU"}},"timestamp":"1970-01-01 00:00:00.000000","quantity":"OD"})"},
    {"a bare number is no value object", round_trip<m1::WellMeasurement>(R"({"value": 1.5})"),
     field_failure("value", "Could not cast to object!")},
    {"a null value object is refused", round_trip<m1::WellMeasurement>(R"({"value": null})"),
     field_failure("value", "Could not cast to object!")},
    {"a well's quantity must be text", round_trip<m1::WellMeasurement>(R"({"quantity": null})"),
     field_failure("quantity", "Could not cast to string.")},

    // The stored double: texts and JSON kinds.
    {"NaN text", round_trip<data::v2::DoubleValue>(R"({"value": "NaN"})"), R"({"value":"NaN"})"},
    {"nan in lower case", round_trip<data::v2::DoubleValue>(R"({"value": "nan"})"), R"({"value":"NaN"})"},
    {"Infinity text", round_trip<data::v2::DoubleValue>(R"({"value": "Infinity"})"), R"({"value":"Infinity"})"},
    {"inf text", round_trip<data::v2::DoubleValue>(R"({"value": "inf"})"), R"({"value":"Infinity"})"},
    {"-Infinity text", round_trip<data::v2::DoubleValue>(R"({"value": "-Infinity"})"), R"({"value":"-Infinity"})"},
    {"an exponent text", round_trip<data::v2::DoubleValue>(R"({"value": "1.5e3"})"), R"({"value":"1500"})"},
    {"trailing characters are ignored", round_trip<data::v2::DoubleValue>(R"({"value": "12abc"})"),
     R"({"value":"12"})"},
    {"a JSON integer", round_trip<data::v2::DoubleValue>(R"({"value": -3})"), R"({"value":"-3"})"},
    {"a JSON real", round_trip<data::v2::DoubleValue>(R"({"value": 0.1})"), R"({"value":"0.1"})"},
    {"a text without a number", round_trip<data::v2::DoubleValue>(R"({"value": "abc"})"),
     field_failure("value", "stod")},
    {"an overflowing text", round_trip<data::v2::DoubleValue>(R"({"value": "1e999"})"), field_failure("value", "stod")},
    {"a boolean is neither kind", round_trip<data::v2::DoubleValue>(R"({"value": true})"),
     field_failure("value", kind_reasons)},
    {"null is neither kind", round_trip<data::v2::DoubleValue>(R"({"value": null})"),
     field_failure("value", kind_reasons)},
    {"the first of repeated numbers counts", round_trip<data::v2::DoubleValue>(R"({"value": "1", "value": "x"})"),
     R"({"value":"1"})"},
    {"a non-finite value is written as its text",
     written(m1::WellMeasurement{{-std::numeric_limits<double>::infinity()}, {}, ""}),
     R"({"value":{"value":"-Infinity"},"timestamp":"1970-01-01 00:00:00.000000","quantity":""})"},

    // Number display specs.
    {"an empty number format holds the defaults", round_trip<data::v2::NumberSpec>("{}"),
     R"({"format":102,"precision":3,"truncate":true,"omit_group_separator":false})"},
    {"a precision as a real", round_trip<data::v2::NumberSpec>(R"({"precision": 2.0})"),
     field_failure("precision", "Could not cast to int.")},
    {"a truncation flag as text", round_trip<data::v2::NumberSpec>(R"({"truncate": "false"})"),
     field_failure("truncate", "Could not cast to boolean.")},
    {"a group separator flag as null", round_trip<data::v2::NumberSpec>(R"({"omit_group_separator": null})"),
     field_failure("omit_group_separator", "Could not cast to boolean.")},
    {"texts or null", round_trip<data::v2::NumberSpec>(R"({"prefix": null, "suffix": "%", "nan_text_id": "n-a"})"),
     R"({"format":102,"precision":3,"truncate":true,"omit_group_separator":false,"suffix":"%","nan_text_id":"n-a"})"},
    {"a prefix as a number", round_trip<data::v2::NumberSpec>(R"({"prefix": 1})"),
     field_failure("prefix", "Could not cast to string.")},

    // Heat-map settings.
    {"empty heat-map settings", round_trip<m1::HeatmapConfig>("{}"), R"({"gradient_type":"","scale_mode":"Linear"})"},
    {"a scale mode by name",
     round_trip<m1::HeatmapConfig>(R"({"scale_mode": "Logarithmic", "min_override": 1, "max_override": 2.5})"),
     R"({"gradient_type":"","min_override":1.0,"max_override":2.5,"scale_mode":"Logarithmic"})"},
    {"a scale mode by number text", round_trip<m1::HeatmapConfig>(R"({"scale_mode": "1"})"),
     R"({"gradient_type":"","scale_mode":"Logarithmic"})"},
    {"a scale mode without a name", round_trip<m1::HeatmapConfig>(R"({"scale_mode": "5"})"),
     R"({"gradient_type":"","scale_mode":"5"})"},
    {"a scale mode in lower case", round_trip<m1::HeatmapConfig>(R"({"scale_mode": "logarithmic"})"),
     field_failure("scale_mode", "stoi")},
    {"a scale mode as a JSON number", round_trip<m1::HeatmapConfig>(R"({"scale_mode": 1})"),
     field_failure("scale_mode", "Could not cast to string.")},
    {"null overrides are none", round_trip<m1::HeatmapConfig>(R"({"min_override": null, "gradient_type": "viridis"})"),
     R"({"gradient_type":"viridis","scale_mode":"Linear"})"},
    {"an override as number text", round_trip<m1::HeatmapConfig>(R"({"max_override": "3"})"),
     field_failure("max_override", "Could not cast to double.")},
    {"a gradient as a number", round_trip<m1::HeatmapConfig>(R"({"gradient_type": 1})"),
     field_failure("gradient_type", "Could not cast to string.")},

    // Readout lists.
    {"an empty endpoint", round_trip<m1::EndpointData>("{}"), R"({"measurement":[]})"},
    {"an empty kinetic record", round_trip<m1::KineticData>("{}"), R"({"measurements":[]})"},
    {"an empty plate readout", round_trip<m1::PlateMeasurement>("{}"), R"({"values":[]})"},
    {"an empty value object", round_trip<data::v2::DoubleValue>("{}"), R"({"value":"0"})"},
    {"endpoint readouts must be a list", round_trip<m1::EndpointData>(R"({"measurement": null})"),
     field_failure("measurement", "Could not cast to array!")},
    {"kinetic cycles must be a list", round_trip<m1::KineticData>(R"({"measurements": {}})"),
     field_failure("measurements", "Could not cast to array!")},
    {"a cycle without members",
     round_trip<m1::KineticData>(R"({"measurements": [{}, {"scheduled_start": "2026-06-01 10:00"}]})"),
     R"({"measurements":[{"scheduled_start":"1970-01-01 00:00:00.000000","measurements":[]},)"
     R"({"scheduled_start":"2026-06-01 10:00:00.000000","measurements":[]}]})"},
    {"one bad well fails the whole readout list",
     [] { return endpoint_field_failure(R"({"value": {"value": 1}}, {"value": {"value": []}}, {"value": 5})"); },
     "Failed to parse field 'measurement': Failed to parse field 'values': " + nested_value.substr(7)
         + kind_reasons},

    // The weighted regression settings.
    {"empty regression settings", round_trip<m2::RegressionConfig>(R"({"id": "00000000-0000-4000-8000-000000000001"})"),
     R"({"id":"00000000-0000-4000-8000-000000000001","urn":"","fitting_algorithm":"None","fitting_parameters":[],)"
     R"("predefined_parameters":false,"weight_mode":"Unit"})"},
    {"a weight mode by name",
     round_trip<m2::RegressionConfig>(R"({"weight_mode": "InverseYSquared", "id": "00000000-0000-4000-8000-000000000001"})"),
     R"({"id":"00000000-0000-4000-8000-000000000001","urn":"","fitting_algorithm":"None","fitting_parameters":[],)"
     R"("predefined_parameters":false,"weight_mode":"InverseYSquared"})"},
    {"a weight mode by number text",
     round_trip<m2::RegressionConfig>(R"({"weight_mode": "2", "fitting_algorithm": "P2P", "id": "00000000-0000-4000-8000-000000000001"})"),
     R"({"id":"00000000-0000-4000-8000-000000000001","urn":"","fitting_algorithm":"P2P","fitting_parameters":[],)"
     R"("predefined_parameters":false,"weight_mode":"InverseYSquared"})"},
    {"a weight mode without a name",
     round_trip<m2::RegressionConfig>(R"({"weight_mode": "7", "id": "00000000-0000-4000-8000-000000000001"})"),
     R"({"id":"00000000-0000-4000-8000-000000000001","urn":"","fitting_algorithm":"None","fitting_parameters":[],)"
     R"("predefined_parameters":false,"weight_mode":"7"})"},
    {"the first of repeated weight modes counts",
     round_trip<m2::RegressionConfig>(R"({"weight_mode": "InverseY", "weight_mode": 5, "id": "00000000-0000-4000-8000-000000000001"})"),
     R"({"id":"00000000-0000-4000-8000-000000000001","urn":"","fitting_algorithm":"None","fitting_parameters":[],)"
     R"("predefined_parameters":false,"weight_mode":"InverseY"})"},
    {"a weight mode as a JSON number", round_trip<m2::RegressionConfig>(R"({"weight_mode": 2})"),
     field_failure("weight_mode", "Could not cast to string.")},
    {"a weight mode in lower case", round_trip<m2::RegressionConfig>(R"({"weight_mode": "inverseysquared"})"),
     field_failure("weight_mode", "stoi")},
};

// Makes one test per row, numbered by position from 0, so a row inserted in the middle shifts the
// numbers of the rows after it.
INSTANTIATE_TEST_SUITE_P(Rules, PlateMeasurementForms, ::testing::ValuesIn(measurement_rows));

// Checks records built in memory, which the rows above show only through their written form.
TEST(PlateMeasurements, NewRecordsHoldTheirDefaults)
{
    const m1::WellMeasurement well;
    // NaN is unequal to itself, so a plain comparison with NaN could not pass here.
    EXPECT_TRUE(std::isnan(well.value.value));
    EXPECT_FALSE(well.value.number_spec.has_value());
    // The empty time point is the epoch, which the rows show as "1970-01-01 00:00:00.000000".
    EXPECT_EQ(well.timestamp, record::TimePoint{});
    EXPECT_TRUE(well.quantity.empty());
    // On its own the number object starts at 0, whereas the one inside a new well starts as NaN.
    EXPECT_EQ(data::v2::DoubleValue{}.value.value, 0.0);
    EXPECT_TRUE(m1::PlateMeasurement{}.values.empty());
    EXPECT_TRUE(m1::EndpointData{}.measurement.empty());
    EXPECT_TRUE(m1::KineticData{}.measurements.empty());
    EXPECT_EQ(m1::KineticMeasurementRecord{}.scheduled_start, record::TimePoint{});
    const m1::HeatmapConfig heatmap;
    EXPECT_TRUE(heatmap.gradient_type.empty());
    // Tests whether an override is present, so an override of 0 would count as set. Unset
    // overrides are left out of the written text.
    EXPECT_FALSE(heatmap.min_override || heatmap.max_override);
    EXPECT_EQ(heatmap.scale_mode, m1::HeatmapConfig::ScaleMode::Linear);
}

// Equal records: a NaN well equals a NaN well, so a record read back equals
// the record written.
TEST(PlateMeasurements, ReadBackEqualsWritten)
{
    m1::KineticData kinetic;
    m1::PlateMeasurement plate;
    // The first well keeps its NaN and the second is filled in. The equality at the end needs
    // current_time() to carry nothing finer than the six decimals of the stored text, or the time
    // read back would differ.
    plate.values = {m1::WellMeasurement{}, m1::WellMeasurement{{0.25}, record::current_time(), "OD450"}};
    plate.values[1].value.number_spec = data::v2::NumberSpec{};
    // Two cycles: the first holds the filled plate and an empty one, the second is all defaults.
    // Empty lists and the epoch time thus make the trip next to filled ones.
    kinetic.measurements = {{record::current_time(), {plate, {}}}, {}};
    const auto text = record::write_json_text(kinetic);
    // ASSERT ends the test here on failure, because the text is dereferenced next and a result
    // without a value has none to give.
    ASSERT_TRUE(text.has_value()) << text.error();
    const auto read = record::read_json_text<m1::KineticData>(*text);
    ASSERT_TRUE(read.has_value()) << read.error();
    EXPECT_EQ(*read, kinetic);
    // Confirms that the equality above did cover a NaN number, and not two wells that both hold
    // something else.
    EXPECT_TRUE(std::isnan(read->measurements[0].measurements[0].values[0].value.value));
}

} // namespace plate_measurement_forms_test
