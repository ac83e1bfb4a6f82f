// The Fendrix assay steps 1 -> 2 and 2 -> 3 and the chain to the current
// version: members carried, modules named, the meta data table rebuilt, and
// the log lines.

#include "data/protocol/fendrix/fendrixprotocol.h"
#include "fendrixmigrationfixtures.h"
#include "migrationlogs.h"

#include "data/assay/fendrix/fendrixassaymigrations.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/util/timepoint.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace fendrix_assay_migrations_test {

namespace fixtures = orv::test::fendrix_migrations;
namespace assays = ::data::assay::fendrix;
using fixtures::AssayV1;
using fixtures::AssayV2;
using fixtures::AssayV3;
using fixtures::member_of;
using fixtures::written;
using orv::test::records::logged_lines;
using orv::test::records::MigrationLogs;

// Stored assay text is read as one version, lifted by a single step or by the whole chain, and the
// result is compared mostly as written JSON text, so a lost, added or reordered member shows up as
// a text difference. Migrator<AssayV1>::migrate stops at version 2, while the functions in assays
// return version 3, which lets the tests look at the record between the steps. Where log lines are
// compared, the expected ones are put together from the same per-step helper, in step order.
const char fendrix_meta_urn[] = "orv.fdx.data.assay.assay.meta_data";

// --- Members carried through both steps -----------------------------------

