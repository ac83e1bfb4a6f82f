// The Pimrose assay steps that change data: 1 -> 2 moves labels and
// measurements into linked tables (and refuses contents that do not fit,
// losing nothing), 6 -> 7 turns result texts into numbers, formulas into
// short tokens and gives label tables short names.

#include "migrationtesthelpers.h"
#include "pimroserecordtesthelpers.h"

#include "data/assay/pimrose/pimroseassaymigrations.h"
#include "data/assay/pimrose/pimroseassayversions.h"
#include "data/assay/pimrose/v7/pimroseassaymigration.h"
#include "data/commondatasteps.h"
#include "data/numberspecs.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace pimrose_assay_migrations_test {

namespace records = orv::test::pimrose_records;
namespace kit = orv::foundation::data;
namespace modules = orv::foundation::data::module;
namespace assays = ::data::assay::pimrose;
namespace steps67 = ::data::assay::pimrose::v7::pimrose_assay_migration;

using records::MigrationLogs;
using records::labelled;
using records::quoted;
using records::text_cell;

// Runs stored assay records through single migration steps and compares the outcome with tables
// written out by hand. Most tests put module text together, read it with read_assay, then call
// lifted_1_to_2 or lifted_6_to_7, which also check that the input is unchanged and the result is
// marked as migrated. Contents that are to be refused go straight to the Migrator, so that the
// exception can be inspected. The 1 -> 2 step gives its tables new ids on every run, so those
// tests find tables by urn and take expected ids from the result.
const std::string assay_id = "00000000-0000-4000-8000-0000000000b1";
const std::string samples_urn = "orv.pimrose.data.assay.assay.samples";
const std::string standards_urn = "orv.pimrose.data.assay.assay.standards";
// The refusal test searches the error line for this text and for the salt, so both must be strings
// that turn up nowhere else in the record.
const std::string digest = "5e884898da28047151d0e56f8dc6292773603d0d6aabbdd62a11ef721d1542d8";
const std::string salt = "0c6b3c2e-1a2b-4c3d-8e4f-0123456789ab";

// Versions count from 1 and variant alternatives from 0, so AssayV<6> is alternative 5. This holds
// as long as the variant lists its versions in order and without gaps.
template <int Version>
using AssayV = std::variant_alternative_t<Version - 1, assays::PimroseAssayVersions::variant_type>;

// Each policy made here carries the same digest and salt, so one search of a log line covers the
// copies in the assay and in its protocol.
std::string policy_with_secrets(const std::string& urn)
{
    return R"({"module_id":"RestrictionPolicy","urn":)" + quoted(urn) + R"(,"password_sha256":)" + quoted(digest)
           + R"(,"salt":)" + quoted(salt) + "}";
}

// Goes through the real document reader, so the input is what a stored record gives. Failures are
// recorded with EXPECT and a default record is returned, so the test runs on; the first failure
// reported is the one that matters.
template <int Version>
AssayV<Version> read_assay(const std::string& modules, const std::string& protocol_modules = "")
{
    const auto read =
        assays::read_pimrose_assay_json(records::pimrose_assay_text(Version, assay_id, modules, protocol_modules));
    EXPECT_TRUE(read.has_value()) << (read ? std::string() : read.error());
    // The pointer leads into `read`, which ends with this function, so the record is returned as a
    // copy. It is null when the document was read as another version.
    const auto* record = read ? std::get_if<AssayV<Version>>(&read->as_variant()) : nullptr;
    EXPECT_NE(record, nullptr);
    return record ? *record : AssayV<Version>{};
}

// ---------------------------------------------------------------------------
// 1 -> 2

using Table2 = modules::v2::Table;
using Cell2 = Table2::Cell;

// Gives the first table with this urn, or null. The pointer leads into `assay`, so the record must
// outlive it, and callers assert on it before using the table's id.
const Table2* table_with_urn(const AssayV<2>& assay, const std::string& urn)
{
    for (const auto& module : assay.common->modules)
        if (const auto* table = std::get_if<Table2>(&module.as_variant()); table && table->urn == urn)
            return table;
    return nullptr;
}

// k is the position of a readout table within its list, counted from 0, and is shared by all
// lists: the first readout tables of the samples and of the standards both end up in
// measurements_0.
std::string measurements_urn(int k)
{
    return "orv.pimrose.data.assay.assay.measurements_" + std::to_string(k);
}

// A measurement row as expected: value, time text, label table, label row.
std::vector<Cell2> measurement(double value, const std::string& time, const Table2* labels, std::int32_t row)
{
    // Without a label table the id cell holds a value-initialised uuid, so a missing table shows
    // up as a mismatch and not as a crash. The row has to be a 32-bit integer, because cells
    // compare by type as well as by value.
    return {value, time, labels ? labels->id : boost::uuids::uuid{}, row};
}

