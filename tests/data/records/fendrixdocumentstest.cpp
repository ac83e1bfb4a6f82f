// The Fendrix assay and protocol document serializers: every stored version
// read and lifted, the current version written, and every refused text.

#include "fendrixmigrationfixtures.h"
#include "migrationlogs.h"
#include "refuseddocuments.h"

#include "data/assay/fendrix/fendrixassayserializer.h"
#include "data/protocol/fendrix/fendrixprotocolserializer.h"
#include "foundation/data/record/jsontext.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/util/timepoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fendrix_documents_test {

namespace golden = orv::test::pimrose_records;
namespace fixtures = orv::test::fendrix_migrations;
namespace record = orv::foundation::data::record;
namespace refusals = orv::test::records;
using orv::foundation::data::Serializer;
using orv::test::fendrix_records::keys_of;
using orv::test::records::logged_lines;
using orv::test::records::MigrationLogs;
using fixtures::AssayV1;
using fixtures::AssayV2;
using fixtures::AssayV3;
using fixtures::ProtocolV3;

using FendrixAssaySerializer = Serializer<AssayV3>;
using FendrixProtocolSerializer = Serializer<ProtocolV3>;

// Stored documents of versions 1 to 3 go through the assay and protocol serializers, which return
// the version 3 record whatever version was stored. The small helpers compute the expected file
// name, ids, times and log lines from the version number, so the golden files have to keep to that
// pattern. Current records are also written, read back and written again to show that the text is
// stable. The last part gives the readers texts that they must refuse and compares the messages.
std::string golden_name(const std::string& kind, int version)
{
    return "fendrix_" + kind + "_v" + std::to_string(version) + ".json";
}

// The ids of the golden documents: assays end in e<version>, protocols in f<version>.
std::string golden_id(char kind, int version)
{
    // The fixed part leaves room for two characters, so the version must be a single digit: 'e'
    // and 2 give an id ending in 0000000000e2. The std::string around the literal makes + append
    // the character; on the bare literal it would move a pointer.
    return std::string("00000000-0000-4000-8000-0000000000") + kind + std::to_string(version);
}

// The head of every golden document of `version`.
template <typename Head>
void expect_golden_head(const Head& head, char kind, int version)
{
    namespace util = orv::foundation::util;
    // Called on lifted records too, so it also shows that a lift changes neither the id nor any of
    // the three times.
    EXPECT_EQ(record::uuid_text(head.id), golden_id(kind, version));
    // The day is the version plus one: version 1 was last modified on 2026-06-02, version 3 on
    // 2026-06-04. This tells the golden documents apart by time as well as by id.
    EXPECT_EQ(util::serialize_timepoint(head.last_modified), "2026-06-0" + std::to_string(version + 1) + " 12:00:00.123456");
    EXPECT_EQ(util::serialize_timepoint(head.last_user_modified), "2026-05-01 08:00:00.000000");
    EXPECT_EQ(util::serialize_timepoint(head.created), "2025-01-01 00:00:00.000000");
}

