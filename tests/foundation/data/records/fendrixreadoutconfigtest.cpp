// The stored form of the fluorescence reader's readout configuration: its six
// members and the four bounds of each filter set in their order, the 16-bit
// integers that keep the low bits of any JSON integer, the plate orientation
// by name or decimal text, and the texts of faulty members.

#include "foundation/data/module/v1/fendrixreadoutconfig.h"
#include "foundation/data/record/codec.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace fendrix_readout_config_test {

namespace record = orv::foundation::data::record;
namespace m1 = orv::foundation::data::module::v1;
using Orientation = m1::FendrixReadoutConfig::Orientation;

// The written text of the configuration read, or "error: " and the reading's text.
std::string readout_written_back(const std::string& json)
{
    // Faults come back as a value instead of being thrown, so a table row can compare one string
    // whether the text was read or refused.
    const auto read = record::read_json_text<m1::FendrixReadoutConfig>(json);
    if (!read)
        return "error: " + read.error();
    const auto written = record::write_json_text(*read);
    return written ? *written : "write failed: " + written.error();
}

// Gives the text expected for one faulty member. The prefix "error: " appears once, at the front.
// For a fault inside a filter set the caller passes the inner "Failed to parse field ..." text as
// the reason, so the two levels stand one after the other.
std::string readout_field_error(const std::string& key, const std::string& reason)
{
    return "error: Failed to parse field '" + key + "': " + reason;
}

// An id left out of the JSON is drawn at random on each reading, so a comparison of whole texts
// needs a given one. This is the bare member without braces or comma, which lets a test place it
// anywhere in the object.
constexpr const char* fixed_id = R"("id":"00000000-0000-4000-8000-000000000501")";

// A configuration with the fixed id and the given members after it, as written.
std::string readout_text(const std::string& members)
{
    // The sum has to begin with a std::string, because two character pointers cannot be added. The
    // comma is put in unconditionally, so `members` must hold at least one member for the result
    // to be valid JSON.
    return std::string("{") + fixed_id + "," + members + "}";
}

TEST(FendrixReadoutConfig, WritesAllMembersInOrderAndReadsThemBack)
{
    // The text has no blanks and lists the members in the written order, since it serves both as
    // input and as expected output. The second filter set has a measurement upper bound of 1 below
    // its lower bound of 2: the bounds are not checked against each other.
    const std::string full = readout_text(
        R"("urn":"urn.FendrixReadoutConfig","filter_sets":[)"
        R"({"excitation_wavelength_upper_bound":495,"excitation_wavelength_lower_bound":475,)"
        R"("measurement_wavelength_upper_bound":530,"measurement_wavelength_lower_bound":510},)"
        R"({"excitation_wavelength_upper_bound":65535,"excitation_wavelength_lower_bound":0,)"
        R"("measurement_wavelength_upper_bound":1,"measurement_wavelength_lower_bound":2}],)"
        R"("integrationtime_milliseconds":400,"autostart":true,"orientation":"Top")");
    const auto read = record::read_json_text<m1::FendrixReadoutConfig>(full);
    // Stops the test here on a failed reading, because the lines below dereference `read`.
    ASSERT_TRUE(read.has_value()) << read.error();
    ASSERT_EQ(read->filter_sets.size(), 2u);
    // The four values follow the member order: excitation upper and lower, then measurement upper
    // and lower. The outer parentheses keep the preprocessor from splitting the macro's argument
    // at the commas inside the braces.
    EXPECT_EQ(read->filter_sets[0], (m1::FluorescenceFilterSet{495, 475, 530, 510}));
    // The top of the unsigned 16-bit range; a signed 16-bit member would show -1 here.
    EXPECT_EQ(read->filter_sets[1].excitation_wavelength_upper_bound, 65535);
    EXPECT_EQ(read->integrationtime_milliseconds, 400);
    EXPECT_TRUE(read->autostart);
    EXPECT_EQ(read->orientation, Orientation::Top);
    EXPECT_EQ(record::write_json_text(*read), full);

    // Members given in another order are written in the record's order.
    EXPECT_EQ(readout_written_back(R"({"orientation":"Bottom","autostart":false,"urn":"u",)" + std::string(fixed_id)
                                   + "}"),
              readout_text(R"("urn":"u","filter_sets":[],"integrationtime_milliseconds":0,"autostart":false,)"
                           R"("orientation":"Bottom")"));
}