// Makes no log capture of its own, so a caller that wants to look at the log lines must create its
// MigrationLogs before calling this.
AssayV<2> lifted_1_to_2(const AssayV<1>& input)
{
    // Copied before the step runs; the comparison afterwards would show if the step had written
    // into its argument.
    const auto kept = input;
    auto lifted = kit::Migrator<AssayV<1>>::migrate(input);
    EXPECT_EQ(input, kept);
    EXPECT_TRUE(lifted.was_migrated());
    // The assay and its protocol are lifted together, and both must keep their identity.
    EXPECT_EQ(lifted.common->id, input.common->id);
    EXPECT_EQ(lifted.protocol.common->id, input.protocol.common->id);
    return lifted;
}

TEST(PimroseAssayMigrations, LabelsAndMeasurementsMoveIntoLinkedTables)
{
    // The Text module in front shows that other modules keep their place. The label row [0,"S1"]
    // loses its number and becomes ["S1"]; the measurements then refer to it by table id and row
    // index 0.
    const auto input = read_assay<1>(R"({"module_id":"Text","urn":"x"},)"
                                     + labelled(samples_urn, R"("number","name")", R"([0,"S1"])",
                                                {R"([0.5,"t0"])", R"([7,"t1"])"}));
    MigrationLogs logs;
    const auto lifted = lifted_1_to_2(input);
    // One text, one label table, two measurement tables and one readouts table.
    ASSERT_EQ(lifted.common->modules.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<modules::v1::Text>(lifted.common->modules[0].as_variant()));
    const auto* labels = table_with_urn(lifted, samples_urn);
    const auto* m0 = table_with_urn(lifted, measurements_urn(0));
    const auto* m1 = table_with_urn(lifted, measurements_urn(1));
    const auto* readouts = table_with_urn(lifted, "orv.pimrose.data.assay.assay.readouts");
    // Ends the test here if a table is missing, since the expected rows below are built from the
    // tables' ids.
    ASSERT_TRUE(labels && m0 && m1 && readouts);
    // The first column held the label numbers. They serve to order the measurements and are not
    // kept in the label table.
    EXPECT_EQ(labels->headers, std::vector<std::string>{"name"});
    EXPECT_EQ(labels->items, (std::vector<std::vector<Cell2>>{{std::string("S1")}}));
    const std::vector<std::string> headers{"measurement_value", "measurement_timestamp", "label_table_id",
                                           "label_table_index"};
    EXPECT_EQ(m0->headers, headers);
    EXPECT_EQ(m0->items, (std::vector<std::vector<Cell2>>{measurement(0.5, "t0", labels, 0)}));
    // An integer value cell is that number.
    EXPECT_EQ(m1->items, (std::vector<std::vector<Cell2>>{measurement(7.0, "t1", labels, 0)}));
    EXPECT_EQ(readouts->headers, std::vector<std::string>{"measurement_id"});
    // One row for each measurement table, in the order of the readout tables, holding that table's
    // id.
    EXPECT_EQ(readouts->items, (std::vector<std::vector<Cell2>>{{m0->id}, {m1->id}}));
    // Order: label table, measurement tables, readouts table.
    EXPECT_EQ(&std::get<Table2>(lifted.common->modules[1].as_variant()), labels);
    EXPECT_EQ(&std::get<Table2>(lifted.common->modules[4].as_variant()), readouts);

    const auto lines = logs.lines();
    // Guards the access to the first line below.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "app info Migrating assay " + assay_id + " from version 1");
    EXPECT_EQ(logs.capture().count(spdlog::level::warn, "Rogue"), 0);
    // Lifting the assay also lifts the protocol inside it, exactly once.
    EXPECT_EQ(logs.capture().count("Migrate data::protocol::pimrose::v1::PimroseProtocolData"), 1);
}

