// Lifting stored Pimrose assays of every version to version 9: the version
// bumps and the step 8 -> 9 through the whole chain, the log lines of a lift
// in their order, what the step 8 -> 9 keeps and leaves behind, and the
// migration mark of a current record.

#include "migrationtesthelpers.h"
#include "pimroserecordtesthelpers.h"

#include "data/assay/metadatatable.h"
#include "data/assay/pimrose/pimroseassaymigrations.h"
#include "data/assay/pimrose/pimroseassayversions.h"
#include "data/numberspecs.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "foundation/data/record/uuidtext.h"

#include "tests/data/scopedlanguage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pimrose_assay_chain_test {

namespace records = orv::test::pimrose_records;
namespace kit = orv::foundation::data;
namespace modules = orv::foundation::data::module;
namespace assays = ::data::assay::pimrose;

using records::quoted;
using records::text_cell;
using Assay9 = assays::v9::PimroseAssayData;
using Table4 = modules::v4::Table;

// Both ids are fixed because the expected info lines spell them out, and the protocol id is also
// compared after the lift. Without a given protocol id the stored text would leave the protocol a
// fresh one on each run.
const std::string chain_assay_id = "00000000-0000-4000-8000-0000000000c1";
const std::string chain_protocol_id = "00000000-0000-4000-8000-0000000000c2";
const std::string samples_urn = "orv.pimrose.data.assay.assay.samples";
const std::string results_urn = "orv.pimrose.data.assay.assay.samples_result";
const std::string meta_urn = "orv.pimrose.data.assay.assay.meta_data";
const std::string steps_urn = "orv.pmr.protocol.workflow.steps";

// A failed read is recorded as a test failure but does not stop the caller, which then goes on
// with a default version 9 record. A caller that asks for version 8 with std::get throws on that
// fallback.
assays::PimroseAssayVersions read_document(const std::string& text)
{
    auto read = assays::read_pimrose_assay_json(text);
    EXPECT_TRUE(read.has_value()) << (read ? std::string() : read.error());
    return read ? std::move(*read) : assays::PimroseAssayVersions(Assay9{});
}

// The pointer points into `assay`, so it may be used only while that record lives and its tables
// stay as they are. An absent table list and an unknown urn both give nullptr; with duplicate urns
// the first table wins.
const Table4* table_with_urn(const Assay9& assay, const std::string& urn)
{
    if (!assay.common->tables)
        return nullptr;
    const auto& tables = *assay.common->tables;
    const auto found = std::ranges::find(tables, urn, &Table4::urn);
    return found == tables.end() ? nullptr : &*found;
}

// ---------------------------------------------------------------------------
// Every stored version through the chain

// The lifted record against the stored one: head kept, marks set, time
// stamps of the old head filled from "last_modified", input untouched.
Assay9 checked_lift(const assays::PimroseAssayVersions& stored, int version)
{
    // Copied before the lift, so that the comparison afterwards has the earlier state to hold the
    // input against.
    const auto kept = stored;
    // Declared outside the macro because the assignment runs in a scope of its own there. If the
    // lift throws, the optional stays empty and the caller gets a default record instead of a read
    // of an empty optional.
    std::optional<Assay9> lifted;
    EXPECT_NO_THROW(lifted = assays::migrate_pimrose_assay_to_current(stored)) << version;
    EXPECT_EQ(stored, kept) << version;
    if (!lifted)
        return {};
    // The generic lambda is compiled for each record version the variant can hold, so every member
    // it names on `record` must exist in all of them.
    std::visit(
        [&](const auto& record) {
            EXPECT_FALSE(record.was_migrated()) << version;
            EXPECT_EQ(lifted->common->id, record.common->id) << version;
            EXPECT_EQ(lifted->common->type, record.common->type) << version;
            EXPECT_EQ(lifted->common->generator, record.common->generator) << version;
            EXPECT_EQ(lifted->common->last_modified, record.common->last_modified) << version;
            // This is a run-time test, so the branch too is compiled for every version. That works
            // because it reads only `last_modified` from the stored record; the two newer time
            // stamps are read from the lifted one.
            if (version <= 4) {
                EXPECT_EQ(lifted->common->last_user_modified, record.common->last_modified) << version;
                EXPECT_EQ(lifted->common->created, record.common->last_modified) << version;
            }
        },
        stored.as_variant());
    // The assay, its common part and its protocol must all carry the mark. That holds even for
    // stored version 8, whose single step 8 -> 9 still lifts the protocol from 7 to 8.
    EXPECT_TRUE(lifted->was_migrated()) << version;
    EXPECT_TRUE(lifted->common->was_migrated()) << version;
    EXPECT_TRUE(lifted->protocol.was_migrated()) << version;
    return *lifted;
}

