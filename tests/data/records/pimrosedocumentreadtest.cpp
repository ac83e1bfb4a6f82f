// Reading whole Pimrose protocol and assay documents: the order of the
// document checks and their texts, the traps of mismatched version pairs,
// keys of other versions, the in-memory flags, and a bounded random mutation
// of the golden documents that must give a record or one error text, without
// throwing or logging.

#include "pimroserecordtesthelpers.h"

#include "data/assay/pimrose/pimroseassayversions.h"
#include "data/protocol/pimrose/pimroseprotocolversions.h"
#include "foundation/logging/logger.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace pimrose_document_read_test {

namespace records = orv::test::pimrose_records;
using ::data::assay::pimrose::read_pimrose_assay_json;
using ::data::protocol::pimrose::read_pimrose_protocol_json;

// Feeds small documents to the protocol and assay readers and compares the complete error text.
// The text builders are nested from the inside out, as the reader nests its failures: a literal's
// text goes into a key's, and that into the document's. read_error_of turns either reader's answer
// into one string, so a single table of cases can mix both kinds of document. Further tests look
// into the records that were read, and the last one sends randomly damaged documents through both
// readers. Messages are compared letter by letter, so a change of wording in the readers has to be
// repeated here.
std::string document_error(const std::string& tag, const std::string& error)
{
    return "Could not parse tagged union with discrimininator derived_version '" + tag + "': " + error;
}

// `reason` may be another key's text. A wrong version in an embedded protocol reads "Failed to
// parse field 'protocol': Failed to parse field 'derived_version': ...".
std::string key_error(const std::string& key, const std::string& reason)
{
    return "Failed to parse field '" + key + "': " + reason;
}

// `allowed` is a single string here, because each version accepts just one value for each of its
// literals.
std::string literal_error(const std::string& found, const std::string& allowed)
{
    return "Literal does not support string '" + found + "'. The following strings are supported: '" + allowed
           + "'.";
}

// `tag` is quoted exactly as found, blanks and leading zeros included.
std::string unmatched_version(const std::string& tag, const std::string& tags)
{
    return "Could not parse tagged union, could not match derived_version '" + tag
           + "'. The following tags are allowed: " + tags;
}

// One text serves two situations: the key is absent, or its value is no string.
const std::string missing_version =
    "Could not parse tagged union: Could not find field 'derived_version' or type of field was not a string.";
// The tags in the order in which the reader names them. A new version has to be added here and in
// the loops below that count up to 8 or 9.
const std::string protocol_tags = "1, 2, 3, 4, 5, 6, 7, 8";
const std::string assay_tags = "1, 2, 3, 4, 5, 6, 7, 8, 9";

enum class DocumentKind { Protocol, Assay };

// `error` is the complete expected text and not just a part of it.
struct FailingDocument
{
    DocumentKind kind;
    std::string text;
    std::string error;
};

// A document that can be read gives a text in brackets that no reader produces. A case that should
// fail but does not then shows up as a mismatch naming the version that was read.
std::string read_error_of(DocumentKind kind, const std::string& text)
{
    if (kind == DocumentKind::Protocol) {
        const auto read = read_pimrose_protocol_json(text);
        return read ? "(read as version " + std::to_string(read->index() + 1) + ")" : read.error();
    }
    const auto read = read_pimrose_assay_json(text);
    return read ? "(read as version " + std::to_string(read->index() + 1) + ")" : read.error();
}

