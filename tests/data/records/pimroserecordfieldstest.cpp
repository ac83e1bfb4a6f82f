// The field rules of the current Pimrose protocol and assay records, from
// tables of documents: null, missing and empty optional values, JSON types,
// literals, the embedded protocol, ignored and repeated keys, and how the
// errors of one object are counted and nested.

#include "pimroserecordtesthelpers.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace records = orv::test::pimrose_records;
using records::Assay;
using records::Protocol;

// Keeps an absent list apart from an empty one: the first gives nullopt, the second 0.
template <typename T>
std::optional<std::size_t> size_of(const std::optional<std::vector<T>>& list)
{
    return list ? std::optional(list->size()) : std::nullopt;
}

// Reads `text`, which must fail with exactly `error`.
template <typename Record>
void expect_error(const std::string& text, const std::string& error)
{
    const auto result = records::read_text<Record>(text);
    // Fatal, because there is no error text to compare after a successful read. It leaves this
    // helper only; the calling test goes on with its next document.
    ASSERT_FALSE(result.has_value()) << text;
    EXPECT_EQ(result.error(), error) << text;
}

// An unexpected failure is reported with its text but does not stop the test. The default record
// returned then lets the caller's expression still be evaluated.
template <typename Record>
Record expect_read(const std::string& text)
{
    const auto result = records::read_text<Record>(text);
    EXPECT_TRUE(result.has_value()) << text << ": " << (result ? "" : result.error());
    return result ? *result : Record{};
}

// Calls can be nested to describe errors inside inner objects: field_error("protocol",
// field_error("starred", ...)) puts the outer field first and the inner one behind it.
std::string field_error(const std::string& key, const std::string& reason)
{
    return "Failed to parse field '" + key + "': " + reason;
}

template <typename Record>
struct ListField
{
    std::string key;
    // Hides the element type of the list, so that lists of different modules fit into one table;
    // nullopt means the list is absent.
    std::function<std::optional<std::size_t>(const Record&)> size;
};

// Every optional list: null and missing give none, [] a present empty list,
// anything but an array fails, and a failing element fails the list with its
// own text alone.
template <typename Record>
void expect_list_rules(const std::vector<ListField<Record>>& fields)
{
    for (const auto& field : fields) {
        SCOPED_TRACE(field.key);
        const std::string key = "\"" + field.key + "\"";
        EXPECT_EQ(field.size(expect_read<Record>("{" + key + ": null}")), std::nullopt);
        // The missing key is tested beside an unknown one, which must be neither an error nor
        // mistaken for the list.
        EXPECT_EQ(field.size(expect_read<Record>(R"({"other": []})")), std::nullopt);
        EXPECT_EQ(field.size(expect_read<Record>("{" + key + ": []}")), std::optional<std::size_t>(0));
        // Empty objects are valid elements, so no member of a module is required.
        EXPECT_EQ(field.size(expect_read<Record>("{" + key + ": [{}, {}]}")), std::optional<std::size_t>(2));
        for (const char* not_an_array : {"{}", "\"x\"", "1", "true"})
            expect_error<Record>("{" + key + ": " + not_an_array + "}",
                                 field_error(field.key, "Could not cast to array!"));
        // Reading stops at the 7: the bad id in the third element is not reported, and the text
        // does not say which element failed.
        expect_error<Record>("{" + key + ": [{}, 7, {\"id\": 1}]}", field_error(field.key, "Could not cast to object!"));
        // The same with the order turned round: the wrong urn comes first and hides the 7 behind
        // it. The element's own field error is nested in that of the list.
        expect_error<Record>("{" + key + R"(: [{}, {"urn": 5}, 7]})",
                             field_error(field.key, field_error("urn", "Could not cast to string.")));
    }
}

// The keys stand at the top level of the document although the record holds these lists in its
// common part.
TEST(PimroseRecordFields, OptionalListsOfTheProtocol)
{
    expect_list_rules<Protocol>({
        {"assay_validations", [](const Protocol& p) { return size_of(p.common->assay_validations); }},
        {"blobs", [](const Protocol& p) { return size_of(p.common->blobs); }},
        {"restriction_policies", [](const Protocol& p) { return size_of(p.common->restriction_policies); }},
        {"tables", [](const Protocol& p) { return size_of(p.common->tables); }},
        {"texts", [](const Protocol& p) { return size_of(p.common->texts); }},
        {"workflow_steps", [](const Protocol& p) { return size_of(p.common->workflow_steps); }},
    });
}

