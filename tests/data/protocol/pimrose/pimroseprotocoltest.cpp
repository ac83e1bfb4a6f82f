// The Pimrose protocol's construction, readout settings, switches, copies, log
// text, meta rows, translated texts and object interface.
#include "pimrosefixture.h"

#include "foundation/data/record/uuidtext.h"
#include "tests/data/scopedlanguage.h"

#include <QMetaClassInfo>
#include <QMetaMethod>
#include <QMetaProperty>

#include <functional>
#include <stdexcept>

namespace pimrose_test {
namespace {

using data::protocol::Evaluation;
using data::protocol::MeasurementMethod;

using NewPimroseProtocolTest = PimroseTest;

// Runs on the protocol the fixture has just built. The getters answer with defaults even where the
// record has no module for them yet: the wavelength reads 0 and automatic measurement reads true
// while readout_config is still absent.
TEST_F(NewPimroseProtocolTest, StartsWithoutAnalysisWithOneReadoutStepAndMarkedNew)
{
    EXPECT_EQ(protocol->analysis(), Analysis::NoAnalysis);
    EXPECT_EQ(protocol->evaluation(), Evaluation::NoEvaluation);
    EXPECT_EQ(protocol->measurement_method(), MeasurementMethod::Endpoint);
    EXPECT_EQ(protocol->wavelength(), 0);
    EXPECT_TRUE(protocol->automatic_measurement());
    EXPECT_FALSE(protocol->with_blank());
    EXPECT_FALSE(protocol->with_dilution());
    EXPECT_TRUE(protocol->q_is_new());
    EXPECT_EQ(protocol->type(), orv::foundation::data::common::v1::CommonBase::Type::Pimrose);
    EXPECT_EQ(protocol->generator_name(), "Pimrose");
    EXPECT_EQ(protocol->generator_version(), "2026.6.0.1");
    EXPECT_EQ(step_texts(protocol->workflow_steps()), (std::vector<std::string>{"readout:workflow-readout-step"}));
    EXPECT_EQ(errors(), 0);

    // Of the three workflow modules only the simple one exists without an analysis. The readout
    // configuration is added by the first write to a readout setting.
    const Record record = protocol->data();
    EXPECT_FALSE(record.readout_config.has_value());
    ASSERT_TRUE(record.simple_workflow.has_value());
    EXPECT_EQ(record.simple_workflow->urn, "orv.pmr.protocol.workflow.simple");
    EXPECT_FALSE(record.cuvette_multi_readout_workflow.has_value());
    EXPECT_FALSE(record.cuvette_regression_workflow.has_value());
    ASSERT_TRUE(record.common->workflow_steps.has_value());
    EXPECT_EQ(record.common->workflow_steps->front().urn, "orv.pmr.protocol.workflow.steps");

    // The readout count exists only under Direct: the fallback with its line.
    EXPECT_EQ(protocol->readout_count(), 1);
    // The call above writes this one error line, so the check for zero errors has to come before
    // it.
    EXPECT_EQ(invalid_access("readout_count"), 1);
}

TEST_F(NewPimroseProtocolTest, LogsTheFirstWorkflowStepsWhileBeingBuilt)
{
    // The fixture builds its own protocol in a member initializer, before the constructor body
    // creates the log capture. That protocol's first lines are therefore not captured, and a
    // second one is built here to see them.
    const auto made = std::make_shared<PimroseProtocol>();
    EXPECT_EQ(log->count(spdlog::level::debug, fmt::format("Adding initial workflowsteps to protocol {}", *made)), 1);
    EXPECT_EQ(errors(), 0);
}

// Two protocols differ in their own id but carry equal ids in each default module. Code that looks
// up modules by id must not assume that an id belongs to one protocol.
TEST_F(NewPimroseProtocolTest, ProtocolsOfOneRunShareTheDefaultModuleIds)
{
    const auto other = std::make_shared<PimroseProtocol>();
    EXPECT_NE(other->id(), protocol->id());
    EXPECT_EQ(other->data().simple_workflow->id, protocol->data().simple_workflow->id);

    // The readout configuration exists only after a write, so both protocols need one before their
    // ids can be compared. The different wavelengths show that the shared id does not depend on
    // the content.
    protocol->set_wavelength(405);
    other->set_wavelength(450);
    EXPECT_EQ(other->data().readout_config->id, protocol->data().readout_config->id);
    EXPECT_EQ(protocol->data().readout_config->urn, "orv.pmr.protocol.readout");

    protocol->set_analysis(Analysis::Direct);
    other->set_analysis(Analysis::Direct);
    // This is a copy of the module, so it stays usable while the analysis is changed further down.
    // The nested evaluation formula has a shared id of its own, as the standards table has under
    // Regression.
    const auto direct = protocol->data().cuvette_multi_readout_workflow;
    EXPECT_EQ(direct->id, other->data().cuvette_multi_readout_workflow->id);
    EXPECT_EQ(direct->evaluation_formula.id, other->data().cuvette_multi_readout_workflow->evaluation_formula.id);
    EXPECT_EQ(direct->urn, "orv.pmr.protocol.workflow.multi");

    protocol->set_analysis(Analysis::Regression);
    other->set_analysis(Analysis::Regression);
    const auto regression = protocol->data().cuvette_regression_workflow;
    EXPECT_EQ(regression->id, other->data().cuvette_regression_workflow->id);
    EXPECT_EQ(regression->standards.id, other->data().cuvette_regression_workflow->standards.id);
    EXPECT_EQ(regression->urn, "orv.pmr.protocol.workflow.regression");
    EXPECT_EQ(regression->standards.headers, (std::vector<std::string>{"name", "short_name", "concentration"}));
}

using ReadoutSettingsTest = PimroseTest;

// Both values equal what the getters already report, so no property signal is due. The first write
// still creates the configuration and logs that once; the second finds it present, which leaves
// one log line in total.
TEST_F(ReadoutSettingsTest, FirstWriteOfTheDefaultAddsTheConfigurationSilently)
{
    protocol->set_wavelength(0);
    protocol->set_automatic_measurement(true);

    ASSERT_TRUE(protocol->data().readout_config.has_value());
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_EQ(log->count(spdlog::level::debug, fmt::format("Adding initial readout config to protocol {}", text())),
              1);
    EXPECT_EQ(log->messages().size(), 1U);
}

TEST_F(ReadoutSettingsTest, SetterLogsThenSignalsThenTouchesThenAsksToBeStored)
{
    // The modification time is set far back so that the setter's update is visible even if the
    // clock has barely advanced since construction.
    protocol->common_data().last_user_modified = long_ago();
    const std::string line = fmt::format("Setting readout wavelength of protocol {} to 405nm.", text());
    // Starting at -1 tells a signal that never arrived apart from one that arrived before the log
    // line, which would leave 0.
    int lines_seen_by_signal = -1;
    // The slot runs inside the setter and counts the line at that moment, which proves that
    // logging comes before signalling. Counting after the setter returned could not show the
    // order.
    QObject::connect(protocol.get(), &PimroseProtocol::wavelength_changed, protocol.get(),
                     [&] { lines_seen_by_signal = log->count(spdlog::level::debug, line); });

    protocol->set_wavelength(405);

    EXPECT_EQ(lines_seen_by_signal, 1);
    EXPECT_EQ(journal->entries(), then_marked({"wavelength_changed(405)"}));
    EXPECT_NE(protocol->last_modified(), long_ago());
    EXPECT_EQ(protocol->wavelength(), 405);

    protocol->set_automatic_measurement(false);
    EXPECT_EQ(log->count(spdlog::level::debug,
                         fmt::format("Setting readout autostart of protocol {} to false.", text())),
              1);
    // Unlike the comparison of entries() above, this one lists just the property signals of both
    // setters, without the entries that then_marked stands for.
    EXPECT_EQ(journal->changes(), (Entries{"wavelength_changed(405)", "automatic_measurement_changed(false)"}));
}

TEST_F(ReadoutSettingsTest, EqualValuesChangeNothing)
{
    // Every setter once with a new value, then again with the same value.
    const std::vector<std::pair<const char*, std::function<void(PimroseProtocol&)>>> setters{
        {"wavelength", [](PimroseProtocol& p) { p.set_wavelength(340); }},
        {"autostart", [](PimroseProtocol& p) { p.set_automatic_measurement(false); }},
        {"blank", [](PimroseProtocol& p) { p.set_with_blank(true); }},
        {"standard", [](PimroseProtocol& p) { p.set_with_standard(true); }},
        {"dilution", [](PimroseProtocol& p) { p.set_with_dilution(true); }},
        {"count", [](PimroseProtocol& p) { p.set_readout_count(3); }},
        {"formula", [](PimroseProtocol& p) { p.set_evaluation_formula("OD*2"); }},
        {"auto blank", [](PimroseProtocol& p) { p.set_evaluation_formula_with_auto_blank(true); }},
        {"auto dilution", [](PimroseProtocol& p) { p.set_evaluation_formula_with_auto_dilution(true); }},
        {"unit", [](PimroseProtocol& p) { p.set_evaluation_unit("mg/dl"); }},
        {"starred", [](PimroseProtocol& p) { p.set_starred(true); }},
        {"analysis", [](PimroseProtocol& p) { p.set_analysis(Analysis::Direct); }},
        {"evaluation", [](PimroseProtocol& p) { p.set_evaluation(Evaluation::Quantitative); }},
    };
    // The readout count exists only under Direct, so the table is run in that analysis. Its
    // analysis entry therefore repeats the current value on the first call already.
    start_in(Analysis::Direct);
    // The protocol is not reset between entries, so each setter works on the state left by those
    // before it. For example, the dilution entry has already switched on the formula flag that the
    // later auto dilution entry sets.
    for (const auto& [name, set] : setters) {
        set(*protocol);
        // The record is taken after the first call, which may change it. The second call must
        // leave the whole record equal, with no signal and no log line.
        const Record before = protocol->data();
        journal->clear();
        log->clear();
        set(*protocol);
        EXPECT_TRUE(journal->entries().empty()) << name;
        EXPECT_TRUE(log->messages().empty()) << name;
        EXPECT_EQ(protocol->data(), before) << name;
    }
}

using SwitchesTest = PimroseTest;

TEST_F(SwitchesTest, BlankAnnouncesTheBlankCorrectionToo)
{
    protocol->set_with_blank(true);
    // One write announces two properties because the blank correction follows the blank switch.
    // Both signals share a single then_marked, unlike dilution under Direct, where it is applied
    // twice.
    EXPECT_EQ(journal->entries(), then_marked({"with_blank_changed(true)", "use_blank_correction_changed(true)"}));
    EXPECT_TRUE(protocol->use_blank_correction());
    EXPECT_TRUE(protocol->data().simple_workflow->with_blank);
    EXPECT_EQ(log->count(spdlog::level::debug, fmt::format("Enabling blank measurement of protocol {}.", text())), 1);

    protocol->set_with_blank(false);
    EXPECT_EQ(log->count(spdlog::level::debug, fmt::format("Disabling blank measurement of protocol {}.", text())),
              1);
}

TEST_F(SwitchesTest, DilutionUnderDirectAlsoSetsTheFormulaFlag)
{
    // Direct has an evaluation formula with its own dilution flag, and the switch sets that flag
    // as well. Both change signals come first inside a doubled then_marked, so this counts as two
    // changes to the document.
    start_in(Analysis::Direct);
    protocol->set_with_dilution(true);
    EXPECT_EQ(journal->entries(), then_marked(then_marked({"with_dilution_changed(true)",
                                                           "evaluation_formula_with_auto_dilution_changed()"})));
    EXPECT_TRUE(protocol->evaluation_formula_with_auto_dilution());
    // The formula object states the same setting the other way round: automatic dilution on means
    // manual processing off.
    EXPECT_FALSE(protocol->q_evaluation_formula_ptr()->dilution_manual_processing());
    EXPECT_EQ(log->count(spdlog::level::debug,
                         fmt::format("Enabling measurement with dilution of protocol {}.", text())),
              1);

    // Regression has no formula flag to follow, so one signal remains. That a signal comes at all
    // shows that the dilution switched on under Direct was not carried over, since setting an
    // equal value is silent.
    start_in(Analysis::Regression);
    protocol->set_with_dilution(true);
    EXPECT_EQ(journal->entries(), then_marked({"with_dilution_changed(true)"}));
}

TEST_F(SwitchesTest, StandardAndCountWriteTheirModule)
{
    start_in(Analysis::Direct);
    protocol->set_with_standard(true);
    EXPECT_EQ(journal->entries(), then_marked({"with_standard_changed(true)"}));
    EXPECT_EQ(log->count(spdlog::level::debug, fmt::format("Enabling standard measurement of protocol {}.", text())),
              1);
    journal->clear();

    // Direct starts with two readouts and one timer at indexes 0 to 2. Going to three readouts
    // renames the timer at index 1 to #1 and appends a timer at 3 and a readout at 4. The readouts
    // at 0 and 2 already carry #1 and #2, so they are not signalled. The step changes are
    // complete, with their own then_marked, before the count is announced.
    protocol->set_readout_count(3);
    EXPECT_EQ(protocol->data().cuvette_multi_readout_workflow->readout_count, 3);
    EXPECT_EQ(journal->entries(),
              then_marked({"workflow_step_changed(1)", "workflow_step_added(3)", "workflow_step_added(4)"})
                  + then_marked({"readout_count_changed(3)"}));
    EXPECT_EQ(log->count(spdlog::level::debug, fmt::format("Setting readout count of protocol {} to 3.", text())), 1);
    // Kept steps named by the step rule follow the step list of three, as do the appended ones.
    EXPECT_EQ(step_texts(protocol->workflow_steps()),
              (std::vector<std::string>{"readout:workflow-readout-step #1", "timer:workflow-timer-step #1:300:1",
                                        "readout:workflow-readout-step #2", "timer:workflow-timer-step #2:300:1",
                                        "readout:workflow-readout-step #3"}));

    // Shrinking drops the four steps behind the first readout, and the remaining one loses its
    // number because it is now the only one of its kind.
    protocol->set_readout_count(1);
    EXPECT_EQ(step_texts(protocol->workflow_steps()), (std::vector<std::string>{"readout:workflow-readout-step"}));
}

TEST_F(SwitchesTest, ANewMeasurementMethodTurnsBlankOff)
{
    // The method the protocol has already changes nothing.
    start_in(Analysis::Direct);
    protocol->set_with_blank(true);
    journal->clear();
    // Endpoint is already the current method, so the call must return without side effects. A
    // setter that skipped this comparison would turn blank off and could end the analysis.
    protocol->set_measurement_method(MeasurementMethod::Endpoint);
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_TRUE(protocol->with_blank());
    EXPECT_EQ(protocol->analysis(), Analysis::Direct);

    // Without analysis the blank switch outlives the switch to kinetic
    // measurement, which then turns it off.
    start_in(Analysis::NoAnalysis);
    protocol->set_with_blank(true);
    journal->clear();
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    // Only this signal is counted, because changing the method may announce other properties too.
    EXPECT_EQ(journal->count("with_blank_changed(false)"), 1);
    EXPECT_FALSE(protocol->with_blank());
}

TEST_F(SwitchesTest, KineticAndBackLeaveTheStepsOfANoAnalysisProtocol)
{
    // This copy is compared as a whole, so names and all other step fields must survive. Without
    // an analysis the switch to Kinetic does not apply the kinetic step name, in contrast to the
    // switch out of Direct in the next test.
    const auto steps_before = protocol->workflow_steps();
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    EXPECT_EQ(protocol->workflow_steps(), steps_before);
    EXPECT_TRUE(protocol->is_kinetic());
    protocol->set_measurement_method(MeasurementMethod::Endpoint);
    EXPECT_EQ(protocol->workflow_steps(), steps_before);
    EXPECT_EQ(errors(), 0);
}

TEST_F(SwitchesTest, KineticEndsADirectAnalysisWithTheKineticStep)
{
    start_in(Analysis::Direct);
    // The method change ends the analysis by itself, and the three steps of Direct shrink to one.
    // Callers that set Kinetic must expect both the analysis and the step list to change.
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    EXPECT_EQ(protocol->analysis(), Analysis::NoAnalysis);
    // One readout step stays: the first, named by the kinetic step rule.
    EXPECT_EQ(step_texts(protocol->workflow_steps()),
              (std::vector<std::string>{"readout:workflow-kinetic-readout-step"}));

    // A direct analysis of a kinetic protocol keeps the single kinetic step.
    protocol->set_analysis(Analysis::Direct);
    // Direct normally brings two readouts with a timer between them. For a kinetic protocol the
    // list is not expanded, so the step count depends on the method as well as on the analysis.
    EXPECT_EQ(protocol->workflow_steps().size(), 1U);
}

using CopiesTest = PimroseTest;

TEST_F(CopiesTest, CopyAndMoveConstructionGiveOwnHelpersOverTheSameRecord)
{
    protocol->set_name("Glucose");
    start_in(Analysis::Direct);
    protocol->set_evaluation_formula("OD*3");

    // The copy has an equal record but its own formula object and standards table. Shared helpers
    // would let an edit made through one protocol reach the other. The formula text shows that the
    // new object is filled from the copied record.
    PimroseProtocol copy(*protocol);
    EXPECT_EQ(copy.data(), protocol->data());
    EXPECT_NE(copy.q_evaluation_formula_ptr(), protocol->q_evaluation_formula_ptr());
    EXPECT_NE(copy.q_standards_model_raw(), protocol->q_standards_model_raw());
    EXPECT_EQ(copy.q_evaluation_formula_ptr()->text(), QStringLiteral("OD*3"));

    // The record is saved before the move, because the content of a moved-from protocol cannot be
    // relied on for the comparison.
    const Record record = copy.data();
    PimroseProtocol moved(std::move(copy));
    EXPECT_EQ(moved.data(), record);
    EXPECT_EQ(moved.q_evaluation_formula_ptr()->text(), QStringLiteral("OD*3"));
}

TEST_F(CopiesTest, CloneKeepsIdModulesAndNewFlag)
{
    protocol->set_wavelength(405);
    // The result of clone() is cast to the concrete type before its Pimrose members are used. The
    // assertion ends the test if the cast fails, so the lines below never dereference null.
    const auto clone = std::dynamic_pointer_cast<PimroseProtocol>(protocol->clone());
    ASSERT_TRUE(clone);
    EXPECT_NE(clone.get(), protocol.get());
    // A clone stands for the same document: it is a separate object with the same id, and it stays
    // marked as new if the source was.
    EXPECT_EQ(clone->id(), protocol->id());
    EXPECT_TRUE(clone->q_is_new());
    EXPECT_EQ(clone->data(), protocol->data());
}

TEST_F(CopiesTest, AssignmentReplacesOnlyTheRecord)
{
    auto source = std::make_shared<PimroseProtocol>();
    source->set_analysis(Analysis::Direct);
    source->set_evaluation_formula("OD+1");
    // Building the source wrote to the same captured log, so its lines are dropped before the
    // assignment. The journal needs no clearing because it listens to the fixture's protocol
    // alone.
    log->clear();

    *protocol = *source;
    EXPECT_EQ(protocol->data(), source->data());
    EXPECT_TRUE(journal->entries().empty());
    EXPECT_TRUE(log->messages().empty());
    // The formula object is not synchronised by an assignment.
    EXPECT_TRUE(protocol->q_evaluation_formula_ptr()->text().isEmpty());

    // Move assignment follows the same rule. The expected record is taken beforehand, and since
    // this protocol has no analysis, the assignment also has to remove the Direct data received
    // above.
    auto other = std::make_shared<PimroseProtocol>();
    const Record expected = other->data();
    *protocol = std::move(*other);
    EXPECT_EQ(protocol->data(), expected);
    EXPECT_TRUE(journal->entries().empty());
}

TEST_F(CopiesTest, SharedPointersOnlyForOwnedProtocols)
{
    // The returned pointers must join the existing ownership. A second, independent owner of the
    // same object would delete it twice.
    EXPECT_EQ(protocol->shared_ptr(), protocol);
    EXPECT_EQ(protocol->weak_ptr().lock(), protocol);

    // A protocol on the stack has no shared owner, so there is nothing to join. Both calls throw,
    // which means weak_ptr() does not hand back an empty pointer that a caller could test instead.
    PimroseProtocol unowned;
    EXPECT_THROW(unowned.shared_ptr(), std::bad_weak_ptr);
    EXPECT_THROW(unowned.weak_ptr(), std::bad_weak_ptr);
}

TEST_F(CopiesTest, FormulaObjectSharedByAViewOutlivesItsProtocolHarmlessly)
{
    // Holding the formula keeps that object alive but not its protocol. use() first releases the
    // journal and then the fixture's protocol, so the set_text() call below runs when no protocol
    // is left to receive the change. It must still store the text and log no error.
    auto held = protocol->q_evaluation_formula();
    use(std::make_shared<PimroseProtocol>());
    held->set_text(QStringLiteral("OD"));
    EXPECT_EQ(held->text(), QStringLiteral("OD"));
    EXPECT_EQ(errors(), 0);
}

using LogTextTest = PimroseTest;

TEST_F(LogTextTest, NameBlankAndIdInBraces)
{
    protocol->set_name("Glucose");
    // The doubled braces give literal ones, so the text reads as the name, a blank and the id in
    // braces.
    const std::string expected =
        fmt::format("Glucose {{{}}}", orv::foundation::data::record::uuid_text(protocol->id()));
    // fmt finds format_as through the namespace of its argument, so the direct call and the
    // formatted text must agree.
    EXPECT_EQ(data::protocol::pimrose::format_as(*protocol), expected);
    EXPECT_EQ(fmt::format("{}", *protocol), expected);
    // The UUID text has 36 characters, so the whole text has 10 + 36 = 46.
    EXPECT_EQ(expected.size(), std::string("Glucose {}").size() + 36);
}

using MetaRowsTest = PimroseTest;

TEST_F(MetaRowsTest, WavelengthMethodAndAutostart)
{
    using Kind = data::MetaRow::Kind;
    protocol->set_wavelength(405);
    std::vector<data::MetaRow> rows;
    protocol->append_parameter_meta(rows);
    // Autostart is a check row with an empty value: the presence of the row is the information.
    // The method value is an untranslated id because no catalogue is loaded here.
    EXPECT_EQ(rows, (std::vector<data::MetaRow>{{"parameters", "wavelength", "405 nm", Kind::Text},
                                                {"parameters", "measurement-method", "measurement-method-endpoint",
                                                 Kind::Text},
                                                {"parameters", "auto-measure", "", Kind::Check}}));

    protocol->set_automatic_measurement(false);
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    // The call appends to the rows it is given, so the old ones have to be removed before the next
    // comparison.
    rows.clear();
    protocol->append_parameter_meta(rows);
    // With autostart off its row is left out instead of being shown unchecked, which leaves two
    // rows. The assertion also guards the index used below.
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1].value, "measurement-method-kinetic");
}

