// Lifting stored Pimrose protocols from version 1 to version 8: what every
// step owes (its log lines, the untouched input, the migration mark, the
// star and the fresh mark), the rewrites of the steps 2 -> 3, 4 -> 5, 5 -> 6
// and 7 -> 8 over small documents, the bound on stored readout counts, and
// the line sequence of a whole lift.

#include "migrationtesthelpers.h"
#include "pimroserecordtesthelpers.h"

#include "data/commondatasteps.h"
#include "data/protocol/pimrose/pimroseprotocolmigrations.h"
#include "data/protocol/pimrose/pimroseprotocolversions.h"
#include "readout/pimrose/pimrosedirectworkflow.h"

#include "tests/data/scopedlanguage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace pimrose_protocol_migrations_test {

namespace records = orv::test::pimrose_records;
namespace kit = orv::foundation::data;
namespace modules = orv::foundation::data::module;
namespace protocols = ::data::protocol::pimrose;

using records::MigrationLogs;
using records::quoted;
using records::text_cell;

const std::string protocol_id = "00000000-0000-4000-8000-0000000000a1";
const std::string multi_urn = "orv.pmr.protocol.workflow.multi";
const std::string steps_urn = "orv.pmr.protocol.workflow.steps";
const std::string validation_urn = "orv.pmr.protocol.assay_validation";
const std::string policy_urn = "orv.pmr.protocol.restriction_policy";

template <int Version>
using ProtocolV = std::variant_alternative_t<Version - 1, protocols::PimroseProtocolVersions::variant_type>;

// ---------------------------------------------------------------------------
// Fixture documents

// The "base_version" stored with a protocol version: versions 6 and 7 carry
// the common records 7 and 8.
std::string stored_base_version(int version)
{
    return std::to_string(version <= 5 ? version : version + 1);
}

std::string protocol_text(int version, const std::string& modules)
{
    const std::string v = std::to_string(version);
    return R"({"derived_version":")" + v + R"(","base_version":")" + stored_base_version(version) + R"(","id":")"
           + protocol_id + R"(","starred":true,"modules":[)" + modules + "]}";
}

// A protocol of `Version` with the modules, read as stored documents are.
template <int Version>
ProtocolV<Version> read_protocol(const std::string& modules)
{
    const auto read = protocols::read_pimrose_protocol_json(protocol_text(Version, modules));
    EXPECT_TRUE(read.has_value()) << (read ? std::string() : read.error());
    const auto* record = read ? std::get_if<ProtocolV<Version>>(&read->as_variant()) : nullptr;
    EXPECT_NE(record, nullptr);
    return record ? *record : ProtocolV<Version>{};
}

template <int Version>
ProtocolV<Version> golden_protocol()
{
    const auto read = protocols::read_pimrose_protocol_json(
        records::golden_text("pimrose_protocol_v" + std::to_string(Version) + ".json"));
    EXPECT_TRUE(read.has_value());
    return read ? std::get<ProtocolV<Version>>(read->as_variant()) : ProtocolV<Version>{};
}

std::string module_text(const std::string& kind, const std::string& fields)
{
    return R"({"module_id":")" + kind + R"(",)" + fields + "}";
}

// A multi-readout workflow of the lists 2 to 4 (a plain formula text).
std::string multi_v2(const std::string& urn, std::int64_t count, std::int64_t wait = 60,
                     const std::string& formula = "A", const std::string& switches = "")
{
    return module_text("CuvetteMultiReadoutWorkflow",
                       R"("urn":)" + quoted(urn) + R"(,"readout_count":)" + std::to_string(count)
                           + R"(,"wait_time_seconds":)" + std::to_string(wait) + R"(,"evaluation_formula":)"
                           + quoted(formula) + switches);
}

// An annotated formula with both correction switches and the concentration on.
std::string formula_text(const std::string& text)
{
    return R"({"text":)" + quoted(text)
           + R"(,"use_blank_correction":true,"use_dilution":true,"use_concentration":true})";
}

// A multi-readout workflow of the lists 5 to 8 (an annotated formula).
std::string multi_v3(const std::string& urn, const std::string& formula, const std::string& switches = "")
{
    return module_text("CuvetteMultiReadoutWorkflow", R"("urn":)" + quoted(urn) + R"(,"evaluation_formula":)"
                                                          + formula_text(formula) + switches);
}

std::string validation(const std::string& urn, const std::vector<std::string>& formulas)
{
    std::string criteria;
    for (const auto& formula : formulas)
        criteria += (criteria.empty() ? "" : ",") + std::string(R"({"enabled":true,"name":"c","formula":)")
                    + formula_text(formula) + "}";
    return module_text("AssayValidation", R"("urn":)" + quoted(urn) + R"(,"criteria":[)" + criteria + "]");
}