TEST(PimroseAssayChain, EveryGoldenVersionComesBackAsVersion9)
{
    orv::test::ScopedLanguage english("en");
    for (int version = 1; version <= 8; ++version) {
        const auto stored =
            read_document(records::golden_text("pimrose_assay_v" + std::to_string(version) + ".json"));
        const auto lifted = checked_lift(stored, version);
        // Every lifted assay has its meta-data table in the current form.
        const auto* meta = table_with_urn(lifted, meta_urn);
        // An assertion rather than an expectation, since the next lines dereference the pointer. A
        // miss ends the whole test, so later versions are not tried.
        ASSERT_NE(meta, nullptr) << version;
        EXPECT_EQ(meta->headers, (std::vector<std::string>{"section", "name", "value", "kind"})) << version;
        EXPECT_FALSE(meta->items.empty()) << version;
        // Version 1 moved its list of tables with a describing table into a
        // label table, a measurement table and the readouts table.
        const bool restructured = table_with_urn(lifted, "urn.ListOfTablesWithMeta") != nullptr
                                  && table_with_urn(lifted, "orv.pimrose.data.assay.assay.readouts") != nullptr;
        // Checks both directions: version 1 must have both tables, and versions 2 to 8 must not
        // have the two together.
        EXPECT_EQ(restructured, version == 1) << version;
        // Every stored version from 4 on holds fitting parameters.
        EXPECT_EQ(lifted.fitting_parameters.has_value(), version >= 4) << version;
    }
}

// The modules of a stored version that every later step rewrites: a label
// table (short names at 6 -> 7; in version 1 a list of tables with a
// describing table, moved at 1 -> 2) and a result table whose readout text
// becomes a number at 6 -> 7.
std::string chain_assay_modules(int version)
{
    // One label row and one readouts table with one row. There is no table under `results_urn` in
    // this form, which is why the test expects to find none after lifting version 1.
    if (version == 1)
        return records::labelled(samples_urn, R"("number","name")", R"([0,"S1"])", {R"([0.5,"t0"])"});
    // Assays up to version 4 store a cell as a bare JSON string, later ones as a tagged object:
    // "S1" at version 4 becomes {"value_id":"StringValue","value":"S1"} at version 5.
    const auto cell = [&](const std::string& text) { return version <= 4 ? quoted(text) : text_cell(text); };
    // A fragment that closes the headers and leaves the items open; the "]]}," in the return
    // statement closes it. From version 7 on the short name must be stored, because the step 6 ->
    // 7 that would add it no longer runs.
    const std::string labels = version >= 7 ? R"("name","short_name"],"items":[[)" + cell("S1") + "," + cell("SP_0")
                                            : R"("name"],"items":[[)" + cell("S1");
    return R"({"module_id":"Table","urn":)" + quoted(samples_urn) + R"(,"headers":[)" + labels + "]]},"
           + R"({"module_id":"Table","urn":)" + quoted(results_urn) + R"(,"headers":["readout"],"items":[[)"
           + cell("0.5") + "]]}";
}

