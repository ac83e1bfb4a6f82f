// The Kelvant protocol steps 1 -> 2, 2 -> 3 and 3 -> 4 and the chain to the
// current version: what each carries, converts and drops, and its log lines.

#include "kelvantmigrationfixtures.h"
#include "migrationlogs.h"

#include "data/protocol/kelvant/kelvantprotocolmigrations.h"
#include "foundation/data/record/uuidtext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kelvant_protocol_migrations_test {

namespace fixtures = orv::test::kelvant_migrations;
namespace protocols = ::data::protocol::kelvant;
using fixtures::ProtocolV1;
using fixtures::ProtocolV2;
using fixtures::ProtocolV3;
using fixtures::ProtocolV4;
using fixtures::common_type;
using fixtures::info_line;
using fixtures::joined;
using fixtures::member_of;
using fixtures::migrate_line;
using fixtures::protocol_type;
using fixtures::written;
using orv::test::records::logged_lines;
using orv::test::records::MigrationLogs;

// Module-list text without its brackets, which protocol_text adds. The chain test passes it for
// all four versions; for version 4 protocol_text leaves it out, as that version stores no module
// list.
const std::string protocol_modules_v1 =
    fixtures::readout_module("00000000-0000-4000-8000-000000000101", "[450,620]") + ","
    + fixtures::text_module("00000000-0000-4000-8000-000000000102", "Kelvant");

using fixtures::expect_lifted_head;
using fixtures::expect_plate_members_kept;

// The step's result is compared with its source as written text where the two versions use
// different types (modules, evaluation), so the writer's form of both must agree.
TEST(KelvantProtocolMigration, OneToTwoCarriesEveryMember)
{
    auto from = fixtures::read_protocol<ProtocolV1>(fixtures::protocol_text(1, protocol_modules_v1));
    // Set by hand because the fixture text has no such member. With the source marked, the last
    // check shows that this step leaves the mark behind, unlike the steps from version 2 on.
    from.fresh = true;
    // Taken after the mark is set and before the step runs, so a later difference can only come
    // from the step.
    const std::string kept = written(from);
    MigrationLogs logs;
    const ProtocolV2 to = protocols::migrate_kelvant_protocol_v1_step(from);

    EXPECT_EQ(written(from), kept);
    // The migrated mark belongs to the result alone; expect_lifted_head requires it there.
    EXPECT_FALSE(from.was_migrated());
    expect_lifted_head(from, to);
    expect_plate_members_kept(from, to);
    EXPECT_EQ(written(to.common->modules), written(from.common->modules));
    EXPECT_EQ(written(to.evaluation), written(from.evaluation));
    EXPECT_FALSE(to.fresh);
}

TEST(KelvantProtocolMigration, FreshMarkCarriedFromVersionTwoOn)
{
    auto v2 = fixtures::read_protocol<ProtocolV2>(fixtures::protocol_text(2));
    v2.fresh = true;
    MigrationLogs logs;
    const ProtocolV3 v3 = protocols::migrate_kelvant_protocol_v2_step(v2);
    EXPECT_TRUE(v3.fresh);
    // Takes the version 3 result rather than a freshly read record, so the mark has to survive two
    // steps in a row.
    EXPECT_TRUE(protocols::migrate_kelvant_protocol_v3_step(v3).fresh);
}