// The lines of lifting a golden document of `version`, of an assay or of a protocol.
std::vector<std::string> golden_lines(bool assay, int version)
{
    std::vector<std::string> lines;
    // One round for each step still to be taken: version 1 runs steps 1 and 2, version 2 runs step
    // 2, and version 3 runs none and returns an empty list.
    for (int step = version; step < 3; ++step) {
        // Needed for assays as well, because the lines of an assay step also take the id of the
        // embedded protocol.
        const std::string protocol = golden_id('f', version);
        const auto more = assay ? fixtures::assay_step_lines(step, golden_id('e', version).c_str(), protocol.c_str())
                                : fixtures::protocol_step_lines(step, protocol.c_str());
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return lines;
}

// Written, read back and written again: the same text, no longer migrated.
template <typename Serializer, typename Record>
void expect_stable_writing(const Record& current)
{
    // The record passed in may have been lifted just before and still carry its mark; the two
    // searches below show that neither mark reaches the text.
    const std::string written = Serializer::serialize(current);
    EXPECT_EQ(written.find("\"migrated\""), std::string::npos);
    EXPECT_EQ(written.find("\"fresh\""), std::string::npos);
    const auto again = Serializer::deserialize(written);
    // The text is already of the current version, so reading it takes no step and sets no mark.
    EXPECT_FALSE(again.was_migrated());
    EXPECT_EQ(Serializer::serialize(again), written);
}

// --- Reading every stored version -----------------------------------------

TEST(FendrixDocuments, GoldenProtocolsReadAsCurrent)
{
    for (int version = 1; version <= 3; ++version) {
        const std::string name = golden_name("protocol", version);
        SCOPED_TRACE(name);
        // Made anew in each round, so that the lines of one version are not counted for the next.
        MigrationLogs logs;
        const ProtocolV3 current = FendrixProtocolSerializer::deserialize(golden::golden_text(name));

        EXPECT_EQ(logged_lines(logs.capture()), golden_lines(false, version));
        // The count is not one per step: version 2 gives one such line for its single step, and
        // version 1 gives three for its two.
        EXPECT_EQ(logs.capture().count(spdlog::level::debug, "Migrate "), version == 1 ? 3 : version == 2 ? 1 : 0);
        EXPECT_EQ(current.was_migrated(), version != 3);
        expect_golden_head(*current.common, 'f', version);
        ASSERT_TRUE(current.evaluation.has_value());
        EXPECT_EQ(current.evaluation->fitting_parameters.size(), 5u);
        if (version == 1)
            EXPECT_EQ(current.evaluation->weight_mode, orv::foundation::data::module::v1::FittingWeightMode::Unit);
        // Only the document stored as version 3 can be compared with its own file, since a lifted
        // one is written in the newer form. The serializer writes without layout, so the layout of
        // the file is removed first.
        if (version == 3)
            EXPECT_EQ(FendrixProtocolSerializer::serialize(current), golden::without_layout(golden::golden_text(name)));
        expect_stable_writing<FendrixProtocolSerializer>(current);
    }
}

// Follows the protocol test, but each assay has two heads to check, its own with an id in 'e' and
// that of the embedded protocol in 'f'. Both must be marked as migrated, or both not.
TEST(FendrixDocuments, GoldenAssaysReadAsCurrent)
{
    for (int version = 1; version <= 3; ++version) {
        const std::string name = golden_name("assay", version);
        SCOPED_TRACE(name);
        MigrationLogs logs;
        const AssayV3 current = FendrixAssaySerializer::deserialize(golden::golden_text(name));

        EXPECT_EQ(logged_lines(logs.capture()), golden_lines(true, version));
        EXPECT_EQ(current.was_migrated(), version != 3);
        EXPECT_EQ(current.protocol.was_migrated(), version != 3);
        expect_golden_head(*current.common, 'e', version);
        expect_golden_head(*current.protocol.common, 'f', version);
        // Must hold before back() is called on the list.
        ASSERT_TRUE(current.common->tables.has_value());
        // Only the ending is compared, because a stored table keeps its own urn while a newly made
        // one gets the Fendrix urn.
        EXPECT_TRUE(current.common->tables->back().urn.ends_with(".meta_data"));
        if (version == 3)
            EXPECT_EQ(FendrixAssaySerializer::serialize(current), golden::without_layout(golden::golden_text(name)));
        expect_stable_writing<FendrixAssaySerializer>(current);
    }
}

// The readouts and heat-map settings of the stored assays, as they were stored.
TEST(FendrixDocuments, GoldenAssaysKeepTheirReadouts)
{
    // Read in their own versions without a lift, to give the values that the lifted records are
    // compared with.
    const auto v1 = golden::read_golden<AssayV1>(golden_name("assay", 1));
    const auto v2 = golden::read_golden<AssayV2>(golden_name("assay", 2));
    MigrationLogs logs;
    const AssayV3 from_v1 = FendrixAssaySerializer::deserialize(golden::golden_text(golden_name("assay", 1)));
    const AssayV3 from_v2 = FendrixAssaySerializer::deserialize(golden::golden_text(golden_name("assay", 2)));
    EXPECT_EQ(from_v1.endpoint, v1.endpoint);
    EXPECT_EQ(from_v1.kinetic, v1.kinetic);
    EXPECT_EQ(from_v1.heatmap_config, v1.heatmap_config);
    EXPECT_EQ(from_v1.protocol.readout_config, v1.protocol.readout_config);
    EXPECT_EQ(from_v2.endpoint, v2.endpoint);
    // The version 2 document has no kinetic readout, and the lift must not make an empty one.
    EXPECT_FALSE(from_v2.kinetic.has_value());
    EXPECT_EQ(from_v2.heatmap_config, v2.heatmap_config);
    // The stored meta data table keeps its id; without one, one is made under the Fendrix urn.
    EXPECT_EQ(record::uuid_text(from_v1.common->tables->back().id), "00000000-0000-4000-8000-000000000a02");
    EXPECT_EQ(from_v2.common->tables->back().urn, "orv.fdx.data.assay.assay.meta_data");
}

// The in-memory marks in a stored current document are not taken over.
TEST(FendrixDocuments, StoredMarksAreNotMigration)
{
    // Without layout the text starts exactly with the lead below, so the marks can be inserted at
    // known positions.
    std::string assay = golden::without_layout(golden::golden_text(golden_name("assay", 3)));
    std::string protocol = golden::without_layout(golden::golden_text(golden_name("protocol", 3)));
    const std::string lead = R"({"derived_version":"3",)";
    // Both insertions count from the end of the lead and would land in the wrong place if a text
    // began differently.
    ASSERT_TRUE(assay.starts_with(lead) && protocol.starts_with(lead));
    assay.insert(lead.size(), R"("migrated":true,)");
    protocol.insert(lead.size(), R"("migrated":true,"fresh":true,)");
    // The search starts at 1 to pass over the assay's own lead at position 0 and find that of the
    // embedded protocol. It runs after the first insertion, so the position found already includes
    // the shift.
    const auto embedded = assay.find(lead, 1);
    ASSERT_NE(embedded, std::string::npos);
    assay.insert(embedded + lead.size(), R"("migrated":true,"fresh":true,)");

    MigrationLogs logs;
    const AssayV3 read_assay = FendrixAssaySerializer::deserialize(assay);
    const ProtocolV3 read_protocol = FendrixProtocolSerializer::deserialize(protocol);
    EXPECT_FALSE(read_assay.was_migrated());
    EXPECT_FALSE(read_protocol.was_migrated());
    EXPECT_FALSE(read_protocol.fresh);
    // Nothing at all may be logged, not just no migration line, since no step has any work here.
    EXPECT_TRUE(logs.capture().messages().empty());
}

// --- Writing --------------------------------------------------------------

TEST(FendrixDocuments, MinimalRecordsWriteTheirKeysInOrder)
{
    // The keys of a default record, in written order. Optional members such as evaluation are left
    // out when absent, while the lists of components stand here although they are empty.
    const std::vector<std::string> protocol_keys = {
        "derived_version", "base_version", "id", "last_modified", "last_user_modified", "created", "type",
        "generator", "starred", "readout_config", "known_components", "unknown_components", "control_components",
        "plate_layout"};
    const std::vector<std::string> assay_keys = {"derived_version", "base_version", "id", "last_modified",
                                                 "last_user_modified", "created", "type", "generator", "protocol"};
    const std::string assay_text = FendrixAssaySerializer::serialize(AssayV3{});
    const std::string protocol_text = FendrixProtocolSerializer::serialize(ProtocolV3{});
    EXPECT_EQ(keys_of(assay_text), assay_keys);
    EXPECT_EQ(keys_of(protocol_text), protocol_keys);
    const auto assay_root = record::JsonValue::parse(assay_text);
    ASSERT_TRUE(assay_root.has_value());
    // An embedded protocol is written with the same keys as one that stands alone, including its
    // own version fields.
    EXPECT_EQ(keys_of(record::to_json_text(*assay_root->find("protocol"))), protocol_keys);
    for (const std::string& text : {assay_text, protocol_text}) {
        // Removing the layout changes nothing, which shows that the serializer writes none.
        EXPECT_EQ(text, golden::without_layout(text));
        EXPECT_TRUE(text.starts_with(R"({"derived_version":"3","base_version":"1","id":)")) << text;
    }
    expect_stable_writing<FendrixAssaySerializer>(AssayV3{});
    expect_stable_writing<FendrixProtocolSerializer>(ProtocolV3{});
}

// Present lists are written even when empty, in their places; an unnamed
// orientation as its number.
TEST(FendrixDocuments, PresentEmptyListsAndUnnamedOrientationsAreWritten)
{
    ProtocolV3 protocol;
    // emplace makes the list present but empty, which is not the same as absent: it is written as
    // [] and not left out.
    protocol.common->texts.emplace();
    protocol.common->workflow_steps.emplace();
    // The value 7 has no name in the enumeration, so the number itself is written, as the quoted
    // text "7".
    protocol.readout_config.orientation = static_cast<orv::foundation::data::module::v1::FendrixReadoutConfig::Orientation>(7);
    AssayV3 assay;
    assay.common->blobs.emplace();
    assay.fitting_parameters.emplace();
    // Copied in only after the protocol is complete, so the round trip of the assay at the end
    // also covers the unnamed orientation and the empty lists.
    assay.protocol = protocol;

    const std::string protocol_text = FendrixProtocolSerializer::serialize(protocol);
    // The neighbours are part of the search text, which pins the place of the lists: behind the
    // closing brace of the generator and before starred.
    EXPECT_NE(protocol_text.find(R"(},"texts":[],"workflow_steps":[],"starred":false,)"), std::string::npos)
        << protocol_text;
    EXPECT_NE(protocol_text.find(R"("orientation":"7"})"), std::string::npos) << protocol_text;
    const std::string assay_text = FendrixAssaySerializer::serialize(assay);
    EXPECT_NE(assay_text.find(R"(},"blobs":[],"protocol":{)"), std::string::npos) << assay_text;
    EXPECT_NE(assay_text.find(R"(,"fitting_parameters":{"id":")"), std::string::npos) << assay_text;
    expect_stable_writing<FendrixAssaySerializer>(assay);
}

// A plain number with no JSON form stops the writing; no text comes back.
TEST(FendrixDocuments, NonFiniteNumbersAreNotWritten)
{
    // One value is infinite and lies in a list of the protocol, the other is NaN and lies in an
    // optional member of the assay, so both kinds are tried at different depths.
    orv::foundation::data::module::v2::FittingParameter bound;
    bound.name = "A";
    bound.lower_bound = std::numeric_limits<double>::infinity();
    AssayV3 heatmap_nan;
    heatmap_nan.heatmap_config.emplace().min_override = std::numeric_limits<double>::quiet_NaN();
    ProtocolV3 evaluation_inf;
    evaluation_inf.evaluation.emplace().fitting_parameters.push_back(bound);

    // Wrapped in functions so that the writing happens inside the try block below and not while
    // this list is built.
    const std::vector<std::function<std::string()>> writes = {
        [&] { return FendrixAssaySerializer::serialize(heatmap_nan); },
        [&] { return FendrixProtocolSerializer::serialize(evaluation_inf); },
    };
    for (const auto& write : writes) {
        try {
            // No failure is recorded when write() throws, because its result is needed before the
            // message is complete. Only a call that returns gets as far as reporting, and then
            // shows the text it produced.
            ADD_FAILURE() << "written: " << write();
        } catch (const std::runtime_error& error) {
            // Only the start is compared, letter for letter; the reason behind it is left open.
            EXPECT_TRUE(std::string(error.what()).starts_with("An error occured while writing to JSON: "))
                << error.what();
        }
    }
}

// --- Refused texts --------------------------------------------------------

std::vector<refusals::RefusedDocument> fendrix_refused_documents()
{
    // The arguments are the current version and the list of supported versions as it appears in
    // the messages.
    auto cases = refusals::common_refused_documents("3", "1, 2, 3");
    cases.push_back({"a zero version", R"({"derived_version":"0"})", refusals::unmatched_tag_message("0", "1, 2, 3"), ""});
    // The tag "2" is known and selects the version 2 branch, and the failure comes from inside it:
    // that version accepts only '8' as base_version. The expected message therefore has the field
    // message nested in the branch message.
    cases.push_back({"a wrong version literal", R"({"derived_version":"2","base_version":"7"})",
                     refusals::failed_branch_message(
                         "2", refusals::failed_field_message("base_version", "Literal does not support string '7'. "
                                                                             "The following strings are supported: "
                                                                             "'8'.")),
                     ""});
    return cases;
}

// Has no state of its own; it binds the test below to RefusedDocument, so that each refused text
// runs and is reported as a separate test.
class FendrixRefusedDocuments : public testing::TestWithParam<refusals::RefusedDocument>
{
};

// Both readers refuse alike, with no record and no migration line.
TEST_P(FendrixRefusedDocuments, RefusedWithTheirText)
{
    const refusals::RefusedDocument& c = GetParam();
    // The same expected message serves both readers, so a case belongs in the list only if assay
    // and protocol refuse it with identical words.
    refusals::expect_refused(c, {[&] { FendrixAssaySerializer::deserialize(c.text); },
                                 [&] { FendrixProtocolSerializer::deserialize(c.text); }});
}

// No name generator is given, so the tests are numbered in list order; a case put in the middle
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Cases, FendrixRefusedDocuments, testing::ValuesIn(fendrix_refused_documents()));

// A member failing inside the embedded protocol names its levels behind the
// branch of the stored version, and nothing is lifted.
TEST(FendrixDocuments, AFailingMemberOfTheProtocolNamesEachLevel)
{
    // Text where a number is expected, three levels down. The same fragment is used for the
    // protocol alone and for the one inside the assay.
    const std::string readout = R"("readout_config":{"filter_sets":[{"excitation_wavelength_upper_bound":"x"}]})";
    // Built from the inside out: the wavelength field, then filter_sets, then readout_config. The
    // position within the filter_sets list is not part of the message, and the innermost reason is
    // left empty.
    const std::string reason = refusals::failed_field_message(
        "readout_config", refusals::failed_field_message(
                              "filter_sets", refusals::failed_field_message("excitation_wavelength_upper_bound", "")));
    const refusals::RefusedDocument protocol_case{
        "protocol", R"({"derived_version":"1",)" + readout + "}", "",
        refusals::failed_branch_message("1", reason)};
    refusals::expect_refused(protocol_case, {[&] { FendrixProtocolSerializer::deserialize(protocol_case.text); }});
    // The same reason gains one more level, "protocol". The branch is named once, for the assay,
    // although the failure lies in the embedded record, whose text here carries no version of its
    // own.
    const refusals::RefusedDocument assay_case{
        "assay", R"({"derived_version":"1","protocol":{)" + readout + "}}", "",
        refusals::failed_branch_message("1", refusals::failed_field_message("protocol", reason))};
    refusals::expect_refused(assay_case, {[&] { FendrixAssaySerializer::deserialize(assay_case.text); }});
}

} // namespace fendrix_documents_test