// The assay goes through the same rules with its own three lists, again read from top-level keys
// into the common part.
TEST(PimroseRecordFields, OptionalListsOfTheAssay)
{
    expect_list_rules<Assay>({
        {"blobs", [](const Assay& a) { return size_of(a.common->blobs); }},
        {"tables", [](const Assay& a) { return size_of(a.common->tables); }},
        {"texts", [](const Assay& a) { return size_of(a.common->texts); }},
    });
}

struct ModuleField
{
    std::string key;
    // Reduces optionals of different module types to one question, so they fit into one table.
    std::function<bool(const Protocol&)> present;
};

TEST(PimroseRecordFields, OptionalModulesOfTheProtocol)
{
    const std::vector<ModuleField> fields{
        {"kinetic_config", [](const Protocol& p) { return p.kinetic_config.has_value(); }},
        {"readout_config", [](const Protocol& p) { return p.readout_config.has_value(); }},
        {"simple_workflow", [](const Protocol& p) { return p.simple_workflow.has_value(); }},
        {"cuvette_multi_readout_workflow", [](const Protocol& p) { return p.cuvette_multi_readout_workflow.has_value(); }},
        {"cuvette_regression_workflow", [](const Protocol& p) { return p.cuvette_regression_workflow.has_value(); }},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.key);
        const std::string key = "\"" + field.key + "\"";
        // Null and a missing key both mean no module, whereas {} further down means a module that
        // is present with default values.
        EXPECT_FALSE(field.present(expect_read<Protocol>("{" + key + ": null}")));
        EXPECT_FALSE(field.present(expect_read<Protocol>("{}")));
        EXPECT_TRUE(field.present(expect_read<Protocol>("{" + key + ": {}}")));
        for (const char* not_an_object : {"[]", "\"x\"", "0", "false"})
            expect_error<Protocol>("{" + key + ": " + not_an_object + "}",
                                   field_error(field.key, "Could not cast to object!"));
        // Null is accepted for the module as a whole but not for a member such as its urn.
        expect_error<Protocol>("{" + key + R"(: {"urn": null}})",
                               field_error(field.key, field_error("urn", "Could not cast to string.")));
    }
    // An empty module object is the module's default, with an id of its own.
    const auto read = expect_read<Protocol>(R"({"readout_config": {}, "simple_workflow": {}})");
    EXPECT_TRUE(read.readout_config->autostart);
    EXPECT_NE(read.readout_config->id, read.simple_workflow->id);
}