// The protocol's multi-readout workflow of the stored protocol version: two
// readouts (steps made at 2 -> 3) and a formula that 4 -> 5 and 5 -> 6 turn
// into "ST_0", written in the form of that version.
std::string chain_protocol_modules(int protocol_version)
{
    // Ends in a comma, so each branch below has to add at least one field and the closing brace.
    const std::string head = R"({"module_id":"CuvetteMultiReadoutWorkflow","urn":"orv.pmr.protocol.workflow.multi",)";
    if (protocol_version <= 4)
        return head + R"("readout_count":2,"wait_time_seconds":60,"evaluation_formula":"standard"})";
    // Protocol version 5 is past the step 4 -> 5 but not 5 -> 6, so it holds the text between the
    // two. Versions 6 and 7 already hold the final "ST_0".
    const std::string text = protocol_version == 5 ? "Standard_1" : "ST_0";
    return head + R"("evaluation_formula":{"text":)" + quoted(text) + "}}";
}

std::string chain_assay_text(int version)
{
    // Assay versions 6 and 7 both embed protocol 6, and assay 8 embeds protocol 7.
    // `pimrose_assay_text` works out the same number for the protocol's head, so the two formulas
    // must change together, or the workflow would be written in a form that does not match its
    // version.
    const int protocol_version = version <= 6 ? version : version - 1;
    return records::pimrose_assay_text(version, chain_assay_id, chain_assay_modules(version),
                                       chain_protocol_modules(protocol_version), chain_protocol_id);
}

// A text cell in the form of the current tables. Comparing with it checks the kind of the cell as
// well as its text, so a number cell of 0.5 does not equal the text "0.5".
Table4::Cell text_value(const std::string& text)
{
    return Table4::Value(kit::v1::StringValue{text});
}

TEST(PimroseAssayChain, EveryVersionCarriesTheChangesOfEachLaterStep)
{
    orv::test::ScopedLanguage english("en");
    // A copy, so the shared spec stays as it is. The number cell is built from value and spec
    // together, so the expected spec has to carry the suffix as well.
    auto absorbance = ::data::number_specs::ABSORBANCE_SPEC;
    absorbance.suffix = "OD";
    for (int version = 1; version <= 8; ++version) {
        const auto lifted = checked_lift(read_document(chain_assay_text(version)), version);

        const auto* labels = table_with_urn(lifted, samples_urn);
        ASSERT_NE(labels, nullptr) << version;
        EXPECT_EQ(labels->headers, (std::vector<std::string>{"name", "short_name"})) << version;
        // The same row is expected for all versions: up to 6 the short name "SP_0" is made on the
        // way, from 7 on it comes from the stored text.
        EXPECT_EQ(labels->items, (std::vector<std::vector<Table4::Cell>>{{text_value("S1"), text_value("SP_0")}}))
            << version;

        const auto* results = table_with_urn(lifted, results_urn);
        const auto* measurements = table_with_urn(lifted, "orv.pimrose.data.assay.assay.measurements_0");
        if (version == 1) {
            EXPECT_EQ(results, nullptr);
            ASSERT_NE(measurements, nullptr);
            // The size is asserted first because indexing an empty list is undefined. The third
            // column of the measurement row must hold the id of the label table, which is how the
            // two tables stay linked after the old list is taken apart.
            ASSERT_EQ(measurements->items.size(), 1u);
            EXPECT_EQ(measurements->items[0].at(2), Table4::Value(kit::v1::UuidValue{labels->id}));
        } else {
            EXPECT_EQ(measurements, nullptr) << version;
            ASSERT_NE(results, nullptr) << version;
            // Result texts became numbers at 6 -> 7 only.
            const Table4::Cell expected = version <= 6 ? Table4::Value(kit::v2::DoubleValue{0.5, absorbance})
                                                       : text_value("0.5");
            EXPECT_EQ(results->items, (std::vector<std::vector<Table4::Cell>>{{expected}})) << version;
        }

        const auto& protocol = lifted.protocol;
        EXPECT_EQ(kit::record::uuid_text(protocol.common->id), chain_protocol_id) << version;
        ASSERT_TRUE(protocol.cuvette_multi_readout_workflow.has_value()) << version;
        // Three stored texts end up the same: "standard" from protocols 1 to 4, "Standard_1" from
        // protocol 5, and "ST_0", which stays as it is, from 6 and 7.
        EXPECT_EQ(protocol.cuvette_multi_readout_workflow->evaluation_formula.text, "ST_0") << version;
        // The workflow steps come from 2 -> 3: a protocol stored later has none.
        const int protocol_version = version <= 6 ? version : version - 1;
        const auto& steps = protocol.common->workflow_steps;
        // An absent list counts as zero, so a protocol without steps and one whose steps have
        // another urn are treated alike. A count of 1 also proves the list is not empty, which the
        // call to front() below relies on.
        const auto made = steps ? std::ranges::count(*steps, steps_urn, &modules::v1::WorkflowSteps::urn) : 0;
        EXPECT_EQ(made, protocol_version <= 2 ? 1 : 0) << version;
        if (made == 1)
            EXPECT_EQ(steps->front().steps.size(), 3u) << version;
    }
}

