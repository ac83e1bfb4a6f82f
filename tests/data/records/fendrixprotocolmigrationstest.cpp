// The Fendrix protocol steps 1 -> 2 and 2 -> 3 and the chain to the current
// version: what each carries, converts and drops, and its log lines.

#include "fendrixmigrationfixtures.h"
#include "migrationlogs.h"

#include "data/protocol/fendrix/fendrixprotocolmigrations.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/util/timepoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fendrix_protocol_migrations_test {

namespace fixtures = orv::test::fendrix_migrations;
namespace protocols = ::data::protocol::fendrix;
using fixtures::member_of;
using fixtures::ProtocolV1;
using fixtures::ProtocolV2;
using fixtures::ProtocolV3;
using fixtures::written;
using orv::test::records::logged_lines;
using orv::test::records::MigrationLogs;

// Comma-joined module objects without enclosing brackets, because protocol_text puts them inside
// "modules":[...]. For version 3 protocol_text leaves modules out altogether, so the chain test
// can pass the same constant for every version.
const std::string fendrix_protocol_modules =
    fixtures::text_module("00000000-0000-4000-8000-000000000102", "Fendrix") + ","
    + fixtures::table_module("00000000-0000-4000-8000-000000000103", "urn.t", R"(["a"])",
                             R"([[{"value_id":"v2::DoubleValue","value":"2.5"}]])");

using orv::test::kelvant_migrations::expect_lifted_head;

// Besides the plate members, the readout settings and the fresh mark pass
// every step as they are.
template <typename From, typename To>
void expect_fendrix_members_kept(const From& from, const To& to)
{
    // From and To need not be neighbours: the same check serves 1 -> 2, 2 -> 3 and the direct
    // comparison of version 1 with version 3.
    orv::test::kelvant_migrations::expect_plate_members_kept(from, to);
    EXPECT_EQ(to.fresh, from.fresh);
    EXPECT_EQ(to.readout_config, from.readout_config);
}

TEST(FendrixProtocolMigration, OneToTwoCarriesEveryMember)
{
    auto from = fixtures::read_protocol<ProtocolV1>(fixtures::protocol_text(1, fendrix_protocol_modules));
    // A mark of true tells a carried value from a reset one. The equality in
    // expect_fendrix_members_kept alone would also pass if both marks were false.
    from.fresh = true;
    // Taken after the mark is set and before the step runs, so the later comparison shows whether
    // the step altered its const input.
    const std::string kept = written(from);
    MigrationLogs logs;
    // This function makes the single step and returns version 2. The similarly named
    // migrate_fendrix_protocol_v1_step returns version 3, so the two can't be swapped.
    const ProtocolV2 to = protocols::migrate_fendrix_assay_protocol_v1_step(from);

    EXPECT_EQ(written(from), kept);
    EXPECT_FALSE(from.was_migrated());
    expect_lifted_head(from, to);
    expect_fendrix_members_kept(from, to);
    EXPECT_TRUE(to.fresh);
    EXPECT_EQ(written(to.common->modules), written(from.common->modules));
    // The stored readout configuration has one filter set. Checking the count keeps the equality
    // above from passing merely because both lists are empty.
    EXPECT_EQ(to.readout_config.filter_sets.size(), 1u);
}

// The evaluation gains unit weights with its parameters unchanged; an absent
// one stays absent, on to version 3.
TEST(FendrixProtocolMigration, EvaluationGainsUnitWeights)
{
    const std::string stored = fixtures::evaluation(1);
    // Cuts the closing brace and appends the new member with its own brace, so {...} becomes
    // {...,"weight_mode":"Unit"}. This relies on the stored text ending in its brace and on the
    // weight mode being written last.
    const std::string weighted = stored.substr(0, stored.size() - 1) + R"(,"weight_mode":"Unit"})";
    struct Case
    {
        const char* name;
        std::string stored;
        std::string expected;
    };
    // An empty `stored` makes protocol_text omit the evaluation member entirely, rather than write
    // it as null.
    for (const Case& c : {Case{"with evaluation", stored, weighted}, Case{"without evaluation", "", "(absent)"}}) {
        SCOPED_TRACE(c.name);
        const auto from = fixtures::read_protocol<ProtocolV1>(fixtures::protocol_text(1, "", c.stored));
        MigrationLogs logs;
        const ProtocolV2 v2 = protocols::migrate_fendrix_assay_protocol_v1_step(from);
        // Takes the result of the first step, not a freshly read version 2, so a weight or an
        // absence has to survive both steps in a row.
        const ProtocolV3 v3 = protocols::migrate_fendrix_protocol_v2_step(v2);

        // The condition comes before the dereference because the second case has no evaluation to
        // write.
        EXPECT_EQ(v2.evaluation ? written(*v2.evaluation) : "(absent)", c.expected);
        EXPECT_EQ(v3.evaluation ? written(*v3.evaluation) : "(absent)", c.expected);
        expect_lifted_head(from, v3);
        expect_fendrix_members_kept(from, v3);
    }
}