// Null is allowed for verified and verification_color, which are optional, but not for starred,
// which is a plain bool. Leaving starred out is fine and gives false.
TEST(PimroseRecordFields, VerifiedMarkAndStar)
{
    struct Case
    {
        const char* document;
        std::optional<bool> verified;
        std::optional<std::string> color;
        bool starred;
    };
    // False and the empty string are values of their own and must not be read as absent. The third
    // document leaves starred out, since a null there would fail.
    for (const Case& c : std::vector<Case>{
             {R"({"verified": true, "verification_color": "#ff0000", "starred": true})", true, "#ff0000", true},
             {R"({"verified": false, "verification_color": "", "starred": false})", false, "", false},
             {R"({"verified": null, "verification_color": null})", std::nullopt, std::nullopt, false},
         }) {
        const auto read = expect_read<Protocol>(c.document);
        EXPECT_EQ(read.common->verified, c.verified) << c.document;
        EXPECT_EQ(read.common->verification_color, c.color) << c.document;
        EXPECT_EQ(read.starred, c.starred) << c.document;
    }
    for (const char* value : {"1", "\"true\"", "[]"}) {
        expect_error<Protocol>(std::string(R"({"verified": )") + value + "}",
                               field_error("verified", "Could not cast to boolean."));
        expect_error<Protocol>(std::string(R"({"starred": )") + value + "}",
                               field_error("starred", "Could not cast to boolean."));
    }
    // Tested apart from the loop because null is refused for starred alone and would be read
    // without an error for verified.
    expect_error<Protocol>(R"({"starred": null})", field_error("starred", "Could not cast to boolean."));
    for (const char* value : {"5", "true", "{}"})
        expect_error<Protocol>(std::string(R"({"verification_color": )") + value + "}",
                               field_error("verification_color", "Could not cast to string."));
}

// Both records take just one string for each version: "1" as base version, and as derived version
// "8" for the protocol and "9" for the assay. An older number is an error here, since these
// readers do not migrate.
TEST(PimroseRecordFields, VersionLiterals)
{
    const std::string unsupported = "Literal does not support string '";
    expect_error<Protocol>(R"({"base_version": "2"})",
                           field_error("base_version", unsupported + "2'. The following strings are supported: '1'."));
    expect_error<Assay>(R"({"base_version": "9"})",
                        field_error("base_version", unsupported + "9'. The following strings are supported: '1'."));
    expect_error<Protocol>(R"({"derived_version": "7"})",
                           field_error("derived_version", unsupported + "7'. The following strings are supported: '8'."));
    expect_error<Assay>(R"({"derived_version": "8"})",
                        field_error("derived_version", unsupported + "8'. The following strings are supported: '9'."));
    // The number 9 fails for its type before its value is compared with the supported string.
    expect_error<Assay>(R"({"derived_version": 9})", field_error("derived_version", "Could not cast to string."));
    // The result is not needed, because expect_read itself reports a failure. The keys stand in
    // the reverse order here, which must not matter.
    expect_read<Assay>(R"({"derived_version": "9", "base_version": "1"})");
}

TEST(PimroseRecordFields, EmbeddedProtocol)
{
    const std::string unsupported = "Literal does not support string '";
    expect_error<Assay>(R"({"protocol": {"derived_version": "7"}})",
                        field_error("protocol", field_error("derived_version", unsupported
                                                             + "7'. The following strings are supported: '8'.")));
    // A missing version is not an error: the embedded object is read as a current protocol.
    const auto without_version = expect_read<Assay>(R"({"protocol": {"starred": true}})");
    EXPECT_TRUE(without_version.protocol.starred);
    const auto with_version = expect_read<Assay>(R"({"protocol": {"derived_version": "8", "base_version": "1"}})");
    EXPECT_FALSE(with_version.protocol.starred);
    // The protocol is not optional in an assay, so null fails like the other wrong types, although
    // leaving the key out is accepted.
    for (const char* value : {"null", "[]", "\"x\"", "8"})
        expect_error<Assay>(std::string(R"({"protocol": )") + value + "}",
                            field_error("protocol", "Could not cast to object!"));
    expect_error<Assay>(R"({"protocol": {"starred": null}})",
                        field_error("protocol", field_error("starred", "Could not cast to boolean.")));
    // The protocol's head is its own.
    const auto read = expect_read<Assay>(R"({"id": "00000000-0000-4000-8000-000000000001",
        "protocol": {"id": "00000000-0000-4000-8000-000000000002", "type": "Kelvant"}})");
    EXPECT_EQ(orv::foundation::data::record::uuid_text(read.protocol.common->id),
              "00000000-0000-4000-8000-000000000002");
    // The document gives the assay no type, so this is the default; the "Kelvant" inside the
    // protocol must not leak out to it.
    EXPECT_EQ(read.common->type, orv::foundation::data::common::v1::Type::Pimrose);
    EXPECT_EQ(read.protocol.common->type, orv::foundation::data::common::v1::Type::Kelvant);
}

TEST(PimroseRecordFields, FittingParameters)
{
    EXPECT_FALSE(expect_read<Assay>(R"({"fitting_parameters": null})").fitting_parameters.has_value());
    EXPECT_FALSE(expect_read<Assay>("{}").fitting_parameters.has_value());
    // An empty object is a value that is present with no parameters, unlike null and a missing key
    // above.
    const auto empty = expect_read<Assay>(R"({"fitting_parameters": {}})");
    ASSERT_TRUE(empty.fitting_parameters.has_value());
    EXPECT_TRUE(empty.fitting_parameters->parameters.empty());
    for (const char* value : {"[]", "\"x\"", "1"})
        expect_error<Assay>(std::string(R"({"fitting_parameters": )") + value + "}",
                            field_error("fitting_parameters", "Could not cast to object!"));
    expect_error<Assay>(R"({"fitting_parameters": {"parameters": {}}})",
                        field_error("fitting_parameters", field_error("parameters", "Could not cast to array!")));
}

TEST(PimroseRecordFields, IgnoredAndRepeatedKeys)
{
    // The values have types that would fail if these keys were read, so a clean read proves that
    // they are skipped. "Starred" shows that keys are compared with regard to case.
    const std::string ignored = R"("migrated": [1], "fresh": "yes", "modules": [{"module_id": "Nope"}],
        "Starred": 5, "unknown": {"x": null})";
    const auto protocol = expect_read<Protocol>("{" + ignored + "}");
    EXPECT_FALSE(protocol.fresh);
    EXPECT_FALSE(protocol.was_migrated());
    EXPECT_FALSE(protocol.starred);
    // The same keys are placed in the assay and in its protocol, because each object is read with
    // its own set of known keys.
    expect_read<Assay>("{" + ignored + ", \"protocol\": {" + ignored + "}}");

    // Only the first occurrence of a key counts, whether it read or failed.
    EXPECT_TRUE(expect_read<Protocol>(R"({"starred": true, "starred": null})").starred);
    expect_error<Protocol>(R"({"starred": null, "starred": true})", field_error("starred", "Could not cast to boolean."));
    // The 5 would fail as a list if it were read, so this passes only when the second occurrence
    // is skipped without a look at its value.
    EXPECT_EQ(size_of(expect_read<Protocol>(R"({"tables": [], "tables": 5})").common->tables),
              std::optional<std::size_t>(0));
    EXPECT_TRUE(expect_read<Assay>(R"({"protocol": {"starred": true}, "protocol": null})").protocol.starred);
    expect_error<Assay>(R"({"protocol": null, "protocol": {}})", field_error("protocol", "Could not cast to object!"));
    // A first null counts as read: the object behind it does not fill the empty field.
    EXPECT_FALSE(
        expect_read<Assay>(R"({"fitting_parameters": null, "fitting_parameters": {}})").fitting_parameters.has_value());
}