std::string policy(const std::string& urn, const std::string& map)
{
    return module_text("RestrictionPolicy", R"("urn":)" + quoted(urn) + R"(,"policy_map":{)" + map + "}");
}

// A regression workflow of the lists 5 to 7 whose standards table has the
// headers and rows (each row a JSON array of cells).
std::string regression_v2(const std::string& headers, const std::string& rows)
{
    return module_text("CuvetteRegressionWorkflow",
                       R"("urn":"any","standards":{"urn":"standards","headers":[)" + headers + R"(],"items":[)"
                           + rows + "]}");
}

// ---------------------------------------------------------------------------
// What every step owes

template <typename Record>
std::string base_version_of(const Record& record)
{
    return std::string(std::remove_cvref_t<decltype(record.common->base_version)>::value());
}

// Runs the step of `input` with the logs captured and checks what every step
// owes: first the info line with the id and the stored base version, then
// `common_lines` "Migrate" lines of common records; the input unchanged; the
// result marked, with the input's id, star and fresh mark.
template <typename From>
auto checked_step(const From& input, std::size_t common_lines)
{
    const From kept = input;
    MigrationLogs logs;
    auto lifted = kit::Migrator<From>::migrate(input);
    const auto messages = logs.capture().messages();
    EXPECT_EQ(messages.size(), 1 + common_lines);
    if (!messages.empty()) {
        EXPECT_EQ(messages[0].logger, "app");
        EXPECT_EQ(messages[0].level, spdlog::level::info);
        EXPECT_EQ(messages[0].text, "Migrating protocol " + kit::record::uuid_text(input.common->id)
                                        + " from version " + base_version_of(input));
    }
    for (std::size_t i = 1; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].logger, "orv.foundation");
        EXPECT_EQ(messages[i].text.rfind("Migrate orv::foundation::data::common::v", 0), 0u) << messages[i].text;
    }
    EXPECT_EQ(input, kept);
    EXPECT_TRUE(lifted.was_migrated());
    EXPECT_FALSE(input.was_migrated());
    EXPECT_EQ(lifted.common->id, input.common->id);
    EXPECT_EQ(lifted.common->last_modified, input.common->last_modified);
    EXPECT_EQ(lifted.common->generator, input.common->generator);
    EXPECT_EQ(lifted.common->type, input.common->type);
    EXPECT_EQ(lifted.starred, input.starred);
    if constexpr (requires { input.fresh; lifted.fresh; })
        EXPECT_EQ(lifted.fresh, input.fresh);
    return lifted;
}

// The stored protocols of every version hold modules of every kind under urns
// that no step looks for: each step keeps them as its common step makes them,
// and 2 -> 3 adds one single readout after them.
TEST(PimroseProtocolMigrations, EveryStepKeepsWhatItDoesNotRewrite)
{
    orv::test::ScopedLanguage english("en");
    {
        const auto input = golden_protocol<1>();
        const auto lifted = checked_step(input, 1);
        EXPECT_EQ(lifted.common->modules, ::data::migrate_common_data_v1_to_v2(*input.common).modules);
    }
    {
        const auto input = golden_protocol<2>();
        const auto lifted = checked_step(input, 1);
        ASSERT_EQ(lifted.common->modules.size(), input.common->modules.size() + 1);
        EXPECT_TRUE(records::same_modules(input.common->modules, lifted.common->modules, true));
        const auto* added = std::get_if<modules::v1::WorkflowSteps>(&lifted.common->modules.back().as_variant());
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->urn, steps_urn);
        ASSERT_EQ(added->steps.size(), 1u);
        EXPECT_EQ(std::get<modules::v1::WorkflowSteps::Readout>(added->steps[0].as_variant()),
                  (modules::v1::WorkflowSteps::Readout{"Readout", "", false}));
    }
    {
        const auto input = golden_protocol<3>();
        const auto lifted = checked_step(input, 1);
        EXPECT_TRUE(records::same_modules(input.common->modules, lifted.common->modules));
    }
    {
        const auto input = golden_protocol<4>();
        const auto lifted = checked_step(input, 1);
        auto expected = ::data::migrate_common_data_v4_to_v5(*input.common).modules;
        // The common step gives each converted evaluation formula a new id.
        ASSERT_EQ(expected.size(), lifted.common->modules.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            using Multi = modules::v3::CuvetteMultiReadoutWorkflow;
            auto* multi = std::get_if<Multi>(&expected[i].as_variant());
            const auto* got = std::get_if<Multi>(&lifted.common->modules[i].as_variant());
            if (multi && got)
                multi->evaluation_formula.id = got->evaluation_formula.id;
        }
        EXPECT_EQ(lifted.common->modules, expected);
    }
    {
        auto input = golden_protocol<5>();
        input.fresh = true;
        const auto lifted = checked_step(input, 2);
        EXPECT_EQ(lifted.common->modules,
                  ::data::migrate_common_data_v6_to_v7(::data::migrate_common_data_v5_to_v6(*input.common)).modules);
    }
    {
        auto input = golden_protocol<6>();
        input.fresh = true;
        const auto lifted = checked_step(input, 1);
        EXPECT_EQ(lifted.common->modules, ::data::migrate_common_data_v7_to_v8(*input.common).modules);
    }
    {
        auto input = golden_protocol<7>();
        input.fresh = true;
        const auto lifted = checked_step(input, 0);
        EXPECT_EQ(*lifted.common, kit::to_common_protocol_data(*input.common));
    }
}