// The evaluation of version 3 gains unit weights and nothing else; an absent
// one stays absent, on to version 4.
TEST(KelvantProtocolMigration, EvaluationGainsUnitWeights)
{
    // Drops the closing brace of the evaluation text and appends one more member: a text ending in
    // `"predefined_parameters":true}` becomes
    // `"predefined_parameters":true,"weight_mode":"Unit"}`. As the comparison is textual, the new
    // member has to be written last.
    const std::string weighted = fixtures::evaluation(2).substr(0, fixtures::evaluation(2).size() - 1)
                                 + R"(,"weight_mode":"Unit"})";
    struct Case
    {
        const char* name;
        std::string stored;
        std::string expected;
    };
    // An empty stored text makes protocol_text leave out the evaluation key altogether, so the
    // second case reads a record without one rather than with an empty one.
    for (const Case& c : {Case{"with evaluation", fixtures::evaluation(2), weighted},
                          Case{"without evaluation", "", "(absent)"}}) {
        SCOPED_TRACE(c.name);
        const auto from = fixtures::read_protocol<ProtocolV2>(fixtures::protocol_text(2, "", c.stored));
        const std::string kept = written(from);
        MigrationLogs logs;
        const ProtocolV3 v3 = protocols::migrate_kelvant_protocol_v2_step(from);
        // The version 4 record is built from v3, yet it is checked against the version 2 source
        // below, so a loss in either step shows.
        const ProtocolV4 v4 = protocols::migrate_kelvant_protocol_v3_step(v3);

        EXPECT_EQ(written(from), kept);
        EXPECT_EQ(v3.evaluation ? written(*v3.evaluation) : "(absent)", c.expected);
        EXPECT_EQ(v4.evaluation ? written(*v4.evaluation) : "(absent)", c.expected);
        expect_lifted_head(from, v3);
        expect_plate_members_kept(from, v3);
        expect_lifted_head(from, v4);
        expect_plate_members_kept(from, v4);
    }
}