TEST(PimroseDocumentRead, DocumentChecksInOrder)
{
    using enum DocumentKind;
    // The checks run from the outside in: the value is an object, it has a version string, the
    // string is a known tag, and then that version's reader takes over. Tags compare as text, so
    // "08" and " 1" match nothing. One problem stands alone behind the tag, while two are counted
    // and numbered.
    const std::vector<FailingDocument> cases{
        {Protocol, "[]", "Could not cast to object!"},
        {Assay, R"("derived_version")", "Could not cast to object!"},
        {Assay, "null", "Could not cast to object!"},
        {Protocol, "8", "Could not cast to object!"},
        {Protocol, "{}", missing_version},
        {Assay, R"({"id": "x", "derived_version_": "9"})", missing_version},
        {Protocol, R"({"derived_version": 8})", missing_version},
        {Assay, R"({"derived_version": null})", missing_version},
        {Assay, R"({"Derived_version": "9"})", missing_version},
        // Only the first occurrence counts, also when it is no string.
        {Protocol, R"({"derived_version": 3, "derived_version": "3"})", missing_version},
        {Protocol, R"({"derived_version": "08"})", unmatched_version("08", protocol_tags)},
        {Protocol, R"({"derived_version": " 1"})", unmatched_version(" 1", protocol_tags)},
        {Protocol, R"({"derived_version": "0"})", unmatched_version("0", protocol_tags)},
        {Protocol, R"({"derived_version": "9"})", unmatched_version("9", protocol_tags)},
        {Assay, R"({"derived_version": "10"})", unmatched_version("10", assay_tags)},
        {Assay, R"({"derived_version": "01"})", unmatched_version("01", assay_tags)},
        {Assay, R"({"derived_version": "1 "})", unmatched_version("1 ", assay_tags)},
        {Assay, R"({"derived_version": ""})", unmatched_version("", assay_tags)},
        // The selected reader fails: its text behind the tag.
        {Protocol, R"({"derived_version": "3", "starred": 1})",
         document_error("3", key_error("starred", "Could not cast to boolean."))},
        {Assay, R"({"derived_version": "2", "protocol": null})",
         document_error("2", key_error("protocol", "Could not cast to object!"))},
        {Assay, R"({"derived_version": "4", "modules": {}})",
         document_error("4", key_error("modules", "Could not cast to array!"))},
        {Protocol, R"({"derived_version": "5", "base_version": 5})",
         document_error("5", key_error("base_version", "Could not cast to string."))},
        {Assay, R"({"derived_version": "7", "id": "x", "type": 1})",
         document_error("7", "Found 2 errors:\n1) "
                                 + key_error("id", "Invalid UUID string at position 0: hex digit expected")
                                 + "\n2) " + key_error("type", "Could not cast to string."))},
        // A later "derived_version" is ignored, so it cannot switch the version.
        {Protocol, R"({"derived_version": "2", "base_version": "3", "derived_version": "3"})",
         document_error("2", key_error("base_version", literal_error("3", "2")))},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the document is printed to tell
    // them apart.
    for (const FailingDocument& document : cases)
        EXPECT_EQ(read_error_of(document.kind, document.text), document.error) << document.text;
}

TEST(PimroseDocumentRead, TextThatIsNoJsonFailsWithTheParserMessage)
{
    // Nothing at all, an object left open, a comma before the closing brace, two values in a row,
    // and text behind a complete value.
    for (const std::string text :
         {"", "{", R"({"derived_version": "1",})", "{} {}", "{\"derived_version\": \"1\"} x"}) {
        for (const DocumentKind kind : {DocumentKind::Protocol, DocumentKind::Assay}) {
            const std::string error = read_error_of(kind, text);
            // Only the beginning is fixed, as the rest is the parser's own wording. The next check
            // makes sure that there is some.
            EXPECT_TRUE(error.starts_with("Could not parse document: ")) << text << ": " << error;
            EXPECT_GT(error.size(), std::string("Could not parse document: ").size()) << text;
        }
    }
}

// Versions whose two literals, or whose embedded protocol's, differ: a pair
// taken from another version is refused with the literal's own text.
TEST(PimroseDocumentRead, VersionPairTraps)
{
    using enum DocumentKind;
    // The numbers do not run in step. Protocol 6 goes with base 7 and protocol 7 with base 8,
    // while protocol 8 and assay 9 go with base 1. Assays 6 and 7 both hold protocol 6, assay 8
    // holds 7 and assay 9 holds 8. Raising one number along with the other is therefore refused in
    // many places.
    const std::vector<FailingDocument> cases{
        {Protocol, R"({"derived_version": "6", "base_version": "6"})",
         document_error("6", key_error("base_version", literal_error("6", "7")))},
        {Protocol, R"({"derived_version": "7", "base_version": "7"})",
         document_error("7", key_error("base_version", literal_error("7", "8")))},
        {Protocol, R"({"derived_version": "8", "base_version": "8"})",
         document_error("8", key_error("base_version", literal_error("8", "1")))},
        {Assay, R"({"derived_version": "9", "base_version": "9"})",
         document_error("9", key_error("base_version", literal_error("9", "1")))},
        {Assay, R"({"derived_version": "5", "base_version": "4"})",
         document_error("5", key_error("base_version", literal_error("4", "5")))},
        {Assay, R"({"derived_version": "1", "protocol": {"derived_version": "2"}})",
         document_error("1", key_error("protocol", key_error("derived_version", literal_error("2", "1"))))},
        {Assay, R"({"derived_version": "6", "protocol": {"derived_version": "6", "base_version": "6"}})",
         document_error("6", key_error("protocol", key_error("base_version", literal_error("6", "7"))))},
        // Both literals of the next protocol version are wrong for version 6.
        {Assay, R"({"derived_version": "7", "protocol": {"derived_version": "7", "base_version": "8"}})",
         document_error("7", key_error("protocol", "Found 2 errors:\n1) "
                                                       + key_error("derived_version", literal_error("7", "6"))
                                                       + "\n2) "
                                                       + key_error("base_version", literal_error("8", "7"))))},
        {Assay, R"({"derived_version": "8", "protocol": {"derived_version": "8", "base_version": "8"}})",
         document_error("8", key_error("protocol", key_error("derived_version", literal_error("8", "7"))))},
        {Assay, R"({"derived_version": "9", "protocol": {"derived_version": "7"}})",
         document_error("9", key_error("protocol", key_error("derived_version", literal_error("7", "8"))))},
    };
    for (const FailingDocument& document : cases)
        EXPECT_EQ(read_error_of(document.kind, document.text), document.error) << document.text;

    // The right pairs read.
    for (const std::string text :
         {R"({"derived_version": "6", "protocol": {"derived_version": "6", "base_version": "7"}})",
          R"({"derived_version": "7", "protocol": {"derived_version": "6", "base_version": "7"}})",
          R"({"derived_version": "8", "protocol": {"derived_version": "7", "base_version": "8"}})"})
        EXPECT_TRUE(read_pimrose_assay_json(text).has_value()) << text;
}

// A table cell that only tables of version 4 know: the protocol of an assay of
// version 6 reads its modules as list 7 and takes it, the assay's own list 6
// refuses it.
TEST(PimroseDocumentRead, AssayOfVersionSixReadsTwoModuleLists)
{
    // The tag "v2::DoubleValue" is what separates the two lists; the rest of the table would suit
    // either of them.
    const std::string table = R"({"module_id": "Table", "headers": ["c"], "items": [[{"value_id": "v2::DoubleValue",
        "value": "1.5", "number_spec": {"format": 102, "precision": 1, "truncate": false,
        "omit_group_separator": false, "suffix": ""}}]]})";
    // The version numbers are enough for a document to be read, so the keys left out here take
    // their defaults.
    const auto in_protocol = read_pimrose_assay_json(
        R"({"derived_version": "6", "protocol": {"derived_version": "6", "modules": [)" + table + "]}}");
    ASSERT_TRUE(in_protocol.has_value()) << in_protocol.error();
    const auto& assay = std::get<::data::assay::pimrose::v6::PimroseAssayData>(in_protocol->as_variant());
    ASSERT_EQ(assay.protocol.common->modules.size(), 1u);
    // std::get throws when the module is held as another version of the table, so this line also
    // checks which list did the reading.
    const auto& read_table =
        std::get<orv::foundation::data::module::v4::Table>(assay.protocol.common->modules.front().as_variant());
    ASSERT_EQ(read_table.items.size(), 1u);
    EXPECT_TRUE(read_table.items.front().front().has_value());

    // The cell types that list 6 knows; the newer tag is not among them.
    const std::string cell_error = "Could not parse tagged union, could not match value_id 'v2::DoubleValue'. "
                                   "The following tags are allowed: StringValue, Int32Value, DoubleValue, UuidValue";
    // The failure is wrapped once on each level: the cell's tag, the key "items", the module
    // "Table", the key "modules" and finally the document.
    EXPECT_EQ(read_error_of(DocumentKind::Assay, R"({"derived_version": "6", "modules": [)" + table + "]}"),
              document_error("6", key_error("modules", "Could not parse tagged union with discrimininator module_id "
                                                       "'Table': "
                                                           + key_error("items", cell_error))));
    // An assay of version 7 holds list 7 itself.
    EXPECT_TRUE(read_pimrose_assay_json(R"({"derived_version": "7", "modules": [)" + table + "]}").has_value());
}