TEST(PimroseAssayMigrations, MeasurementsOfEveryModuleAreSortedByLabel)
{
    // Labels 3, 1, 2 and -1, 1 (negative numbers sort last; equal labels keep
    // module order, then row order).
    const auto input = read_assay<1>(
        labelled(samples_urn, R"("n","name")", R"([3,"a"],[1,"b"],[2,"c"])",
                 {R"([0.3,"a0"],[0.1,"b0"],[0.2,"c0"])", R"([1.3,"a1"],[1.1,"b1"],[1.2,"c1"])", R"([2.3,"a2"])"})
        + "," + labelled(standards_urn, R"("n","name","concentration")", R"([-1,"d",1.5],[1,"e",2])",
                         {R"([0.9,"d0"],[0.8,"e0"])", R"([1.9,"d1"],[1.8,"e1"],[5,"rogue"])"}));
    MigrationLogs logs;
    const auto lifted = lifted_1_to_2(input);
    const auto* samples = table_with_urn(lifted, samples_urn);
    const auto* standards = table_with_urn(lifted, standards_urn);
    ASSERT_TRUE(samples && standards);
    EXPECT_EQ(standards->headers, (std::vector<std::string>{"name", "concentration"}));
    // Cell types survive the move: 1.5 stays a real and 2 stays a 32-bit integer, although they
    // share a column.
    EXPECT_EQ(standards->items, (std::vector<std::vector<Cell2>>{{std::string("d"), 1.5},
                                                                 {std::string("e"), std::int32_t{2}}}));
    const auto* m0 = table_with_urn(lifted, measurements_urn(0));
    const auto* m1 = table_with_urn(lifted, measurements_urn(1));
    // The standards have two readout tables and the samples three, so the third measurement table
    // is filled by the samples alone.
    const auto* m2 = table_with_urn(lifted, measurements_urn(2));
    ASSERT_TRUE(m0 && m1 && m2);
    // Readout row i belongs to label row i. Sorted by label the order is 1 (samples), 1
    // (standards), 2, 3, -1, while the last cell is the row in the label table and not the label:
    // label 3 stands in samples row 0, so its measurement ends in 0.
    EXPECT_EQ(m0->items, (std::vector<std::vector<Cell2>>{
                             measurement(0.1, "b0", samples, 1), measurement(0.8, "e0", standards, 1),
                             measurement(0.2, "c0", samples, 2), measurement(0.3, "a0", samples, 0),
                             measurement(0.9, "d0", standards, 0)}));
    // The standards' third row has no label row 2 to belong to, so its value 5 is left out and
    // five rows remain.
    EXPECT_EQ(m1->items, (std::vector<std::vector<Cell2>>{
                             measurement(1.1, "b1", samples, 1), measurement(1.8, "e1", standards, 1),
                             measurement(1.2, "c1", samples, 2), measurement(1.3, "a1", samples, 0),
                             measurement(1.9, "d1", standards, 0)}));
    EXPECT_EQ(m2->items, (std::vector<std::vector<Cell2>>{measurement(2.3, "a2", samples, 0)}));
    // The row beyond the standards' labels: one warning, nothing else.
    EXPECT_EQ(logs.capture().count(spdlog::level::warn,
                                   "Rogue measurement without a label found while migrating. Ignoring it."),
              1);
    // Two label tables, three measurement tables and a single readouts table for both lists.
    EXPECT_EQ(lifted.common->modules.size(), 2u + 3u + 1u);
}

// One set of modules and what the step leaves of it. A list that is split up disappears and its
// tables show in `urns`; one that cannot be split is counted in `lists_left`.
struct ShapeCase
{
    // Not just a description: the loop compares it with "no list of tables" to choose an extra
    // check, so that text must be changed in both places.
    std::string what;
    std::string modules;
    std::vector<std::string> urns; // of the table modules after the step, in order
    std::size_t lists_left = 0;    // lists of tables that stay
};

