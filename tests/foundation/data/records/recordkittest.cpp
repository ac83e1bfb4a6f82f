// The generic record reader and writer: reading rules, error texts and the
// written form, over small records declared here.

#include "foundation/data/common/commonbase.h"
#include "foundation/data/record/codec.h"
#include "foundation/data/record/document.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "casename.h"

#include <gtest/gtest.h>

#include <cctype>

#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kit_test {

namespace record = orv::foundation::data::record;

// The underlying type is fixed, so each std::int32_t value is a valid Colour even when no
// enumerator names it. The enumeration tests depend on that when they cast 7.
enum class Colour : std::int32_t { Red = 0, Green = 1 };
BOOST_DESCRIBE_ENUM(Colour, Red, Green)

struct Inner
{
    std::string name;
    // False here and true in Preset, so a test can tell Inner's own default from the one its
    // holder sets.
    bool flag = false;
    bool operator==(const Inner&) const = default;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (name, flag))

struct Sample
{
    // The initialiser runs for each new Sample, so two default-built samples normally differ in
    // id. A test that compares whole samples must carry the id over or set it.
    boost::uuids::uuid id = record::random_uuid();
    // This default, like 7 and 0.5 below, is neither empty nor zero, so a key that was missing can
    // be told from one read as an empty or zero value.
    std::string text = "default";
    bool flag = false;
    std::int32_t small = 7;
    std::int64_t big = 0;
    double real = 0.5;
    Colour colour = Colour::Red;
    // Empty after either a missing key or a null. The writer leaves the key out when it is empty,
    // so both come back the same way.
    std::optional<double> maybe;
    std::vector<std::int32_t> numbers;
    Inner inner;
    // Not part of the stored form: a "migrated" key is passed over whatever its value, and the
    // writer emits none. It still belongs to the defaulted comparison.
    record::SkipFlag migrated;
    bool operator==(const Sample&) const = default;
};
// The order of this list is the order of the written keys. The order of gathered errors does not
// come from here but from the document.
BOOST_DESCRIBE_STRUCT(Sample, (), (id, text, flag, small, big, real, colour, maybe, numbers, inner, migrated))

struct Head
{
    // Takes the text "3" only; another string or a number fails the field. A missing key is no
    // error.
    record::Literal<"3"> base_version;
    std::string urn;
    bool operator==(const Head&) const = default;
};
BOOST_DESCRIBE_STRUCT(Head, (), (base_version, urn))

struct Flat
{
    record::Literal<"2"> derived_version;
    // The members of Head are read from and written to the same JSON object as derived_version and
    // note, at this place in the order. No key called "head" exists; code reaches the inner record
    // with ->.
    record::Flatten<Head> head;
    std::string note;
    record::SkipFlag fresh;
    bool operator==(const Flat&) const = default;
};
BOOST_DESCRIBE_STRUCT(Flat, (), (derived_version, head, note, fresh))

struct Eleven
{
    // Eleven fields is one more than the ten errors a message lists. The names are consecutive
    // letters so that a test can build the document in a loop.
    std::string a, b, c, d, e, f, g, h, i, j, k;
};
BOOST_DESCRIBE_STRUCT(Eleven, (), (a, b, c, d, e, f, g, h, i, j, k))

struct Alpha
{
    // Alpha and Beta share the key "value" but give it different types, so the discriminator alone
    // decides whether a number or a string is right.
    std::int32_t value = 0;
    bool operator==(const Alpha&) const = default;
};
BOOST_DESCRIBE_STRUCT(Alpha, (), (value))

struct Beta
{
    std::string value;
    bool operator==(const Beta&) const = default;
};
BOOST_DESCRIBE_STRUCT(Beta, (), (value))

using Choice = record::TaggedUnion<"kind_id", Alpha, Beta>;

struct Holder
{
    // Each element is an object whose "kind_id" holds the type name, "Alpha" or "Beta", beside the
    // fields of that type.
    std::vector<Choice> items;
    std::map<std::string, Inner> by_name;
    std::pair<int, int> pair;
    // The order of the alternatives matters, as the first that reads wins. Putting double before
    // std::int32_t would turn whole numbers into doubles.
    std::optional<std::variant<std::string, std::int32_t, double>> cell;
};
BOOST_DESCRIBE_STRUCT(Holder, (), (items, by_name, pair, cell))

struct VersionOne
{
    // The text that derived_version must match for this alternative to be chosen. It has to agree
    // with the Literal below, which reads the same key.
    static constexpr std::string_view record_tag = "1";
    record::Literal<"1"> derived_version;
    std::string text;
    bool operator==(const VersionOne&) const = default;
};
BOOST_DESCRIBE_STRUCT(VersionOne, (), (derived_version, text))

struct VersionTwo
{
    static constexpr std::string_view record_tag = "2";
    record::Literal<"2"> derived_version;
    std::int32_t number = 0;
    bool operator==(const VersionTwo&) const = default;
};
BOOST_DESCRIBE_STRUCT(VersionTwo, (), (derived_version, number))

using Document = record::VersionedDocument<VersionOne, VersionTwo>;

// A version whose own version field is declared after another field.
struct VersionThree
{
    static constexpr std::string_view record_tag = "3";
    // Standing first, this would put base_version ahead of derived_version in plain declaration
    // order. The written document must still begin with derived_version.
    record::Flatten<Head> head;
    record::Literal<"3"> derived_version;
    bool operator==(const VersionThree&) const = default;
};
BOOST_DESCRIBE_STRUCT(VersionThree, (), (head, derived_version))