TEST(FendrixReadoutConfig, EmptyObjectGivesDefaultsWithFreshIds)
{
    // The same text is read twice because a single reading could not tell a newly drawn id from a
    // constant one.
    const auto first = record::read_json_text<m1::FendrixReadoutConfig>("{}");
    const auto second = record::read_json_text<m1::FendrixReadoutConfig>("{}");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->id, second->id);
    EXPECT_EQ(first->id.version(), boost::uuids::uuid::version_random_number_based);
    EXPECT_TRUE(first->urn.empty() && first->filter_sets.empty());
    EXPECT_EQ(first->integrationtime_milliseconds, 0);
    EXPECT_FALSE(first->autostart);
    EXPECT_EQ(first->orientation, Orientation::Auto);
    const m1::FluorescenceFilterSet zeros{};
    // An empty element still counts as a filter set, and bounds left out are 0. The second element
    // sets the last of the four bounds, hence {0, 0, 0, 9}.
    const auto partial = record::read_json_text<m1::FendrixReadoutConfig>(
        R"({"filter_sets":[{}, {"measurement_wavelength_lower_bound": 9}]})");
    ASSERT_TRUE(partial.has_value()) << partial.error();
    EXPECT_EQ(partial->filter_sets.at(0), zeros);
    EXPECT_EQ(partial->filter_sets.at(1), (m1::FluorescenceFilterSet{0, 0, 0, 9}));
}

// One rule of the stored form: what a configuration read from `json` writes
// back, or the error text of its reading.
struct ReadoutRule
{
    // `rule` is a label for test output and takes no part in the check. `expected` holds either
    // the whole written JSON or the whole text beginning with "error: ".
    const char* rule;
    std::string json;
    std::string expected;
};

// GoogleTest finds this operator through the row's namespace and prints the rule's sentence for a
// row; without it the output would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ReadoutRule& row)
{
    return out << row.rule;
}

class FendrixReadoutConfigRules : public testing::TestWithParam<ReadoutRule>
{
};

TEST_P(FendrixReadoutConfigRules, ReadAsTheStoredFormSays)
{
    // Set up before the reading, so that anything logged during it would show in `messages()`.
    orv::test::LogCapture capture;
    std::string outcome;
    // If the reading threw, `outcome` would stay empty and the comparison below would fail too, as
    // no row expects an empty text.
    EXPECT_NO_THROW(outcome = readout_written_back(GetParam().json));
    EXPECT_EQ(outcome, GetParam().expected);
    EXPECT_TRUE(capture.messages().empty());
}

// The value is pasted in as raw JSON, so a row can pass 65535, 100.5 or a text with its own
// quotes.
std::string with_time(const std::string& value)
{
    return readout_text(R"("integrationtime_milliseconds":)" + value);
}

// The members that `with_time` leaves out appear here with their defaults, because writing puts
// out all members.
std::string written_time(const std::string& value)
{
    return readout_text(R"("urn":"","filter_sets":[],"integrationtime_milliseconds":)" + value
                        + R"(,"autostart":false,"orientation":"Auto")");
}

std::string with_orientation(const std::string& value)
{
    return readout_text(R"("orientation":)" + value);
}

// Adds the quotes itself, so rows pass a bare name here but a quoted JSON text to
// `with_orientation`. A number without a name is also written as text, such as "7".
std::string written_orientation(const std::string& name)
{
    return readout_text(R"("urn":"","filter_sets":[],"integrationtime_milliseconds":0,"autostart":false,)"
                        R"("orientation":")"
                        + name + "\"");
}

// Gives one bound of a single filter set; the other three read as 0, which is what `written_bound`
// spells out.
std::string with_bound(const std::string& value)
{
    return readout_text(R"("filter_sets":[{"measurement_wavelength_upper_bound":)" + value + "}]");
}

std::string written_bound(const std::string& value)
{
    return readout_text(R"("urn":"","filter_sets":[{"excitation_wavelength_upper_bound":0,)"
                        R"("excitation_wavelength_lower_bound":0,"measurement_wavelength_upper_bound":)"
                        + value
                        + R"(,"measurement_wavelength_lower_bound":0}],"integrationtime_milliseconds":0,)"
                          R"("autostart":false,"orientation":"Auto")");
}

const std::string not_an_int = "Could not cast to int.";

