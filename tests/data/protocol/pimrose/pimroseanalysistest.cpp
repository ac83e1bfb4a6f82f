// The analysis state machine of the Pimrose protocol, its evaluation formula
// with the formula object, its units, fitting settings and default criterion.
#include "pimrosefixture.h"

#include "data/fittingsparametersaccessor.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/math/fittingdispatch.h"

namespace pimrose_test {
namespace {

using data::protocol::Evaluation;
using data::protocol::MeasurementMethod;
using FittingAlgorithm = orv::foundation::math::FittingAlgorithm;

using AnalysisTransitionTest = PimroseTest;

TEST_F(AnalysisTransitionTest, IntoDirect)
{
    protocol->set_analysis(Analysis::Direct);

    EXPECT_EQ(protocol->analysis(), Analysis::Direct);
    EXPECT_EQ(protocol->evaluation(), Evaluation::Quantitative);
    // Steps first, then the base's reactions, then this class's, each
    // recorded before the signal that caused it (see the journal).
    EXPECT_EQ(journal->entries(),
              then_marked({"workflow_step_changed(0)", "workflow_step_added(1)", "workflow_step_added(2)"})
                  + then_marked({"evaluation_trid_changed()", "evaluation_changed(1)", "analysis_trid_changed()",
                                 "with_blank_changed(false)", "use_blank_correction_changed(false)",
                                 "with_standard_changed(false)", "readout_count_changed(2)",
                                 "with_dilution_changed(false)", "evaluation_unit_changed()", "analysis_changed(1)"}));
    EXPECT_EQ(log->count(spdlog::level::debug, fmt::format("Setting analysis method of protocol {} to Direct.", text())),
              1);
    EXPECT_EQ(errors(), 0);

    const Record record = protocol->data();
    EXPECT_FALSE(record.simple_workflow.has_value());
    EXPECT_FALSE(record.cuvette_regression_workflow.has_value());
    ASSERT_TRUE(record.cuvette_multi_readout_workflow.has_value());
    EXPECT_EQ(record.cuvette_multi_readout_workflow->readout_count, 2);
    EXPECT_EQ(record.cuvette_multi_readout_workflow->wait_time_seconds, 0);
    EXPECT_TRUE(record.cuvette_multi_readout_workflow->evaluation_formula.urn.empty());
    EXPECT_EQ(step_texts(protocol->workflow_steps()),
              (std::vector<std::string>{"readout:workflow-readout-step #1", "timer:workflow-timer-step:300:1",
                                        "readout:workflow-readout-step #2"}));
    // The formula object follows the stored formula.
    const auto* formula = protocol->q_evaluation_formula_ptr();
    EXPECT_TRUE(formula->text().isEmpty());
    EXPECT_FALSE(formula->blank_auto_processing());
    EXPECT_TRUE(formula->dilution_manual_processing());
}

TEST_F(AnalysisTransitionTest, IntoRegression)
{
    protocol->set_analysis(Analysis::Regression);

    EXPECT_EQ(protocol->analysis(), Analysis::Regression);
    // The parameter template marks the document first; the single readout step stays.
    EXPECT_EQ(journal->entries(),
              then_marked({}) + then_marked({"evaluation_trid_changed()", "evaluation_changed(1)",
                                             "fitting_mode_changed(-1)", "fitting_formula_source_changed()",
                                             "analysis_trid_changed()", "with_blank_changed(false)",
                                             "use_blank_correction_changed(false)", "with_standard_changed(true)",
                                             "with_dilution_changed(false)", "evaluation_unit_changed()",
                                             "standards_reset()", "analysis_changed(2)"}));
    EXPECT_TRUE(protocol->with_standard());
    EXPECT_FALSE(protocol->with_blank());
    EXPECT_FALSE(protocol->with_dilution());
    EXPECT_TRUE(protocol->standards().empty());
    EXPECT_EQ(protocol->fitting_algorithm(), FittingAlgorithm::None);
    EXPECT_EQ(protocol->fitting_parameters()->parameters(),
              orv::foundation::math::parameter_template(FittingAlgorithm::None));
    EXPECT_EQ(step_texts(protocol->workflow_steps()), (std::vector<std::string>{"readout:workflow-readout-step"}));
    EXPECT_EQ(errors(), 0);
}

TEST_F(AnalysisTransitionTest, ParametersFollowTheAlgorithmsTemplate)
{
    start_in(Analysis::Regression);
    protocol->set_fitting_algorithm(FittingAlgorithm::FourPL);
    EXPECT_EQ(protocol->fitting_algorithm(), FittingAlgorithm::FourPL);
    EXPECT_EQ(protocol->fitting_parameters()->parameters(),
              orv::foundation::math::parameter_template(FittingAlgorithm::FourPL));
    EXPECT_EQ(protocol->data().cuvette_regression_workflow->fitting_method,
              orv::foundation::data::module::v1::FittingAlgorithm::FourPL);

    protocol->set_fitting_weight_mode(orv::foundation::math::FittingWeightMode::InverseYSquared);
    EXPECT_EQ(protocol->fitting_weight_mode(), orv::foundation::math::FittingWeightMode::InverseYSquared);
    EXPECT_FALSE(protocol->set_fitting_algorithm_impl(FittingAlgorithm::FourPL));
    EXPECT_EQ(errors(), 0);
}

TEST_F(AnalysisTransitionTest, LeavingAnAnalysisDiscardsItsSettings)
{
    start_in(Analysis::Direct);
    protocol->set_readout_count(3);
    protocol->set_evaluation_formula("OD*2");
    protocol->set_with_blank(true);
    protocol->set_with_standard(true);
    protocol->set_evaluation_unit("U/l");

    protocol->set_analysis(Analysis::Regression);
    EXPECT_EQ(step_texts(protocol->workflow_steps()), (std::vector<std::string>{"readout:workflow-readout-step"}));
    protocol->set_analysis(Analysis::Direct);

    EXPECT_EQ(protocol->readout_count(), 2);
    EXPECT_EQ(protocol->evaluation_formula(), "");
    EXPECT_FALSE(protocol->with_blank());
    EXPECT_FALSE(protocol->with_standard());
    EXPECT_FALSE(protocol->with_dilution());
    EXPECT_EQ(protocol->evaluation_unit(), "");
    EXPECT_TRUE(protocol->q_evaluation_formula_ptr()->text().isEmpty());
    EXPECT_TRUE(protocol->q_evaluation_formula_ptr()->unit().isEmpty());
    EXPECT_EQ(protocol->workflow_steps().size(), 3U);
}

TEST_F(AnalysisTransitionTest, CustomStepsStayWhereTheyAre)
{
    data::protocol::BaseProtocol::WorkflowSteps::Custom custom;
    custom.name = "Shake";
    protocol->add_workflow_step(0, Step(custom));

    protocol->set_analysis(Analysis::Direct);
    EXPECT_EQ(step_texts(protocol->workflow_steps()),
              (std::vector<std::string>{"custom:Shake", "readout:workflow-readout-step #1",
                                        "timer:workflow-timer-step:300:1", "readout:workflow-readout-step #2"}));
    protocol->set_analysis(Analysis::NoAnalysis);
    EXPECT_EQ(step_texts(protocol->workflow_steps()),
              (std::vector<std::string>{"custom:Shake", "readout:workflow-readout-step"}));
}

TEST_F(AnalysisTransitionTest, BackToNoAnalysis)
{
    start_in(Analysis::Regression);
    protocol->set_analysis(Analysis::NoAnalysis);
    EXPECT_EQ(journal->entries(), then_marked({"evaluation_trid_changed()", "evaluation_changed(0)",
                                               "analysis_trid_changed()", "with_blank_changed(false)",
                                               "use_blank_correction_changed(false)", "analysis_changed(0)"}));
    EXPECT_TRUE(protocol->data().simple_workflow.has_value());
    EXPECT_FALSE(protocol->data().cuvette_regression_workflow.has_value());
}

using SetEvaluationTest = PimroseTest;

TEST_F(SetEvaluationTest, MapsOntoTheAnalysis)
{
    struct Case
    {
        Analysis from;
        Evaluation set;
        Analysis to;
        bool logged;
    };
    const std::vector<Case> cases{
        {Analysis::NoAnalysis, Evaluation::NoEvaluation, Analysis::NoAnalysis, false},
        {Analysis::NoAnalysis, Evaluation::Quantitative, Analysis::Direct, true},
        {Analysis::NoAnalysis, Evaluation::Qualitative, Analysis::Direct, true},
        {Analysis::Regression, Evaluation::Quantitative, Analysis::Regression, false},
        {Analysis::Regression, Evaluation::NoEvaluation, Analysis::NoAnalysis, true},
        // Any evaluation but none is a direct one, also from a regression.
        {Analysis::Regression, Evaluation::Qualitative, Analysis::Direct, true},
        {Analysis::Direct, Evaluation::NoEvaluation, Analysis::NoAnalysis, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(c.from), static_cast<int>(c.set)));
        use(std::make_shared<PimroseProtocol>());
        start_in(c.from);
        protocol->set_evaluation(c.set);
        EXPECT_EQ(protocol->analysis(), c.to);
        const char* names[] = {"NoEvaluation", "Quantitative", "Qualitative"};
        EXPECT_EQ(log->count(spdlog::level::debug,
                             fmt::format("Setting evaluation method of protocol {} to {}.", text(),
                                         names[static_cast<int>(c.set)])),
                  c.logged ? 1 : 0);
        EXPECT_NE(protocol->evaluation(), Evaluation::Qualitative);
    }
}

using EvaluationFormulaTest = PimroseTest;

TEST_F(EvaluationFormulaTest, WhiteSpaceIsStrippedAfterOneRecursion)
{
    struct Case
    {
        std::string typed;
        std::string stored;
    };
    const std::vector<Case> cases{
        {"OD * 2", "OD*2"},
        {"\tOD\t/\t3\n", "OD/3"},
        {"OD\u00A0+\u2003\u3000" "1", "OD+1"},
    };
    for (const Case& c : cases) {
        use(std::make_shared<PimroseProtocol>());
        start_in(Analysis::Direct);
        protocol->set_evaluation_formula(c.typed);

        EXPECT_EQ(protocol->evaluation_formula(), c.stored);
        EXPECT_EQ(protocol->q_evaluation_formula_ptr()->text().toStdString(), c.stored);
        const std::string line = "Setting evaluation formula of protocol {} to {}.";
        EXPECT_EQ(log->count(spdlog::level::debug, fmt::format(fmt::runtime(line), text(), c.typed)), 1);
        EXPECT_EQ(log->count(spdlog::level::debug, fmt::format(fmt::runtime(line), text(), c.stored)), 1);
        EXPECT_EQ(log->messages().size(), 2U);
        EXPECT_EQ(journal->entries(), then_marked(then_marked({})));
    }
}

TEST_F(EvaluationFormulaTest, WhiteSpaceIsStrippedWhenTheObjectHoldsTheTextAlready)
{
    start_in(Analysis::Direct);
    protocol->set_evaluation_formula("OD*2");
    log->clear();
    protocol->set_evaluation_formula("OD * 2");
    EXPECT_EQ(protocol->evaluation_formula(), "OD*2");
    EXPECT_EQ(log->messages().size(), 2U);
}

TEST_F(EvaluationFormulaTest, EditsOfTheFormulaObjectReachTheRecord)
{
    start_in(Analysis::Direct);
    auto* formula = protocol->q_evaluation_formula_ptr();

    formula->set_text(QStringLiteral("OD / 4"));
    EXPECT_EQ(protocol->data().cuvette_multi_readout_workflow->evaluation_formula.text, "OD/4");

    formula->set_blank_auto_processing(true);
    EXPECT_TRUE(protocol->evaluation_formula_with_auto_blank());
    formula->set_dilution_manual_processing(false);
    EXPECT_TRUE(protocol->evaluation_formula_with_auto_dilution());
    formula->set_unit(QStringLiteral("mmol/l"));
    EXPECT_EQ(protocol->evaluation_unit(), "mmol/l");

    EXPECT_EQ(journal->changes(),
              (Entries{"evaluation_formula_with_auto_blank_changed()", "evaluation_formula_with_auto_dilution_changed()",
                       "evaluation_unit_changed(mmol/l)"}));
    EXPECT_EQ(log->count(spdlog::level::debug,
                         fmt::format("Setting evaluation formula with auto blank of protocol {} to true.", text())),
              1);
    EXPECT_EQ(log->count(spdlog::level::debug,
                         fmt::format("Setting evaluation formula with auto dilution of protocol {} to true.", text())),
              1);
    EXPECT_EQ(log->count(spdlog::level::debug, fmt::format("Setting evaluation unit of protocol {} to mmol/l.", text())),
              1);
    EXPECT_EQ(errors(), 0);
}

TEST_F(EvaluationFormulaTest, ProtocolFlagsAreMirroredInTheObject)
{
    start_in(Analysis::Direct);
    auto* formula = protocol->q_evaluation_formula_ptr();
    protocol->set_evaluation_formula_with_auto_blank(true);
    EXPECT_TRUE(formula->blank_auto_processing());
    protocol->set_evaluation_formula_with_auto_dilution(true);
    EXPECT_FALSE(formula->dilution_manual_processing());
    protocol->set_evaluation_unit("g");
    EXPECT_EQ(formula->unit(), QStringLiteral("g"));
    EXPECT_EQ(journal->changes(), (Entries{"evaluation_formula_with_auto_blank_changed()",
                                           "evaluation_formula_with_auto_dilution_changed()",
                                           "evaluation_unit_changed(g)"}));

    // Under Regression the unit is the concentration unit, mirrored too.
    start_in(Analysis::Regression);
    protocol->set_evaluation_unit("ng/ml");
    EXPECT_EQ(protocol->data().cuvette_regression_workflow->concentration_unit, "ng/ml");
    EXPECT_EQ(protocol->q_evaluation_unit(), QStringLiteral("ng/ml"));
    EXPECT_EQ(formula->unit(), QStringLiteral("ng/ml"));
    EXPECT_EQ(journal->entries(), then_marked({"evaluation_unit_changed(ng/ml)"}));
}

TEST_F(EvaluationFormulaTest, ObjectEditsOutsideDirectAreRefused)
{
    start_in(Analysis::Regression);
    const Record before = protocol->data();
    protocol->q_evaluation_formula_ptr()->set_text(QStringLiteral("OD"));
    EXPECT_EQ(invalid_access("set_evaluation_formula"), 1);
    EXPECT_EQ(protocol->data(), before);
}

TEST_F(EvaluationFormulaTest, AStoredFormulaWithWhiteSpaceIsKeptWhenLoaded)
{
    start_in(Analysis::Direct);
    Record record = protocol->data();
    record.cuvette_multi_readout_workflow->evaluation_formula.text = "OD - 0.1";
    record.cuvette_multi_readout_workflow->evaluation_formula.use_blank_correction = true;
    record.common->last_user_modified = long_ago();

    // The formula object shows it in its own form; the record keeps it.
    const PimroseProtocol loaded(record);
    EXPECT_EQ(loaded.evaluation_formula(), "OD - 0.1");
    EXPECT_EQ(loaded.last_modified(), long_ago());
    EXPECT_EQ(loaded.data(), record);
    EXPECT_EQ(loaded.q_evaluation_formula_ptr()->text(), QStringLiteral("OD-0.1"));
    EXPECT_TRUE(loaded.q_evaluation_formula_ptr()->blank_auto_processing());

    // Without white space nothing moves.
    record.cuvette_multi_readout_workflow->evaluation_formula.text = "OD-0.1";
    const PimroseProtocol clean(record);
    EXPECT_EQ(clean.last_modified(), long_ago());
    EXPECT_EQ(clean.data(), record);
}

using DefaultCriterionTest = PimroseTest;

TEST_F(DefaultCriterionTest, FollowsTheBlankSwitchWithAFreshFormulaId)
{
    protocol->set_with_blank(true);
    const auto first = protocol->default_validation_criterion();
    const auto second = protocol->default_validation_criterion();
    EXPECT_TRUE(first.enabled);
    EXPECT_TRUE(first.name.empty());
    EXPECT_TRUE(first.formula.text.empty());
    EXPECT_TRUE(first.formula.urn.empty());
    EXPECT_TRUE(first.formula.use_blank_correction);
    EXPECT_FALSE(first.formula.use_dilution);
    EXPECT_FALSE(first.formula.use_concentration);
    EXPECT_NE(first.formula.id, second.formula.id);

    protocol->set_with_blank(false);
    EXPECT_FALSE(protocol->default_validation_criterion().formula.use_blank_correction);
}

} // namespace
} // namespace pimrose_test