// ---------------------------------------------------------------------------
// Log lines

std::string chain_line(int from)
{
    // Starts with logger and level because `MigrationLogs::lines` puts them before the text. For
    // `from` = 8 the line names v8::PimroseAssayData and then v9::PimroseAssayData.
    return "orv.foundation debug Migrate data::assay::pimrose::v" + std::to_string(from)
           + "::PimroseAssayData -> data::assay::pimrose::v" + std::to_string(from + 1) + "::PimroseAssayData";
}

std::string common_line(int from)
{
    return "orv.foundation debug Migrate orv::foundation::data::common::v" + std::to_string(from)
           + "::CommonData -> orv::foundation::data::common::v" + std::to_string(from + 1) + "::CommonData";
}

std::string protocol_line(int from)
{
    return "orv.foundation debug Migrate data::protocol::pimrose::v" + std::to_string(from)
           + "::PimroseProtocolData -> data::protocol::pimrose::v" + std::to_string(from + 1)
           + "::PimroseProtocolData";
}

std::string assay_info(int version)
{
    return "app info Migrating assay " + chain_assay_id + " from version " + std::to_string(version);
}

// Takes the version of the protocol's common record, not of the protocol. The two differ from
// protocol 6 on, so `protocol_line(6)` goes with `protocol_info(7)`, and `protocol_line(7)` with
// `protocol_info(8)`.
std::string protocol_info(int base_version)
{
    return "app info Migrating protocol " + chain_protocol_id + " from version " + std::to_string(base_version);
}

// Each bump: the chain's line, the assay's info line, its common step, then
// the protocol's step with the lines of the protocol migration.
TEST(PimroseAssayChain, AVersion2AssayLogsEveryStepInOrder)
{
    orv::test::ScopedLanguage english("en");
    // Read before the capture starts, so that only lines of the lift can appear in the comparison.
    const auto stored = read_document(chain_assay_text(2));
    records::MigrationLogs logs;
    (void)assays::migrate_pimrose_assay_to_current(stored);
    // The whole list is compared, so an added, lost or swapped line fails. At 5 -> 6 the protocol
    // logs two common steps, because its common record goes from 5 to 7 while the assay's goes
    // from 5 to 6. The step 6 -> 7 has no protocol lines, and 8 -> 9 has no common step.
    EXPECT_EQ(logs.lines(), (std::vector<std::string>{
                                chain_line(2), assay_info(2), common_line(2), protocol_line(2), protocol_info(2),
                                common_line(2),
                                chain_line(3), assay_info(3), common_line(3), protocol_line(3), protocol_info(3),
                                common_line(3),
                                chain_line(4), assay_info(4), common_line(4), protocol_line(4), protocol_info(4),
                                common_line(4),
                                chain_line(5), assay_info(5), common_line(5), protocol_line(5), protocol_info(5),
                                common_line(5), common_line(6),
                                chain_line(6), assay_info(6), common_line(6),
                                chain_line(7), assay_info(7), common_line(7), protocol_line(6), protocol_info(7),
                                common_line(7),
                                chain_line(8), assay_info(8), protocol_line(7), protocol_info(8)}));
}