// Integers are reduced modulo 65536: 70000 - 65536 = 4464, -1 gives 65535 and -2 gives 65534. An
// orientation that is no exact name goes through std::stoi, which skips blanks, takes a sign and
// stops at the first non-digit, so " +1x" is 1, Top. "bottom" has no digits and fails; the bare
// reason "stoi" is libstdc++'s exception text, so that row depends on the standard library. Of two
// equal keys the first alone counts: a good first hides a faulty second, and a good second does
// not rescue a faulty first.
INSTANTIATE_TEST_SUITE_P(
    StoredForm, FendrixReadoutConfigRules,
    testing::Values(
        ReadoutRule{"the largest 16-bit value is kept", with_time("65535"), written_time("65535")},
        ReadoutRule{"70000 keeps its low 16 bits", with_time("70000"), written_time("4464")},
        ReadoutRule{"-1 keeps its low 16 bits", with_time("-1"), written_time("65535")},
        ReadoutRule{"a whole real is no integer", with_time("100.0"),
                    readout_field_error("integrationtime_milliseconds", not_an_int)},
        ReadoutRule{"a real is no integer", with_time("100.5"),
                    readout_field_error("integrationtime_milliseconds", not_an_int)},
        ReadoutRule{"an integer in a string is no integer", with_time("\"100\""),
                    readout_field_error("integrationtime_milliseconds", not_an_int)},
        ReadoutRule{"a filter bound of 70000 keeps its low bits", with_bound("70000"), written_bound("4464")},
        ReadoutRule{"a negative filter bound keeps its low bits", with_bound("-2"), written_bound("65534")},
        ReadoutRule{"a real filter bound fails the list", with_bound("1.5"),
                    readout_field_error("filter_sets", "Failed to parse field 'measurement_wavelength_upper_bound': "
                                                       + not_an_int)},
        ReadoutRule{"an element that is no object fails the list",
                    readout_text(R"("filter_sets":[{},"485/20",7])"),
                    readout_field_error("filter_sets", "Could not cast to object!")},
        ReadoutRule{"filter sets that are no array", readout_text(R"("filter_sets":{})"),
                    readout_field_error("filter_sets", "Could not cast to array!")},
        ReadoutRule{"null filter sets", readout_text(R"("filter_sets":null)"),
                    readout_field_error("filter_sets", "Could not cast to array!")},
        ReadoutRule{"orientation by name", with_orientation("\"Bottom\""), written_orientation("Bottom")},
        ReadoutRule{"orientation by decimal text", with_orientation("\"2\""), written_orientation("Bottom")},
        ReadoutRule{"an unnamed orientation is written as its number", with_orientation("\"7\""),
                    written_orientation("7")},
        ReadoutRule{"decimal text with blanks, sign and a tail", with_orientation("\" +1x\""),
                    written_orientation("Top")},
        ReadoutRule{"an orientation name in the wrong case", with_orientation("\"bottom\""),
                    readout_field_error("orientation", "stoi")},
        ReadoutRule{"an orientation as a JSON number", with_orientation("1"),
                    readout_field_error("orientation", "Could not cast to string.")},
        ReadoutRule{"autostart as text", readout_text(R"("autostart":"true")"),
                    readout_field_error("autostart", "Could not cast to boolean.")},
        ReadoutRule{"a urn that is no string", readout_text(R"("urn":5)"),
                    readout_field_error("urn", "Could not cast to string.")},
        ReadoutRule{"a value that is no object", "[]", "error: Could not cast to object!"},
        ReadoutRule{"keys in another case and unknown keys are ignored",
                    readout_text(R"("Orientation":"x","AUTOSTART":1,"filter_set":5,"wavelengths":[1])"),
                    written_orientation("Auto")},
        ReadoutRule{"the first of two equal keys wins, even when it fails",
                    readout_text(R"("autostart":1,"autostart":true)"),
                    readout_field_error("autostart", "Could not cast to boolean.")},
        ReadoutRule{"a later faulty duplicate is ignored", readout_text(R"("orientation":"Top","orientation":3.5)"),
                    written_orientation("Top")},
        ReadoutRule{"two faults are counted and listed", readout_text(R"("urn":1,"autostart":2)"),
                    "error: Found 2 errors:\n1) Failed to parse field 'urn': Could not cast to string.\n2) Failed to "
                    "parse field 'autostart': Could not cast to boolean."}));

} // namespace fendrix_readout_config_test