// Keys that another version uses, or that name nothing, are passed over.
TEST(PimroseDocumentRead, KeysOfOtherVersionsAreIgnored)
{
    // The values have types that would be refused if the keys were read, so a successful read
    // shows that they were not looked at. "starred": 1 fails in version 3, for example, while
    // "Starred": 2 passes in version 4 because keys match by exact case.
    const std::vector<std::string> protocols{
        R"({"derived_version": "1", "last_user_modified": 1, "created": [], "fresh": "x", "verified": 3})",
        R"({"derived_version": "4", "kinetic_config": 5, "blobs": "x", "protocol": 1, "Starred": 2})",
        R"({"derived_version": "6", "readout_config": [], "verification_color": 5, "assay_validations": 1})",
        R"({"derived_version": "8", "modules": 5, "protocol": "x", "fitting_parameters": 7})",
    };
    for (const std::string& text : protocols)
        EXPECT_TRUE(read_pimrose_protocol_json(text).has_value()) << text;
    // The same key can matter in one version and not in another: "modules" with a wrong type is
    // refused in assay version 4 and passed over in version 9.
    const std::vector<std::string> assays{
        R"({"derived_version": "2", "starred": "x", "fitting_parameters": 3, "created": 1, "tables": 2})",
        R"({"derived_version": "5", "starred": 1, "fresh": 1, "blobs": 1, "verified": "x"})",
        R"({"derived_version": "9", "modules": 1, "starred": "x", "kinetic_config": 2})",
    };
    for (const std::string& text : assays)
        EXPECT_TRUE(read_pimrose_assay_json(text).has_value()) << text;
}