using LaterDocument = record::VersionedDocument<VersionOne, VersionThree>;

// A field with a stored form of its own: a text kept in upper case.
struct Shouting
{
    // Only this member gets a codec of its own, through the FieldCodec specialisation below. The
    // other member has the same type and shows that the choice is made by field, not by type.
    std::string word;
    std::string plain;
};
BOOST_DESCRIBE_STRUCT(Shouting, (), (word, plain))

struct UpperCaseCodec
{
    // Returns nothing on success and the reason on failure; the record reader puts "Failed to
    // parse field 'word': " before that reason. The type check comes first, so out is untouched
    // when the value is no string.
    static record::ReadError read(const record::JsonValue& json, std::string& out)
    {
        if (!json.is_string())
            return std::string("Expected a word.");
        out = json.as_string();
        // Works byte by byte in place. The cast to unsigned char is needed because std::toupper
        // has undefined behaviour for negative values, which a signed char gives for bytes above
        // 0x7F.
        for (char& c : out)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return std::nullopt;
    }
    // The angle brackets show that this function did the writing. It is not the inverse of read:
    // "HELLO" is written as "<HELLO>", and reading that back would keep the brackets.
    static record::JsonValue write(const std::string& value) { return record::JsonValue("<" + value + ">"); }
};

// A holder that gives its nested record other values than the nested
// record's own defaults.
struct Preset
{
    // Differs from Inner{} in both members, so a test can see which defaults a nested read began
    // with.
    Inner inner{"preset", true};
    std::optional<Inner> maybe_inner;
};
BOOST_DESCRIBE_STRUCT(Preset, (), (inner, maybe_inner))

} // namespace kit_test

// Keyed by the pointer to member, so it applies to word alone. It must be declared before anything
// reads or writes a Shouting, since a specialisation may not follow the first use that would
// instantiate the general template. It stands outside kit_test because it has to be declared in a
// namespace that encloses the template.
template <>
struct orv::foundation::data::record::FieldCodec<&kit_test::Shouting::word>
{
    using type = kit_test::UpperCaseCodec;
};

namespace {

using namespace kit_test;
using orv::foundation::data::record::read_json_text;
using orv::foundation::data::record::write_json_text;

// Returns the error text of a read that should fail. If the read succeeds, it records a failure
// with the input and returns an empty string, so error() is never called on a result that holds a
// value. EXPECT is used since ASSERT works only in functions returning void.
template <typename T>
std::string read_error(std::string_view text)
{
    const auto result = read_json_text<T>(text);
    EXPECT_FALSE(result.has_value()) << text;
    return result ? std::string() : result.error();
}

struct FieldCase
{
    const char* json;
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FieldCase. Without it a failing case would be printed as raw bytes instead of its JSON.
void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.json;
}

class SampleFieldErrors : public ::testing::TestWithParam<FieldCase>
{
};

// Missing keys are no error, so a document with one bad key gives that single reason without a
// "Found n errors" heading.
TEST_P(SampleFieldErrors, NamesTheFieldAndTheReason)
{
    EXPECT_EQ(read_error<Sample>(GetParam().json), GetParam().error);
}

// The form of a number counts, not only its value: 3.0 and 1e3 are whole but written with a
// fraction or exponent, so they are no integers. Text for an enumeration that is neither an exact
// name nor a number in range fails as "stoi", which covers both "red" and "99999999999". An array
// with two bad elements still yields one reason. The generated test names must be unique, hence
// the index passed along with the text.
INSTANTIATE_TEST_SUITE_P(
    ValueForms, SampleFieldErrors,
    ::testing::Values(
        FieldCase{R"({"text": 5})", "Failed to parse field 'text': Could not cast to string."},
        FieldCase{R"({"text": null})", "Failed to parse field 'text': Could not cast to string."},
        FieldCase{R"({"flag": 1})", "Failed to parse field 'flag': Could not cast to boolean."},
        FieldCase{R"({"flag": "true"})", "Failed to parse field 'flag': Could not cast to boolean."},
        FieldCase{R"({"small": 3.0})", "Failed to parse field 'small': Could not cast to int."},
        FieldCase{R"({"big": 1e3})", "Failed to parse field 'big': Could not cast to int."},
        FieldCase{R"({"big": "3"})", "Failed to parse field 'big': Could not cast to int."},
        FieldCase{R"({"real": "2.5"})", "Failed to parse field 'real': Could not cast to double."},
        FieldCase{R"({"colour": 1})", "Failed to parse field 'colour': Could not cast to string."},
        FieldCase{R"({"colour": "red"})", "Failed to parse field 'colour': stoi"},
        FieldCase{R"({"colour": "99999999999"})", "Failed to parse field 'colour': stoi"},
        FieldCase{R"({"maybe": "1"})", "Failed to parse field 'maybe': Could not cast to double."},
        FieldCase{R"({"numbers": {}})", "Failed to parse field 'numbers': Could not cast to array!"},
        FieldCase{R"({"numbers": [1, 2.5, "x"]})", "Failed to parse field 'numbers': Could not cast to int."},
        FieldCase{R"({"inner": []})", "Failed to parse field 'inner': Could not cast to object!"},
        FieldCase{R"({"inner": {"name": 1}})",
                  "Failed to parse field 'inner': Failed to parse field 'name': Could not cast to string."},
        FieldCase{R"({"id": 12})", "Failed to parse field 'id': Could not cast to string."},
        FieldCase{R"({"id": "x", "id": "0123456789abcdef0123456789abcdef"})",
                  "Failed to parse field 'id': Invalid UUID string at position 0: hex digit expected"}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return orv::test::case_name(info.index, info.param.json); });

TEST(RecordReading, ValueFormsAcceptedAsStored)
{
    // 4294967297 is 2^32 + 1, so a 32-bit field keeps 1. The document also holds an unknown key
    // and a skipped key of arbitrary shape, neither of which may cause an error.
    const auto sample = read_json_text<Sample>(
        R"({"small": 4294967297, "big": -9007199254740993, "real": 2, "colour": "Green",
            "maybe": null, "numbers": [], "unknown": [1, {}], "migrated": {"any": "thing"}})");
    ASSERT_TRUE(sample.has_value()) << sample.error();
    EXPECT_EQ(sample->small, 1); // low 32 bits
    // The magnitude is 2^53 + 1, which a double cannot hold. Equality here shows that the integer
    // did not pass through floating point.
    EXPECT_EQ(sample->big, -9007199254740993);
    EXPECT_EQ(sample->real, 2.0);
    EXPECT_EQ(sample->colour, Colour::Green);
    EXPECT_FALSE(sample->maybe.has_value());
    EXPECT_FALSE(static_cast<bool>(sample->migrated));
    EXPECT_EQ(sample->text, "default"); // missing keys keep defaults
}

