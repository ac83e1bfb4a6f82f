// The rewrites of the Pimrose protocol steps 4 -> 5 (formulas and the editing
// lock), 5 -> 6 (short tokens and standards short names) and 7 -> 8 (named
// fields), over small stored documents.

#include "protocolmigrationfixtures.h"

#include "readout/pimrose/pimrosedirectworkflow.h"

#include "tests/data/scopedlanguage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace pimrose_protocol_migrations_test {

// ---------------------------------------------------------------------------
// Step 4 -> 5: formulas and the editing lock


// What the common step alone makes of the input, with the new ids of the
// evaluation formulas taken from `lifted` (the common step draws them).
std::vector<orv::foundation::data::common::v5::Module> common_step_modules(const ProtocolV<4>& input,
                                                                           const ProtocolV<5>& lifted)
{
    using Multi = modules::v3::CuvetteMultiReadoutWorkflow;
    // Callers patch the returned list with the rewrites they expect and compare it as a whole, so
    // a rewrite too many is found as well as one too few.
    auto expected = ::data::migrate_common_data_v4_to_v5(*input.common).modules;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        auto* multi = module_at<Multi>(expected, i);
        const auto* got = module_at<Multi>(lifted.common->modules, i);
        // Where either list holds another kind at this index nothing is copied, and the difference
        // stays for the caller's comparison to report.
        if (multi && got)
            multi->evaluation_formula.id = got->evaluation_formula.id;
    }
    return expected;
}

struct EvaluationFormulaCase
{
    std::string formula;
    // Raw JSON appended to the members of the stored workflow, hence the leading comma in all_on;
    // empty leaves the switches out of the document.
    std::string switches; // stored with_... members
    std::string text;     // the rewritten formula
    // The three switches expected after the lift, whether they were stored or follow from the
    // names in the formula.
    bool with_blank = false;
    bool with_standard = false;
    bool with_dilution = false;
};

// The names are found without regard to case. "standard" becomes "Standard_1" and "dilution"
// becomes "DILUTION[0]", while a blank keeps its spelling; finding a name turns its with_...
// switch on.
TEST(PimroseProtocolMigrations, EvaluationFormulaNamesTheFirstStandardAndDilution)
{
    const std::string all_on = R"(,"with_blank":true,"with_standard":true,"with_dilution":true)";
    // The replacement does not look at what follows the name: "Standard_1" turns into
    // "Standard_1_1" and "DILUTION[0]" into "DILUTION[0][0]". Running the rewrite twice would
    // therefore change a formula again. The case "A" with all switches stored shows that a name
    // missing from the formula does not turn a stored switch off.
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
        // Both switches inside the formula end up off, even in the cases where with_blank or
        // with_dilution is on; the request is then carried by the module's own switches.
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
    // The assertions below use the positions in this list: multi-readout workflows at 0 to 2,
    // validations at 3 to 5, policies at 6 to 8 and the text at 9. In each group the first has a
    // foreign urn, the second is the one to be rewritten, and the third repeats the right urn.
    // Adding or moving a module shifts the indices 1, 4 and 7.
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
    // Starts from the result of the common step alone; just the modules at 1, 4 and 7 are then
    // patched, so the final comparison also proves that the other seven are unchanged.
    auto expected = common_step_modules(input, lifted);

    auto* multi = module_at<modules::v3::CuvetteMultiReadoutWorkflow>(expected, 1);
    ASSERT_NE(multi, nullptr);
    multi->evaluation_formula.text = "Standard_1";
    // The formula names a standard but neither blank nor dilution, so this is the one switch that
    // has to change.
    multi->with_standard = true;

    auto* checks = module_at<modules::v1::AssayValidation>(expected, 4);
    ASSERT_NE(checks, nullptr);
    // Fatal, because criteria are read by index further down.
    ASSERT_EQ(checks->criteria.size(), 3u);
    for (auto& criterion : checks->criteria) {
        // Confirms that the common step leaves this switch on, so that the false expected next is
        // the work of the protocol step and not a default.
        EXPECT_TRUE(criterion.formula.use_blank_correction);
        // Expected for all three criteria, including the one with an empty formula: clearing the
        // switches does not depend on a name being found.
        criterion.formula.use_blank_correction = false;
        criterion.formula.use_dilution = false;
    }
    // Only the standard is renamed; "blank" keeps its lower case, as in evaluation formulas.
    checks->criteria[0].formula.text = "Standard_1 - blank";
    checks->criteria[1].formula.text = "DILUTION[0]";

    auto* lock = module_at<modules::v1::RestrictionPolicy>(expected, 7);
    ASSERT_NE(lock, nullptr);
    // The stored entry was visible and read-only. The lock sets hidden and keeps read_only, and
    // the entry for Wavelength stays as stored.
    lock->policy_map["MeasurementMethod"] = {true, true};

    EXPECT_EQ(lifted.common->modules, expected);
    // The concentration switch of a criterion stays.
    const auto* lifted_checks = module_at<modules::v1::AssayValidation>(lifted.common->modules, 4);
    ASSERT_NE(lifted_checks, nullptr);
    EXPECT_TRUE(lifted_checks->criteria[0].formula.use_concentration);
}