// Lines that name a record type of `kind` ("assay" or "protocol").
std::size_t lines_naming(const std::vector<std::string>& lines, const std::string& kind)
{
    // Only the debug lines of a step contain this type name; the info lines give an id and the
    // common lines another namespace. A step's line names the type twice, as source and target,
    // but counts once.
    const std::string name = "data::" + kind + "::pimrose::v";
    return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(name) != std::string::npos; });
}

TEST(PimroseAssayChain, ProtocolLinesOnlyWhereTheProtocolIsLifted)
{
    orv::test::ScopedLanguage english("en");
    // The protocol moves on at every step but 6 -> 7: stored version 7 and 6
    // both see two protocol steps.
    const std::vector<std::size_t> protocol_steps{7, 6, 5, 4, 3, 2, 2, 1};
    for (int version = 1; version <= 8; ++version) {
        const auto stored = read_document(chain_assay_text(version));
        // Made anew on each turn, so the counts of one version do not include lines of the one
        // before, and the logger levels are put back in between.
        records::MigrationLogs logs;
        (void)assays::migrate_pimrose_assay_to_current(stored);
        const auto lines = logs.lines();
        // One chain line for each step up to version 9: eight for stored version 1, one for stored
        // version 8.
        EXPECT_EQ(lines_naming(lines, "assay"), static_cast<std::size_t>(9 - version)) << version;
        EXPECT_EQ(lines_naming(lines, "protocol"), protocol_steps[version - 1]) << version;
        if (version == 6) {
            // Between the chain's first and second line: no protocol type.
            const auto second = std::ranges::find(lines, chain_line(7));
            // Must hold before the range is built: if the line were not found, the range would run
            // to the end and take in the protocol lines of later steps.
            ASSERT_NE(second, lines.end());
            EXPECT_EQ(lines_naming(std::vector<std::string>(lines.begin(), second), "protocol"), 0u);
        }
    }
}

// ---------------------------------------------------------------------------
// A current record

TEST(PimroseAssayChain, AVersion9RecordComesBackUnchangedAndUnlogged)
{
    const auto stored = read_document(records::golden_text("pimrose_assay_v9.json"));
    // A reference into `stored`, so the lifted record is compared with the very object that was
    // passed in.
    const auto& record = std::get<Assay9>(stored.as_variant());
    records::MigrationLogs logs;
    const auto lifted = assays::migrate_pimrose_assay_to_current(stored);
    EXPECT_EQ(lifted, record);
    EXPECT_FALSE(lifted.was_migrated());
    EXPECT_TRUE(logs.lines().empty());
}

// The assay's own head is asked first, its protocol only when that says no.
TEST(PimroseAssayChain, AVersion9RecordIsMigratedWhenEitherPartIs)
{
    // Only the protocol's common part is marked here, so a true answer for the assay can come from
    // the protocol alone. The second record does the reverse, and the unmarked one at the end
    // shows that the answer is not simply true for every record.
    Assay9 protocol_only;
    protocol_only.protocol.common->migrated = true;
    EXPECT_FALSE(protocol_only.common->was_migrated());
    EXPECT_TRUE(protocol_only.was_migrated());
    Assay9 own_only;
    own_only.common->migrated = true;
    EXPECT_TRUE(own_only.was_migrated());
    EXPECT_FALSE(Assay9{}.was_migrated());
}

// ---------------------------------------------------------------------------
// 8 -> 9

