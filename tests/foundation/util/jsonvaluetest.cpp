/*
 * Checks the JSON reader: the kinds it gives to values, the order and duplicates it keeps, the
 * messages for bad text and the limits it sets. parse() returns either a value or an error string,
 * so tests assert has_value() or read error() directly. described() flattens a value into text
 * that names kinds, which lets two readings of one document be compared as strings.
 */
#include "foundation/util/jsonvalue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using orv::foundation::util::JsonValue;

TEST(JsonValue, KeepsDuplicateMembersInDocumentOrderAndFindsTheFirst)
{
    const auto parsed = JsonValue::parse(R"({"b": 1, "a": 2, "b": 3})");
    ASSERT_TRUE(parsed.has_value());
    const auto& members = parsed->as_object();
    // Members are a list of pairs, not a map, so the repeated "b" is not merged; find() then
    // returns the first one, with value 1.
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "b");
    EXPECT_EQ(members[1].first, "a");
    EXPECT_EQ(members[2].first, "b");
    ASSERT_NE(parsed->find("b"), nullptr);
    EXPECT_EQ(parsed->find("b")->as_int64(), 1);
    EXPECT_EQ(parsed->find("missing"), nullptr);
}

TEST(JsonValue, KeepsIntegersApartFromReals)
{
    struct Case
    {
        const char* text;
        JsonValue::Kind kind;
    };
    // A decimal point or exponent makes a number Real even when its value is whole, as in 1e2.
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer, so it becomes
    // Unsigned.
    const Case cases[] = {
        {"1", JsonValue::Kind::Integer},
        {"-7", JsonValue::Kind::Integer},
        {"1.0", JsonValue::Kind::Real},
        {"1e2", JsonValue::Kind::Real},
        {"18446744073709551615", JsonValue::Kind::Unsigned},
        {"true", JsonValue::Kind::Boolean},
        {"null", JsonValue::Kind::Null},
        {"\"x\"", JsonValue::Kind::String},
        {"[1, [2]]", JsonValue::Kind::Array},
    };
    for (const auto& c : cases) {
        const auto parsed = JsonValue::parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->kind(), c.kind) << c.text;
    }
}

TEST(JsonValue, NestedContainersKeepTheirContent)
{
    const auto parsed = JsonValue::parse(R"({"list": [1, {"k": "v"}, []], "o": {}})");
    ASSERT_TRUE(parsed.has_value());
    const auto& list = parsed->find("list")->as_array();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].find("k")->as_string(), "v");
    EXPECT_TRUE(list[2].as_array().empty());
    EXPECT_TRUE(parsed->find("o")->as_object().empty());
}

TEST(JsonValue, MalformedTextGivesTheParsersMessage)
{
    // In turn: an unclosed object, a missing colon, a trailing comma, text after the document and
    // a cut-off keyword.
    for (const char* text : {"{", "{\"a\" 1}", "[1,]", "{} trailing", "nul"}) {
        const auto parsed = JsonValue::parse(text);
        ASSERT_FALSE(parsed.has_value()) << text;
        EXPECT_NE(parsed.error().find("parse error"), std::string::npos) << parsed.error();
    }
}

// A value written with its kind at every level, reals with all their digits.
std::string described(const JsonValue& value)
{
    switch (value.kind()) {
    case JsonValue::Kind::Null: return "null";
    case JsonValue::Kind::Boolean: return value.as_boolean() ? "true" : "false";
    case JsonValue::Kind::Integer: return "i" + std::to_string(value.as_int64());
    case JsonValue::Kind::Unsigned: return "u" + std::to_string(value.as_uint64());
    case JsonValue::Kind::Real: {
        // The longest output, such as r-1.7976931348623157e+308, takes 25 characters and the
        // terminator. Seventeen significant digits tell any two different doubles apart, and the
        // sign keeps -0.0 distinct from 0.0.
        char text[40];
        std::snprintf(text, sizeof text, "r%.17g", value.as_real());
        return text;
    }
    case JsonValue::Kind::String: return "s(" + value.as_string() + ")";
    case JsonValue::Kind::Array: {
        std::string text = "[";
        for (const auto& item : value.as_array())
            text += described(item) + ",";
        return text + "]";
    }
    case JsonValue::Kind::Object: {
        std::string text = "{";
        // Members are written in stored order with duplicates, so a reading that reordered or
        // dropped one would give a different text.
        for (const auto& [name, item] : value.as_object())
            text += name + ":" + described(item) + ",";
        return text + "}";
    }
    }
    return "?";
}