// Which modules of a version-3 protocol become which members of version 4.
TEST(KelvantProtocolMigration, ThreeToFourNamesItsModules)
{
    // The two readouts differ in id and wavelengths, so the written config tells which of them was
    // taken.
    const std::string first_readout = fixtures::readout_module("00000000-0000-4000-8000-000000000111", "[450,620]");
    const std::string later_readout = fixtures::readout_module("00000000-0000-4000-8000-000000000112", "[405]");
    const std::string kinetic = fixtures::kinetic_module("00000000-0000-4000-8000-000000000113");
    const std::string text = fixtures::text_module("00000000-0000-4000-8000-000000000114", "Kelvant");
    const std::string table = fixtures::table_module("00000000-0000-4000-8000-000000000115", "urn.t", R"(["a"])",
                                                     R"([[{"value_id":"v2::DoubleValue","value":"2.5"}]])");
    // Version 4 has no place for this kind; the "every kind" case expects it in none of the
    // configs or lists.
    const std::string fitting = fixtures::fitting_module("00000000-0000-4000-8000-000000000116", "A");
    const std::string blob = fixtures::blob_module("00000000-0000-4000-8000-000000000117");
    struct Case
    {
        const char* name;
        std::string modules;
        std::string kinetic_config;
        std::string readout_config;
        std::string lists;
    };
    // Expected texts go through member_of because a named field is written without its module_id.
    // The lists come out as blobs, tables, texts, whatever the module order: in "every kind" the
    // text module stands before the table and the blob.
    const Case cases[] = {
        {"no modules", "", "(absent)", "(absent)", ""},
        {"two readouts: the later one", first_readout + "," + later_readout, "(absent)", member_of(later_readout), ""},
        {"every kind", fitting + "," + kinetic + "," + text + "," + first_readout + "," + table + "," + blob,
         member_of(kinetic), member_of(first_readout),
         R"("blobs":[)" + member_of(blob) + R"(],"tables":[)" + member_of(table) + R"(],"texts":[)" + member_of(text) + "]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto from = fixtures::read_protocol<ProtocolV3>(fixtures::protocol_text(3, c.modules));
        const std::string kept = written(from);
        MigrationLogs logs;
        const ProtocolV4 to = protocols::migrate_kelvant_protocol_v3_step(from);

        EXPECT_EQ(written(from), kept);
        EXPECT_EQ(to.kinetic_config ? written(*to.kinetic_config) : "(absent)", c.kinetic_config);
        EXPECT_EQ(to.readout_config ? written(*to.readout_config) : "(absent)", c.readout_config);
        const std::string whole = written(to);
        // written_lists returns what stands between the generator and "starred", including the
        // leading comma, hence the comma put before a non-empty expectation. With no lists nothing
        // may stand there, not even empty arrays.
        EXPECT_EQ(fixtures::written_lists(whole, "starred"), c.lists.empty() ? "" : "," + c.lists);
        // Searches for the module kind's name. The evaluation's own "fitting_parameters" key does
        // not match, since the search is case-sensitive.
        EXPECT_EQ(whole.find("FittingParameters"), std::string::npos);
        // The version 3 fixture stores the weight mode "InverseY", so this also shows that the
        // step does not reset it to unit weights.
        EXPECT_EQ(written(to.evaluation), written(from.evaluation));
        expect_lifted_head(from, to);
        expect_plate_members_kept(from, to);
    }
}

// The lines of each step, in order, and the current record of each version.
TEST(KelvantProtocolMigration, ChainToCurrentWritesEachStepOnce)
{
    // The info line names the base version of the record being lifted, not its derived one:
    // base_of(1) is 6, so the common data goes from 6 to 7 in this step.
    const std::vector<std::string> one_to_two = {migrate_line(protocol_type(1), protocol_type(2)), info_line("protocol", fixtures::protocol_id, 6),
                                                 migrate_line(common_type(6), common_type(7))};
    const std::vector<std::string> two_to_three = {migrate_line(protocol_type(2), protocol_type(3)), info_line("protocol", fixtures::protocol_id, 7),
                                                   migrate_line(common_type(7), common_type(8))};
    // No common data line here: the last step logs only the type change and the info line, for
    // base version 8.
    const std::vector<std::string> three_to_four = {migrate_line(protocol_type(3), protocol_type(4)), info_line("protocol", fixtures::protocol_id, 8)};
    struct Case
    {
        int version;
        std::vector<std::string> lines;
        // Counts the debug lines alone. From version 1 that is 2 + 2 + 1 = 5 of the 8 lines; the
        // info lines say "Migrating" and are of another level.
        int migrate_lines;
    };
    const Case cases[] = {{1, joined({one_to_two, two_to_three, three_to_four}), 5},
                          {2, joined({two_to_three, three_to_four}), 3},
                          {3, three_to_four, 1},
                          {4, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const auto stored = fixtures::read_document<fixtures::KelvantProtocolVersions>(
            fixtures::protocol_text(c.version, protocol_modules_v1));
        const std::string kept = written(stored);
        MigrationLogs logs;
        ProtocolV4 current;
        // Declared beforehand because the macro runs its statement in a scope of its own. A throw
        // ends the test here, before the checks read an unfilled record.
        ASSERT_NO_THROW(current = protocols::migrate_kelvant_protocol_to_current(stored));

        EXPECT_EQ(logged_lines(logs.capture()), c.lines);
        EXPECT_EQ(logs.capture().count(spdlog::level::debug, "Migrate "), c.migrate_lines);
        EXPECT_EQ(written(stored), kept);
        EXPECT_FALSE(std::visit([](const auto& record) { return record.was_migrated(); }, stored.as_variant()));
        EXPECT_EQ(orv::foundation::data::record::uuid_text(current.common->id), fixtures::protocol_id);
        EXPECT_EQ(orv::foundation::util::serialize_timepoint(current.common->created), fixtures::created);
        EXPECT_EQ(orv::foundation::util::serialize_timepoint(current.common->last_modified), fixtures::last_modified);
        EXPECT_EQ(current.was_migrated(), c.version != 4);
        if (c.version == 4) {
            // A record stored current comes back equal and unmarked, with no lines logged.
            EXPECT_EQ(current, std::get<ProtocolV4>(stored.as_variant()));
        } else {
            // The readout of protocol_modules_v1 travels as a module up to version 3 and is named
            // by the last step. The assertion has to come before the dereference.
            ASSERT_TRUE(current.readout_config.has_value());
            EXPECT_EQ(current.readout_config->urn, "urn.readout");
        }
    }
}

} // namespace kelvant_protocol_migrations_test