// ---------------------------------------------------------------------------
// Step 2 -> 3: the workflow steps

struct ReadoutCase
{
    std::string what;
    std::string modules;
    std::vector<std::string> names; // of the added steps, in order
    std::int64_t wait = 0;          // of every timer among them
};

// The steps added by 2 -> 3: the module list keeps the input's modules in
// front, exactly one module is added at the end.
modules::v1::WorkflowSteps added_steps(const ProtocolV<2>& input)
{
    const auto lifted = checked_step(input, 1);
    EXPECT_EQ(lifted.common->modules.size(), input.common->modules.size() + 1);
    EXPECT_TRUE(records::same_modules(input.common->modules, lifted.common->modules, true));
    const auto* added = lifted.common->modules.empty()
                            ? nullptr
                            : std::get_if<modules::v1::WorkflowSteps>(&lifted.common->modules.back().as_variant());
    EXPECT_NE(added, nullptr);
    return added ? *added : modules::v1::WorkflowSteps{};
}

std::string step_name(const modules::v1::WorkflowSteps::Step& step)
{
    return std::visit([](const auto& held) { return held.name; }, step.as_variant());
}

TEST(PimroseProtocolMigrations, WorkflowStepsFollowTheFirstMultiReadoutWorkflow)
{
    orv::test::ScopedLanguage english("en");
    const std::string other_urn = multi_urn + ".other";
    const std::vector<std::string> single{"Readout"};
    const std::vector<std::string> three{"Readout #1", "Timer #1", "Readout #2", "Timer #2", "Readout #3"};
    const std::vector<ReadoutCase> cases{
        {"no multi-readout workflow", module_text("Text", R"("urn":"t")"), single},
        {"no modules at all", "", single},
        {"three readouts", multi_v2(multi_urn, 3, 60), three, 60},
        {"two readouts", multi_v2(multi_urn, 2, 45), {"Readout #1", "Timer", "Readout #2"}, 45},
        {"one readout", multi_v2(multi_urn, 1), single},
        {"no readout", multi_v2(multi_urn, 0), single},
        {"a negative count", multi_v2(multi_urn, -1), single},
        {"the lowest count", multi_v2(multi_urn, std::numeric_limits<std::int32_t>::min()), single},
        {"two with the urn", multi_v2(multi_urn, 3, 60) + "," + multi_v2(multi_urn, 2, 5), three, 60},
        {"one under another urn", multi_v2(other_urn, 3, 60), single},
        {"the urn in capitals", multi_v2("ORV.PMR.PROTOCOL.WORKFLOW.MULTI", 3, 60), single},
        {"another urn first", multi_v2(other_urn, 2, 5) + "," + multi_v2(multi_urn, 3, 60), three, 60},
        {"another urn with a count beyond the bound", multi_v2(other_urn, 5000) + "," + multi_v2(multi_urn, 1),
         single},
    };
    for (const ReadoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto added = added_steps(read_protocol<2>(c.modules));
        EXPECT_EQ(added.urn, steps_urn);
        std::vector<std::string> names;
        for (const auto& step : added.steps) {
            names.push_back(step_name(step));
            std::visit(
                [&](const auto& held) {
                    EXPECT_EQ(held.description, "");
                    EXPECT_FALSE(held.description_enabled);
                    using Held = std::remove_cvref_t<decltype(held)>;
                    if constexpr (std::is_same_v<Held, modules::v1::WorkflowSteps::Timer>) {
                        EXPECT_EQ(held.wait_time_seconds, c.wait);
                        EXPECT_EQ(held.preferred_time_unit, modules::v1::WorkflowSteps::TimeUnit::Minutes);
                    }
                },
                step.as_variant());
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST(PimroseProtocolMigrations, WorkflowStepsAreNamedInTheRunningLanguage)
{
    orv::test::ScopedLanguage german("de");
    const auto added = added_steps(read_protocol<2>(""));
    ASSERT_EQ(added.steps.size(), 1u);
    EXPECT_EQ(step_name(added.steps[0]), "Messung");
}

TEST(PimroseProtocolMigrations, ReadoutCountsUpToTheBoundAreLifted)
{
    orv::test::ScopedLanguage english("en");
    const int bound = readout::pimrose::PimroseDirectWorkflow::max_readout_count;
    ASSERT_EQ(bound, 1000);
    const auto added = added_steps(read_protocol<2>(multi_v2(multi_urn, bound, 30)));
    ASSERT_EQ(added.steps.size(), 2u * bound - 1);
    EXPECT_EQ(step_name(added.steps.back()), "Readout #1000");
    EXPECT_EQ(step_name(added.steps[added.steps.size() - 2]), "Timer #999");
}

// A count beyond the bound would make two steps per readout: the step refuses
// it before making any, names the protocol, the count and the bound, and
// returns no record.
TEST(PimroseProtocolMigrations, ReadoutCountsBeyondTheBoundAreRefused)
{
    orv::test::ScopedLanguage english("en");
    for (const std::int64_t count : {std::int64_t{1001}, std::int64_t{std::numeric_limits<std::int32_t>::max()}}) {
        SCOPED_TRACE(count);
        const auto input = read_protocol<2>(multi_v2(multi_urn, count));
        const auto kept = input;
        MigrationLogs logs;
        try {
            (void)kit::Migrator<ProtocolV<2>>::migrate(input);
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Protocol " + protocol_id + " stores a readout count of "
                                                     + std::to_string(count) + ", above the limit of 1000.");
        }
        EXPECT_EQ(input, kept);
        // Through the whole lift the failure passes on the same way.
        EXPECT_THROW((void)kit::migrate_to<ProtocolV<8>>(input), std::runtime_error);
    }
}

// ---------------------------------------------------------------------------
// Step 4 -> 5: formulas and the editing lock

// The module at `index` when it is of kind `Module`, else null.
template <typename Module, typename List>
auto* module_at(List& modules, std::size_t index)
{
    return index < modules.size() ? std::get_if<Module>(&modules[index].as_variant())
                                  : decltype(std::get_if<Module>(&modules[index].as_variant()))(nullptr);
}

// What the common step alone makes of the input, with the new ids of the
// evaluation formulas taken from `lifted` (the common step draws them).
std::vector<orv::foundation::data::common::v5::Module> common_step_modules(const ProtocolV<4>& input,
                                                                           const ProtocolV<5>& lifted)
{
    using Multi = modules::v3::CuvetteMultiReadoutWorkflow;
    auto expected = ::data::migrate_common_data_v4_to_v5(*input.common).modules;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        auto* multi = module_at<Multi>(expected, i);
        const auto* got = module_at<Multi>(lifted.common->modules, i);
        if (multi && got)
            multi->evaluation_formula.id = got->evaluation_formula.id;
    }
    return expected;
}

struct EvaluationFormulaCase
{
    std::string formula;
    std::string switches; // stored with_... members
    std::string text;     // the rewritten formula
    bool with_blank = false;
    bool with_standard = false;
    bool with_dilution = false;
};

TEST(PimroseProtocolMigrations, EvaluationFormulaNamesTheFirstStandardAndDilution)
{
    const std::string all_on = R"(,"with_blank":true,"with_standard":true,"with_dilution":true)";
    const std::vector<EvaluationFormulaCase> cases{
        {"standard/DILUTION", "", "Standard_1/DILUTION[0]", false, true, true},
        {"Standard_1", "", "Standard_1_1", false, true, false},
        {"A*DILUTION[0]", "", "A*DILUTION[0][0]", false, false, true},
        {"A-blank", "", "A-blank", true, false, false},
        {"A-BLANK+Dilution", "", "A-BLANK+DILUTION[0]", true, false, true},
        {"A", all_on, "A", true, true, true},
        {"", "", "", false, false, false},
        // Names inside longer words are rewritten too.
        {"Substandards", "", "SubStandard_1s", false, true, false},
    };
    for (const EvaluationFormulaCase& c : cases) {
        SCOPED_TRACE(c.formula);
        const auto input = read_protocol<4>(multi_v2(multi_urn, 1, 0, c.formula, c.switches));
        const auto lifted = checked_step(input, 1);
        const auto* multi = module_at<modules::v3::CuvetteMultiReadoutWorkflow>(lifted.common->modules, 0);
        ASSERT_NE(multi, nullptr);
        EXPECT_EQ(multi->evaluation_formula.text, c.text);
        EXPECT_FALSE(multi->evaluation_formula.use_blank_correction);
        EXPECT_FALSE(multi->evaluation_formula.use_dilution);
        EXPECT_EQ(multi->with_blank, c.with_blank);
        EXPECT_EQ(multi->with_standard, c.with_standard);
        EXPECT_EQ(multi->with_dilution, c.with_dilution);
    }
}

// Only the first module of each kind with its urn is rewritten; the others,
// those under other urns and the modules of other kinds stay as the common
// step makes them.
TEST(PimroseProtocolMigrations, FormulasAndTheLockOfTheFirstModulesWithTheirUrns)
{
    const std::string other = "orv.pmr.protocol.other";
    const std::string modules_text =
        multi_v2(other, 1, 0, "standard") + "," + multi_v2(multi_urn, 1, 0, "standard") + ","
        + multi_v2(multi_urn, 1, 0, "standard") + "," + validation(other, {"standard"}) + ","
        + validation(validation_urn, {"standard - blank", "DILUTION", ""}) + ","
        + validation(validation_urn, {"standard"}) + ","
        + policy(other, "") + ","
        + policy(policy_urn, R"("MeasurementMethod":{"hidden":false,"read_only":true},"Wavelength":{"read_only":true})")
        + "," + policy(policy_urn, "") + "," + module_text("Text", R"("urn":"standard DILUTION")");
    const auto input = read_protocol<4>(modules_text);
    const auto lifted = checked_step(input, 1);
    auto expected = common_step_modules(input, lifted);

    auto* multi = module_at<modules::v3::CuvetteMultiReadoutWorkflow>(expected, 1);
    ASSERT_NE(multi, nullptr);
    multi->evaluation_formula.text = "Standard_1";
    multi->with_standard = true;

    auto* checks = module_at<modules::v1::AssayValidation>(expected, 4);
    ASSERT_NE(checks, nullptr);
    ASSERT_EQ(checks->criteria.size(), 3u);
    for (auto& criterion : checks->criteria) {
        EXPECT_TRUE(criterion.formula.use_blank_correction);
        criterion.formula.use_blank_correction = false;
        criterion.formula.use_dilution = false;
    }
    checks->criteria[0].formula.text = "Standard_1 - blank";
    checks->criteria[1].formula.text = "DILUTION[0]";

    auto* lock = module_at<modules::v1::RestrictionPolicy>(expected, 7);
    ASSERT_NE(lock, nullptr);
    lock->policy_map["MeasurementMethod"] = {true, true};

    EXPECT_EQ(lifted.common->modules, expected);
    // The concentration switch of a criterion stays.
    const auto* lifted_checks = module_at<modules::v1::AssayValidation>(lifted.common->modules, 4);
    ASSERT_NE(lifted_checks, nullptr);
    EXPECT_TRUE(lifted_checks->criteria[0].formula.use_concentration);
}

TEST(PimroseProtocolMigrations, TheLockHidesTheMeasurementMethodOnly)
{
    const auto input = read_protocol<4>(policy(policy_urn, R"("Wavelength":{"hidden":false,"read_only":true})"));
    const auto lifted = checked_step(input, 1);
    const auto* lock = module_at<modules::v1::RestrictionPolicy>(lifted.common->modules, 0);
    ASSERT_NE(lock, nullptr);
    const std::map<std::string, modules::v1::RestrictionPolicy::Value> map{
        {"MeasurementMethod", {true, false}}, {"Wavelength", {false, true}}};
    EXPECT_EQ(lock->policy_map, map);
}

TEST(PimroseProtocolMigrations, MissingModulesSkipTheirRewrites)
{
    for (const std::string modules_text : {std::string(), module_text("Text", R"("urn":"t","content":"standard")")}) {
        SCOPED_TRACE(modules_text);
        const auto input = read_protocol<4>(modules_text);
        const auto lifted = checked_step(input, 1);
        EXPECT_EQ(lifted.common->modules, common_step_modules(input, lifted));
    }
}

// ---------------------------------------------------------------------------
// Step 5 -> 6: short tokens and short names

struct TokenCase
{
    std::string formula;
    std::string text;
};

TEST(PimroseProtocolMigrations, FormulasUseShortTokensInEveryModule)
{
    const std::vector<TokenCase> cases{
        {"Standard_1 - Blank", "ST_0 - BK"},
        {"Standard_10", "ST_9"},
        {"standard_0", "ST_0"},
        {"BLANK", "BK"},
        {"ST_0", "ST_0"},
        {"Standard_007", "ST_6"},
        {"last_3", "last_2"},
        {"Standard_99999999999999999999", "ST_99999999999999999999"},
        {"Standard", "Standard"},
        {"", ""},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.formula);
        // Whatever their urns, and every one of them.
        const auto input = read_protocol<5>(multi_v3("x", c.formula) + "," + multi_v3(multi_urn, c.formula) + ","
                                            + validation("y", {c.formula, c.formula}));
        const auto lifted = checked_step(input, 2);
        ASSERT_EQ(lifted.common->modules.size(), 3u);
        for (std::size_t i = 0; i < 2; ++i) {
            const auto* multi = module_at<modules::v3::CuvetteMultiReadoutWorkflow>(lifted.common->modules, i);
            ASSERT_NE(multi, nullptr);
            EXPECT_EQ(multi->evaluation_formula.text, c.text);
            // The switches stay.
            EXPECT_TRUE(multi->evaluation_formula.use_blank_correction);
            EXPECT_TRUE(multi->evaluation_formula.use_dilution);
            EXPECT_TRUE(multi->evaluation_formula.use_concentration);
        }
        const auto* checks = module_at<modules::v1::AssayValidation>(lifted.common->modules, 2);
        ASSERT_NE(checks, nullptr);
        for (const auto& criterion : checks->criteria) {
            EXPECT_EQ(criterion.formula.text, c.text);
            EXPECT_TRUE(criterion.formula.use_blank_correction);
        }
    }
}