// "migrated" and "fresh" are never taken from a document, whatever they hold.
TEST(PimroseDocumentRead, NoReadRecordIsMigratedOrFresh)
{
    // Covers every protocol version, since each has a reader of its own.
    for (int version = 1; version <= 8; ++version) {
        const std::string text = R"({"derived_version": ")" + std::to_string(version)
                                 + R"(", "migrated": true, "fresh": true})";
        const auto read = read_pimrose_protocol_json(text);
        ASSERT_TRUE(read.has_value()) << read.error();
        // Each version is a type of its own, so the check is written once and compiled for all of
        // them.
        std::visit(
            [&](const auto& held) {
                EXPECT_FALSE(held.was_migrated()) << text;
                // Not every version has this member. Where it is missing, the check is left out at
                // compile time.
                if constexpr (requires { held.fresh; })
                    EXPECT_FALSE(held.fresh) << text;
            },
            read->as_variant());
    }
    for (int version = 1; version <= 9; ++version) {
        // Inside the protocol "migrated" is an object, which could not be taken for a flag.
        // Reading must succeed all the same, because the key is not looked at.
        const std::string text = R"({"derived_version": ")" + std::to_string(version)
                                 + R"(", "migrated": true, "protocol": {"migrated": {"a": 1}, "fresh": true}})";
        const auto read = read_pimrose_assay_json(text);
        ASSERT_TRUE(read.has_value()) << read.error();
        std::visit([&](const auto& held) { EXPECT_FALSE(held.was_migrated()) << text; }, read->as_variant());
    }
    // Whole documents must come back unmarked as well, not just the short ones made above.
    for (const char* file : {"pimrose_protocol_v1.json", "pimrose_protocol_v6.json"}) {
        const auto read = read_pimrose_protocol_json(records::golden_text(file));
        ASSERT_TRUE(read.has_value());
        std::visit([](const auto& held) { EXPECT_FALSE(held.was_migrated()); }, read->as_variant());
    }
}

// A lifting step marks the common part; an assay also answers for its protocol.
TEST(PimroseDocumentRead, MigratedFlagOfEitherPartMarksTheRecord)
{
    ::data::assay::pimrose::v7::PimroseAssayData assay;
    EXPECT_FALSE(assay.was_migrated());
    // Set on the protocol alone: the assay has to look into its protocol and not only at its own
    // part.
    assay.protocol.common->migrated = true;
    EXPECT_TRUE(assay.protocol.was_migrated());
    EXPECT_TRUE(assay.was_migrated());

    ::data::assay::pimrose::v2::PimroseAssayData own;
    // The other way round the mark does not spread. A lifted assay says nothing about the protocol
    // it holds.
    own.common->migrated = true;
    EXPECT_TRUE(own.was_migrated());
    EXPECT_FALSE(own.protocol.was_migrated());
}

// ---------------------------------------------------------------------------
// Random mutation of the golden documents.

const std::vector<std::string>& mutation_golden_files()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        for (int version = 1; version <= 8; ++version)
            names.push_back("pimrose_protocol_v" + std::to_string(version) + ".json");
        for (int version = 1; version <= 9; ++version)
            names.push_back("pimrose_assay_v" + std::to_string(version) + ".json");
        return names;
    }();
    return files;
}

