// The Kelvant assay and protocol document serializers: every stored version
// read and lifted, the current version written, and every refused text.

#include "kelvantrecordtesthelpers.h"
#include "migrationlogs.h"
#include "refuseddocuments.h"

#include "data/assay/kelvant/kelvantassayserializer.h"
#include "data/protocol/kelvant/kelvantprotocolserializer.h"
#include "foundation/data/record/jsontext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace kelvant_documents_test {

namespace golden = orv::test::pimrose_records;
namespace record = orv::foundation::data::record;
using orv::foundation::data::Serializer;
using orv::test::kelvant_records::AssayV4;
using orv::test::kelvant_records::ProtocolV4;
using orv::test::records::MigrationLogs;

using AssaySerializer = Serializer<AssayV4>;
using ProtocolSerializer = Serializer<ProtocolV4>;

// Collects the root object's keys in the order the parsed object yields them, which is what the
// key order tests compare. Text that does not parse, or whose root is no object, gives an empty
// list instead of an error, so a comparison with a non-empty list then fails.
std::vector<std::string> root_keys(const std::string& text)
{
    std::vector<std::string> keys;
    const auto root = record::JsonValue::parse(text);
    if (root && root->is_object())
        for (const auto& [key, value] : root->as_object())
            keys.push_back(key);
    return keys;
}

// The text with the meta data table's id replaced by the nil id.
std::string with_fixed_meta_table_id(const std::string& text)
{
    // The id is matched together with the urn right after it, and `[^"]*` keeps that match inside
    // one urn value, so ids of other tables stay as they are. The urn part is captured and put
    // back as `$1`; without it the replacement would drop the urn from the text.
    static const std::regex meta_id(R"re("id":"[0-9a-f-]{36}"(,"urn":"[^"]*\.meta_data"))re");
    return std::regex_replace(text, meta_id, R"("id":"00000000-0000-0000-0000-000000000000"$1)");
}

// --- Reading every stored version -----------------------------------------

// Each stored version read and written again gives its current document:
// the stored one for version 4, else, where `lifted_goldens` says so, the
// current document derived by hand from the stored one.
template <typename Serializer>
void expect_golden_versions(const std::string& kind, bool lifted_goldens)
{
    for (int version = 1; version <= 4; ++version) {
        const std::string name = "kelvant_" + kind + "_v" + std::to_string(version) + ".json";
        SCOPED_TRACE(name);
        // A fresh capture for each version, so that migration lines from an earlier pass cannot
        // satisfy or spoil the count below.
        MigrationLogs logs;
        const auto current = Serializer::deserialize(golden::golden_text(name));
        EXPECT_EQ(current.was_migrated(), version != 4);
        // The log and the flag must agree: versions 1 to 3 leave at least one "Migrate " line at
        // debug level, version 4 leaves none.
        EXPECT_EQ(logs.capture().count(spdlog::level::debug, "Migrate ") > 0, version != 4);
        const std::string written = Serializer::serialize(current);
        if (version == 4) {
            // The stored document may be laid out for reading while the serializer writes compact
            // text, so the layout is taken out before the exact comparison.
            EXPECT_EQ(written, golden::without_layout(golden::golden_text(name)));
        } else if (lifted_goldens) {
            const std::string lifted = "kelvant_" + kind + "_v" + std::to_string(version) + "_current.json";
            // A meta data table made by the lift has a random id.
            const bool made_meta = golden::golden_text(name).find(".meta_data") == std::string::npos;
            EXPECT_EQ(made_meta ? with_fixed_meta_table_id(written) : written,
                      golden::without_layout(golden::golden_text(lifted)));
        }
        // A lifted record written and read again is current and no longer migrated.
        const auto again = Serializer::deserialize(written);
        EXPECT_FALSE(again.was_migrated());
        EXPECT_EQ(Serializer::serialize(again), written);
    }
}

TEST(KelvantDocuments, AssaysOfEveryVersionReadAsCurrent)
{
    expect_golden_versions<AssaySerializer>("assay", true);
}