struct StandardsCase
{
    std::string what;
    std::string headers;
    std::string rows;
    std::string expected_headers; // empty: the table stays
    std::string expected_rows;
};

modules::v3::Table table_of(const std::string& headers, const std::string& rows)
{
    const auto read = records::read_text<modules::v3::Table>(R"({"headers":[)" + headers + R"(],"items":[)" + rows
                                                             + "]}");
    EXPECT_TRUE(read.has_value()) << (read ? std::string() : read.error());
    return read ? *read : modules::v3::Table{};
}

TEST(PimroseProtocolMigrations, StandardsTablesGainTheirShortNames)
{
    const std::string s1 = text_cell("S1");
    const std::string s2 = text_cell("S2");
    const std::string c1 = R"({"value_id":"DoubleValue","value":"1.5"})";
    const std::string st0 = text_cell("ST_0");
    const std::string st1 = text_cell("ST_1");
    const std::vector<StandardsCase> cases{
        {"name and concentration", R"("name","concentration")", "[" + s1 + "," + c1 + "],[" + s2 + ",null]",
         R"("name","short_name","concentration")", "[" + s1 + "," + st0 + "," + c1 + "],[" + s2 + "," + st1 + ",null]"},
        {"name last", R"("concentration","name")", "[" + c1 + "," + s1 + "]",
         R"("concentration","name","short_name")", "[" + c1 + "," + s1 + "," + st0 + "]"},
        {"no rows", R"("name")", "", R"("name","short_name")", ""},
        {"rows shorter than the name", R"("concentration","name","unit")", "[" + c1 + "],[]",
         R"("concentration","name","short_name","unit")", "[" + c1 + ",null," + st0 + "],[null,null," + st1 + "]"},
        {"rows longer than the headers", R"("name")", "[" + s1 + "," + c1 + "," + c1 + "]",
         R"("name","short_name")", "[" + s1 + "," + st0 + "," + c1 + "," + c1 + "]"},
        {"the first of two names", R"("name","name")", "[" + s1 + "," + s2 + "]", R"("name","short_name","name")",
         "[" + s1 + "," + st0 + "," + s2 + "]"},
        {"already with short names", R"("name","short_name")", "[" + s1 + "]", "", ""},
        {"short names before the name", R"("short_name","name")", "[" + s1 + "]", "", ""},
        {"no name", R"("Name","concentration")", "[" + s1 + "," + c1 + "]", "", ""},
        {"no headers", "", "[" + s1 + "]", "", ""},
    };
    for (const StandardsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto input = read_protocol<5>(regression_v2(c.headers, c.rows));
        const auto lifted = checked_step(input, 2);
        const auto* workflow = module_at<modules::v2::CuvetteRegressionWorkflow>(lifted.common->modules, 0);
        ASSERT_NE(workflow, nullptr);
        auto expected = c.expected_headers.empty() ? table_of(c.headers, c.rows)
                                                   : table_of(c.expected_headers, c.expected_rows);
        expected.id = workflow->standards.id;
        expected.urn = "standards";
        EXPECT_EQ(workflow->standards, expected);
    }
}