TEST(FendrixAssayMigration, ReadoutsAndHeatMapCarriedOrAbsent)
{
    // These texts serve both as input and as expected output, so their keys must stand in the
    // order in which the records are written.
    const std::string heatmap = R"({"gradient_type":"viridis","min_override":0.5,"scale_mode":"Logarithmic"})";
    const std::string endpoint = R"({"measurement":[{"values":[{"value":{"value":"0.25"},)"
                                 R"("timestamp":"2026-06-01 12:00:01.000000","quantity":"rfu"}]}]})";
    const std::string kinetic = R"({"measurements":[{"scheduled_start":"2026-06-01 12:00:02.000000",)"
                                R"("measurements":[]}]})";
    struct Case
    {
        const char* name;
        std::string members;
        std::string endpoint;
        std::string kinetic;
        std::string heatmap;
    };
    // Each members text starts with a comma because it is appended behind members that the
    // document already has. "(absent)" stands for an empty optional, and "kinetic only" shows that
    // one member does not bring the other two with it.
    const Case cases[] = {
        {"none", "", "(absent)", "(absent)", "(absent)"},
        {"all", R"(,"endpoint":)" + endpoint + R"(,"kinetic":)" + kinetic + R"(,"heatmap_config":)" + heatmap,
         endpoint, kinetic, heatmap},
        {"kinetic only", R"(,"kinetic":)" + kinetic, "(absent)", kinetic, "(absent)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto from = fixtures::read_assay<AssayV1>(fixtures::assay_text(1, "", c.members));
        // Written before the lift and compared again afterwards, which shows that the steps leave
        // their input record unchanged.
        const std::string kept = written(from);
        MigrationLogs logs;
        // Goes to version 2 only; migrate_fendrix_assay_v1_step would run on to version 3 and the
        // middle record could not be checked.
        const AssayV2 middle = orv::foundation::data::Migrator<AssayV1>::migrate(from);
        const AssayV3 to = assays::migrate_fendrix_assay_v2_step(middle);

        EXPECT_EQ(written(from), kept);
        // Both records face the same three expectations. A member lost in the first step fails in
        // both rounds, one lost in the second step only in the second round.
        for (const auto& [endpoint_of, kinetic_of, heatmap_of] :
             {std::tuple{middle.endpoint ? written(*middle.endpoint) : "(absent)",
                         middle.kinetic ? written(*middle.kinetic) : "(absent)",
                         middle.heatmap_config ? written(*middle.heatmap_config) : "(absent)"},
              std::tuple{to.endpoint ? written(*to.endpoint) : "(absent)",
                         to.kinetic ? written(*to.kinetic) : "(absent)",
                         to.heatmap_config ? written(*to.heatmap_config) : "(absent)"}}) {
            EXPECT_EQ(endpoint_of, c.endpoint);
            EXPECT_EQ(kinetic_of, c.kinetic);
            EXPECT_EQ(heatmap_of, c.heatmap);
        }
    }
}

// The embedded protocol is lifted with the assay: to version 2 in the first
// step, with its evaluation weighted and its members kept.
TEST(FendrixAssayMigration, OneToTwoLiftsItsProtocol)
{
    const auto from = fixtures::read_assay<AssayV1>(fixtures::assay_text(1, ""));
    MigrationLogs logs;
    const AssayV2 to = orv::foundation::data::Migrator<AssayV1>::migrate(from);
    EXPECT_EQ(to.common->id, from.common->id);
    EXPECT_TRUE(to.common->was_migrated());
    EXPECT_EQ(to.protocol.common->id, from.protocol.common->id);
    EXPECT_TRUE(to.protocol.was_migrated());
    // Stops the test here when the evaluation is missing, because the next check dereferences the
    // optional.
    ASSERT_TRUE(to.protocol.evaluation.has_value());
    // Checked against a fixed value and not against the version 1 record: the step itself puts
    // Unit there.
    EXPECT_EQ(to.protocol.evaluation->weight_mode, orv::foundation::data::module::v1::FittingWeightMode::Unit);
    EXPECT_EQ(to.protocol.readout_config, from.protocol.readout_config);
    EXPECT_EQ(written(to.protocol.known_components), written(from.protocol.known_components));
    EXPECT_EQ(to.protocol.plate_layout, from.protocol.plate_layout);
}

// --- Step 2 -> 3 ------------------------------------------------------------

TEST(FendrixAssayMigration, TwoToThreeNamesItsModules)
{
    const auto cases = fixtures::assay_modules_cases(fixtures::kinetic_module("00000000-0000-4000-8000-000000000a34"),
                                                     "kinetic configuration");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto from = fixtures::read_assay<AssayV2>(fixtures::assay_text(2, c.modules));
        const std::string kept = written(from);
        MigrationLogs logs;
        // Not const, unlike the other lifted records here, because it is handed to take_meta_table
        // below. The text compared with c.lists is written only after that call.
        AssayV3 to = assays::migrate_fendrix_assay_v2_step(from);

        EXPECT_EQ(written(from), kept);
        EXPECT_TRUE(to.was_migrated());
        EXPECT_EQ(to.fitting_parameters ? written(*to.fitting_parameters) : "(absent)", c.fitting_parameters);
        EXPECT_EQ(to.protocol.common->id, from.protocol.common->id);
        // No meta data table was stored: one is made with the Fendrix urn.
        const auto meta = fixtures::take_meta_table(to);
        EXPECT_EQ(meta.urn, fendrix_meta_urn);
        EXPECT_EQ(meta.headers, (std::vector<std::string>{"section", "name", "value", "kind"}));
        // The expected row count comes from a model built on the lifted protocol, so it follows
        // the protocol's content and needs no fixed number. The check for a non-empty synopsis
        // keeps the size comparison from passing as 0 == 0.
        const ::data::protocol::fendrix::FendrixProtocol model(to.protocol);
        EXPECT_FALSE(model.synopsis_meta().empty());
        EXPECT_EQ(meta.items.size(), model.synopsis_meta().size());
        const std::string whole = written(to);
        // c.lists has no leading comma but the written text does, so one is put in front unless
        // the case expects no lists at all.
        EXPECT_EQ(fixtures::written_lists(whole, "protocol"), c.lists.empty() ? "" : "," + c.lists);
    }
}