TEST(PimroseAssayMigrations, ModulesOfEveryShape)
{
    const std::string readouts = "orv.pimrose.data.assay.assay.readouts";
    // The describing table without headers keeps its list even though its row starts with text,
    // which would be refused in a list that is split. Readout tables without rows still give
    // measurement tables and a readouts table, whereas lists without readout tables give neither.
    const std::vector<ShapeCase> cases{
        {"no list of tables", R"({"module_id":"Table","urn":"t","headers":["a"],"items":[[1]]})", {"t"}},
        {"a describing table without headers",
         labelled(samples_urn, "", R"(["text first"])", {R"([null])"}), {}, 1},
        {"no readout tables", labelled(samples_urn, R"("n","name")", R"([0,"S"])", {}), {samples_urn}},
        {"readout tables without rows", labelled(samples_urn, R"("n")", "", {"", ""}),
         {samples_urn, measurements_urn(0), measurements_urn(1), readouts}},
        {"labels without readouts",
         labelled(samples_urn, R"("n","name")", R"([0,"S"])", {}) + ","
             + labelled(standards_urn, R"("n","name")", R"([0,"T"])", {}),
         {samples_urn, standards_urn}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto input = read_assay<1>(c.modules);
        MigrationLogs logs;
        const auto lifted = lifted_1_to_2(input);
        std::vector<std::string> urns;
        std::size_t lists = 0;
        for (const auto& module : lifted.common->modules) {
            if (const auto* table = std::get_if<Table2>(&module.as_variant()))
                urns.push_back(table->urn);
            // The comparison gives a bool, which adds 0 or 1.
            lists += std::holds_alternative<modules::v1::ListOfTablesWithMeta>(module.as_variant());
        }
        EXPECT_EQ(urns, c.urns);
        EXPECT_EQ(lists, c.lists_left);
        EXPECT_EQ(logs.capture().count(spdlog::level::err, ""), 0);
        // With nothing to split, the step must leave the modules exactly as the step for the
        // common data alone does.
        if (c.lists_left == 1 || c.what == "no list of tables")
            EXPECT_EQ(lifted.common->modules, ::data::migrate_common_data_v1_to_v2(*input.common).modules);
    }
}

TEST(PimroseAssayMigrations, TwoRunsGiveEqualContentsWithNewIds)
{
    // Two readout tables, so that the readouts table holds two ids and the order of its rows is
    // compared as well.
    const auto input =
        read_assay<1>(labelled(samples_urn, R"("n","name")", R"([0,"S"])", {R"([0.5,"t"])", R"([0.6,"u"])"}));
    const auto first = kit::Migrator<AssayV<1>>::migrate(input);
    const auto second = kit::Migrator<AssayV<1>>::migrate(input);
    const auto text_of = [](const AssayV<2>& assay) {
        // The written contents without the tables' own ids and the cells naming them.
        auto copy = assay;
        // Works on the copy, so the records keep their real ids for the comparisons at the end.
        for (auto& module : copy.common->modules) {
            if (auto* table = std::get_if<Table2>(&module.as_variant())) {
                table->id = {};
                // The label_table_id and measurement_id cells repeat the ids of tables and so
                // differ between runs too. Empty cells are passed over before their type is asked
                // for.
                for (auto& row : table->items)
                    for (auto& cell : row)
                        if (cell && std::holds_alternative<boost::uuids::uuid>(*cell))
                            cell = boost::uuids::uuid{};
            }
        }
        return assays::write_pimrose_assay_document(assays::PimroseAssayVersions(copy));
    };
    EXPECT_EQ(text_of(first), text_of(second));
    // Ids must not be derived from the contents: lifting the same record twice gives two different
    // label tables.
    EXPECT_NE(table_with_urn(first, samples_urn)->id, table_with_urn(second, samples_urn)->id);
    EXPECT_NE(table_with_urn(first, measurements_urn(0))->id, table_with_urn(second, measurements_urn(0))->id);
}

// `labels` is the text of the label rows and `rows` that of the readout rows. Each case spoils
// just one of the two, so it is clear which check has to answer.
struct FailingContents
{
    std::string what;
    std::string labels;
    std::string rows;
    std::string reason;
};

// Contents that do not fit: one error line with the stored record, its lock
// secrets masked, then a failure naming the assay and the reason; no record,
// no protocol step, the input unchanged.
TEST(PimroseAssayMigrations, ContentsThatDoNotFitAreRefusedWithoutLoss)
{
    const std::string label_reason = "Label row 0 of \"" + samples_urn + "\" has no 32-bit integer as its first cell.";
    const std::string row_reason =
        "Measurement row 0 of \"m\" has no number and time stamp text as its first two cells.";
    // Nothing is converted to make it fit: the text "0" is no label number, 0.5 is not rounded to
    // one, and the text "0.5" is no value. An integer may stand for a value, but not for a time
    // stamp.
    const std::vector<FailingContents> cases{
        {"a label named by text", R"(["0","S"])", R"([0.5,"t"])", label_reason},
        {"a label number that is a real", R"([0.5,"S"])", R"([0.5,"t"])", label_reason},
        {"an empty label cell", R"([null,"S"])", R"([0.5,"t"])", label_reason},
        {"a label row without cells", "[]", R"([0.5,"t"])", label_reason},
        {"a value that is text", R"([0,"S"])", R"(["0.5","t"])", row_reason},
        {"an empty value", R"([0,"S"])", R"([null,"t"])", row_reason},
        {"a time that is a number", R"([0,"S"])", R"([0.5,1])", row_reason},
        {"a row of one cell", R"([0,"S"])", R"([0.5])", row_reason},
        {"a row without cells", R"([0,"S"])", "[]", row_reason},
    };
    for (const FailingContents& c : cases) {
        SCOPED_TRACE(c.what);
        // Three policies: one with secrets and one without in the assay, and another with secrets
        // in the protocol. The logged text contains the protocol too, so masking the assay's own
        // modules alone would not be enough.
        const auto input = read_assay<1>(policy_with_secrets("lock") + "," + R"({"module_id":"RestrictionPolicy"})"
                                             + "," + labelled(samples_urn, R"("n","name")", c.labels, {c.rows}),
                                         policy_with_secrets("protocol lock"));
        const auto kept = input;
        MigrationLogs logs;
        // Caught by hand and not with EXPECT_THROW, because the exact message is compared.
        try {
            (void)kit::Migrator<AssayV<1>>::migrate(input);
            // Reached only when the step returned a record.
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Migrating assay " + assay_id + " failed: " + c.reason);
        }
        EXPECT_EQ(input, kept);
        const auto messages = logs.capture().messages();
        std::vector<std::string> errors;
        for (const auto& message : messages)
            if (message.level == spdlog::level::err)
                errors.push_back(message.text);
        // Ends the test if there is not exactly one error line, as the checks below read the first
        // one.
        ASSERT_EQ(errors.size(), 1u);
        // The reason comes first and the record last, so what follows this head is the whole
        // stored text.
        const std::string head = "Migrating assay failed. Error: " + c.reason + "\n Assay: ";
        ASSERT_EQ(errors[0].substr(0, head.size()), head);
        const std::string logged = errors[0].substr(head.size());
        EXPECT_EQ(logged.find(digest), std::string::npos);
        EXPECT_EQ(logged.find(salt), std::string::npos);
        // The record as stored otherwise: masked copies read back equal.
        auto masked = input;
        // Goes through the assay's modules and then the protocol's, changing both in place.
        for (auto* list : {&masked.common->modules, &masked.protocol.common->modules})
            for (auto& module : *list)
                if (auto* policy = std::get_if<modules::v1::RestrictionPolicy>(&module.as_variant());
                    policy && !policy->salt.empty()) {
                    // Only policies that have a salt are masked. The one without secrets keeps its
                    // fields, so the log shows it as stored.
                    policy->password_sha256 = "***";
                    policy->salt = "***";
                }
        // Comparing whole documents shows that masking touched nothing but the secrets and that no
        // other part of the record was dropped.
        EXPECT_EQ(logged, assays::write_pimrose_assay_document(assays::PimroseAssayVersions(masked)));
        // The contents are checked before the protocol is lifted, so a refused assay leaves no
        // trace of a protocol step.
        EXPECT_EQ(logs.capture().count("Migrate data::protocol::"), 0);
    }
}

// A record without a JSON form (a NaN in a plain number cell, made in code)
// still fails with its own reason; the log line says why it holds no text.
TEST(PimroseAssayMigrations, ARecordWithoutTextStillFailsWithItsReason)
{
    // Read with 1.5 first, because JSON has no way to write NaN. The label "x" is text and causes
    // the failure; the plain table is there to make writing the record fail as well.
    auto input = read_assay<1>(R"({"module_id":"Table","urn":"t","headers":["a"],"items":[[1.5]]},)"
                               + labelled(samples_urn, R"("n","name")", R"(["x","S"])", {R"([0.5,"t"])"}));
    // A reference into the record, so assigning to it changes the input that is migrated.
    auto& cell = std::get<modules::v1::Table>(input.common->modules.at(0).as_variant()).items.at(0).at(0);
    cell = std::numeric_limits<double>::quiet_NaN();
    MigrationLogs logs;
    try {
        (void)kit::Migrator<AssayV<1>>::migrate(input);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Migrating assay " + assay_id + " failed: Label row 0 of \""
                                                 + samples_urn + "\" has no 32-bit integer as its first cell.");
    }
    // Matches the beginning of the note only, since the rest is the writer's own description of
    // the problem.
    const std::string unwritten = "\n Assay: (not written: An error occured while writing to JSON: ";
    EXPECT_EQ(logs.capture().count(spdlog::level::err, unwritten), 1);
}