// The policy has no entry for the measurement method, so the step has to add one: hidden, but not
// read-only. The entry that was there is not touched.
TEST(PimroseProtocolMigrations, TheLockHidesTheMeasurementMethodOnly)
{
    const auto input = read_protocol<4>(policy(policy_urn, R"("Wavelength":{"hidden":false,"read_only":true})"));
    const auto lifted = checked_step(input, 1);
    const auto* lock = module_at<modules::v1::RestrictionPolicy>(lifted.common->modules, 0);
    ASSERT_NE(lock, nullptr);
    // A value lists hidden first and read_only second, as the stored Wavelength entry shows.
    const std::map<std::string, modules::v1::RestrictionPolicy::Value> map{
        {"MeasurementMethod", {true, false}}, {"Wavelength", {false, true}}};
    EXPECT_EQ(lock->policy_map, map);
}

// A protocol without the modules in question is not an error, and a text module whose content
// happens to be "standard" is not taken for a formula.
TEST(PimroseProtocolMigrations, MissingModulesSkipTheirRewrites)
{
    for (const std::string& modules_text : {std::string(), module_text("Text", R"("urn":"t","content":"standard")")}) {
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
    // Standards were counted from 1 and are counted from 0 afterwards, so "Standard_10" becomes
    // "ST_9". Zero is not lowered further, and leading zeros go: "Standard_007" gives "ST_6". A
    // number of twenty digits is too large for 64 bits; its name is shortened and its digits are
    // kept. Without a number "Standard" stays. The number in "last_3" is lowered too, although the
    // letters of that longer word are kept.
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
        // Two common generations lie between protocol versions 5 and 6.
        const auto lifted = checked_step(input, 2);
        ASSERT_EQ(lifted.common->modules.size(), 3u);
        // The two workflows come first in the stored list, one with a foreign urn and one with the
        // usual one; the validation follows at index 2.
        for (std::size_t i = 0; i < 2; ++i) {
            const auto* multi = module_at<modules::v3::CuvetteMultiReadoutWorkflow>(lifted.common->modules, i);
            ASSERT_NE(multi, nullptr);
            EXPECT_EQ(multi->evaluation_formula.text, c.text);
            // The switches stay.
            EXPECT_TRUE(multi->evaluation_formula.use_blank_correction);
            // Differs from the step 4 -> 5, which turns the blank and dilution switches of the
            // formulas it rewrites off.
            EXPECT_TRUE(multi->evaluation_formula.use_dilution);
            EXPECT_TRUE(multi->evaluation_formula.use_concentration);
        }
        const auto* checks = module_at<modules::v1::AssayValidation>(lifted.common->modules, 2);
        ASSERT_NE(checks, nullptr);
        // Both criteria store the same formula, so a rewrite that stopped after the first would
        // fail here.
        for (const auto& criterion : checks->criteria) {
            EXPECT_EQ(criterion.formula.text, c.text);
            EXPECT_TRUE(criterion.formula.use_blank_correction);
        }
    }
}

struct StandardsCase
{
    std::string what;
    // Headers and rows are the insides of JSON arrays; table_of adds the outer brackets.
    std::string headers;
    std::string rows;
    std::string expected_headers; // empty: the table stays
    // Read only when expected_headers is not empty. It may be empty itself, as for a table without
    // rows.
    std::string expected_rows;
};

// The expected table goes through the same reader as a stored one, so cells and nulls are compared
// in the form that reading gives them.
modules::v3::Table table_of(const std::string& headers, const std::string& rows)
{
    const auto read = records::read_text<modules::v3::Table>(R"({"headers":[)" + headers + R"(],"items":[)" + rows
                                                             + "]}");
    EXPECT_TRUE(read.has_value()) << (read ? std::string() : read.error());
    return read ? *read : modules::v3::Table{};
}

