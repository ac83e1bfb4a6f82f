// The Pimrose assay and protocol document entries and serializers: every
// stored version read and lifted once with its step lines, texts that are
// refused with the reader's words and no migration line, failing lifts, and
// mutated documents that never bring down the reader.

#include "migrationtesthelpers.h"
#include "pimroserecordtesthelpers.h"

#include "data/assay/pimrose/pimroseassayserializer.h"
#include "data/assay/pimrose/pimroseassayversions.h"
#include "data/protocol/pimrose/pimroseprotocolserializer.h"
#include "data/protocol/pimrose/pimroseprotocolversions.h"

#include "tests/data/scopedlanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <random>
#include <stdexcept>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pimrose_documents_test {

namespace records = orv::test::pimrose_records;
namespace assays = ::data::assay::pimrose;
namespace protocols = ::data::protocol::pimrose;
using orv::foundation::data::Serializer;
using records::MigrationLogs;

using AssaySerializer = Serializer<records::Assay>;
using ProtocolSerializer = Serializer<records::Protocol>;

std::string golden_name(const std::string& kind, int version)
{
    return "pimrose_" + kind + "_v" + std::to_string(version) + ".json";
}

// The "Migrate" lines whose two names are records of `family` (for example
// "data::assay::pimrose::v"), in order.
std::vector<std::string> step_lines(const std::vector<std::string>& lines, const std::string& family)
{
    std::vector<std::string> out;
    for (const auto& line : lines) {
        const auto arrow = line.find(" -> ");
        if (arrow != std::string::npos && line.find(family) < arrow && line.find(family, arrow) != std::string::npos)
            out.push_back(line);
    }
    return out;
}

std::vector<std::string> expected_steps(const std::string& family, const std::string& type, int from, int current)
{
    std::vector<std::string> out;
    for (int v = from; v < current; ++v)
        out.push_back("orv.foundation debug Migrate " + family + std::to_string(v) + "::" + type + " -> " + family
                      + std::to_string(v + 1) + "::" + type);
    return out;
}

// A stored document through its serializer: the head kept, the migration
// mark as the version asks, one step line per version in ascending order,
// and the lifted record current once it is written and read again.
template <typename Serializer, typename Versions>
void expect_lifted_once(const std::string& text, int version, int current, const std::string& family,
                        const std::string& type, const Versions& stored)
{
    MigrationLogs logs;
    const auto lifted = Serializer::deserialize(text);
    const auto lines = logs.lines();
    EXPECT_EQ(lifted.was_migrated(), version != current);
    std::visit(
        [&](const auto& record) {
            EXPECT_EQ(lifted.common->id, record.common->id);
            EXPECT_EQ(lifted.common->type, record.common->type);
            EXPECT_EQ(lifted.common->generator, record.common->generator);
        },
        stored.as_variant());
    const auto expected = expected_steps(family, type, version, current);
    EXPECT_EQ(step_lines(lines, family), expected);
    if (!expected.empty()) {
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), expected.front());
    }

    const std::string written = Serializer::serialize(lifted);
    const auto again = Serializer::deserialize(written);
    EXPECT_FALSE(again.was_migrated());
    EXPECT_EQ(Serializer::serialize(again), written);
    if (version == current)
        EXPECT_EQ(written, records::without_layout(text));
}

TEST(PimroseDocuments, EveryStoredAssayIsLiftedOnce)
{
    orv::test::ScopedLanguage english("en");
    for (int version = 1; version <= 9; ++version) {
        SCOPED_TRACE(version);
        const std::string text = records::golden_text(golden_name("assay", version));
        const auto stored = assays::read_pimrose_assay_json(text);
        ASSERT_TRUE(stored.has_value());
        expect_lifted_once<AssaySerializer>(text, version, 9, "data::assay::pimrose::v", "PimroseAssayData",
                                            *stored);
    }
}

TEST(PimroseDocuments, EveryStoredProtocolIsLiftedOnce)
{
    orv::test::ScopedLanguage english("en");
    for (int version = 1; version <= 8; ++version) {
        SCOPED_TRACE(version);
        const std::string text = records::golden_text(golden_name("protocol", version));
        const auto stored = protocols::read_pimrose_protocol_json(text);
        ASSERT_TRUE(stored.has_value());
        expect_lifted_once<ProtocolSerializer>(text, version, 8, "data::protocol::pimrose::v",
                                               "PimroseProtocolData", *stored);
    }
}

// The current documents of stored assays and protocols, derived by hand from
// the steps' rules (for assays with the synopsis rows of their lifted
// protocol); "@fresh-N@" marks an id that a step draws.
template <typename Serializer>
void expect_derived_current_documents(const std::string& kind, int current)
{
    for (int version = 1; version < current; ++version) {
        SCOPED_TRACE(version);
        const std::string stored = records::golden_text(golden_name(kind, version));
        const std::string written = Serializer::serialize(Serializer::deserialize(stored));
        const std::string expected = "pimrose_" + kind + "_v" + std::to_string(version) + "_current.json";
        EXPECT_TRUE(records::matches_with_fresh_ids(written, records::without_layout(records::golden_text(expected)),
                                                    stored));
    }
}