// ---------------------------------------------------------------------------
// 6 -> 7

std::string table3(const std::string& urn, const std::string& headers, const std::string& rows)
{
    // `headers` and `rows` are pasted in as finished JSON, and each row brings its own brackets:
    // "[],[1]" makes two rows, the first without cells.
    return R"({"module_id":"Table","urn":)" + quoted(urn) + R"(,"headers":[)" + headers + R"(],"items":[)" + rows
           + "]}";
}

using Table4 = modules::v4::Table;
using Value4 = Table4::Value;

// Throws when the index is too large or the module is no table, which fails the test. The
// reference leads into `assay`.
const Table4& table_at(const AssayV<7>& assay, std::size_t index)
{
    return std::get<Table4>(assay.common->modules.at(index).as_variant());
}

// Captures the log itself, because each 6 -> 7 lift in these tests must write the same two lines
// whatever the modules hold.
AssayV<7> lifted_6_to_7(const AssayV<6>& input)
{
    const auto kept = input;
    MigrationLogs logs;
    auto lifted = kit::Migrator<AssayV<6>>::migrate(input);
    EXPECT_EQ(input, kept);
    EXPECT_TRUE(lifted.was_migrated());
    // Assays of versions 6 and 7 hold the same protocol version, so the protocol must come through
    // unchanged.
    EXPECT_EQ(lifted.protocol, input.protocol);
    // Compares the full list of lines: the step for the common data is the only one below the
    // assay, and nothing is said about single cells or tables.
    EXPECT_EQ(logs.lines(), (std::vector<std::string>{
                                "app info Migrating assay " + assay_id + " from version 6",
                                "orv.foundation debug Migrate orv::foundation::data::common::v6::CommonData -> "
                                "orv::foundation::data::common::v7::CommonData"}));
    return lifted;
}