// ---------------------------------------------------------------------------
// Step 7 -> 8: named fields

TEST(PimroseProtocolMigrations, TheLastModuleOfEachKindBecomesItsField)
{
    const std::string list =
        module_text("KineticConfig", R"("urn":"k1","interval_seconds":10)") + ","
        + module_text("PimroseReadoutConfig", R"("urn":"r","wavelength":450)") + ","
        + module_text("KineticConfig", R"("urn":"k2","interval_seconds":20)") + ","
        + module_text("FittingParameters", R"("urn":"fp")") + "," + module_text("ListOfTablesWithMeta", R"("urn":"lt")")
        + "," + module_text("KelvantReadoutConfig", R"("urn":"kr")") + "," + validation(validation_urn, {"ST_0"})
        + "," + module_text("SimpleWorkflow", R"("urn":"s1")") + "," + module_text("Table", R"("urn":"t")") + ","
        + module_text("SimpleWorkflow", R"("urn":"s2")") + "," + multi_v3("m", "BK") + ","
        + module_text("CuvetteRegressionWorkflow", R"("urn":"g","weight_mode":"InverseY")") + ","
        + policy("p1", "") + "," + module_text("Text", R"("urn":"x")") + "," + module_text("Blob", R"("urn":"b")")
        + "," + module_text("WorkflowSteps", R"("urn":"w")") + "," + policy("p2", "");
    auto input = read_protocol<7>(list);
    input.fresh = true;
    const auto lifted = checked_step(input, 0);

    ASSERT_TRUE(lifted.kinetic_config && lifted.readout_config && lifted.simple_workflow
                && lifted.cuvette_multi_readout_workflow && lifted.cuvette_regression_workflow);
    EXPECT_EQ(lifted.kinetic_config->urn, "k2");
    EXPECT_EQ(lifted.kinetic_config->interval_seconds, 20);
    EXPECT_EQ(lifted.readout_config->urn, "r");
    EXPECT_EQ(lifted.simple_workflow->urn, "s2");
    EXPECT_EQ(lifted.cuvette_multi_readout_workflow->urn, "m");
    EXPECT_EQ(lifted.cuvette_multi_readout_workflow->evaluation_formula.text, "BK");
    EXPECT_EQ(lifted.cuvette_regression_workflow->urn, "g");
    EXPECT_EQ(lifted.cuvette_regression_workflow->weight_mode, modules::v1::FittingWeightMode::InverseY);

    const auto& head = *lifted.common;
    ASSERT_TRUE(head.assay_validations && head.blobs && head.restriction_policies && head.tables && head.texts
                && head.workflow_steps);
    EXPECT_EQ(head.assay_validations->size(), 1u);
    EXPECT_EQ(head.tables->at(0).urn, "t");
    ASSERT_EQ(head.restriction_policies->size(), 2u);
    EXPECT_EQ(head.restriction_policies->at(0).urn, "p1");
    EXPECT_EQ(head.restriction_policies->at(1).urn, "p2");
    EXPECT_EQ(head.texts->at(0).urn, "x");
    EXPECT_EQ(head.blobs->at(0).urn, "b");
    EXPECT_EQ(head.workflow_steps->at(0).urn, "w");
    EXPECT_FALSE(head.verified);
    EXPECT_EQ(head.last_user_modified, input.common->last_user_modified);
    EXPECT_EQ(head.created, input.common->created);

    // The kinds without a field are gone from the stored text.
    const auto text = protocols::write_pimrose_protocol_document(protocols::PimroseProtocolVersions(lifted));
    for (const char* gone : {R"("fp")", R"("lt")", R"("kr")", R"("k1")", R"("s1")"})
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
}