TEST(RecordReading, EnumerationsTakeDecimalTextAsStandardConversionDoes)
{
    // A name is matched first, and other text goes through the rules of std::stoi: leading blanks
    // and a sign are allowed, and reading stops at the first character that is no digit, so "5abc"
    // gives 5.
    for (const auto& [text, value] : std::vector<std::pair<std::string, int>>{
             {"1", 1}, {"7", 7}, {" -3", -3}, {"+2", 2}, {"5abc", 5}, {"Red", 0}}) {
        const auto sample = read_json_text<Sample>(R"({"colour": ")" + text + R"("})");
        ASSERT_TRUE(sample.has_value()) << text;
        EXPECT_EQ(static_cast<int>(sample->colour), value) << text;
    }
    Sample sample;
    // A value without a name is written as its decimal number in quotes, because the reader
    // accepts only strings for an enumeration.
    sample.colour = static_cast<Colour>(7);
    const auto written = write_json_text(sample);
    ASSERT_TRUE(written.has_value());
    EXPECT_NE(written->find(R"("colour":"7")"), std::string::npos) << *written;
}

struct WithQtEnum
{
    orv::foundation::data::common::v1::CommonBase::Type type =
        orv::foundation::data::common::v1::CommonBase::Type::Pimrose;
};
BOOST_DESCRIBE_STRUCT(WithQtEnum, (), (type))

TEST(RecordReading, QtEnumerationsByName)
{
    using Type = orv::foundation::data::common::v1::CommonBase::Type;
    // Only the bare enumerator name counts. "Type::Sorvik" matches no name and does not begin with
    // a number, so it ends in the "stoi" reason, while "9" reads as a value without a name and is
    // written back as "9".
    EXPECT_EQ(read_json_text<WithQtEnum>(R"({"type": "Sorvik"})")->type, Type::Sorvik);
    EXPECT_EQ(static_cast<int>(read_json_text<WithQtEnum>(R"({"type": "9"})")->type), 9);
    EXPECT_EQ(read_error<WithQtEnum>(R"({"type": "Type::Sorvik"})"), "Failed to parse field 'type': stoi");
    EXPECT_EQ(*write_json_text(WithQtEnum{Type::Undecided}), R"({"type":"Undecided"})");
    EXPECT_EQ(*write_json_text(WithQtEnum{static_cast<Type>(9)}), R"({"type":"9"})");
}

TEST(RecordReading, FirstOfRepeatedKeysCountsEvenWhenItFails)
{
    // The later, well-formed value does not rescue the field: the first occurrence settles it.
    EXPECT_EQ(read_error<Sample>(R"({"flag": 1, "flag": true})"),
              "Failed to parse field 'flag': Could not cast to boolean.");
    // The reverse case: the first values are good, so the later ones of the wrong form are not
    // even reported.
    const auto sample = read_json_text<Sample>(
        R"({"text": "first", "text": 5, "id": "0123456789abcdef0123456789abcdef", "id": "x"})");
    ASSERT_TRUE(sample.has_value()) << sample.error();
    EXPECT_EQ(sample->text, "first");
    // The id was given as 32 bare digits; its text form always has the dashes.
    EXPECT_EQ(orv::foundation::data::record::uuid_text(sample->id), "01234567-89ab-cdef-0123-456789abcdef");
    // Keys match exactly: another letter case is an unknown key.
    const auto other = read_json_text<Sample>(R"({"TEXT": "x", "Flag": 3})");
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->text, "default");
}

TEST(RecordReading, MissingIdDrawsAFreshIdentifierEachRead)
{
    // An empty object leaves each member at its initialiser, and that of id draws a new value.
    // Reading the same text twice therefore gives two different records.
    const auto first = read_json_text<Sample>("{}");
    const auto second = read_json_text<Sample>("{}");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->id, second->id);
    EXPECT_EQ(first->id.version(), boost::uuids::uuid::version_random_number_based);
    EXPECT_EQ(first->id.variant(), boost::uuids::uuid::variant_rfc_4122);
}