// Takes the spec by value, so the shared constant passed in keeps its own suffix.
kit::v2::NumberSpec spec_with_suffix(kit::v2::NumberSpec number_spec, const std::string& suffix)
{
    number_spec.suffix = suffix;
    return number_spec;
}

// Without a spec the cell is a plain number that carries no display form.
Value4 number(double value, std::optional<kit::v2::NumberSpec> number_spec)
{
    return kit::v2::DoubleValue{value, std::move(number_spec)};
}

Value4 text(const std::string& value)
{
    return kit::v1::StringValue{value};
}

// One column of the result table: the header decides whether the text is turned into a number and
// which display form it gets.
struct ResultCase
{
    std::string header;
    std::string cell;
    Value4 expected;
};

// The protocol's workflows: a multi-readout workflow without unit, then a
// regression workflow with `regression_unit`, then one with `later_unit`.
void expect_result_cells(const std::string& regression_unit, const std::string& later_unit,
                         const std::string& unit)
{
    // Expected for readouts, values and corrected values in every pass, whatever units the
    // workflows hold.
    const auto od = spec_with_suffix(::data::number_specs::ABSORBANCE_SPEC, "OD");
    // Without a unit the expected number has no spec at all, not a concentration spec with a blank
    // suffix.
    const std::optional<kit::v2::NumberSpec> concentration =
        unit.empty() ? std::nullopt : std::optional(spec_with_suffix(::data::number_specs::CONCENTRATION_SPEC, unit));
    // Headers match by exact case and in full, so "Readout_1", "Value" and "readouts" stay text. A
    // text that is no number stays as it is, cell by cell: the first "dilution" turns 1,000.5 into
    // 1000.5 while the second keeps "abc".
    const std::vector<ResultCase> cases{
        {"name", "S1", text("S1")},
        {"readout_1", "0.512", number(0.512, od)},
        {"result", "12.5", number(12.5, concentration)},
        {"value", "1", number(1.0, od)},
        {"readout", "-0.25", number(-0.25, od)},
        {"corrected", "0.5", number(0.5, od)},
        {"corrected_2", "1e-3", number(0.001, od)},
        {"dilution", "1,000.5", number(1000.5, ::data::number_specs::DILUTION_SPEC)},
        {"concentration", "3", number(3.0, concentration)},
        {"standard concentration", "4.5", number(4.5, concentration)},
        {"dilution", "abc", text("abc")},
        {"result", "", text("")},
        {"Readout_1", "0.5", text("0.5")},
        {"Value", "0.5", text("0.5")},
        {"readouts", "0.5", text("0.5")},
        {"", "0.5", text("0.5")},
    };
    std::string headers;
    std::string row;
    // Headers and cells are collected in the same pass, so column i of the table is case i.
    for (const auto& c : cases) {
        headers += (headers.empty() ? "" : ",") + quoted(c.header);
        row += (row.empty() ? "" : ",") + text_cell(c.cell);
    }
    // The first workflow that names a unit decides. With "mg/l" and "g/l" that is the regression
    // workflow; with a blank regression unit the search goes on to the last workflow and finds
    // "g/l".
    const std::string protocol_modules =
        R"({"module_id":"CuvetteMultiReadoutWorkflow","urn":"m","evaluation_unit":""},)"
        R"({"module_id":"CuvetteRegressionWorkflow","urn":"r","concentration_unit":)"
        + quoted(regression_unit) + R"(},{"module_id":"CuvetteMultiReadoutWorkflow","urn":"m2","evaluation_unit":)"
        + quoted(later_unit) + "}";
    // Stands in a column without a header, so there is nothing to tell how it should be converted.
    const std::string beyond = R"({"value_id":"Int32Value","value":3})";
    // The second table has the same headers and cells under another urn, which shows that the end
    // of the urn selects the table.
    const auto input = read_assay<6>(table3("x.samples_result", headers, "[" + row + "," + beyond + "],[null]")
                                         + "," + table3("x.b0_result", headers, "[" + row + "]"),
                                     protocol_modules);
    const auto lifted = lifted_6_to_7(input);
    const auto& result = table_at(lifted, 0);
    ASSERT_EQ(result.items.size(), 2u);
    // The cases and the one cell beyond the headers.
    ASSERT_EQ(result.items[0].size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].header + " " + cases[i].cell);
        // A cell may be empty, so it is checked before it is read.
        ASSERT_TRUE(result.items[0][i]);
        EXPECT_EQ(*result.items[0][i], cases[i].expected);
    }
    // A cell beyond the headers and an empty row stay.
    EXPECT_EQ(*result.items[0].back(), Value4(kit::v1::Int32Value{3}));
    EXPECT_EQ(result.items[1], std::vector<Table4::Cell>{std::nullopt});
    // Tables of other urns stay.
    for (const auto& cell : table_at(lifted, 1).items[0])
        EXPECT_TRUE(cell && std::holds_alternative<kit::v1::StringValue>(cell->as_variant()));
}

