#include "foundation/util/jsonvalue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orv::foundation::util::JsonValue;

TEST(JsonValue, KeepsDuplicateMembersInDocumentOrderAndFindsTheFirst)
{
    const auto parsed = JsonValue::parse(R"({"b": 1, "a": 2, "b": 3})");
    ASSERT_TRUE(parsed.has_value());
    const auto& members = parsed->as_object();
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
    for (const char* text : {"{", "{\"a\" 1}", "[1,]", "{} trailing", "nul"}) {
        const auto parsed = JsonValue::parse(text);
        ASSERT_FALSE(parsed.has_value()) << text;
        EXPECT_NE(parsed.error().find("parse error"), std::string::npos) << parsed.error();
    }
}

// What nlohmann's parser would let through or could not survive.
TEST(JsonValue, StrictWhereTheParserIsLoose)
{
    using namespace std::string_literals;
    EXPECT_EQ(JsonValue::parse("").error(), "input length is 0");
    EXPECT_EQ(JsonValue::parse("[1]\0[2"s).error(), "invalid NUL byte at offset 3");
    EXPECT_EQ(JsonValue::parse("\0"s).error(), "invalid NUL byte at offset 0");
    EXPECT_EQ(JsonValue::parse(R"(["a\u0000b"])")->as_array().at(0).as_string(), "a\0b"s);
    EXPECT_TRUE(JsonValue::parse(std::string(512, '[') + std::string(512, ']')).has_value());
    EXPECT_EQ(JsonValue::parse(std::string(513, '[') + std::string(513, ']')).error(),
              "nesting deeper than 512 arrays and objects");
    std::string objects;
    for (int i = 0; i < 100000; ++i)
        objects += "{\"a\":";
    EXPECT_EQ(JsonValue::parse(objects).error(), "nesting deeper than 512 arrays and objects");
    EXPECT_TRUE(JsonValue::parse("\xEF\xBB\xBF{}").has_value());
}

} // namespace