// A nested record present in the document starts from its own defaults and
// replaces the member only when it reads; a missing one keeps the holder's.
TEST(RecordReading, NestedRecordsReadFromTheirOwnDefaults)
{
    // With no "inner" key the member is not touched, so the holder's preset survives.
    const auto missing = read_json_text<Preset>("{}");
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->inner, (Inner{"preset", true}));

    // An empty object is a present record: it replaces the preset with Inner{} and gives the
    // optional a value, where a missing key would leave it empty.
    const auto empty = read_json_text<Preset>(R"({"inner": {}, "maybe_inner": {}})");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->inner, Inner{});
    EXPECT_EQ(empty->maybe_inner, Inner{});

    // The name comes back empty and not "preset", which shows that the nested read does not start
    // from the value the holder had.
    const auto partial = read_json_text<Preset>(R"({"inner": {"flag": false}})");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->inner, (Inner{"", false}));

    // A failing nested record leaves the member as it was.
    Preset held;
    // The codec is called directly because read_json_text hands back no record on failure. Here
    // held can be examined afterwards: name had a good value, yet "new" must not show up in it
    // when flag fails.
    const auto json = record::JsonValue::parse(R"({"inner": {"name": "new", "flag": 1}})");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(record::Codec<Preset>::read(*json, held),
              "Failed to parse field 'inner': Failed to parse field 'flag': Could not cast to boolean.");
    EXPECT_EQ(held.inner, (Inner{"preset", true}));
}

TEST(RecordReading, GathersErrorsInMemberOrder)
{
    // Errors are listed in the order in which the keys stand in the document. Sample declares text
    // before small, yet small is number 1 here because its key comes first.
    EXPECT_EQ(read_error<Sample>(R"({"small": "x", "text": 1})"),
              "Found 2 errors:\n"
              "1) Failed to parse field 'small': Could not cast to int.\n"
              "2) Failed to parse field 'text': Could not cast to string.");
}

TEST(RecordReading, ShowsTenOfMoreThanTenErrors)
{
    std::string json = "{";
    // Builds {"a": 0,"b": 0, ... "k": 0}, with a comma before each key but the first. Every field
    // is a string, so all eleven zeros fail.
    for (char key = 'a'; key <= 'k'; ++key)
        json += std::string(key == 'a' ? "" : ",") + "\"" + key + "\": 0";
    json += "}";
    const std::string error = read_error<Eleven>(json);
    EXPECT_TRUE(error.starts_with("Found 11 errors:\n1) Failed to parse field 'a': Could not cast to string.\n"))
        << error;
    // The heading counts all eleven errors but the list ends with the tenth. The leading line
    // break ties the match to the start of an entry.
    EXPECT_NE(error.find("\n10) Failed to parse field 'j'"), std::string::npos);
    EXPECT_EQ(error.find("11)"), std::string::npos);
    EXPECT_TRUE(error.ends_with("\n...\nMore than 10 errors occurred, but I am only showing the first 10."))
        << error;
}

TEST(RecordReading, IndentsNestedGatheredErrors)
{
    // When the outer list has several entries, the lines of a nested list move in by four spaces,
    // so that its numbers are not taken for outer ones. The outer flag and the inner flag are
    // different fields that fail for the same reason.
    EXPECT_EQ(read_error<Sample>(R"({"inner": {"name": 1, "flag": 2}, "flag": 0})"),
              "Found 2 errors:\n"
              "1) Failed to parse field 'inner': Found 2 errors:\n"
              "    1) Failed to parse field 'name': Could not cast to string.\n"
              "    2) Failed to parse field 'flag': Could not cast to boolean.\n"
              "2) Failed to parse field 'flag': Could not cast to boolean.");
    // A nested list that is the only error stands as it is, unindented.
    EXPECT_EQ(read_error<Sample>(R"({"inner": {"name": 1, "flag": 2}})"),
              "Failed to parse field 'inner': Found 2 errors:\n"
              "1) Failed to parse field 'name': Could not cast to string.\n"
              "2) Failed to parse field 'flag': Could not cast to boolean.");
}

TEST(RecordReading, RootMustBeAnObjectAndValidJson)
{
    // Valid JSON with the wrong kind of root gives the plain cast error, without the "Could not
    // parse document" prefix kept for text that is no acceptable document.
    EXPECT_EQ(read_error<Sample>("[1]"), "Could not cast to object!");
    EXPECT_EQ(read_error<Sample>("\"text\""), "Could not cast to object!");
    EXPECT_EQ(read_error<Sample>(""), "Could not parse document: input length is 0");
    // In turn: a trailing comma, a comment, a NaN, text after the root value, and nothing but a
    // blank. These carry the parser's own message, unlike the empty text, which has its own.
    for (const char* bad : {"{\"a\": 1,}", "{/* c */}", "{\"a\": NaN}", "{} x", " "}) {
        const std::string error = read_error<Sample>(bad);
        EXPECT_TRUE(error.starts_with("Could not parse document: [json.exception.parse_error"))
            << bad << " -> " << error;
    }
}