std::string module8(const std::string& kind, const std::string& fields)
{
    // `fields` is the inside of a JSON object without outer commas. It must not be empty, or the
    // comma before it would leave the text invalid.
    return R"({"module_id":")" + kind + R"(",)" + fields + "}";
}

// `row` holds the four texts of a single row in header order. The cells are all written in tagged
// form, as version 8 stores them.
std::string meta_table8(const std::string& urn, const std::vector<std::string>& row)
{
    std::string cells;
    for (const auto& cell : row)
        cells += (cells.empty() ? "" : ",") + text_cell(cell);
    return module8("Table", R"("urn":)" + quoted(urn) + R"(,"headers":["section","name","value","kind"],"items":[[)"
                                + cells + "]]");
}

// Modules of every kind the assay record does not keep, each with its id.
const std::vector<std::pair<std::string, std::string>> vanishing_kinds{
    {"PimroseReadoutConfig", "00000000-0000-4000-8000-0000000000d1"},
    {"KelvantReadoutConfig", "00000000-0000-4000-8000-0000000000d2"},
    {"AssayValidation", "00000000-0000-4000-8000-0000000000d3"},
    {"CuvetteMultiReadoutWorkflow", "00000000-0000-4000-8000-0000000000d4"},
    {"CuvetteRegressionWorkflow", "00000000-0000-4000-8000-0000000000d5"},
    {"KineticConfig", "00000000-0000-4000-8000-0000000000d6"},
    {"ListOfTablesWithMeta", "00000000-0000-4000-8000-0000000000d7"},
    {"RestrictionPolicy", "00000000-0000-4000-8000-0000000000d8"},
    {"SimpleWorkflow", "00000000-0000-4000-8000-0000000000d9"},
    {"WorkflowSteps", "00000000-0000-4000-8000-0000000000da"},
};

// The modules share the urn "gone", so only their ids tell them apart. The test later looks for
// those ids in the written document.
std::string vanishing_modules()
{
    std::string out;
    for (const auto& [kind, id] : vanishing_kinds)
        out += (out.empty() ? "" : ",") + module8(kind, R"("id":)" + quoted(id) + R"(,"urn":"gone")");
    return out;
}

// One document for the step 8 -> 9, given as its module list, with what must come out of it.
struct SplitCase
{
    std::string name;
    std::string modules;
    // Empty when the lifted assay must have no fitting parameters at all.
    std::optional<std::string> fitting_urn;
    std::size_t blobs = 0; // 0: the list is absent
    std::size_t texts = 0;
    // In the order expected after the lift. The meta-data table must come last, because the test
    // finds it through the last entry.
    std::vector<std::string> table_urns;
    // Only the rows that come from stored tables; the test adds the synopsis rows of the protocol
    // itself.
    std::vector<::data::MetaRow> stored_meta_rows;
};