TEST(PimroseProtocolMigrations, MissingKindsLeaveTheirFieldsEmpty)
{
    const auto lifted = checked_step(read_protocol<7>(module_text("FittingParameters", R"("urn":"fp")")), 0);
    EXPECT_FALSE(lifted.kinetic_config || lifted.readout_config || lifted.simple_workflow
                 || lifted.cuvette_multi_readout_workflow || lifted.cuvette_regression_workflow);
    const auto& head = *lifted.common;
    EXPECT_FALSE(head.assay_validations || head.blobs || head.restriction_policies || head.tables || head.texts
                 || head.workflow_steps);
}

// ---------------------------------------------------------------------------
// Whole lifts

std::string kit_line(const std::string& from, const std::string& to)
{
    return "orv.foundation debug Migrate " + from + " -> " + to;
}

std::string protocol_type(int version)
{
    return "data::protocol::pimrose::v" + std::to_string(version) + "::PimroseProtocolData";
}

std::string common_type(int version)
{
    return "orv::foundation::data::common::v" + std::to_string(version) + "::CommonData";
}

TEST(PimroseProtocolMigrations, AWholeLiftWritesEachLineOnce)
{
    orv::test::ScopedLanguage english("en");
    const auto input = golden_protocol<1>();
    const std::string id = kit::record::uuid_text(input.common->id);
    MigrationLogs logs;
    const auto lifted = kit::migrate_to<ProtocolV<8>>(input);
    EXPECT_TRUE(lifted.was_migrated());

    std::vector<std::string> expected;
    const std::vector<std::vector<int>> common_steps{{1}, {2}, {3}, {4}, {5, 6}, {7}, {}};
    for (int version = 1; version <= 7; ++version) {
        expected.push_back(kit_line(protocol_type(version), protocol_type(version + 1)));
        expected.push_back("app info Migrating protocol " + id + " from version " + stored_base_version(version));
        for (const int generation : common_steps[version - 1])
            expected.push_back(kit_line(common_type(generation), common_type(generation + 1)));
    }
    EXPECT_EQ(logs.lines(), expected);
}