// Stored text is parsed strictly: what the JSON parser would let pass (a NUL
// byte taken for the end, a byte-order mark) or could not survive (nesting
// without end) fails as a document error.
TEST(RecordReading, StrictDocumentText)
{
    using namespace std::string_literals;
    // The s suffix keeps the full length of each literal. As plain C strings, those with a NUL
    // would be cut off there and the test would check something else.
    for (const std::string& bad : {"\0"s, "{}\0"s, "{}\0{\"text\": 1}"s, "{\"text\": \"a\0b\"}"s,
                                   "\xEF\xBB\xBF{}"s, "{\"text\": \"a\"} // note"s, "{\"numbers\": [1,]}"s}) {
        const auto result = read_json_text<Sample>(bad);
        ASSERT_FALSE(result.has_value()) << bad;
        EXPECT_TRUE(result.error().starts_with("Could not parse document: ")) << bad << " -> " << result.error();
    }
    // The offset counts bytes from 0: the braces take 0 and 1, so the NUL stands at 2.
    EXPECT_EQ(read_error<Sample>("{}\0x"s), "Could not parse document: invalid NUL byte at offset 2");
    EXPECT_EQ(read_error<Sample>("\xEF\xBB\xBF{}"),
              "Could not parse document: a byte-order mark stands before the root value");
    // Other readers of JSON text (meta records) still pass over the mark.
    EXPECT_TRUE(record::JsonValue::parse("\xEF\xBB\xBF{}").has_value());

    // The escape is six ordinary characters in the document, so the rule against NUL bytes does
    // not apply. The decoded text has three characters with a NUL in the middle.
    const auto escaped = read_json_text<Sample>(R"({"text": "a\u0000b"})");
    ASSERT_TRUE(escaped.has_value()) << escaped.error();
    EXPECT_EQ(escaped->text, "a\0b"s);
    // The writer has to escape the NUL again; a raw one would make the reader refuse the document.
    EXPECT_EQ(read_json_text<Sample>(*write_json_text(*escaped))->text, "a\0b"s);
}

