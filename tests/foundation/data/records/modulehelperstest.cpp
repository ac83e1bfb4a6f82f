// Operations of the module records: blob content, time units, fitting
// conversions, column lookup and the editing lock.

#include "foundation/data/module/modules.h"
#include "foundation/logging/logger.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace module = orv::foundation::data::module;
namespace math = orv::foundation::math;

// Lengths 0 to 7 meet each remainder modulo 3 at least twice, so base64 output with no, one and
// two padding characters is covered. The bytes start at 0xF0 and have the high bit set, which
// would expose sign extension where char is signed.
TEST(BlobContent, RoundTripsEveryLength)
{
    for (std::size_t length = 0; length <= 7; ++length) {
        std::vector<char> bytes;
        for (std::size_t i = 0; i < length; ++i)
            bytes.push_back(static_cast<char>(0xF0 + i));
        module::v1::Blob blob;
        // The id is taken before the call, because replacing the content must leave the record's
        // identity alone.
        const auto id = blob.id;
        blob.set_content(bytes);
        EXPECT_EQ(blob.base64_content.size() % 4, 0u);
        EXPECT_EQ(blob.content(), bytes) << length;
        EXPECT_EQ(blob.id, id);
    }
    // Decodes a fixed text as well: an encoder and decoder that were wrong in the same way would
    // still pass the round trip above.
    module::v1::Blob blob;
    blob.base64_content = "aGk=";
    EXPECT_EQ(blob.content(), std::vector<char>({'h', 'i'}));
}

TEST(BlobContent, RefusesLooseBase64WithOneWarning)
{
    orv::test::LogCapture capture;
    // In order: padding left out, a blank inside, a trailing newline, padding before data, a
    // character outside the alphabet, data after padding, and a single character, whose 6 bits
    // cannot fill a byte.
    for (const char* bad : {"aGk", "aG k=", "aGk=\n", "a=Gk", "aGk*", "aG==aGk=", "a==="}) {
        // Without clearing, warnings from earlier texts would add up and the exact count of 1
        // would fail from the second text on.
        capture.clear();
        module::v1::Blob blob;
        blob.base64_content = bad;
        EXPECT_TRUE(blob.content().empty()) << bad;
        EXPECT_EQ(capture.count(spdlog::level::warn, "Could not read base64 content."), 1) << bad;
    }
    capture.clear();
    // A failed read and a blob without content both return an empty vector, so only the log tells
    // them apart.
    module::v1::Blob empty;
    EXPECT_TRUE(empty.content().empty());
    EXPECT_EQ(capture.count("Could not read base64 content."), 0);
}

TEST(KineticConfig, TimeUnitsInSeconds)
{
    using Unit = module::v1::KineticConfig::TimeUnit;
    EXPECT_EQ(module::v1::KineticConfig::time_unit_in_sec(Unit::Seconds), 1);
    EXPECT_EQ(module::v1::KineticConfig::time_unit_in_sec(Unit::Minutes), 60);
    EXPECT_EQ(module::v1::KineticConfig::time_unit_in_sec(Unit::Hours), 3600);
    try {
        // 3 lies one past the last known unit, and the exception must carry the raw number.
        module::v1::KineticConfig::time_unit_in_sec(static_cast<Unit>(3));
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unknown time unit step: 3");
    }
}

// Builds a parameter with a lower bound and no upper one, so a single value shows how a conversion
// treats both a present and an absent bound.
math::FittingParameter math_parameter(math::FittingParameter::Value value)
{
    math::FittingParameter p;
    p.name = "slope";
    p.type = math::FittingParameter::Type::Derived;
    p.axis = math::FittingParameter::Axis::YAxis;
    p.value = std::move(value);
    p.lower_bound = -1.0;
    return p;
}

// Runs number, bool, string and vector values through both record versions. The v2 record carries
// the bounds, while the v1 record loses them.
TEST(FittingConversions, KeepKindAndValueAndDropOrKeepBounds)
{
    for (const math::FittingParameter::Value& value :
         {math::FittingParameter::Value(2.5), math::FittingParameter::Value(true),
          math::FittingParameter::Value(std::string("x")), math::FittingParameter::Value(std::vector<double>{1, 2})}) {
        const auto p = math_parameter(value);
        const auto via_v2 = module::v2::FittingParameter::from_math(p).to_math();
        EXPECT_EQ(via_v2, p);
        EXPECT_FALSE(via_v2.upper_bound.has_value());
        auto via_v1 = module::v1::FittingParameter::from_math(p).to_math();
        EXPECT_FALSE(via_v1.lower_bound.has_value());
        // Putting the lower bound back by hand makes the whole-record comparison below prove that
        // nothing else was lost on the way through v1.
        via_v1.lower_bound = p.lower_bound;
        EXPECT_EQ(via_v1, p);
    }
    // Enumerators outside the known range become Base and NoAxis instead of failing, and a
    // parameter whose value was never set gives a record without one.
    math::FittingParameter odd;
    odd.type = static_cast<math::FittingParameter::Type>(7);
    odd.axis = static_cast<math::FittingParameter::Axis>(9);
    const auto record = module::v2::FittingParameter::from_math(odd);
    EXPECT_EQ(record.type, module::v1::FittingParameter::Type::Base);
    EXPECT_EQ(record.axis, module::v1::FittingParameter::Axis::NoAxis);
    EXPECT_FALSE(record.value.has_value());

    const auto list = module::v2::from_math_parameters({math_parameter(1.0), math_parameter(false)});
    ASSERT_EQ(list.size(), 2u);
    // The bool must stay a BoolValue in its own place in the list and not turn into a number.
    EXPECT_TRUE(std::holds_alternative<orv::foundation::data::v1::BoolValue>(*list[1].value));
    EXPECT_TRUE(module::v1::to_math_parameters({}).empty());
}