// Each embedded step is one link of the chain: the kit's "Migrate" line for
// the protocol records, then the step's own lines.
template <int Version, typename Step>
void expect_embedded_step(Step step)
{
    SCOPED_TRACE(Version);
    const auto input = golden_protocol<Version>();
    MigrationLogs logs;
    const auto lifted = step(input);
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(lifted)>, ProtocolV<Version + 1>>);
    EXPECT_TRUE(lifted.was_migrated());
    const auto lines = logs.lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], kit_line(protocol_type(Version), protocol_type(Version + 1)));
    EXPECT_EQ(lines[1], "app info Migrating protocol " + kit::record::uuid_text(input.common->id)
                            + " from version " + stored_base_version(Version));
    EXPECT_EQ(logs.capture().count("Migrate data::protocol::"), 1);
}

TEST(PimroseProtocolMigrations, EmbeddedStepsAreOneLinkEach)
{
    orv::test::ScopedLanguage english("en");
    expect_embedded_step<1>(protocols::migrate_embedded_pimrose_protocol_v1_step);
    expect_embedded_step<2>(protocols::migrate_embedded_pimrose_protocol_v2_step);
    expect_embedded_step<3>(protocols::migrate_embedded_pimrose_protocol_v3_step);
    expect_embedded_step<4>(protocols::migrate_embedded_pimrose_protocol_v4_step);
    expect_embedded_step<5>(protocols::migrate_embedded_pimrose_protocol_v5_step);
    expect_embedded_step<6>(protocols::migrate_embedded_pimrose_protocol_v6_step);
    expect_embedded_step<7>(protocols::migrate_pimrose_protocol_v7_step);
}