TEST(PimroseAssayMigrations, ResultTextsBecomeNumbersWithTheirDisplayForm)
{
    {
        SCOPED_TRACE("the first unit");
        expect_result_cells("mg/l", "g/l", "mg/l");
    }
    {
        SCOPED_TRACE("the unit of a later workflow");
        expect_result_cells("", "g/l", "g/l");
    }
    {
        SCOPED_TRACE("no unit");
        // The concentrations still become numbers: "12.5" turns into 12.5, just without a display
        // form.
        expect_result_cells("", "", "");
    }
}

// The process's and Qt's default locales set to German while the object lives.
class GermanLocales
{
public:
    // Called with a null pointer, setlocale only reports the current locale. The answer is copied
    // into a string because later calls may overwrite its buffer.
    GermanLocales() : m_process(std::setlocale(LC_ALL, nullptr))
    {
        // setlocale returns null and changes nothing when the system lacks this locale; the result
        // is kept so that the test can tell.
        m_set = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    }
    // Puts both defaults back, so tests that run later in the same process are not affected.
    ~GermanLocales()
    {
        QLocale::setDefault(m_default);
        std::setlocale(LC_ALL, m_process.c_str());
    }
    // A copy would reset the locales when it ends, while the first object is still meant to hold
    // them.
    GermanLocales(const GermanLocales&) = delete;
    GermanLocales& operator=(const GermanLocales&) = delete;

    bool set() const { return m_set; }

private:
    std::string m_process;
    // A default-constructed QLocale takes the default of that moment. Members are built before the
    // constructor's body runs, so this is the earlier default and not the German one.
    QLocale m_default;
    bool m_set = false;
};

// Process and Qt default locales that write "1.000,5" change nothing.
TEST(PimroseAssayMigrations, ResultTextsAreReadAsAmericanEnglishWhateverTheLocales)
{
    GermanLocales german;
    // Without the locale the test would pass without having tried anything, so its absence counts
    // as a failure.
    ASSERT_TRUE(german.set()) << "the German locale is missing";
    // Makes sure that Qt's new default is in force before the conversion is tested.
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    expect_result_cells("mg/l", "", "mg/l");
}