// A stored meta data table keeps its place, id and urn, its rows first and
// the protocol's synopsis rows after them.
TEST(FendrixAssayMigration, StoredMetaDataTableGainsTheSynopsisRows)
{
    // One row of four cells in header order: section "info", name "Operator", value "A. B.", kind
    // "text".
    const std::string row = R"([{"value_id":"StringValue","value":"info"},{"value_id":"StringValue","value":"Operator"},)"
                            R"({"value_id":"StringValue","value":"A. B."},{"value_id":"StringValue","value":"text"}])";
    // The urn differs on purpose from fendrix_meta_urn. Otherwise a table that was kept could not
    // be told from one that was newly made.
    const std::string meta = fixtures::table_module("00000000-0000-4000-8000-000000000a41",
                                                    "orv.pimrose.data.assay.assay.meta_data",
                                                    R"(["section","name","value","kind"])", "[" + row + "]");
    const std::string text = fixtures::text_module("00000000-0000-4000-8000-000000000a42", "Assay");
    const auto from = fixtures::read_assay<AssayV2>(fixtures::assay_text(2, meta + "," + text));
    MigrationLogs logs;
    const AssayV3 to = assays::migrate_fendrix_assay_v2_step(from);

    ASSERT_TRUE(to.common->tables.has_value());
    // Exactly one table means that the synopsis rows went into the stored one and no second table
    // was put beside it. It also makes the call to front() valid.
    ASSERT_EQ(to.common->tables->size(), 1u);
    const auto& table = to.common->tables->front();
    EXPECT_EQ(orv::foundation::data::record::uuid_text(table.id), "00000000-0000-4000-8000-000000000a41");
    EXPECT_EQ(table.urn, "orv.pimrose.data.assay.assay.meta_data");
    const ::data::protocol::fendrix::FendrixProtocol model(to.protocol);
    // One stored row plus the synopsis rows: with 6 synopsis entries the table would have 7 rows.
    ASSERT_EQ(table.items.size(), 1 + model.synopsis_meta().size());
    EXPECT_EQ(written(table.items.front()), row);
    EXPECT_EQ(written(to.common->texts), "[" + member_of(text) + "]");
}

// --- The chain and its lines ---------------------------------------------

TEST(FendrixAssayMigration, ChainWritesEveryStepInOrder)
{
    // Both steps expect the same two ids, since a lift keeps the ids of the assay and its
    // protocol.
    const auto one_to_two = fixtures::assay_step_lines(1, fixtures::assay_id, fixtures::protocol_id);
    const auto two_to_three = fixtures::assay_step_lines(2, fixtures::assay_id, fixtures::protocol_id);
    struct Case
    {
        int version;
        std::vector<std::string> lines;
    };
    // A document enters the chain at its own version: 1 gives the lines of both steps, 2 only
    // those of the second, and 3 is already current and gives none.
    const Case cases[] = {{1, fixtures::joined({one_to_two, two_to_three})}, {2, two_to_three}, {3, {}}};
    const std::string table = fixtures::table_module("00000000-0000-4000-8000-000000000a40", "urn.t", "[]", "[]");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const auto stored =
            fixtures::read_document<fixtures::FendrixAssayVersions>(fixtures::assay_text(c.version, table));
        const AssayV3 current = fixtures::expect_chain_lift(stored, assays::run_fendrix_assay_migration_chain, c.lines);
        // The mark tells whether a step ran, so it is false only for the document stored as
        // version 3.
        EXPECT_EQ(current.common->was_migrated(), c.version != 3);
        EXPECT_EQ(current.protocol.was_migrated(), c.version != 3);
        fixtures::expect_fixture_heads(current);
    }
}

// The step 1 -> 2 goes on to version 3 with the lines of both steps.
TEST(FendrixAssayMigration, StepOneGoesOnToTheCurrentVersion)
{
    const auto from = fixtures::read_assay<AssayV1>(fixtures::assay_text(1, ""));
    // Made before the lift, so that the lines written during it can be captured afterwards.
    MigrationLogs logs;
    const AssayV3 to = assays::migrate_fendrix_assay_v1_step(from);
    // The lines of step 1 must come before those of step 2; the vectors are compared element by
    // element.
    EXPECT_EQ(logged_lines(logs.capture()),
              fixtures::joined({fixtures::assay_step_lines(1, fixtures::assay_id, fixtures::protocol_id),
                                fixtures::assay_step_lines(2, fixtures::assay_id, fixtures::protocol_id)}));
    EXPECT_EQ(to.common->id, from.common->id);
    EXPECT_EQ(to.protocol.common->id, from.protocol.common->id);
}

} // namespace fendrix_assay_migrations_test
