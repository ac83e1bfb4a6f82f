// The workflow access rule: which value each analysis has, the refusals of
// the others, and the bad input a protocol meets (out-of-range counts and
// analyses, records without workflow module, damaged step bounds).
#include "pimrosefixture.h"

#include "data/fittingsparametersaccessor.h"

#include <array>
#include <functional>
#include <optional>

namespace pimrose_test {
namespace {

using FittingAlgorithm = orv::foundation::math::FittingAlgorithm;
using FittingWeightMode = orv::foundation::math::FittingWeightMode;

// Gives flags a text so that their answers fit the string column of the table below.
std::string bool_text(bool value)
{
    return value ? "true" : "false";
}

// One operation under the three analyses (NoAnalysis, Direct, Regression, in
// this order): the name it is refused with there (none where it is allowed)
// and what it answers (empty for setters).
struct AccessCase
{
    const char* label;
    // Turns each answer into text, so getters of different types and setters share one table. A
    // setter gives an empty string unless its row reads something back.
    std::function<std::string(PimroseProtocol&)> call;
    // The test's own array of analyses has to keep the same order, since both are read with one
    // index.
    std::array<const char*, 3> refused_as;
    // Compared for refused calls as well, where it is the fallback answer. An entry must not be
    // null, because it is compared as text; no answer is written as an empty string.
    std::array<const char*, 3> result;
};

// Null so that the test can branch on the entry itself: a name leads to the checks for a refusal,
// null to those for an allowed call.
const char* const allowed = nullptr;

data::KnownLabel access_label()
{
    data::KnownLabel label;
    label.name = "Standard";
    label.short_name = "ST_0";
    label.concentration = 2.0F;
    return label;
}

std::vector<AccessCase> access_cases()
{
    using P = PimroseProtocol;
    // A row is read by column: readout_count is refused with the fallback 1 without analysis and
    // in a regression, and answers 2 in a direct analysis. A getter and its setter can differ:
    // with_dilution may be read without analysis, but set_with_dilution is refused there.
    // set_evaluation_unit reads the unit back, which without analysis brings a second refusal
    // under the getter's name. The last three rows run on an empty list of standards, where an
    // allowed call must log no error either.
    return {
        {"with_blank", [](P& p) { return bool_text(p.with_blank()); }, {allowed, allowed, allowed},
         {"false", "false", "false"}},
        {"set_with_blank", [](P& p) { p.set_with_blank(true); return std::string(); }, {allowed, allowed, allowed},
         {"", "", ""}},
        {"with_standard", [](P& p) { return bool_text(p.with_standard()); }, {"with_standard", allowed, allowed},
         {"false", "false", "true"}},
        {"set_with_standard", [](P& p) { p.set_with_standard(true); return std::string(); },
         {"set_with_standard", allowed, allowed}, {"", "", ""}},
        {"with_dilution", [](P& p) { return bool_text(p.with_dilution()); }, {allowed, allowed, allowed},
         {"false", "false", "false"}},
        {"set_with_dilution", [](P& p) { p.set_with_dilution(true); return std::string(); },
         {"set_with_dilution", allowed, allowed}, {"", "", ""}},
        {"readout_count", [](P& p) { return std::to_string(p.readout_count()); },
         {"readout_count", allowed, "readout_count"}, {"1", "2", "1"}},
        {"set_readout_count", [](P& p) { p.set_readout_count(3); return std::string(); },
         {"set_readout_count", allowed, "set_readout_count"}, {"", "", ""}},
        {"evaluation_formula", [](P& p) { return p.evaluation_formula(); },
         {"evaluation_formula", allowed, "evaluation_formula"}, {"", "", ""}},
        {"set_evaluation_formula", [](P& p) { p.set_evaluation_formula("OD*2"); return std::string(); },
         {"set_evaluation_formula", allowed, "set_evaluation_formula"}, {"", "", ""}},
        {"evaluation_formula_with_auto_blank", [](P& p) { return bool_text(p.evaluation_formula_with_auto_blank()); },
         {"evaluation_formula_with_auto_blank", allowed, "evaluation_formula_with_auto_blank"},
         {"false", "false", "false"}},
        {"set_evaluation_formula_with_auto_blank",
         [](P& p) { p.set_evaluation_formula_with_auto_blank(true); return std::string(); },
         {"set_evaluation_formula_with_auto_blank", allowed, "set_evaluation_formula_with_auto_blank"},
         {"", "", ""}},
        {"evaluation_formula_with_auto_dilution",
         [](P& p) { return bool_text(p.evaluation_formula_with_auto_dilution()); },
         {"evaluation_formula_with_auto_dilution", allowed, "evaluation_formula_with_auto_dilution"},
         {"false", "false", "false"}},
        {"set_evaluation_formula_with_auto_dilution",
         [](P& p) { p.set_evaluation_formula_with_auto_dilution(true); return std::string(); },
         {"set_evaluation_formula_with_auto_dilution", allowed, "set_evaluation_formula_with_auto_dilution"},
         {"", "", ""}},
        {"evaluation_unit", [](P& p) { return p.evaluation_unit(); }, {"evaluation_unit", allowed, allowed},
         {"", "", ""}},
        {"set_evaluation_unit", [](P& p) { p.set_evaluation_unit("mg/dl"); return p.evaluation_unit(); },
         {"set_evaluation_unit", allowed, allowed}, {"", "mg/dl", "mg/dl"}},
        {"has_evaluation_unit", [](P& p) { return bool_text(p.has_evaluation_unit()); }, {allowed, allowed, allowed},
         {"false", "true", "true"}},
        {"measurement_unit", [](P& p) { return p.measurement_unit(); }, {allowed, allowed, allowed},
         {"OD", "OD", "OD"}},
        {"fitting_algorithm", [](P& p) { return std::to_string(static_cast<int>(p.fitting_algorithm())); },
         {"fitting_algorithm", "fitting_algorithm", allowed}, {"0", "0", "0"}},
        {"set_fitting_algorithm_impl",
         [](P& p) { return bool_text(p.set_fitting_algorithm_impl(FittingAlgorithm::Linear)); },
         {"set_fitting_algorithm_impl", "set_fitting_algorithm_impl", allowed}, {"false", "false", "true"}},
        {"fitting_weight_mode", [](P& p) { return std::to_string(static_cast<int>(p.fitting_weight_mode())); },
         {"fitting_weight_mode", "fitting_weight_mode", allowed}, {"0", "0", "0"}},
        {"set_fitting_weight_mode_impl",
         [](P& p) { return bool_text(p.set_fitting_weight_mode_impl(FittingWeightMode::InverseY)); },
         {"set_fitting_weight_mode_impl", "set_fitting_weight_mode_impl", allowed}, {"false", "false", "true"}},
        {"fitting_parameters_ref", [](P& p) { return bool_text(p.fitting_parameters_ref().has_value()); },
         {allowed, allowed, allowed}, {"false", "false", "true"}},
        {"standards", [](P& p) { return std::to_string(p.standards().size()); }, {"standards", "standards", allowed},
         {"0", "0", "0"}},
        {"add_new_standard", [](P& p) { p.add_new_standard(access_label()); return std::to_string(p.standards().size()); },
         {"add_new_standard", "add_new_standard", allowed}, {"0", "0", "1"}},
        {"remove_last_standard", [](P& p) { p.remove_last_standard(); return std::string(); },
         {"remove_last_standard", "remove_last_standard", allowed}, {"", "", ""}},
        {"remove_standard", [](P& p) { p.remove_standard(0); return std::string(); },
         {"remove_standard", "remove_standard", allowed}, {"", "", ""}},
        {"update_standard", [](P& p) { p.update_standard(0, access_label()); return std::string(); },
         {"update_standard", "update_standard", allowed}, {"", "", ""}},
    };
}

using WorkflowAccessTest = PimroseTest;

TEST_F(WorkflowAccessTest, EachValueExistsOnlyUnderItsAnalyses)
{
    const std::array<Analysis, 3> analyses{Analysis::NoAnalysis, Analysis::Direct, Analysis::Regression};
    for (const AccessCase& access : access_cases()) {
        for (std::size_t a = 0; a < analyses.size(); ++a) {
            SCOPED_TRACE(fmt::format("{} under analysis {}", access.label, a));
            // A new protocol for each pair, so neither the setter of an earlier row nor settings
            // kept from another analysis reach this one.
            use(std::make_shared<PimroseProtocol>());
            start_in(analyses[a]);
            // Taken after start_in(), so the switch of analysis itself does not count as a change.
            const Record before = protocol->data();

            const std::string result = access.call(*protocol);

            // Getters asked on the way (standards() after adding) may log
            // their own refusal: only the operation's own line counts here.
            if (const char* name = access.refused_as[a]) {
                // The refusal must carry the operation's own name, so a setter that left the check
                // to some other accessor would fail here.
                EXPECT_EQ(invalid_access(name), 1);
                EXPECT_EQ(protocol->data(), before);
                EXPECT_TRUE(journal->entries().empty());
            } else {
                EXPECT_EQ(errors(), 0);
            }
            // Checked on both paths: a refused add_new_standard, for example, must still answer
            // with 0 standards.
            EXPECT_EQ(result, access.result[a]);
        }
    }
}

using ReadoutCountBoundsTest = PimroseTest;

TEST_F(ReadoutCountBoundsTest, CountsBelowOneOrAboveTheBoundAreRefused)
{
    start_in(Analysis::Direct);
    const Record before = protocol->data();
    // 0 and 1001 are the nearest values outside the range 1 to 1000. The smallest int is written
    // as -2147483647 - 1 because 2147483648 does not fit an int literal and would give the list
    // two types, from which the loop could deduce none.
    for (const int count : {0, -1, -2147483647 - 1, 1001, 2147483647}) {
        log->clear();
        protocol->set_readout_count(count);
        EXPECT_EQ(log->count(spdlog::level::err,
                             fmt::format("Invalid readout count {} for protocol {}.", count, text())),
                  1)
            << count;
        EXPECT_EQ(log->messages().size(), 1U) << count;
    }
    EXPECT_EQ(protocol->data(), before);
    EXPECT_TRUE(journal->entries().empty());

    protocol->set_readout_count(1000);
    EXPECT_EQ(protocol->readout_count(), 1000);
    // The bound itself is accepted: 1000 readouts with a timer between each two neighbours make
    // 1000 + 999 steps.
    EXPECT_EQ(protocol->workflow_steps().size(), 1999U);
}

TEST_F(ReadoutCountBoundsTest, TheAccessRuleComesFirst)
{
    // The protocol has not been put into the direct analysis and 0 is out of range too, so two
    // refusals would be possible. The single message shows that the access check ends the call
    // before the count is looked at.
    protocol->set_readout_count(0);
    EXPECT_EQ(invalid_access("set_readout_count"), 1);
    EXPECT_EQ(log->messages().size(), 1U);
}

TEST_F(ReadoutCountBoundsTest, AStoredCountBeyondTheBoundIsReadAsStoredAndNeverThrows)
{
    start_in(Analysis::Direct);
    Record record = protocol->data();
    // Written into the record because the setter would refuse 5000; a count beyond the bound gets
    // in by loading.
    record.cuvette_multi_readout_workflow->readout_count = 5000;
    std::shared_ptr<PimroseProtocol> loaded;
    // ASSERT and not EXPECT, as loaded would be null after an exception and the rest of the test
    // works through it.
    ASSERT_NO_THROW(loaded = std::make_shared<PimroseProtocol>(record));
    use(loaded);

    EXPECT_EQ(protocol->readout_count(), 5000);
    // From here on the calls may refuse or do nothing, but must get by with 5000 stored; what they
    // log is not checked.
    EXPECT_NO_THROW(protocol->set_readout_count(5000));
    EXPECT_NO_THROW(protocol->set_with_blank(true));
    EXPECT_NO_THROW(protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic));
    // The direct analysis returns as it was kept, count and all.
    EXPECT_NO_THROW(protocol->set_analysis(Analysis::Direct));
    // The bound applies to the setter's argument and not to kept settings, so the return does not
    // cut the count to 1000.
    EXPECT_EQ(protocol->readout_count(), 5000);
}

using InvalidAnalysisTest = PimroseTest;

TEST_F(InvalidAnalysisTest, AValueOutsideTheEnumerationChangesNothing)
{
    // Each start has its own workflow module, so the refusal is tried with each kind of module in
    // place.
    for (const Analysis start : {Analysis::NoAnalysis, Analysis::Direct, Analysis::Regression}) {
        use(std::make_shared<PimroseProtocol>());
        start_in(start);
        const Record before = protocol->data();
        protocol->set_analysis(static_cast<Analysis>(7));
        EXPECT_EQ(log->count(spdlog::level::err, fmt::format("Invalid analysis 7 for protocol {}.", text())), 1);
        EXPECT_EQ(log->messages().size(), 1U);
        EXPECT_EQ(protocol->data(), before);
        EXPECT_TRUE(journal->entries().empty());
    }
}

using MissingWorkflowModuleTest = PimroseTest;

TEST_F(MissingWorkflowModuleTest, ARecordWithoutWorkflowModuleGivesTheFallbacks)
{
    Record record = protocol->data();
    // Takes out the module that belongs to NoAnalysis, the one analysis whose settings the record
    // holds at this point.
    record.simple_workflow.reset();
    use(std::make_shared<PimroseProtocol>(record));
    // Drops anything the loading itself may have logged, since the counts below start from zero.
    log->clear();

    EXPECT_EQ(protocol->analysis(), Analysis::NoAnalysis);
    EXPECT_FALSE(protocol->with_blank());
    // Two reads give a single line, so the fallback to NoAnalysis and the missing blank setting
    // are not reported twice.
    EXPECT_EQ(log->count(spdlog::level::err, "Missing workflow module."), 1);

    protocol->set_with_blank(true);
    // The count runs on from the read above: the setter adds one line of its own and, as the next
    // check shows, creates no module.
    EXPECT_EQ(log->count(spdlog::level::err, "Missing workflow module."), 2);
    EXPECT_FALSE(protocol->data().simple_workflow.has_value());
    EXPECT_FALSE(protocol->with_dilution());
    EXPECT_FALSE(protocol->use_blank_correction());
    EXPECT_TRUE(journal->entries().empty());

    // Another analysis brings a module again.
    protocol->set_analysis(Analysis::Direct);
    // Entering NoAnalysis from Direct puts a module in place. The way leads through Direct because
    // the protocol answers NoAnalysis already.
    protocol->set_analysis(Analysis::NoAnalysis);
    // Without this the two errors from above would still count in errors().
    log->clear();
    EXPECT_FALSE(protocol->with_blank());
    EXPECT_EQ(errors(), 0);
}

} // namespace
} // namespace pimrose_test