TEST_F(MetaRowsTest, SwitchesAnswerTheSynopsis)
{
    start_in(Analysis::Regression);
    // Regression starts with standards switched on. The predefined answer is the reverse of that
    // switch, so it turns true once measuring standards is switched off.
    EXPECT_TRUE(protocol->meta_with_standard());
    EXPECT_FALSE(protocol->meta_standard_predefined());
    protocol->set_with_standard(false);
    protocol->set_with_blank(true);
    protocol->set_with_dilution(true);
    EXPECT_TRUE(protocol->meta_standard_predefined());
    EXPECT_TRUE(protocol->meta_with_blank());
    EXPECT_TRUE(protocol->meta_with_dilution());
}

using TranslatedTextsTest = PimroseTest;

TEST_F(TranslatedTextsTest, IdsWithoutCatalogueEnglishWithIt)
{
    EXPECT_EQ(protocol->q_protocol_method(), QStringLiteral("protocol-type-absorbance"));
    EXPECT_EQ(protocol->q_protocol_container(), QStringLiteral("container-type-cuvette"));

    orv::test::ScopedLanguage english("en");
    EXPECT_EQ(protocol->q_protocol_method(), QStringLiteral("Absorbance"));
    EXPECT_EQ(protocol->q_protocol_container(), QStringLiteral("Cuvette"));
    // A new protocol is built inside the language scope because step names are translated when the
    // steps are made. The fixture's protocol was built earlier, under the ids.
    const auto made = std::make_shared<PimroseProtocol>();
    EXPECT_EQ(step_texts(made->workflow_steps()), (std::vector<std::string>{"readout:Readout"}));
    // Switching to Direct replaces the single readout with the default list of two readouts and a
    // 300 second wait. The lone timer stays unnumbered.
    made->set_analysis(Analysis::Direct);
    EXPECT_EQ(step_texts(made->workflow_steps()),
              (std::vector<std::string>{"readout:Readout #1", "timer:Timer:300:1", "readout:Readout #2"}));
}