TEST(KelvantDocuments, ProtocolsOfEveryVersionReadAsCurrent)
{
    expect_golden_versions<ProtocolSerializer>("protocol", true);
}

TEST(KelvantDocuments, ADocumentOfItsVersionAloneLiftsWithDefaults)
{
    for (int version = 1; version <= 4; ++version) {
        SCOPED_TRACE(version);
        // For version 2 this gives `{"derived_version":"2"}`: the tag that picks the version is
        // the one member present, and everything else has to come from defaults.
        const std::string text = R"({"derived_version":")" + std::to_string(version) + R"("})";
        const auto assay = AssaySerializer::deserialize(text);
        const auto protocol = ProtocolSerializer::deserialize(text);
        EXPECT_EQ(assay.was_migrated(), version != 4);
        EXPECT_EQ(protocol.was_migrated(), version != 4);
        // Neither text holds an id, so both are drawn while reading; equal ids would mean that a
        // default is shared between records.
        EXPECT_NE(assay.common->id, protocol.common->id);
        EXPECT_FALSE(assay.fitting_parameters.has_value());
        EXPECT_FALSE(protocol.readout_config.has_value());
    }
}

// --- Writing --------------------------------------------------------------

TEST(KelvantDocuments, MinimalRecordsWriteTheirKeysInOrder)
{
    // The lists are compared as whole vectors, so an added, missing or moved key fails the test.
    // Optional members that are empty must not show up, not even as null.
    const std::vector<std::string> protocol_keys = {
        "derived_version", "base_version", "id", "last_modified", "last_user_modified", "created", "type",
        "generator", "starred", "known_components", "unknown_components", "control_components", "plate_layout"};
    const std::vector<std::string> assay_keys = {"derived_version", "base_version", "id", "last_modified",
                                                 "last_user_modified", "created", "type", "generator", "protocol"};
    const std::string assay_text = AssaySerializer::serialize(AssayV4{});
    const std::string protocol_text = ProtocolSerializer::serialize(ProtocolV4{});
    EXPECT_EQ(root_keys(assay_text), assay_keys);
    EXPECT_EQ(root_keys(protocol_text), protocol_keys);
    const auto assay_root = record::JsonValue::parse(assay_text);
    ASSERT_TRUE(assay_root.has_value());
    // The protocol inside the assay has to write the same keys in the same order as a protocol
    // written alone, its own two version literals included.
    EXPECT_EQ(root_keys(record::to_json_text(*assay_root->find("protocol"))), protocol_keys);
    // Both texts must be compact already, so removing layout changes nothing. The flags `migrated`
    // and `fresh` belong to the record in memory and must not reach the stored form, and the
    // version literals have to come first.
    for (const std::string& text : {assay_text, protocol_text}) {
        EXPECT_EQ(text, golden::without_layout(text));
        EXPECT_EQ(text.find("\"migrated\""), std::string::npos);
        EXPECT_EQ(text.find("\"fresh\""), std::string::npos);
        EXPECT_TRUE(text.starts_with(R"({"derived_version":"4","base_version":"1","id":)")) << text;
    }
    // Default records carry ids and times made at construction. Equal text after a second round
    // shows that reading takes these from the document and does not replace them.
    EXPECT_EQ(AssaySerializer::serialize(AssaySerializer::deserialize(assay_text)), assay_text);
    EXPECT_EQ(ProtocolSerializer::serialize(ProtocolSerializer::deserialize(protocol_text)), protocol_text);
}