// Standards and `last_` count from 1 in the old formulas and from 0 in the new ones: Standard_1
// becomes ST_0 and last_3 becomes last_2. That fits the short names of the label tables, where the
// first standard is ST_0.
TEST(PimroseAssayMigrations, ValidationFormulasUseShortTokens)
{
    // Row "c" has no formula cell and row "d" has an integer in its place; neither may be changed
    // or stop the step.
    const auto input = read_assay<6>(
        table3("x.validation_result", R"("name","formula","other")",
               "[" + text_cell("a") + "," + text_cell("Standard_1 - Blank") + "," + text_cell("Standard_1") + "],["
                   + text_cell("b") + "," + text_cell("standard_12/blank") + "],[" + text_cell("c") + "],["
                   + text_cell("d") + R"(,{"value_id":"Int32Value","value":1}],[)" + text_cell("e") + ","
                   + text_cell("Standard_007 + last_3") + "]")
        + "," + table3("x.validation", R"("formula")", "[" + text_cell("Blank") + "]")
        + "," + table3("y.validation_result", R"("Formula")", "[" + text_cell("Blank") + "]"));
    const auto lifted = lifted_6_to_7(input);
    const auto& rows = table_at(lifted, 0).items;
    EXPECT_EQ(*rows[0][1], text("ST_0 - BK"));
    // The same text outside the "formula" column is left alone.
    EXPECT_EQ(*rows[0][2], text("Standard_1"));
    // Names match whatever their case, and the characters around them are kept:
    // "standard_12/blank" becomes ST_11/BK.
    EXPECT_EQ(*rows[1][1], text("ST_11/BK"));
    EXPECT_EQ(rows[2].size(), 1u);
    EXPECT_EQ(*rows[3][1], Value4(kit::v1::Int32Value{1}));
    // Leading zeros are read as part of the number, so 007 becomes 6.
    EXPECT_EQ(*rows[4][1], text("ST_6 + last_2"));
    // Neither the urn "x.validation" nor, in the next table, the header "Formula" is a match.
    EXPECT_EQ(*table_at(lifted, 1).items[0][0], text("Blank"));
    EXPECT_EQ(*table_at(lifted, 2).items[0][0], text("Blank"));
}

TEST(PimroseAssayMigrations, LabelTablesGainShortNamesOnce)
{
    const std::string c = R"({"value_id":"DoubleValue","value":"1.5"})";
    // Two tables end in "blanks" and two in "standards", to show that each table is treated by
    // itself. "x.samples_list" and the header "Name" come close to a match but are none.
    const auto input = read_assay<6>(
        table3("x.standards", R"("name","concentration")",
               "[" + text_cell("a") + "," + c + "],[" + text_cell("b") + "," + c + "],[" + text_cell("c") + "]")
        + "," + table3("x.blanks", R"("Name")", "[" + text_cell("a") + "]") + ","
        + table3("x.samples", R"("id","name")", "[],[" + text_cell("1") + "]") + ","
        + table3("x.samples_list", R"("name")", "[" + text_cell("a") + "]") + ","
        + table3("x.blanks", R"("name")", "[" + text_cell("b") + "],[" + text_cell("c") + "]") + ","
        + table3("x.standards", R"("name","short_name")", "[" + text_cell("d") + "," + text_cell("D") + "]"));
    const auto lifted = lifted_6_to_7(input);
    const auto& standards = table_at(lifted, 0);
    // The new column goes directly behind "name", so the columns after it move one place to the
    // right.
    EXPECT_EQ(standards.headers, (std::vector<std::string>{"name", "short_name", "concentration"}));
    EXPECT_EQ(*standards.items[0][1], text("ST_0"));
    EXPECT_EQ(*standards.items[1][1], text("ST_1"));
    // The row held its name only. It gains the short name but is not filled up to the full width
    // of three columns.
    EXPECT_EQ(standards.items[2].size(), 2u);
    EXPECT_EQ(*standards.items[2][1], text("ST_2"));
    EXPECT_EQ(table_at(lifted, 1).headers, std::vector<std::string>{"Name"});
    const auto& samples = table_at(lifted, 2);
    EXPECT_EQ(samples.headers, (std::vector<std::string>{"id", "name", "short_name"}));
    // A row too short for the name is padded up to it.
    EXPECT_EQ(samples.items[0], (std::vector<Table4::Cell>{std::nullopt, std::nullopt, text("SP_0")}));
    // Numbers follow the row's position, and the padded row before this one used up SP_0.
    EXPECT_EQ(*samples.items[1][2], text("SP_1"));
    EXPECT_EQ(table_at(lifted, 3).headers, std::vector<std::string>{"name"});
    const auto& blanks = table_at(lifted, 4);
    // Counting starts again at 0 in every table.
    EXPECT_EQ(blanks.items, (std::vector<std::vector<Table4::Cell>>{{text("b"), text("BK_0")},
                                                                    {text("c"), text("BK_1")}}));
    const auto& named = table_at(lifted, 5);
    EXPECT_EQ(named.headers, (std::vector<std::string>{"name", "short_name"}));
    // A table that already has the column keeps its own names: "D" is not replaced by ST_0.
    EXPECT_EQ(named.items, (std::vector<std::vector<Table4::Cell>>{{text("d"), text("D")}}));

    // Calls the step's function directly on lifted data. Every matching table now has the column,
    // so a second run must change nothing.
    auto again = *lifted.common;
    steps67::migrate_pimrose_assay_label_tables(again);
    EXPECT_EQ(again, *lifted.common);
}

} // namespace pimrose_assay_migrations_test