// Twelve failing fields of one protocol, in document order.
const std::string twelve_failures = R"({"derived_version": "x", "base_version": 2, "id": "x", "last_modified": 1,
    "type": 1, "generator": [], "tables": {}, "verified": 1, "verification_color": 1, "starred": null,
    "kinetic_config": 1, "cuvette_regression_workflow": []})";

// The heading counts all twelve failures, while the list ends after ten. The errors of
// kinetic_config and cuvette_regression_workflow are therefore in the count but have no line of
// their own.
const std::string twelve_failures_text =
    "Found 12 errors:\n"
    "1) Failed to parse field 'derived_version': Literal does not support string 'x'. The following strings are "
    "supported: '8'.\n"
    "2) Failed to parse field 'base_version': Could not cast to string.\n"
    "3) Failed to parse field 'id': Invalid UUID string at position 0: hex digit expected\n"
    "4) Failed to parse field 'last_modified': Could not cast to string.\n"
    "5) Failed to parse field 'type': Could not cast to string.\n"
    "6) Failed to parse field 'generator': Could not cast to object!\n"
    "7) Failed to parse field 'tables': Could not cast to array!\n"
    "8) Failed to parse field 'verified': Could not cast to boolean.\n"
    "9) Failed to parse field 'verification_color': Could not cast to string.\n"
    "10) Failed to parse field 'starred': Could not cast to boolean.\n"
    "...\n"
    "More than 10 errors occurred, but I am only showing the first 10.";

TEST(PimroseRecordFields, ErrorsAreCountedAndNested)
{
    expect_error<Protocol>(twelve_failures, twelve_failures_text);

    // A failing protocol is one failure of the assay, carrying its own count.
    std::string nested = twelve_failures_text;
    // Indents each further line of the protocol's text by four spaces, as the outer message does.
    // The search goes on at + 5 because the newline and four spaces put in are five characters
    // long; starting again at the same place would find the same newline forever.
    for (std::size_t at = nested.find('\n'); at != std::string::npos; at = nested.find('\n', at + 5))
        nested.replace(at, 1, "\n    ");
    // The outer count is 3 and not 14: the protocol's twelve errors stay in its own text, where
    // the numbering starts again at 1.
    expect_error<Assay>(R"({"texts": 1, "protocol": )" + twelve_failures + R"(, "created": "yesterday"})",
                        "Found 3 errors:\n"
                        "1) Failed to parse field 'texts': Could not cast to array!\n"
                        "2) Failed to parse field 'protocol': " + nested + "\n"
                        "3) Failed to parse field 'created': Could not parse input 'yesterday' as timepoint");

    // Every field of the assay failing: ten shown, the count names all.
    const auto assay = records::read_text<Assay>(R"({"derived_version": "1", "base_version": "2", "id": "",
        "last_modified": "", "last_user_modified": "", "created": "", "type": "x", "generator": 1, "blobs": 1,
        "tables": 1, "texts": 1, "protocol": 1, "fitting_parameters": 1})");
    ASSERT_FALSE(assay.has_value());
    // With a start position of 0, rfind can match only at the very beginning, so this is a test
    // for a prefix.
    EXPECT_EQ(assay.error().rfind("Found 13 errors:\n1) Failed to parse field 'derived_version'", 0), 0u);
    // Ten of the thirteen errors are shown, the tenth being tables; texts, protocol and
    // fitting_parameters are counted but not listed.
    EXPECT_NE(assay.error().find("\n10) Failed to parse field 'tables': Could not cast to array!\n...\nMore than 10 "
                                 "errors occurred, but I am only showing the first 10."),
              std::string::npos)
        << assay.error();
    // Makes sure that the list really ends at ten and that no eleventh entry is printed anywhere
    // in the text.
    EXPECT_EQ(assay.error().find("11)"), std::string::npos);
}

} // namespace