// One random edit: a byte replaced by one that often matters in JSON, a span
// removed or repeated, or a byte inserted.
std::string mutated(std::string text, std::mt19937& random)
{
    // Brackets, quotes and separators, the characters of numbers, a backslash with letters that
    // can follow it, and bytes outside printable ASCII. 0xff never occurs in valid UTF-8, and 0xc3
    // or 0xa4 drawn alone leaves a broken sequence.
    static const std::string bytes = "{}[]\",:0123456789.-eE \\tnul\x7f\xc3\xa4\xff";
    // The text must not be empty: size() - 1 would wrap round to a huge number. The caller's loop
    // checks this before every edit.
    std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
    std::uniform_int_distribution<std::size_t> pick(0, bytes.size() - 1);
    // May reach beyond the end of the text, since erase and substr stop there by themselves.
    std::uniform_int_distribution<std::size_t> span(1, 24);
    const std::size_t where = at(random);
    switch (random() % 4) {
    case 0:
        text[where] = bytes[pick(random)];
        break;
    case 1:
        // Can remove everything when little text is left, which is why the caller checks again
        // before the next edit.
        text.erase(where, span(random));
        break;
    case 2:
        // substr makes a copy first, so the text is not read while it is being moved.
        text.insert(where, text.substr(where, span(random)));
        break;
    default:
        // Inserts in front of an existing byte, so nothing is ever added behind the last one.
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(where), bytes[pick(random)]);
        break;
    }
    return text;
}

// A template because the two readers return different types. A record needs no further check; a
// failure must come with some text.
template <typename Result>
void expect_record_or_one_text(const Result& result, const std::string& text)
{
    if (!result.has_value())
        EXPECT_FALSE(result.error().empty()) << text;
}

TEST(PimroseDocumentRead, MutatedGoldenDocumentsGiveARecordOrOneText)
{
    // The level is lowered to trace so that even the least important line would reach the capture.
    // At a higher level such lines would be dropped and the check for silence would prove less.
    const auto foundation_logger = orv::foundation::logging::detail::logger(log_c_foundation());
    const auto level = foundation_logger->level();
    foundation_logger->set_level(spdlog::level::trace);
    orv::test::LogCapture capture;
    // A fixed seed makes every run with the same standard library try the same edits, so a failure
    // can be repeated.
    std::mt19937 random(20260617);
    // With 8 protocol and 9 assay files this makes 17 * 120 = 2040 documents.
    constexpr int mutations_per_file = 120;
    int failed = 0;
    for (const std::string& file : mutation_golden_files()) {
        const std::string golden = records::golden_text(file);
        const bool is_protocol = file.starts_with("pimrose_protocol");
        for (int i = 0; i < mutations_per_file; ++i) {
            // Each attempt starts from the intact document, so damage does not add up over the 120
            // rounds.
            std::string text = golden;
            // One to three edits. The loop ends early when an edit has left nothing to change.
            for (int edits = 1 + static_cast<int>(random() % 3); edits > 0 && !text.empty(); --edits)
                text = mutated(std::move(text), random);
            // An exception is reported together with the text that caused it, and the remaining
            // documents are still tried.
            EXPECT_NO_THROW({
                if (is_protocol) {
                    const auto result = read_pimrose_protocol_json(text);
                    expect_record_or_one_text(result, text);
                    failed += result.has_value() ? 0 : 1;
                } else {
                    const auto result = read_pimrose_assay_json(text);
                    expect_record_or_one_text(result, text);
                    failed += result.has_value() ? 0 : 1;
                }
            }) << text;
        }
    }
    // The edits reach both outcomes.
    const int total = static_cast<int>(mutation_golden_files().size()) * mutations_per_file;
    // Were nothing to fail, the edits would be too weak to test the error paths; were everything
    // to fail, no damaged document would reach the end of a reader.
    EXPECT_GT(failed, 0);
    EXPECT_LT(failed, total);
    // A failure is reported through the result alone. Neither the logger nor, in the next check,
    // Qt's message handler may have received anything.
    EXPECT_TRUE(capture.messages().empty());
    EXPECT_TRUE(capture.qt_messages().empty());
    // The logger is shared by the whole process, so its level is put back for later tests. EXPECT
    // does not leave the function, so this line is also reached after a failed check.
    foundation_logger->set_level(level);
}

} // namespace pimrose_document_read_test