TEST(PimroseDocuments, StoredAssaysGiveTheirDerivedCurrentDocuments)
{
    orv::test::ScopedLanguage english("en");
    expect_derived_current_documents<AssaySerializer>("assay", 9);
}

TEST(PimroseDocuments, StoredProtocolsGiveTheirDerivedCurrentDocuments)
{
    orv::test::ScopedLanguage english("en");
    expect_derived_current_documents<ProtocolSerializer>("protocol", 8);
}

// A protocol document's lines: each step line, its info line, then the lines
// of its common steps (two at 5 -> 6, none at 7 -> 8).
TEST(PimroseDocuments, AVersion1ProtocolLogsItsStepsWithTheirLinesBetween)
{
    orv::test::ScopedLanguage english("en");
    MigrationLogs logs;
    (void)ProtocolSerializer::deserialize(records::golden_text(golden_name("protocol", 1)));
    const std::vector<int> common_lines{1, 1, 1, 1, 2, 1, 0};
    const auto lines = logs.lines();
    std::size_t at = 0;
    for (int v = 1; v <= 7; ++v) {
        SCOPED_TRACE(v);
        ASSERT_LT(at + 1, lines.size());
        EXPECT_EQ(lines[at], expected_steps("data::protocol::pimrose::v", "PimroseProtocolData", v, v + 1).front());
        EXPECT_TRUE(lines[at + 1].starts_with("app info Migrating protocol ")) << lines[at + 1];
        at += 2;
        for (int i = 0; i < common_lines[v - 1]; ++i, ++at) {
            ASSERT_LT(at, lines.size());
            EXPECT_TRUE(lines[at].starts_with("orv.foundation debug Migrate orv::foundation::data::common::v"))
                << lines[at];
        }
    }
    EXPECT_EQ(at, lines.size());
}

// Missing members are no error: a document of its version alone lifts with
// fresh ids and time stamps.
TEST(PimroseDocuments, ADocumentOfItsVersionAloneLiftsWithFreshIds)
{
    orv::test::ScopedLanguage english("en");
    for (int version = 1; version <= 9; ++version) {
        SCOPED_TRACE(version);
        const std::string text = R"({"derived_version":")" + std::to_string(version) + R"("})";
        const auto first = AssaySerializer::deserialize(text);
        const auto second = AssaySerializer::deserialize(text);
        EXPECT_EQ(first.was_migrated(), version != 9);
        EXPECT_NE(first.common->id, second.common->id);
        EXPECT_NE(first.common->id, first.protocol.common->id);
        if (version <= 8) {
            const auto protocol = ProtocolSerializer::deserialize(text);
            EXPECT_EQ(protocol.was_migrated(), version != 8);
            EXPECT_NE(protocol.common->id, ProtocolSerializer::deserialize(text).common->id);
        }
    }
}

// ---------------------------------------------------------------------------
// Refused texts

struct HostileCase
{
    const char* name;
    std::string assay_text;
    std::string protocol_text;
    std::string message_start; // every refusal of the case begins so
};

std::ostream& operator<<(std::ostream& out, const HostileCase& c)
{
    return out << c.name;
}

const std::string tagged_union_failure = "Could not parse tagged union";

std::vector<HostileCase> hostile_cases()
{
    const std::string parse = "Could not parse document: ";
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const auto both = [](const char* name, const std::string& text, const std::string& start) {
        return HostileCase{name, text, text, start};
    };
    return {
        both("empty text", "", parse),
        both("no JSON", "derived_version: 1", parse),
        both("a comment", R"({"derived_version":"1"/* old */})", parse),
        both("a trailing comma", R"({"derived_version":"1",})", parse),
        both("a raw NUL", std::string("{\"derived_version\":\"1\"\0}", 24), parse),
        both("a NUL inside a text", std::string("{\"derived_version\":\"1\",\"id\":\"a\0b\"}", 34), parse),
        both("a byte-order mark", "\xEF\xBB\xBF{\"derived_version\":\"1\"}", parse),
        both("a root array", R"([{"derived_version":"1"}])", "Could not cast to object!"),
        both("a root text", R"("1")", "Could not cast to object!"),
        both("no version", R"({"base_version":"1"})", tagged_union_failure),
        both("a numeric version", R"({"derived_version":1})", tagged_union_failure),
        {"an unknown version", R"({"derived_version":"10"})", R"({"derived_version":"9"})", tagged_union_failure},
        both("a leading zero", R"({"derived_version":"01"})", tagged_union_failure),
        both("a wrong member at the top", R"({"derived_version":"3","id":5})", tagged_union_failure),
        both("a wrong member inside a module",
             R"({"derived_version":"3","modules":[{"module_id":"Text","content":5}]})", tagged_union_failure),
        {"a wrong member inside the embedded protocol", R"({"derived_version":"3","protocol":{"starred":"yes"}})",
         R"({"derived_version":"3","starred":"yes"})", tagged_union_failure},
        {"an embedded protocol of another version", R"({"derived_version":"3","protocol":{"derived_version":"4"}})",
         R"({"derived_version":"7","base_version":"7"})", tagged_union_failure},
        both("nesting far deeper than any record", deep, parse),
        both("nesting far deeper inside a member", R"({"derived_version":"1","x":)" + deep + "}", parse),
    };
}