struct OddDocument
{
    std::string what;
    std::string text;
    bool refused = false;
};

// Odd but readable documents lift to version 8 without a failure, except a
// readout count beyond the bound.
TEST(PimroseProtocolMigrations, OddDocumentsLiftWithoutFailures)
{
    orv::test::ScopedLanguage english("en");
    const std::string short_rows = regression_v2(R"("concentration","name")", "[],[null]");
    const std::vector<OddDocument> cases{
        {"no multi-readout workflow", protocol_text(2, "")},
        {"two with the urn", protocol_text(2, multi_v2(multi_urn, 2) + "," + multi_v2(multi_urn, 3))},
        {"one under another urn", protocol_text(2, multi_v2("other", 3))},
        {"no readout", protocol_text(2, multi_v2(multi_urn, 0))},
        {"one readout", protocol_text(2, multi_v2(multi_urn, 1))},
        {"two readouts", protocol_text(2, multi_v2(multi_urn, 2))},
        {"three readouts", protocol_text(2, multi_v2(multi_urn, 3))},
        {"a negative count", protocol_text(2, multi_v2(multi_urn, -7))},
        {"the bound", protocol_text(2, multi_v2(multi_urn, 1000))},
        {"beyond the bound", protocol_text(2, multi_v2(multi_urn, 1001)), true},
        {"beyond the bound from version 1", protocol_text(1, multi_v2(multi_urn, 1001)), true},
        {"standards rows shorter than the name", protocol_text(5, short_rows)},
        {"standards with short names", protocol_text(5, regression_v2(R"("name","short_name")", "[]"))},
        {"standards without a name", protocol_text(5, regression_v2(R"("concentration")", "[null]"))},
        {"no validation or policy", protocol_text(4, multi_v2(multi_urn, 1, 0, "standard"))},
        {"validation and policy under other urns",
         protocol_text(4, validation("v", {"standard"}) + "," + policy("p", ""))},
        {"several modules of one kind",
         protocol_text(7, module_text("KineticConfig", R"("urn":"a")") + ","
                              + module_text("KineticConfig", R"("urn":"b")") + "," + multi_v3("a", "") + ","
                              + multi_v3("b", ""))},
        {"nothing at all", protocol_text(1, "")},
    };
    for (const OddDocument& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = protocols::read_pimrose_protocol_json(c.text);
        ASSERT_TRUE(read.has_value()) << read.error();
        MigrationLogs logs;
        const auto lift = [&] {
            std::visit([](const auto& record) { (void)kit::migrate_to<ProtocolV<8>>(record); }, read->as_variant());
        };
        if (c.refused)
            EXPECT_THROW(lift(), std::runtime_error);
        else
            EXPECT_NO_THROW(lift());
    }
}

} // namespace pimrose_protocol_migrations_test