// A document of `levels` nested arrays and objects, the root counting.
std::string nested_document(std::size_t levels)
{
    // The root object is one level and the arrays supply the rest: 512 levels means 511 brackets
    // on each side. levels must be at least 1, because 0 - 1 wraps around in an unsigned type.
    return "{\"unknown\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

TEST(RecordReading, NestingIsBoundedWhileTheTreeIsBuilt)
{
    // The nested arrays sit under a key that Sample does not know, so the bound holds for the
    // whole text and not only for fields that are read. 512 levels pass and 513 fail.
    EXPECT_TRUE(read_json_text<Sample>(nested_document(512)).has_value());
    EXPECT_EQ(read_error<Sample>(nested_document(513)),
              "Could not parse document: nesting deeper than 512 arrays and objects");
    // A million brackets that are never closed still report the depth and not a syntax error, so
    // the limit takes effect long before the end of the text.
    const std::string endless(1000000, '[');
    EXPECT_EQ(read_error<Sample>(endless), "Could not parse document: nesting deeper than 512 arrays and objects");
    EXPECT_EQ(read_error<Sample>(std::string(1000000, '[') + std::string(1000000, ']')),
              "Could not parse document: nesting deeper than 512 arrays and objects");
}

struct UuidCase
{
    const char* text;
    const char* error; // empty when the text reads
};

// The quotes make an empty text and a leading blank visible in the output.
void PrintTo(const UuidCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class UuidTexts : public ::testing::TestWithParam<UuidCase>
{
};

TEST_P(UuidTexts, ReadAsTheStandardParserDoes)
{
    const auto id = orv::foundation::data::record::parse_uuid_text(GetParam().text);
    // An empty error marks a text that must read. The accepted forms differ in dashes, braces and
    // letter case but all stand for the same id, so one expected text serves for all of them.
    if (*GetParam().error == '\0') {
        ASSERT_TRUE(id.has_value()) << id.error();
        EXPECT_EQ(orv::foundation::data::record::uuid_text(*id), "0123abcd-4567-89ab-cdef-0123456789ab");
    } else {
        ASSERT_FALSE(id.has_value());
        EXPECT_EQ(id.error(), GetParam().error);
    }
}

// Positions count from 0 and include an opening brace. In "0123abcd-456789..." the dash at 8
// commits the text to the dashed form, so another is required at 13. With an open brace, 1 + 36
// characters put the closing one at 37. Without a brace, a complete id ends at 35 and further
// input is reported at 36.
INSTANTIATE_TEST_SUITE_P(
    Forms, UuidTexts,
    ::testing::Values(
        UuidCase{"0123abcd-4567-89ab-cdef-0123456789ab", ""},
        UuidCase{"0123ABCD456789ABCDEF0123456789AB", ""},
        UuidCase{"{0123abcd-4567-89ab-cdef-0123456789ab}", ""},
        UuidCase{"{0123abcd456789abcdef0123456789ab}", ""},
        UuidCase{"", "Invalid UUID string at position 0: unexpected end of input"},
        UuidCase{"0123abcd-456789abcdef0123456789ab", "Invalid UUID string at position 13: dash expected"},
        UuidCase{"{0123abcd-4567-89ab-cdef-0123456789ab", "Invalid UUID string at position 37: unexpected end of input"},
        UuidCase{"{0123abcd-4567-89ab-cdef-0123456789abx", "Invalid UUID string at position 37: closing brace expected"},
        UuidCase{"0123abcd-4567-89ab-cdef-0123456789abc", "Invalid UUID string at position 36: unexpected extra input"},
        UuidCase{"0123abcg-4567-89ab-cdef-0123456789ab", "Invalid UUID string at position 7: hex digit expected"},
        UuidCase{"0123abcd-4567-89ab-cdef-0123456789", "Invalid UUID string at position 34: unexpected end of input"},
        UuidCase{" 0123abcd-4567-89ab-cdef-0123456789ab", "Invalid UUID string at position 0: hex digit expected"}),
    [](const ::testing::TestParamInfo<UuidCase>& info) { return orv::test::case_name(info.index, info.param.text); });

TEST(RecordReading, UuidErrorIsTheFieldReason)
{
    // The UUID parser's message is passed on word for word behind the field prefix, and its
    // position counts within the id text, not within the document.
    EXPECT_EQ(read_error<Sample>(R"({"id": "0123abcd-456789abcdef0123456789ab"})"),
              "Failed to parse field 'id': Invalid UUID string at position 13: dash expected");
}

TEST(RecordReading, LiteralsAndFlattenedRecordsShareOneObject)
{
    // The fields of Flat and of the flattened Head stand side by side in one object. The array
    // under "fresh" is ignored because that member is a skip flag.
    const auto flat = read_json_text<Flat>(
        R"({"derived_version": "2", "base_version": "3", "urn": "u", "note": "n", "fresh": [1]})");
    ASSERT_TRUE(flat.has_value()) << flat.error();
    EXPECT_EQ(flat->head->urn, "u");
    EXPECT_EQ(flat->note, "n");

    // Errors in flattened fields bear their own names with no mention of head. The missing
    // derived_version is not reported.
    EXPECT_EQ(read_error<Flat>(R"({"base_version": "4", "urn": 1})"),
              "Found 2 errors:\n"
              "1) Failed to parse field 'base_version': Literal does not support string '4'. "
              "The following strings are supported: '3'.\n"
              "2) Failed to parse field 'urn': Could not cast to string.");
    EXPECT_EQ(read_error<Flat>(R"({"derived_version": 2})"),
              "Failed to parse field 'derived_version': Could not cast to string.");

    const auto written = write_json_text(*flat);
    ASSERT_TRUE(written.has_value());
    // The fields of Head appear where head is declared, between derived_version and note, and
    // fresh is left out.
    EXPECT_EQ(*written, R"({"derived_version":"2","base_version":"3","urn":"u","note":"n"})");
}

TEST(TaggedUnions, ReportTheirFailuresWithTheDiscriminator)
{
    // A missing discriminator and one that is no string share a single message, as this case and
    // the next show.
    EXPECT_EQ(read_error<Holder>(R"({"items": [{"value": 1}]})"),
              "Failed to parse field 'items': Could not parse tagged union: Could not find field 'kind_id' "
              "or type of field was not a string.");
    EXPECT_EQ(read_error<Holder>(R"({"items": [{"kind_id": 3}]})"),
              "Failed to parse field 'items': Could not parse tagged union: Could not find field 'kind_id' "
              "or type of field was not a string.");
    // Tags match by exact letter case, so "alpha" is not Alpha.
    EXPECT_EQ(read_error<Holder>(R"({"items": [{"kind_id": "alpha"}]})"),
              "Failed to parse field 'items': Could not parse tagged union, could not match kind_id 'alpha'. "
              "The following tags are allowed: Alpha, Beta");
    // The first element reads, since a missing "value" keeps its default. The second selects Beta,
    // whose value must be a string; the message names the tag but not the index of the element.
    EXPECT_EQ(read_error<Holder>(R"({"items": [{"kind_id": "Alpha"}, {"kind_id": "Beta", "value": 1}]})"),
              "Failed to parse field 'items': Could not parse tagged union with discrimininator kind_id "
              "'Beta': Failed to parse field 'value': Could not cast to string.");
    EXPECT_EQ(read_error<Holder>(R"({"items": [5]})"), "Failed to parse field 'items': Could not cast to object!");
}

TEST(TaggedUnions, ReadTheFirstDiscriminatorWhereverItStandsAndWriteItFirst)
{
    // The discriminator comes after "value", so the type cannot be settled by looking at the first
    // key alone. Of the two "kind_id" keys the first one counts, which selects Beta.
    const auto holder =
        read_json_text<Holder>(R"({"items": [{"value": "b", "kind_id": "Beta", "kind_id": "Alpha"}]})");
    ASSERT_TRUE(holder.has_value()) << holder.error();
    ASSERT_EQ(holder->items.size(), 1u);
    EXPECT_EQ(std::get<Beta>(holder->items[0]).value, "b");
    const auto written = write_json_text(*holder);
    ASSERT_TRUE(written.has_value());
    EXPECT_NE(written->find(R"("items":[{"kind_id":"Beta","value":"b"}])"), std::string::npos) << *written;
}

TEST(UntaggedVariants, TryAlternativesInOrderAndListEveryReason)
{
    // 3.0 is no string, and its fraction keeps it from being an integer, so the third alternative
    // takes it.
    const auto holder = read_json_text<Holder>(R"({"cell": 3.0})");
    ASSERT_TRUE(holder.has_value());
    // The inner *& cancels out, and the outer star opens the optional to reach the variant.
    EXPECT_EQ(std::get<double>(**&holder->cell), 3.0);
    // The integer alternative is tried before double and accepts the number by keeping its low 32
    // bits: 4294967297 becomes 1, although a double could hold it exactly.
    EXPECT_EQ(std::get<std::int32_t>(*read_json_text<Holder>(R"({"cell": 4294967297})")->cell), 1);
    // A boolean converts to none of the three types. The reasons are numbered in the order of the
    // alternatives.
    EXPECT_EQ(read_error<Holder>(R"({"cell": true})"),
              "Failed to parse field 'cell': Could not parse the variant. Each of the possible alternatives "
              "failed for the following reasons: \n1) Could not cast to string.\n2) Could not cast to int.\n"
              "3) Could not cast to double.");
}

TEST(PairsAndMaps, ReadByPositionAndByKey)
{
    // A pair is an array of exactly two elements. Unlike a missing key in a record, a missing
    // element is an error, and its position is counted from 0.
    EXPECT_EQ(read_json_text<Holder>(R"({"pair": [450, 620]})")->pair, std::make_pair(450, 620));
    EXPECT_EQ(read_error<Holder>(R"({"pair": [450]})"),
              "Failed to parse field 'pair': Field 1 was required, but missing.");
    EXPECT_EQ(read_error<Holder>(R"({"pair": []})"),
              "Failed to parse field 'pair': Field 0 was required, but missing.");
    EXPECT_EQ(read_error<Holder>(R"({"pair": [1, 2, 3]})"),
              "Failed to parse field 'pair': Expected 2 fields, but got at least one more.");
    EXPECT_EQ(read_error<Holder>(R"({"pair": [1, "2"]})"),
              "Failed to parse field 'pair': Failed to parse field 1: Could not cast to int.");

    // The rule for repeated record fields holds for map keys too: the first "x" stays.
    const auto holder = read_json_text<Holder>(R"({"by_name": {"x": {"name": "a"}, "x": {"name": "b"}}})");
    ASSERT_TRUE(holder.has_value());
    EXPECT_EQ(holder->by_name.at("x").name, "a");
    // The message goes from the outside in: the field, the map key, then the field of the nested
    // record.
    EXPECT_EQ(read_error<Holder>(R"({"by_name": {"x": {"flag": 1}}})"),
              "Failed to parse field 'by_name': Failed to parse field 'x': Failed to parse field 'flag': "
              "Could not cast to boolean.");
}

TEST(RecordWriting, WritesDeclarationOrderWithoutAbsentOptionalsOrSkippedFlags)
{
    Sample sample;
    // A fixed id makes the whole written text predictable; the default one is random.
    sample.id = *orv::foundation::data::record::parse_uuid_text("0123abcd-4567-89ab-cdef-0123456789ab");
    // A whole double is written as 3.0, which keeps it distinct from an integer.
    sample.real = 3;
    sample.numbers = {1, -2};
    // Set so that its absence from the output comes from the skip rule and not from a false value.
    // The optional maybe is empty and is left out as well.
    sample.migrated = true;
    const auto written = write_json_text(sample);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, R"({"id":"0123abcd-4567-89ab-cdef-0123456789ab","text":"default","flag":false,)"
                        R"("small":7,"big":0,"real":3.0,"colour":"Red","numbers":[1,-2],)"
                        R"("inner":{"name":"","flag":false}})");
    const auto back = read_json_text<Sample>(*written);
    ASSERT_TRUE(back.has_value());
    // The flag was never stored, so the record read back has it false. The original must be reset
    // before the two can compare equal.
    sample.migrated = false;
    EXPECT_EQ(*back, sample);
}

TEST(RecordWriting, RefusesNonFiniteNumbersInsteadOfWritingNull)
{
    // JSON has no form for NaN or the infinities. A null in their place would read back as an
    // empty optional and lose the value without notice, so the write has to fail.
    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        Sample sample;
        sample.maybe = bad;
        EXPECT_FALSE(write_json_text(sample).has_value());
    }
}