// The new column goes directly behind the first "name" header, and each row gets "ST_" with its
// own index, counted from 0 like the standards in the formulas of this step.
TEST(PimroseProtocolMigrations, StandardsTablesGainTheirShortNames)
{
    const std::string s1 = text_cell("S1");
    const std::string s2 = text_cell("S2");
    const std::string c1 = R"({"value_id":"DoubleValue","value":"1.5"})";
    const std::string st0 = text_cell("ST_0");
    const std::string st1 = text_cell("ST_1");
    // The row index alone decides the short name, so an empty second row still gets ST_1. Short
    // rows are filled with null up to the new column but not beyond it: [c1] becomes
    // [c1,null,ST_0] although a unit column follows. Cells past the headers move one place to the
    // right. A table that has a "short_name" header anywhere, or no header spelled exactly "name",
    // stays as it is.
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
        // An empty expected_headers means no change, so the stored headers and rows serve as the
        // expectation themselves.
        auto expected = c.expected_headers.empty() ? table_of(c.headers, c.rows)
                                                   : table_of(c.expected_headers, c.expected_rows);
        // table_of knows neither the id nor the urn of the stored table, so both are filled in to
        // make the whole tables comparable. The id comes from the result and is thus not tested
        // here.
        expected.id = workflow->standards.id;
        expected.urn = "standards";
        EXPECT_EQ(workflow->standards, expected);
    }
}

// ---------------------------------------------------------------------------
// Step 7 -> 8: named fields

TEST(PimroseProtocolMigrations, TheLastModuleOfEachKindBecomesItsField)
{
    // Kinds are interleaved, so a field cannot be right merely by position. KineticConfig and
    // SimpleWorkflow occur twice with different urns to show which one wins, and RestrictionPolicy
    // occurs twice because its field is a list. The modules "fp", "lt" and "kr" are of kinds that
    // version 8 has no field for.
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

    // Fatal, since the checks below dereference these optionals, which is undefined when one is
    // empty.
    ASSERT_TRUE(lifted.kinetic_config && lifted.readout_config && lifted.simple_workflow
                && lifted.cuvette_multi_readout_workflow && lifted.cuvette_regression_workflow);
    // A field holds one module, so a later module of the same kind replaces an earlier one: k2
    // with 20 seconds wins over k1 with 10.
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
    // Kinds that become a list keep all their modules in stored order, so here the first policy is
    // not replaced by the last.
    ASSERT_EQ(head.restriction_policies->size(), 2u);
    EXPECT_EQ(head.restriction_policies->at(0).urn, "p1");
    EXPECT_EQ(head.restriction_policies->at(1).urn, "p2");
    EXPECT_EQ(head.texts->at(0).urn, "x");
    EXPECT_EQ(head.blobs->at(0).urn, "b");
    EXPECT_EQ(head.workflow_steps->at(0).urn, "w");
    // verified is an optional, so this checks that the step leaves it unset; a stored false would
    // count as present and fail.
    EXPECT_FALSE(head.verified);
    EXPECT_EQ(head.last_user_modified, input.common->last_user_modified);
    EXPECT_EQ(head.created, input.common->created);

    // The kinds without a field are gone from the stored text.
    const auto text = protocols::write_pimrose_protocol_document(protocols::PimroseProtocolVersions(lifted));
    // The searched texts include their quotes, so that "k1" matches a whole JSON string and not a
    // few letters inside a longer one.
    for (const char* gone : {R"("fp")", R"("lt")", R"("kr")", R"("k1")", R"("s1")"})
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
}

TEST(PimroseProtocolMigrations, MissingKindsLeaveTheirFieldsEmpty)
{
    // The only module is of a kind without a field, so the lifted record has nothing to put
    // anywhere.
    const auto lifted = checked_step(read_protocol<7>(module_text("FittingParameters", R"("urn":"fp")")), 0);
    EXPECT_FALSE(lifted.kinetic_config || lifted.readout_config || lifted.simple_workflow
                 || lifted.cuvette_multi_readout_workflow || lifted.cuvette_regression_workflow);
    const auto& head = *lifted.common;
    // The lists must be absent and not merely empty, a difference the record keeps between a
    // missing key and [].
    EXPECT_FALSE(head.assay_validations || head.blobs || head.restriction_policies || head.tables || head.texts
                 || head.workflow_steps);
}

} // namespace pimrose_protocol_migrations_test
