// The analysis state machine of the Pimrose protocol, its evaluation formula
// with the formula object, its units, fitting settings and default criterion.
#include "pimrosefixture.h"

#include "data/fittingsparametersaccessor.h"
#include "data/protocol/pimrose/pimroseprotocolserializer.h"
#include "foundation/data/module/v2/fitting.h"
#include "foundation/math/fittingdispatch.h"

#include <algorithm>

namespace pimrose_test {
namespace {

using data::protocol::Evaluation;
using data::protocol::MeasurementMethod;
using FittingAlgorithm = orv::foundation::math::FittingAlgorithm;

using AnalysisTransitionTest = PimroseTest;

TEST_F(AnalysisTransitionTest, IntoDirect)
{
    // The present readout step stays and is renamed to #1; a timer and a second readout are added
    // behind it, since a direct analysis starts with a count of 2. These three step signals come
    // before the group of value signals, which ends with analysis_changed(1), so whoever hears
    // that one finds the steps already in place.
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
    // The workflow modules replace each other: entering an analysis puts in its own module and
    // takes out the one before.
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
    // The object holds the manual flag and the record the automatic one, so the two are opposites:
    // no automatic dilution stored reads as manual processing true. The blank flag has the same
    // sense on both sides.
    EXPECT_TRUE(formula->dilution_manual_processing());
}

TEST_F(AnalysisTransitionTest, IntoRegression)
{
    // No step signal is expected: no analysis and a regression both have a single readout, so the
    // steps are left alone. readout_count_changed is missing too, as a regression has no readout
    // count.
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
    // Standards are switched on by the regression itself, although their list is still empty;
    // blank and dilution start off.
    EXPECT_TRUE(protocol->with_standard());
    EXPECT_FALSE(protocol->with_blank());
    EXPECT_FALSE(protocol->with_dilution());
    EXPECT_TRUE(protocol->standards().empty());
    EXPECT_EQ(protocol->fitting_algorithm(), FittingAlgorithm::None);
    // Even with no algorithm chosen the parameters are those of a template, the one for None, so
    // algorithm and parameters agree from the start.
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
    // The record has its own enumeration, apart from the one in the math namespace, so a new
    // algorithm needs a counterpart there and a conversion between the two.
    EXPECT_EQ(protocol->data().cuvette_regression_workflow->fitting_method,
              orv::foundation::data::module::v1::FittingAlgorithm::FourPL);

    protocol->set_fitting_weight_mode(orv::foundation::math::FittingWeightMode::InverseYSquared);
    EXPECT_EQ(protocol->fitting_weight_mode(), orv::foundation::math::FittingWeightMode::InverseYSquared);
    // The result tells whether anything changed: FourPL is set already, so the answer is false,
    // and that is not an error.
    EXPECT_FALSE(protocol->set_fitting_algorithm_impl(FittingAlgorithm::FourPL));
    EXPECT_EQ(errors(), 0);
}

// The stored text of the protocol with its time stamps set aside: what a
// document written now would hold, apart from when it was changed.
std::string stored_text(const PimroseProtocol& protocol)
{
    Record record = protocol.data();
    // Setters move these stamps, so equal settings could still differ in them; both get the same
    // fixed time. The record is a copy, so the protocol keeps its real stamps.
    record.common->last_modified = long_ago();
    record.common->last_user_modified = long_ago();
    return orv::foundation::data::Serializer<Record>::serialize(record);
}

// Every setting of a direct analysis away from its default, a renamed
// generated step and a custom step behind them.
void edit_direct(PimroseProtocol& protocol)
{
    // The count comes first because the lines below work on the steps it generates: three readouts
    // with two timers between them, five in all.
    protocol.set_readout_count(3);
    protocol.set_evaluation_formula("OD[1]-OD[0]");
    protocol.set_with_blank(true);
    protocol.set_with_standard(true);
    protocol.set_with_dilution(true);
    protocol.set_evaluation_unit("U/l");
    data::protocol::BaseProtocol::WorkflowSteps::Readout first;
    first.name = "First read";
    first.description = "Mix first";
    first.description_enabled = true;
    // Replaces the whole step at index 0, the first generated readout, so a test can see whether
    // it comes back with the user's text or as a newly generated step.
    protocol.update_workflow_step(0, Step(first));
    data::protocol::BaseProtocol::WorkflowSteps::Custom custom;
    custom.name = "Discard cuvette";
    // An index equal to the number of steps appends: the custom step lands at index 5.
    protocol.add_workflow_step(protocol.workflow_steps().size(), Step(custom));
}

// Every setting of a regression away from its default.
void edit_regression(PimroseProtocol& protocol)
{
    for (float concentration : {0.5F, 2.0F}) {
        data::KnownLabel standard;
        standard.name = fmt::format("Standard {}", concentration);
        // Numbered by the standards already there, so the two become ST_0 and ST_1.
        standard.short_name = fmt::format("ST_{}", protocol.standards().size());
        standard.concentration = concentration;
        protocol.add_new_standard(standard);
    }
    // The algorithm is chosen before the intercept and the weighting, since choosing it installs a
    // new set of parameters.
    protocol.set_fitting_algorithm(FittingAlgorithm::Linear);
    protocol.q_set_force_zero_intercept(true);
    protocol.set_fitting_weight_mode(orv::foundation::math::FittingWeightMode::InverseY);
    protocol.set_with_blank(true);
    protocol.set_with_dilution(true);
    protocol.set_evaluation_unit("mg/dl");
}

TEST_F(AnalysisTransitionTest, ReturningToAnAnalysisBringsItsSettingsBack)
{
    struct Case
    {
        const char* name;
        Analysis analysis;
        // Moves the settings away from their defaults; with the defaults left in place, a reset on
        // the return would go unnoticed.
        void (*edit)(PimroseProtocol&);
        // Both other analyses are tried as the stop in between, as each puts its own module in
        // place of the one to be brought back.
        Analysis detour;
    };
    const std::vector<Case> cases{
        {"direct through regression", Analysis::Direct, edit_direct, Analysis::Regression},
        {"direct through none", Analysis::Direct, edit_direct, Analysis::NoAnalysis},
        {"regression through direct", Analysis::Regression, edit_regression, Analysis::Direct},
        {"regression through none", Analysis::Regression, edit_regression, Analysis::NoAnalysis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each protocol keeps its own settings, so a new one holds the cases apart.
        use(std::make_shared<PimroseProtocol>());
        protocol->set_analysis(c.analysis);
        c.edit(*protocol);
        const std::string before = stored_text(*protocol);
        log->clear();

        protocol->set_analysis(c.detour);
        // Proves that the detour really changed the stored content; if it did not, the equality
        // below would say nothing.
        EXPECT_NE(stored_text(*protocol), before);
        protocol->set_analysis(c.analysis);

        // The whole text is compared, steps included: the renamed readout, the timers and the
        // custom step have to be in their old places again, as nobody edited the steps in between.
        EXPECT_EQ(stored_text(*protocol), before);
        EXPECT_EQ(errors(), 0);
    }
}

TEST_F(AnalysisTransitionTest, TheFormulaObjectAndTheViewsHearOfTheReturn)
{
    start_in(Analysis::Direct);
    edit_direct(*protocol);
    protocol->set_analysis(Analysis::Regression);
    // Leaves just the entries of the return; the edits had announced some of the same values
    // before.
    journal->clear();

    protocol->set_analysis(Analysis::Direct);
    const auto* formula = protocol->q_evaluation_formula_ptr();
    EXPECT_EQ(formula->text(), QStringLiteral("OD[1]-OD[0]"));
    // A new direct analysis starts with true here, so false shows that the return carries the
    // formula's flags to the object and not just its text.
    EXPECT_FALSE(formula->dilution_manual_processing());
    EXPECT_EQ(formula->unit(), QStringLiteral("U/l"));
    const Entries changes = journal->changes();
    // Each signal is looked up by itself, so neither the order nor further signals matter here.
    for (const char* expected : {"with_blank_changed(true)", "with_standard_changed(true)", "readout_count_changed(3)",
                                 "with_dilution_changed(true)", "evaluation_unit_changed(U/l)", "analysis_changed(1)"})
        EXPECT_NE(std::ranges::find(changes, std::string(expected)), changes.end()) << expected;

    // Back in a regression, the kept parameters are announced as a new list.
    use(std::make_shared<PimroseProtocol>());
    start_in(Analysis::Regression);
    edit_regression(*protocol);
    protocol->set_analysis(Analysis::NoAnalysis);
    int resets = 0;
    // Connected after the regression has been left, so the counter sees just the return. The
    // accessor is one object that outlives the change of analysis, which is why the connection
    // still delivers.
    QObject::connect(protocol->fitting_parameters(), &data::FittingsParametersAccessor::parameters_reset,
                     [&resets] { ++resets; });
    protocol->set_analysis(Analysis::Regression);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(protocol->q_force_zero_intercept());
    EXPECT_EQ(protocol->standards().size(), 2U);
}

TEST_F(AnalysisTransitionTest, StepsEditedMeanwhileKeepTheirPlacesAndTheGeneratedOnesReturn)
{
    start_in(Analysis::Direct);
    edit_direct(*protocol);
    protocol->set_analysis(Analysis::Regression);
    data::protocol::BaseProtocol::WorkflowSteps::Custom custom;
    custom.name = "Shake";
    // The regression has one readout and the custom step from before; Shake at index 0 moves both
    // back by one.
    protocol->add_workflow_step(0, Step(custom));

    protocol->set_analysis(Analysis::Direct);
    // Steps present during the regression keep their order: Shake, the readout, Discard cuvette.
    // The two timers and two readouts that a regression has no use for come back behind them, so
    // Discard cuvette, the last step before the detour, now stands in front of them.
    EXPECT_EQ(step_texts(protocol->workflow_steps()),
              (std::vector<std::string>{"custom:Shake", "readout:First read", "custom:Discard cuvette",
                                        "timer:workflow-timer-step #1:300:1", "readout:workflow-readout-step #2",
                                        "timer:workflow-timer-step #2:300:1", "readout:workflow-readout-step #3"}));
}

// A criterion whose formula text the formula editor replaced, as it does
// when the formula's variables vanish (emptied) or the user types anew.
void set_criterion_text(PimroseProtocol& protocol, std::size_t index, const std::string& text)
{
    // The criterion is copied, edited and written back whole, so its other fields stay as they
    // are. The index must name an existing criterion, since the result is dereferenced.
    auto criterion = *protocol.validation_criteria(index);
    criterion.formula.text = text;
    protocol.update_validation_criteria(index, criterion);
}

TEST_F(AnalysisTransitionTest, KineticAndBackBringTheAnalysisAndEmptiedCriteriaBack)
{
    start_in(Analysis::Direct);
    edit_direct(*protocol);
    for (const char* text : {"BK[0]<0.1", "ST_0[0]>0.5"}) {
        auto criterion = protocol->default_validation_criterion();
        criterion.formula.text = text;
        // An index equal to the count appends, so the two texts end up at 0 and 1.
        protocol->add_validation_criteria(static_cast<std::size_t>(protocol->validation_criteria_count()), criterion);
    }
    const std::string before = stored_text(*protocol);

    // Switching to Kinetic takes the protocol to NoAnalysis but keeps the direct settings;
    // switching back to Endpoint enters Direct again without a call of set_analysis().
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    EXPECT_EQ(protocol->analysis(), Analysis::NoAnalysis);
    EXPECT_FALSE(protocol->with_blank());
    // The editors empty formulas whose variables vanished.
    set_criterion_text(*protocol, 0, "");
    set_criterion_text(*protocol, 1, "");
    protocol->set_measurement_method(MeasurementMethod::Endpoint);

    EXPECT_EQ(protocol->analysis(), Analysis::Direct);
    EXPECT_TRUE(protocol->with_blank());
    // Equal text means that both emptied formulas are filled in again and that the kinetic detour
    // leaves nothing behind in the stored document.
    EXPECT_EQ(stored_text(*protocol), before);

    // A formula typed while away stays as typed.
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    // One text is emptied and the other replaced. The kept text goes back where the formula is
    // empty, so "1<2" is not overwritten, and each criterion is judged by itself.
    set_criterion_text(*protocol, 0, "");
    set_criterion_text(*protocol, 1, "1<2");
    protocol->set_measurement_method(MeasurementMethod::Endpoint);
    EXPECT_EQ(protocol->validation_criteria(0)->formula.text, "BK[0]<0.1");
    EXPECT_EQ(protocol->validation_criteria(1)->formula.text, "1<2");
    EXPECT_EQ(errors(), 0);
}

TEST_F(AnalysisTransitionTest, CustomStepsStayWhereTheyAre)
{
    data::protocol::BaseProtocol::WorkflowSteps::Custom custom;
    custom.name = "Shake";
    // The custom step takes index 0 and moves the generated readout to 1, so a change of analysis
    // that relied on fixed indexes would hit the wrong step.
    protocol->add_workflow_step(0, Step(custom));

    protocol->set_analysis(Analysis::Direct);
    EXPECT_EQ(step_texts(protocol->workflow_steps()),
              (std::vector<std::string>{"custom:Shake", "readout:workflow-readout-step #1",
                                        "timer:workflow-timer-step:300:1", "readout:workflow-readout-step #2"}));
    // The timer and the second readout go, and the remaining readout loses its #1, which it has
    // just while there are several.
    protocol->set_analysis(Analysis::NoAnalysis);
    EXPECT_EQ(step_texts(protocol->workflow_steps()),
              (std::vector<std::string>{"custom:Shake", "readout:workflow-readout-step"}));
}

TEST_F(AnalysisTransitionTest, BackToNoAnalysis)
{
    start_in(Analysis::Regression);
    // Without analysis there are no signals for standards, dilution, unit or readout count.
    // with_blank_changed(false) is sent although the value was false before, so a listener must
    // not take it as proof of a change.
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
        // Whether a debug line is expected; an evaluation that the present analysis already has
        // returns without one.
        bool logged;
    };
    // Quantitative fits both Direct and Regression, so a regression that is set to it stays one,
    // while from no analysis it leads to Direct.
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
        // Indexed by the enumerator's number, so the order of the names has to follow the
        // enumeration.
        const char* names[] = {"NoEvaluation", "Quantitative", "Qualitative"};
        EXPECT_EQ(log->count(spdlog::level::debug,
                             fmt::format("Setting evaluation method of protocol {} to {}.", text(),
                                         names[static_cast<int>(c.set)])),
                  c.logged ? 1 : 0);
        // Qualitative is accepted as input but not kept: it leads to Direct, whose evaluation is
        // Quantitative. The log line still names what was asked for.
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
    // Tabs and line feeds count as white space, and so do characters outside ASCII: the last case
    // has a no-break space, an em space and an ideographic space, which a check for the plain
    // space would leave in.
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
        // The format is held in a variable and not a literal, so fmt::runtime() is needed where
        // the library checks formats at compile time.
        const std::string line = "Setting evaluation formula of protocol {} to {}.";
        // The setter runs twice, with the typed text and then, nested in that call, with the
        // stripped one. The second run finds nothing more to strip, which ends the recursion. The
        // journal shows the same nesting: one set of marks inside the other.
        EXPECT_EQ(log->count(spdlog::level::debug, fmt::format(fmt::runtime(line), text(), c.typed)), 1);
        EXPECT_EQ(log->count(spdlog::level::debug, fmt::format(fmt::runtime(line), text(), c.stored)), 1);
        EXPECT_EQ(log->messages().size(), 2U);
        EXPECT_EQ(journal->entries(), then_marked(then_marked({})));
    }
}

TEST_F(EvaluationFormulaTest, WhiteSpaceIsStrippedWhenTheObjectHoldsTheTextAlready)
{
    start_in(Analysis::Direct);
    // Puts OD*2 into the formula object. The text typed next strips to the same, so the object
    // sees no change to announce, and the record must get the stripped text all the same.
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
    // The edit passes through the protocol's setter, so the record holds the stripped text.
    EXPECT_EQ(protocol->data().cuvette_multi_readout_workflow->evaluation_formula.text, "OD/4");

    formula->set_blank_auto_processing(true);
    EXPECT_TRUE(protocol->evaluation_formula_with_auto_blank());
    // Manual off means automatic on: the value is inverted on its way to the record.
    formula->set_dilution_manual_processing(false);
    EXPECT_TRUE(protocol->evaluation_formula_with_auto_dilution());
    formula->set_unit(QStringLiteral("mmol/l"));
    EXPECT_EQ(protocol->evaluation_unit(), "mmol/l");

    // The text edit has no entry here: a new formula marks the protocol as modified but sends no
    // value signal of its own.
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
    // One entry for each setter: the object that takes over a value does not send it back as a
    // second change, so the two-way link cannot run in circles.
    EXPECT_EQ(journal->changes(), (Entries{"evaluation_formula_with_auto_blank_changed()",
                                           "evaluation_formula_with_auto_dilution_changed()",
                                           "evaluation_unit_changed(g)"}));

    // Under Regression the unit is the concentration unit, mirrored too.
    start_in(Analysis::Regression);
    protocol->set_evaluation_unit("ng/ml");
    // The same setter writes to a different field here; the formula object, fetched before the
    // change of analysis, is still the one that mirrors it.
    EXPECT_EQ(protocol->data().cuvette_regression_workflow->concentration_unit, "ng/ml");
    EXPECT_EQ(protocol->q_evaluation_unit(), QStringLiteral("ng/ml"));
    EXPECT_EQ(formula->unit(), QStringLiteral("ng/ml"));
    EXPECT_EQ(journal->entries(), then_marked({"evaluation_unit_changed(ng/ml)"}));
}

TEST_F(EvaluationFormulaTest, ObjectEditsOutsideDirectAreRefused)
{
    start_in(Analysis::Regression);
    const Record before = protocol->data();
    // The object can be edited outside Direct too, so the rule takes effect when the edit arrives
    // at the protocol: its setter refuses, and the record stays as it was.
    protocol->q_evaluation_formula_ptr()->set_text(QStringLiteral("OD"));
    EXPECT_EQ(invalid_access("set_evaluation_formula"), 1);
    EXPECT_EQ(protocol->data(), before);
}

TEST_F(EvaluationFormulaTest, AStoredFormulaWithWhiteSpaceIsKeptWhenLoaded)
{
    start_in(Analysis::Direct);
    Record record = protocol->data();
    // Written into the record because the setter would strip the spaces; a loaded document can
    // still hold such a text.
    record.cuvette_multi_readout_workflow->evaluation_formula.text = "OD - 0.1";
    record.cuvette_multi_readout_workflow->evaluation_formula.use_blank_correction = true;
    // A fixed old time, so that a modification made while loading would show in the stamp.
    record.common->last_user_modified = long_ago();

    // The formula object shows it in its own form; the record keeps it.
    const PimroseProtocol loaded(record);
    // Loading fills the object, which strips the text to OD-0.1 for itself. That difference must
    // not come back through the setter: it would rewrite the record and mark a document as
    // modified that was merely opened.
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
    // Taken from with_blank at the time of the call: once the switch is off, the next criterion
    // has false.
    EXPECT_TRUE(first.formula.use_blank_correction);
    EXPECT_FALSE(first.formula.use_dilution);
    EXPECT_FALSE(first.formula.use_concentration);
    // Each call makes a new id, so two criteria started from the default do not share one.
    EXPECT_NE(first.formula.id, second.formula.id);

    protocol->set_with_blank(false);
    EXPECT_FALSE(protocol->default_validation_criterion().formula.use_blank_correction);
}

} // namespace
} // namespace pimrose_test