class PimroseHostileDocuments : public testing::TestWithParam<HostileCase>
{
};

// Both serializers refuse with exactly the reader's text, return nothing and
// write no migration line.
TEST_P(PimroseHostileDocuments, RefusedWithTheReadersText)
{
    const HostileCase& c = GetParam();
    const auto assay_read = assays::read_pimrose_assay_json(c.assay_text);
    const auto protocol_read = protocols::read_pimrose_protocol_json(c.protocol_text);
    ASSERT_FALSE(assay_read.has_value());
    ASSERT_FALSE(protocol_read.has_value());
    const std::vector<std::pair<std::function<void()>, std::string>> reads = {
        {[&] { (void)AssaySerializer::deserialize(c.assay_text); }, assay_read.error()},
        {[&] { (void)ProtocolSerializer::deserialize(c.protocol_text); }, protocol_read.error()},
    };
    for (const auto& [read, message] : reads) {
        EXPECT_TRUE(message.starts_with(c.message_start)) << message;
        MigrationLogs logs;
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
        EXPECT_TRUE(logs.lines().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PimroseHostileDocuments, testing::ValuesIn(hostile_cases()));

// ---------------------------------------------------------------------------
// Lifts that fail

TEST(PimroseDocuments, FailingLiftsLeaveDeserializeAsRuntimeErrors)
{
    orv::test::ScopedLanguage english("en");
    const std::string multi = R"({"module_id":"CuvetteMultiReadoutWorkflow","urn":"orv.pmr.protocol.workflow.multi",)"
                              R"("readout_count":1001,"wait_time_seconds":60})";
    const std::string protocol = R"({"derived_version":"2","base_version":"2","modules":[)" + multi + "]}";
    const std::string assay_with_counts = records::pimrose_assay_text(2, "00000000-0000-4000-8000-0000000000e1",
                                                                      "", multi);
    const std::string unfit_labels = records::pimrose_assay_text(
        1, "00000000-0000-4000-8000-0000000000e2",
        records::labelled("orv.pimrose.data.assay.assay.samples", R"("n","name")", R"(["x","S"])",
                          {R"([0.5,"t"])"}),
        "");
    const std::vector<std::pair<const char*, std::function<void()>>> reads = {
        {"protocol with too many readouts", [&] { (void)ProtocolSerializer::deserialize(protocol); }},
        {"assay with too many readouts", [&] { (void)AssaySerializer::deserialize(assay_with_counts); }},
        {"assay whose labels do not fit", [&] { (void)AssaySerializer::deserialize(unfit_labels); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        MigrationLogs logs;
        EXPECT_THROW(read(), std::runtime_error);
    }
}

// ---------------------------------------------------------------------------
// Mutated documents

// One random change of a stored text: a byte replaced, removed or doubled, or
// a run of bytes cut out.
std::string mutated(const std::string& text, std::mt19937& random)
{
    if (text.empty())
        return text;
    static constexpr char byte_choices[] = "{}[]\":,0123456789-.eE \\nulltrfs\x00\xff\xc3";
    const std::string_view bytes(byte_choices, sizeof(byte_choices) - 1);
    std::uniform_int_distribution<std::size_t> position(0, text.size() - 1);
    std::string out = text;
    const std::size_t at = position(random);
    switch (random() % 4) {
    case 0:
        out[at] = bytes[random() % bytes.size()];
        break;
    case 1:
        out.erase(at, 1);
        break;
    case 2:
        out.insert(at, 1, out[at]);
        break;
    default:
        out.erase(at, std::min<std::size_t>(1 + random() % 40, out.size() - at));
        break;
    }
    return out;
}

// Every mutated golden document gives a record or a std::exception through
// both serializers; nothing else escapes and nothing crashes.
TEST(PimroseDocuments, MutatedDocumentsGiveARecordOrAnException)
{
    orv::test::ScopedLanguage english("en");
    std::vector<std::string> texts;
    for (int version = 1; version <= 9; ++version)
        texts.push_back(records::golden_text(golden_name("assay", version)));
    for (int version = 1; version <= 8; ++version)
        texts.push_back(records::golden_text(golden_name("protocol", version)));
    std::mt19937 random(47);
    MigrationLogs logs;
    std::size_t read = 0;
    for (const auto& text : texts) {
        std::string current = text;
        for (int round = 0; round < 150; ++round) {
            // Changes pile up for a few rounds, then start again from the stored text.
            current = mutated(round % 6 == 0 ? text : current, random);
            for (const bool as_assay : {true, false}) {
                try {
                    if (as_assay)
                        (void)AssaySerializer::deserialize(current);
                    else
                        (void)ProtocolSerializer::deserialize(current);
                    ++read;
                } catch (const std::exception&) {
                } catch (...) {
                    ADD_FAILURE() << "another throw for: " << current;
                }
            }
            logs.capture().clear();
        }
    }
    // Many changes keep the document readable.
    EXPECT_GT(read, 0u);
}

} // namespace pimrose_documents_test