// A plain number with no JSON form stops the writing; no text comes back.
TEST(KelvantDocuments, NonFiniteNumbersAreNotWritten)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // One parameter with an infinite bound serves two paths: the fitting parameters of an assay
    // and the evaluation of a protocol. The heat map's NaN covers a third.
    orv::foundation::data::module::v2::FittingParameter bound;
    bound.name = "A";
    bound.lower_bound = inf;

    AssayV4 heatmap_nan;
    heatmap_nan.heatmap_config.emplace().min_override = nan;
    AssayV4 fitting_inf;
    fitting_inf.fitting_parameters.emplace().parameters.push_back(bound);
    ProtocolV4 evaluation_inf;
    evaluation_inf.evaluation.emplace().fitting_parameters.push_back(bound);

    const std::vector<std::function<std::string()>> writes = {
        [&] { return AssaySerializer::serialize(heatmap_nan); },
        [&] { return AssaySerializer::serialize(fitting_inf); },
        [&] { return ProtocolSerializer::serialize(evaluation_inf); },
    };
    for (const auto& write : writes) {
        // The marker shows whether the assignment took place. If `write` throws, `text` is left
        // alone and still reads "(none)" after the catch; any returned text would replace it and
        // fail the last check.
        std::string text = "(none)";
        try {
            text = write();
            ADD_FAILURE() << "written: " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("An error occured while writing to JSON: "))
                << error.what();
        }
        EXPECT_EQ(text, "(none)");
    }
}

// --- Refused texts --------------------------------------------------------

std::string branch(const std::string& tag, const std::string& error)
{
    // Gives the message of a failure inside the record that the version tag selected. It goes
    // outermost, around the messages that `field` builds.
    return orv::test::records::failed_branch_message(tag, error);
}

// Calls nest from the outside in: the outer key comes first and its reason is the message for the
// inner key, down to the actual cause.
std::string field(const std::string& key, const std::string& reason)
{
    return orv::test::records::failed_field_message(key, reason);
}

using orv::test::records::RefusedDocument;

std::vector<RefusedDocument> kelvant_refused_documents()
{
    auto cases = orv::test::records::common_refused_documents("4", "1, 2, 3, 4");
    // The tag "3" selects the version 3 record, whose base version must be "8". The "7" belongs to
    // version 2, but the reader stays with the selected version and reports the literal instead of
    // trying another one.
    cases.push_back({"a wrong version literal", R"({"derived_version":"3","base_version":"7"})",
                     branch("3", field("base_version", "Literal does not support string '7'. The following strings "
                                                       "are supported: '8'.")),
                     ""});
    return cases;
}

// The fixture holds no state; it exists so that every refused text becomes a test case of its own.
class KelvantHostileDocuments : public testing::TestWithParam<RefusedDocument>
{
};

// Both readers refuse alike, with no record and no migration line.
TEST_P(KelvantHostileDocuments, RefusedWithTheirText)
{
    const RefusedDocument& c = GetParam();
    // The same text goes to both readers and one expected message serves them both, so a case in
    // the list has to fail alike for assays and protocols.
    orv::test::records::expect_refused(c, {[&] { AssaySerializer::deserialize(c.text); },
                                           [&] { ProtocolSerializer::deserialize(c.text); }});
}

INSTANTIATE_TEST_SUITE_P(Cases, KelvantHostileDocuments, testing::ValuesIn(kelvant_refused_documents()));

// A member failing deep inside names every level it lies in, behind the branch.
TEST(KelvantDocuments, AFailingMemberDeepInsideNamesEachLevel)
{
    // The first list entry is good and the second has a number as its name. The expected message
    // names the list and the member but not the position of the failing entry.
    const std::string parameters = R"("evaluation":{"fitting_parameters":[{"name":"A"},{"name":1}]})";
    const std::string reason =
        field("evaluation", field("fitting_parameters", field("name", "Could not cast to string.")));
    // The assay wraps the same protocol members one level deeper, so its message gains just the
    // "protocol" level. The embedded protocol leaves out its own version, which is allowed because
    // the selected assay version fixes its type.
    const std::vector<std::pair<std::function<void()>, std::string>> reads = {
        {[&] { ProtocolSerializer::deserialize(R"({"derived_version":"2",)" + parameters + "}"); },
         branch("2", reason)},
        {[&] { AssaySerializer::deserialize(R"({"derived_version":"2","protocol":{)" + parameters + "}}"); },
         branch("2", field("protocol", reason))},
    };
    for (const auto& [read, message] : reads) {
        MigrationLogs logs;
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
        // Version 2 would be lifted after a successful read. An empty log shows that the failure
        // came before any migration line was written.
        EXPECT_TRUE(logs.capture().messages().empty());
    }
}

} // namespace kelvant_documents_test