// Texts of the shape stored documents have read as nlohmann's parser reads
// them: a leading byte order mark, which only nlohmann's parser skips, gives
// its reading of the same text.
TEST(JsonValue, StoredShapesReadAsTheFullParserReadsThem)
{
    // The numbers sit on type edges: 9223372036854775807 is the largest signed 64-bit integer and
    // the next one up needs Unsigned, while 4.9e-324 and 1.7976931348623157e308 are the smallest
    // and largest positive doubles.
    const char* const texts[] = {
        R"({"id":"00000000-0000-4000-8000-000000000001","items":[[{"value":"0.25","value_id":"v2::DoubleValue"}]]})",
        R"([0, -0, 7, -7, 9223372036854775807, -9223372036854775808, 9223372036854775808, 18446744073709551615])",
        R"([0.1, -2.25, 1e-5, 1.5E+3, 1.7976931348623157e308, 123456789.123456789, 4.9e-324, 0.0, -0.0])",
        R"({"escaped":"a\"b\\c\/d\be\ff\ng\rh\ti", "empty":"", "spaced" : [ ] , "o":{ }})",
        R"({"b": 1, "a": [true, false, null], "b": {"c": [[], [{}]]}})",
        " \t\r\n {\"padded\" \n:\t\"value\"} \r\n",
        R"("top-level string")",
        "42",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto plain = JsonValue::parse(text);
        // The byte order mark sends the same text through nlohmann's parser, which makes that
        // reading the reference for the plain one.
        const auto full = JsonValue::parse("\xEF\xBB\xBF" + std::string(text));
        ASSERT_TRUE(plain.has_value()) << plain.error();
        ASSERT_TRUE(full.has_value()) << full.error();
        EXPECT_EQ(described(*plain), described(*full));
    }
}

// What nlohmann's parser would let through or could not survive.
TEST(JsonValue, StrictWhereTheParserIsLoose)
{
    using namespace std::string_literals;
    EXPECT_EQ(JsonValue::parse("").error(), "input length is 0");
    // The s suffix keeps the bytes after the NUL; a plain literal would end at "[1]", which is
    // valid. Those three characters fill offsets 0 to 2, so the NUL is at 3.
    EXPECT_EQ(JsonValue::parse("[1]\0[2"s).error(), "invalid NUL byte at offset 3");
    EXPECT_EQ(JsonValue::parse("\0"s).error(), "invalid NUL byte at offset 0");
    EXPECT_EQ(JsonValue::parse(R"(["a\u0000b"])")->as_array().at(0).as_string(), "a\0b"s);
    // The limit is inclusive: 512 levels pass and 513 fail.
    EXPECT_TRUE(JsonValue::parse(std::string(512, '[') + std::string(512, ']')).has_value());
    EXPECT_EQ(JsonValue::parse(std::string(513, '[') + std::string(513, ']')).error(),
              "nesting deeper than 512 arrays and objects");
    std::string objects;
    // The objects are never closed, so the text is also incomplete. The nesting message shows that
    // the depth check stops at level 513, long before the end of the 500000 bytes.
    for (int i = 0; i < 100000; ++i)
        objects += "{\"a\":";
    EXPECT_EQ(JsonValue::parse(objects).error(), "nesting deeper than 512 arrays and objects");
    EXPECT_TRUE(JsonValue::parse("\xEF\xBB\xBF{}").has_value());
}

} // namespace