TEST(RecordWriting, EscapesTextAndKeepsUtf8)
{
    Sample sample;
    // The blank after \x07 ends the escape, since a hexadecimal escape takes in all hex digits
    // that follow. The last two bytes are one two-byte UTF-8 character.
    sample.text = "quote\" slash\\ line\n tab\t bell\x07 \xC3\xA4";
    const auto written = write_json_text(sample);
    ASSERT_TRUE(written.has_value());
    const auto back = read_json_text<Sample>(*written);
    ASSERT_TRUE(back.has_value()) << *written;
    EXPECT_EQ(back->text, sample.text);
}

// A string or map key that is no UTF-8 has no JSON form that a strict reader
// takes back: the write fails, and whole documents throw with the fixed prefix.
TEST(RecordWriting, RefusesTextThatIsNoUtf8)
{
    const std::vector<std::string> broken{
        "\xff",             // never a UTF-8 byte
        "a\x80",            // a continuation byte without a lead
        "\xc3",             // a lead byte cut off
        "\xe2\x82",         // a three-byte form cut off
        "\xc0\xaf",         // an overlong slash
        "\xe0\x80\xaf",     // an overlong slash in three bytes
        "\xed\xa0\x80",     // a UTF-16 surrogate
        "\xf4\x90\x80\x80", // above U+10FFFF
        "\xc3\x28",         // a lead followed by no continuation
    };
    for (const std::string& text : broken) {
        // Names the text in any failure below, with unprintable bytes shown as escapes.
        SCOPED_TRACE(::testing::PrintToString(text));
        Sample sample;
        sample.text = text;
        const auto written = write_json_text(sample);
        ASSERT_FALSE(written.has_value());
        EXPECT_EQ(written.error(), "invalid UTF-8 encoding in string");
        // The same text as a map key must fail as well, since keys are written separately from
        // values.
        EXPECT_FALSE(write_json_text(std::map<std::string, int>{{text, 1}}).has_value());
        try {
            record::write_document_text(sample);
            // Reached only if the call above did not throw. The try block is used so that the
            // message can be compared too.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                      "An error occured while writing to JSON: invalid UTF-8 encoding in string");
        }
    }
    // These stand at the edges of the valid ranges: U+007F, U+0080, U+07FF, U+0800, U+D7FF just
    // below the surrogates, U+FFFF, U+10000 and U+10FFFF, and lastly U+1F600 from inside the
    // four-byte range. A check that is one step too strict would refuse one of them.
    for (const std::string text : {"\x7f", "\xc2\x80", "\xdf\xbf", "\xe0\xa0\x80", "\xed\x9f\xbf",
                                   "\xef\xbf\xbf", "\xf0\x90\x80\x80", "\xf4\x8f\xbf\xbf", "\xf0\x9f\x98\x80"}) {
        Sample sample;
        sample.text = text;
        EXPECT_TRUE(write_json_text(sample).has_value()) << ::testing::PrintToString(text);
        EXPECT_EQ(read_json_text<Sample>(record::write_document_text(sample))->text, text);
    }
}