// The object interface the views see.
TEST(PimroseObjectInterfaceTest, ClassInformationPropertiesAndSignals)
{
    const QMetaObject& meta = PimroseProtocol::staticMetaObject;
    EXPECT_STREQ(meta.superClass()->className(), "data::protocol::BaseProtocol");
    const auto info = [&meta](const char* name) {
        // The lookup gives a negative index for a missing entry. The marker text keeps that case
        // apart from an entry that exists with an empty value, which is what UncreatableReason has
        // to be.
        const int index = meta.indexOfClassInfo(name);
        return index < 0 ? std::string("<none>") : std::string(meta.classInfo(index).value());
    };
    EXPECT_EQ(info("QML.Element"), "auto");
    EXPECT_EQ(info("QML.Creatable"), "false");
    EXPECT_EQ(info("QML.UncreatableReason"), "");

    struct PropertyRow
    {
        const char* name;
        const char* type;
        bool writable;
        const char* notify; // "" for none
        bool final;
        bool constant;
    };
    const std::vector<PropertyRow> expected{
        {"wavelength", "int", true, "wavelength_changed", true, false},
        {"automaticMeasurement", "bool", true, "automatic_measurement_changed", true, false},
        {"withBlank", "bool", true, "with_blank_changed", true, false},
        {"withStandard", "bool", true, "with_standard_changed", true, false},
        {"withDilution", "bool", true, "with_dilution_changed", true, false},
        {"readoutCount", "int", true, "readout_count_changed", true, false},
        {"evaluationFormula", "data::protocol::formula::Formula*", false, "", true, true},
        {"evaluationUnit", "QString", true, "evaluation_unit_changed", true, false},
        {"standardsModel", "data::protocol::StandardsModel*", false, "", false, true},
    };
    // Subtracting the offset leaves out inherited properties. The sizes must match before the
    // loop, since it pairs rows and properties by position; a new property therefore needs a row
    // at the same place in the table.
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QMetaProperty property = meta.property(meta.propertyOffset() + static_cast<int>(i));
        const PropertyRow& row = expected[i];
        EXPECT_STREQ(property.name(), row.name);
        EXPECT_STREQ(property.typeName(), row.type) << row.name;
        EXPECT_EQ(property.isWritable(), row.writable) << row.name;
        // A property without a notify signal yields an invalid method with an empty name, which
        // matches the empty text in the row.
        EXPECT_EQ(std::string(property.notifySignal().name().constData()), row.notify) << row.name;
        EXPECT_EQ(property.isFinal(), row.final) << row.name;
        EXPECT_EQ(property.isConstant(), row.constant) << row.name;
    }
    // The property is looked up by name over the whole class because it is not among the class's
    // own ones compared above.
    const QMetaProperty starred = meta.property(meta.indexOfProperty("starred"));
    ASSERT_TRUE(starred.isValid());
    EXPECT_EQ(starred.notifySignal().methodSignature(), QByteArray("starred_changed(bool)"));

    std::vector<std::string> own_signals;
    // Starting at the offset skips inherited methods, and the type check skips slots and invokable
    // methods.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal)
            own_signals.push_back(method.methodSignature().toStdString() + " "
                              + method.parameterNames().join(',').toStdString());
    }
    // The order is that of declaration. Parameter names are compared too, because QML handlers can
    // refer to them, so renaming one changes the interface. A signal without parameters ends in
    // the separating blank.
    EXPECT_EQ(own_signals, (std::vector<std::string>{
                           "wavelength_changed(int) wavelength",
                           "automatic_measurement_changed(bool) autostart",
                           "with_blank_changed(bool) on",
                           "with_standard_changed(bool) on",
                           "with_dilution_changed(bool) on",
                           "readout_count_changed(int) count",
                           "wait_time_changed(long) seconds",
                           "evaluation_formula_changed(QString) formula",
                           "evaluation_unit_changed(QString) formula",
                           "standards_reset() ",
                           "standard_added(size_t) index",
                           "standard_removed(size_t) index",
                           "evaluation_formula_with_auto_blank_changed() ",
                           "evaluation_formula_with_auto_dilution_changed() ",
                       }));
}

TEST(PimroseStandardsModelInterfaceTest, UncreatableTableHeldByTheProtocol)
{
    const QMetaObject& meta = data::protocol::StandardsModel::staticMetaObject;
    EXPECT_STREQ(meta.superClass()->className(), "QAbstractTableModel");
    EXPECT_STREQ(meta.classInfo(meta.indexOfClassInfo("QML.Creatable")).value(), "false");

    PimroseProtocol protocol;
    data::protocol::StandardsModel* model = protocol.q_standards_model_raw();
    ASSERT_NE(model, nullptr);
    // Without a QObject parent the table is not deleted through Qt's object tree, and it refers
    // back to the protocol that holds it.
    EXPECT_EQ(model->parent(), nullptr);
    EXPECT_EQ(&model->protocol(), &protocol);
    // No standards without a regression.
    EXPECT_EQ(model->rowCount(), 0);
    // The three columns are present even while there are no rows.
    EXPECT_EQ(model->columnCount(), 3);
    // Reading the property through the meta-object system must give the same object as the direct
    // getter, so views and C++ code work on one table.
    EXPECT_EQ(protocol.property("standardsModel").value<data::protocol::StandardsModel*>(), model);
}

} // namespace
} // namespace pimrose_test