TEST(FittingConversions, UnknownEnumeratorsFallBackToTheFirst)
{
    EXPECT_EQ(module::v1::to_math_algorithm(module::v1::FittingAlgorithm::Spline), math::FittingAlgorithm::Spline);
    // 8 and, further down, -1 match no enumerator, so they yield None and Unit. The known values
    // beside them show that the fallback does not swallow valid input.
    EXPECT_EQ(module::v1::from_math_algorithm(static_cast<math::FittingAlgorithm>(8)),
              module::v1::FittingAlgorithm::None);
    EXPECT_EQ(module::v1::to_math_weight_mode(static_cast<module::v1::FittingWeightMode>(-1)),
              math::FittingWeightMode::Unit);
    EXPECT_EQ(module::v1::from_math_weight_mode(math::FittingWeightMode::InverseYSquared),
              module::v1::FittingWeightMode::InverseYSquared);
}

TEST(TableColumns, FirstExactHeaderOrOutOfRange)
{
    module::v4::Table table;
    // A fixed id lets the exception text, which names the table as id/urn, be compared in full.
    table.id = *orv::foundation::data::record::parse_uuid_text("0123abcd-4567-89ab-cdef-0123456789ab");
    table.urn = "plate";
    table.headers = {"A", "B", "A"};
    // "A" stands at positions 0 and 2, and the lower one wins. The match is case-sensitive, so "a"
    // is refused below.
    EXPECT_EQ(table.col_index("A"), 0u);
    EXPECT_EQ(table.col_index("B"), 1u);
    try {
        table.col_index("a");
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The header with name a could not be found in table "
                                   "(0123abcd-4567-89ab-cdef-0123456789ab/plate)");
    }
    EXPECT_THROW(module::v2::Table().col_index("A"), std::out_of_range);
    EXPECT_THROW(module::v3::Table().col_index(""), std::out_of_range);
}

TEST(EditingLock, PasswordIsSaltedAndChecked)
{
    module::v1::RestrictionPolicy policy;
    EXPECT_TRUE(policy.is_password_valid(""));
    EXPECT_FALSE(policy.is_password_valid("x"));

    policy.set_password("Secret1");
    // Kept to compare with the second call, which sets the same password again.
    const std::string first_salt = policy.salt;
    const std::string first_digest = policy.password_sha256;
    EXPECT_TRUE(policy.is_password_valid("Secret1"));
    // These differ from the stored password in case, by a missing, an added or a changed last
    // character, so a comparison of prefixes or without regard to case would be caught.
    for (const char* wrong : {"secret1", "Secret", "Secret12", "Secret2", ""})
        EXPECT_FALSE(policy.is_password_valid(wrong)) << wrong;

    // The salt is UUID text in groups of 8, 4, 4, 4 and 12 digits, hence the dashes at 8, 13, 18
    // and 23. The size is asserted first because the indexing below relies on it.
    ASSERT_EQ(policy.salt.size(), 36u);
    for (const std::size_t dash : {8u, 13u, 18u, 23u})
        EXPECT_EQ(policy.salt[dash], '-');
    EXPECT_EQ(policy.salt[14], '4'); // a version-4 UUID
    // A SHA-256 digest has 32 bytes, which makes 64 lowercase hex digits.
    ASSERT_EQ(policy.password_sha256.size(), 64u);
    EXPECT_EQ(policy.password_sha256.find_first_not_of("0123456789abcdef"), std::string::npos);

    // Setting the same password must draw a new salt, and the digest changes with it.
    policy.set_password("Secret1");
    EXPECT_NE(policy.salt, first_salt);
    EXPECT_NE(policy.password_sha256, first_digest);
    EXPECT_TRUE(policy.is_password_valid("Secret1"));

    policy.set_password("");
    EXPECT_TRUE(policy.password_sha256.empty() && policy.salt.empty());
    EXPECT_TRUE(policy.is_password_valid(""));
}

TEST(EditingLock, DigestIsSha256OfPasswordThenSalt)
{
    module::v1::RestrictionPolicy policy;
    policy.salt = "";
    // SHA-256 of "abc": a stored digest without salt compares with the password alone.
    policy.password_sha256 = "ba7636373b41d9e2f21ad155e806639ad2ece9a3b7841b1c721466f4d865d212";
    EXPECT_TRUE(policy.is_password_valid("abc"));
    // Fixes the order of the hashed text: password "abc" with salt "c" hashes "abcc" and fails,
    // while salt "d" gives "abcd" and matches the stored digest.
    policy.salt = "c";
    policy.password_sha256 = "88dae58ec75d3732538443d1e820b4cd1e2fe28258f247c6e859faaf4df55a26"; // "abcd"
    EXPECT_TRUE(policy.is_password_valid("abc") == false);
    policy.salt = "d";
    EXPECT_TRUE(policy.is_password_valid("abc"));
}

// Hidden and read-only are independent marks on a named value, and a name that has no entry is not
// hidden.
TEST(EditingLock, HiddenAndReadOnlyValues)
{
    module::v1::RestrictionPolicy policy;
    EXPECT_FALSE(policy.is_value_hidden("wavelength"));
    policy.set_value_read_only("wavelength", true);
    EXPECT_TRUE(policy.is_value_read_only("wavelength"));
    EXPECT_FALSE(policy.is_value_hidden("wavelength"));
    policy.set_value_hidden("unused", true);
    policy.set_value_hidden("unused", false);
    // Clearing a mark keeps its entry, so "unused" still counts beside "wavelength".
    EXPECT_EQ(policy.policy_map.size(), 2u);
    EXPECT_FALSE(policy.is_value_hidden("unused"));
}

} // namespace