TEST(PimroseAssayChain, Version8SplitsItsModulesAndRebuildsTheMetaTable)
{
    orv::test::ScopedLanguage english("en");
    // The two modules differ only in their urn, which shows which one is kept when both are
    // stored: the later one, "fit.b".
    const std::string fitting_a = module8("FittingParameters", R"("urn":"fit.a","parameters":[])");
    const std::string fitting_b = module8("FittingParameters", R"("urn":"fit.b","parameters":[])");
    const std::string blob = module8("Blob", R"("urn":"b","base64_content":"aGk=")");
    const std::string text = module8("Text", R"("urn":"t","content":"x")");
    const std::string meta = meta_table8("x.meta_data", {"info", "Operator", "Ann", "text"});
    // The extra table has an empty section and is stored ahead of the main one. Its row must come
    // out as section "info" with kind Check, in front of the "Operator" row, inside the table that
    // keeps the urn "x.meta_data".
    const std::string extra = meta_table8("x.extra_csv_meta", {"", "Lot", "42", "check"});
    const std::string other = module8("Table", R"("urn":"other","headers":["a"],"items":[])");
    using Kind = ::data::MetaRow::Kind;
    // Even an empty module list must give a meta-data table, under `meta_urn`. The case of
    // vanishing kinds puts a blob after them, so it also shows that dropping those modules does
    // not lose what follows.
    const std::vector<SplitCase> cases{
        {"nothing", "", std::nullopt, 0, 0, {meta_urn}, {}},
        {"one fitting", fitting_a, "fit.a", 0, 0, {meta_urn}, {}},
        {"two fittings", fitting_a + "," + other + "," + fitting_b, "fit.b", 0, 0, {"other", meta_urn}, {}},
        {"blobs and texts", text + "," + blob + "," + text, std::nullopt, 1, 2, {meta_urn}, {}},
        {"kinds that vanish", vanishing_modules() + "," + blob, std::nullopt, 1, 0, {meta_urn}, {}},
        {"meta and extra meta",
         extra + "," + other + "," + meta,
         std::nullopt,
         0,
         0,
         {"other", "x.meta_data"},
         {{"info", "Lot", "42", Kind::Check}, {"info", "Operator", "Ann", Kind::Text}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto stored = read_document(records::pimrose_assay_text(8, chain_assay_id, c.modules, ""));
        const auto& input = std::get<assays::v8::PimroseAssayData>(stored.as_variant());
        // Runs the one step directly rather than the whole chain, so the results below come from 8
        // -> 9 alone.
        const auto lifted = kit::Migrator<assays::v8::PimroseAssayData>::migrate(input);
        EXPECT_TRUE(lifted.was_migrated());

        EXPECT_EQ(lifted.fitting_parameters.has_value(), c.fitting_urn.has_value());
        if (lifted.fitting_parameters && c.fitting_urn)
            EXPECT_EQ(lifted.fitting_parameters->urn, *c.fitting_urn);
        // Presence and size are checked apart, so that a list which is there but empty fails where
        // an absent one is expected.
        EXPECT_EQ(lifted.common->blobs.has_value(), c.blobs > 0);
        EXPECT_EQ(lifted.common->blobs ? lifted.common->blobs->size() : 0u, c.blobs);
        EXPECT_EQ(lifted.common->texts.has_value(), c.texts > 0);
        EXPECT_EQ(lifted.common->texts ? lifted.common->texts->size() : 0u, c.texts);

        ASSERT_TRUE(lifted.common->tables.has_value());
        std::vector<std::string> urns;
        for (const auto& table : *lifted.common->tables)
            urns.push_back(table.urn);
        EXPECT_EQ(urns, c.table_urns);

        // The meta rows stored before, then the protocol's synopsis rows.
        const auto& meta_table = lifted.common->tables->at(
            static_cast<std::size_t>(std::ranges::find(urns, c.table_urns.back()) - urns.begin()));
        // The synopsis rows are worked out from the lifted protocol instead of being written down
        // here, so the expectation follows the protocol's own content.
        const ::data::protocol::pimrose::PimroseProtocol model(lifted.protocol);
        const auto synopsis = model.synopsis_meta();
        // With an empty synopsis the comparison below would pass without showing that any row was
        // added.
        ASSERT_FALSE(synopsis.empty());
        auto expected = c.stored_meta_rows;
        expected.insert(expected.end(), synopsis.begin(), synopsis.end());
        EXPECT_EQ(::data::assay::detail::meta_table::read_meta_rows(meta_table), expected);

        // Searching the written text for the ids finds a leftover module wherever it sits in the
        // document. Only the case of vanishing kinds stores these ids, so the other cases pass
        // this check trivially.
        const std::string written = assays::write_pimrose_assay_document(assays::PimroseAssayVersions(lifted));
        for (const auto& [kind, id] : vanishing_kinds)
            EXPECT_EQ(written.find(id), std::string::npos) << kind;
    }
}

} // namespace pimrose_assay_chain_test