// Which modules of a version-2 protocol become which members of version 3.
TEST(FendrixProtocolMigration, TwoToThreeNamesItsModules)
{
    // The two kinetic modules differ in id, which lets the written text show which of them was
    // chosen.
    const std::string first_kinetic = fixtures::kinetic_module("00000000-0000-4000-8000-000000000111");
    const std::string later_kinetic = fixtures::kinetic_module("00000000-0000-4000-8000-000000000112");
    const std::string text = fixtures::text_module("00000000-0000-4000-8000-000000000114", "Fendrix");
    const std::string table = fixtures::table_module("00000000-0000-4000-8000-000000000115", "urn.t", R"(["a"])",
                                                     R"([[{"value_id":"v2::DoubleValue","value":"2.5"}]])");
    const std::string fitting = fixtures::fitting_module("00000000-0000-4000-8000-000000000116", "A");
    const std::string blob = fixtures::blob_module("00000000-0000-4000-8000-000000000117");
    // A readout module of the other assay kind, placed in a Fendrix protocol. Its wavelength list
    // is what the search for "wavelengths" below looks for, to show that the module was dropped.
    const std::string kelvant_readout =
        orv::test::kelvant_migrations::readout_module("00000000-0000-4000-8000-000000000118", "[405]");
    struct Case
    {
        const char* name;
        std::string modules;
        std::string kinetic_config;
        std::string lists;
    };
    // In the last case the modules are stored as text, table, blob, yet the lists are expected as
    // blobs, tables, texts: the written order is that of the members, not of the modules. The
    // fitting and Kelvant readout modules appear in neither expectation.
    const Case cases[] = {
        {"no modules", "", "(absent)", ""},
        {"two kinetic configurations: the later one", first_kinetic + "," + later_kinetic, member_of(later_kinetic),
         ""},
        {"every kind", fitting + "," + first_kinetic + "," + text + "," + kelvant_readout + "," + table + "," + blob,
         member_of(first_kinetic),
         R"("blobs":[)" + member_of(blob) + R"(],"tables":[)" + member_of(table) + R"(],"texts":[)" + member_of(text)
             + "]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto from = fixtures::read_protocol<ProtocolV2>(fixtures::protocol_text(2, c.modules));
        const std::string kept = written(from);
        MigrationLogs logs;
        const ProtocolV3 to = protocols::migrate_fendrix_protocol_v2_step(from);

        EXPECT_EQ(written(from), kept);
        EXPECT_EQ(to.kinetic_config ? written(*to.kinetic_config) : "(absent)", c.kinetic_config);
        const std::string whole = written(to);
        // The expected text starts with a comma when there are lists, and is wholly empty when
        // there are none; an empty list written as [] would fail here.
        EXPECT_EQ(fixtures::written_lists(whole, "starred"), c.lists.empty() ? "" : "," + c.lists);
        EXPECT_EQ(whole.find("FittingParameters"), std::string::npos);
        EXPECT_EQ(whole.find("wavelengths"), std::string::npos);
        // The two-argument protocol_text adds the evaluation of its version, so this compares a
        // weighted evaluation, which step 2 -> 3 must leave as it is.
        EXPECT_EQ(written(to.evaluation), written(from.evaluation));
        expect_lifted_head(from, to);
        expect_fendrix_members_kept(from, to);
    }
}

// The lines of each step, in order, and the current record of each version.
TEST(FendrixProtocolMigration, ChainToCurrentWritesEachStepOnce)
{
    const auto one_to_two = fixtures::protocol_step_lines(1, fixtures::protocol_id);
    const auto two_to_three = fixtures::protocol_step_lines(2, fixtures::protocol_id);
    struct Case
    {
        int version;
        std::vector<std::string> lines;
    };
    // Version 1 expects five lines: three from step 1 -> 2, including the common lift 7 -> 8, then
    // two from step 2 -> 3. Version 2 expects just those last two, and a version 3 document
    // expects none.
    const Case cases[] = {{1, fixtures::joined({one_to_two, two_to_three})}, {2, two_to_three}, {3, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const auto stored = fixtures::read_document<fixtures::FendrixProtocolVersions>(
            fixtures::protocol_text(c.version, fendrix_protocol_modules));
        const ProtocolV3 current =
            fixtures::expect_chain_lift(stored, protocols::migrate_fendrix_protocol_to_current, c.lines);
        EXPECT_EQ(orv::foundation::data::record::uuid_text(current.common->id), fixtures::protocol_id);
        EXPECT_EQ(orv::foundation::util::serialize_timepoint(current.common->created), fixtures::created);
        EXPECT_EQ(orv::foundation::util::serialize_timepoint(current.common->last_user_modified),
                  fixtures::last_user_modified);
        EXPECT_EQ(orv::foundation::util::serialize_timepoint(current.common->last_modified), fixtures::last_modified);
        EXPECT_EQ(current.readout_config.urn, "urn.FendrixReadoutConfig");
        // Version 3 is left out because its stored text has no modules, and so no text module that
        // could have become an entry of `texts`.
        if (c.version != 3)
            EXPECT_EQ(written(current.common->texts), "[" + member_of(fixtures::text_module(
                                                                 "00000000-0000-4000-8000-000000000102", "Fendrix"))
                                                          + "]");
    }
}

// The step functions themselves: the step 1 -> 2 goes on to version 3 and
// writes the lines of both steps.
TEST(FendrixProtocolMigration, StepOneGoesOnToTheCurrentVersion)
{
    const auto from = fixtures::read_protocol<ProtocolV1>(fixtures::protocol_text(1));
    // Has to exist before the step runs, since the lines read through capture below are those
    // written during the step.
    MigrationLogs logs;
    const ProtocolV3 to = protocols::migrate_fendrix_protocol_v1_step(from);
    EXPECT_EQ(logged_lines(logs.capture()),
              fixtures::joined({fixtures::protocol_step_lines(1, fixtures::protocol_id),
                                fixtures::protocol_step_lines(2, fixtures::protocol_id)}));
    expect_lifted_head(from, to);
}

} // namespace fendrix_protocol_migrations_test