TEST(RecordWriting, DocumentTextThrowsWithTheFixedPrefix)
{
    Sample sample;
    sample.maybe = HUGE_VAL;
    try {
        record::write_document_text(sample);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        // Only the prefix is compared here, which leaves the wording for a non-finite number free.
        EXPECT_TRUE(std::string(error.what()).starts_with("An error occured while writing to JSON: ")) << error.what();
    }
    // With a finite value the same record writes, and both functions must give identical text.
    sample.maybe = 2;
    EXPECT_EQ(record::write_document_text(sample), *write_json_text(sample));
}

TEST(RecordReading, AFieldCanNameItsOwnReader)
{
    // Both keys hold the same text, so the difference in the result comes from the field's own
    // codec alone.
    const auto shouting = read_json_text<Shouting>(R"({"word": "hello", "plain": "hello"})");
    ASSERT_TRUE(shouting.has_value());
    EXPECT_EQ(shouting->word, "HELLO");
    EXPECT_EQ(shouting->plain, "hello");
    EXPECT_EQ(*write_json_text(*shouting), R"({"word":"<HELLO>","plain":"hello"})");
    // The codec's reason takes the usual place behind the field name and is gathered with the
    // errors of ordinary fields.
    EXPECT_EQ(read_error<Shouting>(R"({"word": 1, "plain": 1})"),
              "Found 2 errors:\n1) Failed to parse field 'word': Expected a word.\n"
              "2) Failed to parse field 'plain': Could not cast to string.");
}

TEST(VersionedDocuments, DispatchOnDerivedVersion)
{
    using orv::foundation::data::record::read_versioned_document;
    // The version key stands last here, so the choice of alternative does not depend on its
    // position.
    const auto two = read_versioned_document<Document>(R"({"number": 5, "derived_version": "2"})");
    ASSERT_TRUE(two.has_value()) << two.error();
    EXPECT_EQ(std::get<VersionTwo>(*two).number, 5);

    const std::string missing = "Could not parse tagged union: Could not find field 'derived_version' or type of "
                                "field was not a string.";
    EXPECT_EQ(read_versioned_document<Document>("{}").error(), missing);
    EXPECT_EQ(read_versioned_document<Document>(R"({"derived_version": 1})").error(), missing);
    // Tags are compared as whole text and not as numbers or prefixes: "10" does not match "1", and
    // neither do " 1" and "01".
    for (const char* tag : {"10", " 1", "01"}) {
        EXPECT_EQ(read_versioned_document<Document>(std::string(R"({"derived_version": ")") + tag + "\"}").error(),
                  std::string("Could not parse tagged union, could not match derived_version '") + tag
                      + "'. The following tags are allowed: 1, 2");
    }
    // The helper must build the same message as the reader. The next check spells the text out, so
    // the two cannot change together unnoticed.
    EXPECT_EQ(read_versioned_document<Document>(R"({"derived_version": "1", "text": 1})").error(),
              orv::foundation::data::record::make_derived_version_alternative_error(
                  "1", "Failed to parse field 'text': Could not cast to string."));
    EXPECT_EQ(read_versioned_document<Document>(R"({"derived_version": "1", "text": 1})").error(),
              "Could not parse tagged union with discrimininator derived_version '1': "
              "Failed to parse field 'text': Could not cast to string.");
    EXPECT_EQ(read_versioned_document<Document>("[]").error(), "Could not cast to object!");
}

TEST(VersionedDocuments, WriteTheirVersionOnceAndFirst)
{
    using orv::foundation::data::record::read_versioned_document;
    // The empty braces stand for the derived_version literal, which has only one possible text.
    const Document two = VersionTwo{{}, 5};
    const auto written = write_json_text(two);
    ASSERT_TRUE(written.has_value());
    // The version is both the tag of the union and a field of the struct, yet the key may appear
    // only once.
    EXPECT_EQ(*written, R"({"derived_version":"2","number":5})");
    EXPECT_EQ(read_versioned_document<Document>(*written), two);

    LaterDocument three = VersionThree{};
    std::get<VersionThree>(three).head->urn = "u";
    const auto later = write_json_text(three);
    ASSERT_TRUE(later.has_value());
    // The struct declares head first, but derived_version is moved to the front and not repeated
    // in its declared place.
    EXPECT_EQ(*later, R"({"derived_version":"3","base_version":"3","urn":"u"})");
    EXPECT_EQ(read_versioned_document<LaterDocument>(*later), three);
}

} // namespace
