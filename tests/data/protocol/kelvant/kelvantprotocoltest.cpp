// The Kelvant protocol: a new protocol's constants and templates, the pair and
// list rules of its wavelengths with their texts, labels and signals, the
// readout flags, meta rows, analysis changes with their workflow steps, copies
// and the object interface the views see.
#include "app/applog.h"
#include "data/protocol/kelvant/kelvantprotocol.h"
#include "logcapture.h"
#include "readout/kelvant/kelvantendpointworkflow.h"
#include "tests/data/scopedlanguage.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace kelvant_protocol_test {

using data::protocol::Analysis;
using data::protocol::Evaluation;
using data::protocol::MeasurementMethod;
using data::protocol::kelvant::KelvantProtocol;
using Common = orv::foundation::data::common::v1::CommonBase;
using WorkflowSteps = data::protocol::BaseProtocol::WorkflowSteps;
using Strings = std::vector<std::string>;

// Writes each meta row as "name=value:kind", the kind as its enum number, for example
// "wavelength=405 nm:0". The row order is kept, and some tests rely on the measurement-method or
// auto-measure row being last.
Strings meta_texts(const KelvantProtocol& protocol)
{
    std::vector<data::MetaRow> rows;
    protocol.append_parameter_meta(rows);
    Strings texts;
    for (const auto& row : rows)
        texts.push_back(fmt::format("{}={}:{}", row.name, row.value, static_cast<int>(row.kind)));
    return texts;
}

// "r:name" per readout step, "c:name" per custom step, "t:name" per timer.
Strings step_texts(const KelvantProtocol& protocol)
{
    Strings texts;
    // The last branch takes the step as custom through std::get, which throws for any other type,
    // so a further kind of step would fail the test instead of being listed wrongly.
    for (const auto& step : protocol.workflow_steps()) {
        if (const auto* readout = std::get_if<WorkflowSteps::Readout>(&step.as_variant()))
            texts.push_back("r:" + readout->name);
        else if (const auto* timer = std::get_if<WorkflowSteps::Timer>(&step.as_variant()))
            texts.push_back("t:" + timer->name);
        else
            texts.push_back("c:" + std::get<WorkflowSteps::Custom>(step.as_variant()).name);
    }
    return texts;
}

// The protocol's readout signals and its save requests, in order.
class KelvantTest : public ::testing::Test
{
protected:
    KelvantTest()
    {
        // The log is enabled before the capture is created. The capture is therefore built here
        // and not in its member initializer, which would run before this body.
        orv::test::enable_app_log();
        log = std::make_unique<orv::test::LogCapture>();
        // All handlers write to one journal, so a test can check the order across different
        // signals and not only how often each was sent. The list is written without spaces, for
        // example "wavelengths(405,450)".
        QObject::connect(protocol.get(), &KelvantProtocol::wavelengths_changed, &context,
                         [this](const QList<int>& list) {
                             journal.push_back(fmt::format("wavelengths({})", fmt::join(list, ",")));
                         });
        QObject::connect(protocol.get(), &KelvantProtocol::reference_wavelength_changed, &context,
                         [this](int wavelength) { journal.push_back(fmt::format("reference({})", wavelength)); });
        QObject::connect(protocol.get(), &KelvantProtocol::rapid_measurement_changed, &context,
                         [this](bool on) { journal.push_back(fmt::format("rapid({})", on)); });
        QObject::connect(protocol.get(), &KelvantProtocol::automatic_measurement_changed, &context,
                         [this](bool on) { journal.push_back(fmt::format("auto({})", on)); });
        // A "storable" entry marks a save request. In the tests below it follows the value signals
        // of its setter, once per effective change.
        QObject::connect(protocol.get(), &Common::storable_data_changed, &context,
                         [this] { journal.push_back("storable"); });
    }

    // The protocol as the log messages print it. It is formatted at the time of the call, so a
    // test that compares messages should call it in the state the message was written in.
    std::string text() const { return fmt::format("{}", *protocol); }

    orv::test::ScopedLanguage language{"en"};
    std::shared_ptr<KelvantProtocol> protocol = std::make_shared<KelvantProtocol>();
    // Receiver of the connections. It is declared after the protocol and so destroyed before it,
    // which cuts the connections before the protocol's own destructor runs and could reach the
    // journal.
    QObject context;
    Strings journal;
    std::unique_ptr<orv::test::LogCapture> log;
};

TEST_F(KelvantTest, NewProtocolConstants)
{
    EXPECT_EQ(protocol->type(), Common::Type::Kelvant);
    EXPECT_EQ(protocol->generator_name(), "Kelvant");
    EXPECT_EQ(protocol->generator_version(), "2026.6.0.1");
    EXPECT_TRUE(protocol->q_is_new());
    const auto record = protocol->data();
    // None of the optional modules exists yet. The getters below must therefore answer without a
    // readout config: an empty list, -1 for no reference, an empty text and false for both flags.
    EXPECT_FALSE(record.readout_config || record.kinetic_config || record.evaluation);
    EXPECT_TRUE(protocol->wavelengths().empty());
    EXPECT_EQ(protocol->reference_wavelength(), -1);
    EXPECT_EQ(protocol->wavelength(), QString());
    EXPECT_FALSE(protocol->rapid_measurement() || protocol->automatic_measurement());
    // Without a wavelength the row stays and shows "---", while the row for the reference is left
    // out altogether.
    EXPECT_EQ(meta_texts(*protocol), (Strings{"wavelength=---:0", "measurement-method=measurement-method-endpoint:0"}));
    EXPECT_EQ(step_texts(*protocol), (Strings{"r:Readout"}));
    // The workflow steps are the exception among the modules: they exist from the start, with one
    // readout step.
    EXPECT_EQ(protocol->common_data().workflow_steps->front().urn, "orv.kvt.protocol.workflow.steps");
    EXPECT_EQ(protocol->plate_layout_well_count(), 96);
    EXPECT_EQ(protocol->measurement_unit(), "OD");
    EXPECT_EQ(protocol->analysis(), Analysis::NoAnalysis);
    // These texts are translated, so they hold only because the fixture sets the language to
    // English.
    EXPECT_EQ(protocol->q_protocol_method(), QStringLiteral("Absorbance"));
    EXPECT_EQ(protocol->q_protocol_container(), QStringLiteral("96-well plate"));
    EXPECT_EQ(protocol->default_workflow_steps_module().urn, "orv.kvt.protocol.workflow.steps");
    EXPECT_EQ(readout::kelvant::KelvantEndpointWorkflow::workflow_steps().size(), 1U);
}

// The first readout setter installs the template; its ids are the same for
// every protocol of the run.
TEST_F(KelvantTest, ReadoutTemplateArrivesWithTheFirstSetter)
{
    protocol->set_rapid_measurement(true);
    EXPECT_TRUE(log->contains(fmt::format("Adding initial readout config to protocol {}", text())));
    // Only the flag that was set is signalled, followed by one save request. The wavelength list
    // also goes from empty to {0} with the template, but without a signal of its own.
    EXPECT_EQ(journal, (Strings{"rapid(true)", "storable"}));
    const auto config = *protocol->data().readout_config;
    EXPECT_EQ(config.urn, "orv.kvt.protocol.readout");
    // The template brings the wavelength 0 as a placeholder. wavelength() leaves out entries that
    // are not positive and so stays empty, while the label shows each entry as it is: "OD@0nm".
    EXPECT_EQ(protocol->wavelengths(), (std::vector<int>{0}));
    EXPECT_EQ(protocol->reference_wavelength(), -1);
    EXPECT_EQ(protocol->wavelength(), QString());
    EXPECT_EQ(protocol_wavelengths_text(*protocol), "OD@0nm");
    EXPECT_FALSE(protocol->automatic_measurement());

    KelvantProtocol other;
    // Setting false is enough to install the template, even though the getter already answered
    // false before.
    other.set_automatic_measurement(false);
    ASSERT_TRUE(other.data().readout_config.has_value());
    EXPECT_EQ(other.data().readout_config->id, config.id);
    EXPECT_FALSE(other.data().readout_config->autostart);
}

TEST_F(KelvantTest, FalseFlagOnANewProtocolAddsTheModuleSilently)
{
    // Both flags already read as false, so there is no change to signal or save, yet the first
    // call still adds the module. The second call finds it in place, hence one log message and not
    // two.
    protocol->set_automatic_measurement(false);
    protocol->set_rapid_measurement(false);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log->count(fmt::format("Adding initial readout config to protocol {}", text())), 1);
    EXPECT_TRUE(protocol->data().readout_config.has_value());
}

TEST_F(KelvantTest, WavelengthRules)
{
    // One row of the table: the calls to make on a new protocol and what each view of the result
    // must be. text is wavelength(), label is protocol_wavelengths_text(), and meta holds the meta
    // rows joined by "|" without the last one.
    struct Case
    {
        const char* name;
        std::function<void(KelvantProtocol&)> apply;
        std::vector<int> wavelengths;
        int reference;
        const char* text;
        const char* label;
        const char* meta;
    };
    // A reference goes with exactly one wavelength, and the later call wins: {405, 450} after
    // reference 620 resets the reference to -1, while reference 620 after {405, 450} cuts the list
    // to {405}. On an empty list there is no first entry to keep, so -1 takes its place and the
    // text becomes "-1-620". The three outputs filter differently: a reference of 0 appears in the
    // text but not in the label or meta rows, and entries of 0 or below are missing from the text
    // and meta rows but not from the label.
    const std::vector<Case> cases{
        {"single keeps the reference",
         [](KelvantProtocol& p) {
             p.set_wavelengths({450});
             p.set_reference_wavelength(620);
             p.set_wavelengths({405});
         },
         {405}, 620, "405-620", "OD@405nm-OD@620nm", "wavelength=405 nm:0|reference-wavelength=620 nm:0"},
        {"a list drops the reference",
         [](KelvantProtocol& p) {
             p.set_wavelengths({450});
             p.set_reference_wavelength(620);
             p.set_wavelengths({405, 450});
         },
         {405, 450}, -1, "405, 450", "OD@405nm, OD@450nm", "wavelength=405 nm, 450 nm:0"},
        {"a reference reduces a list to its first",
         [](KelvantProtocol& p) {
             p.set_wavelengths({405, 450});
             p.set_reference_wavelength(620);
         },
         {405}, 620, "405-620", "OD@405nm-OD@620nm", "wavelength=405 nm:0|reference-wavelength=620 nm:0"},
        {"reference 0 shows in the text only",
         [](KelvantProtocol& p) {
             p.set_wavelengths({450});
             p.set_reference_wavelength(0);
         },
         {450}, 0, "450-0", "OD@450nm", "wavelength=450 nm:0"},
        {"non-positive entries are left out of the text",
         [](KelvantProtocol& p) { p.set_wavelengths({-3, 0, 405}); }, {-3, 0, 405}, -1, "405",
         "OD@-3nm, OD@0nm, OD@405nm", "wavelength=405 nm:0"},
        {"an empty list", [](KelvantProtocol& p) { p.set_wavelengths({}); }, {}, -1, "", "", "wavelength=---:0"},
        {"a reference on an empty list",
         [](KelvantProtocol& p) {
             p.set_wavelengths({});
             p.set_reference_wavelength(620);
         },
         {-1}, 620, "-1-620", "OD@-1nm-OD@620nm", "wavelength=---:0|reference-wavelength=620 nm:0"},
    };
    for (const Case& current : cases) {
        SCOPED_TRACE(current.name);
        // Each case gets its own protocol, as a reference left over from the case before would
        // change the outcome of set_wavelengths().
        KelvantProtocol made;
        current.apply(made);
        EXPECT_EQ(made.wavelengths(), current.wavelengths);
        EXPECT_EQ(made.reference_wavelength(), current.reference);
        EXPECT_EQ(made.wavelength(), QString::fromLatin1(current.text));
        EXPECT_EQ(protocol_wavelengths_text(made), current.label);
        auto meta = meta_texts(made);
        // It is the last row because no case turns on automatic measurement, which would add its
        // own row after it.
        meta.pop_back(); // the measurement-method row
        EXPECT_EQ(fmt::format("{}", fmt::join(meta, "|")), current.meta);
    }
}

TEST_F(KelvantTest, WavelengthSettersSignalBothValues)
{
    // The setter decides both values, so it signals both, even though the reference was -1 before.
    // The save request follows once, after the two.
    protocol->set_wavelengths({405, 450});
    EXPECT_TRUE(log->contains(fmt::format("Setting readout wavelengths of protocol {} to [405, 450]nm.", text())));
    // The same list again changes nothing.
    protocol->set_wavelengths({405, 450});
    EXPECT_EQ(journal, (Strings{"wavelengths(405,450)", "reference(-1)", "storable"}));

    journal.clear();
    // On a list -1 is still a change; on a pair holding it, nothing.
    protocol->set_reference_wavelength(-1);
    // The list {405, 450} became the pair of 405 and -1: a reference call always leaves a single
    // wavelength. The list is signalled before the reference, as in set_wavelengths().
    EXPECT_EQ(journal, (Strings{"wavelengths(405)", "reference(-1)", "storable"}));
    EXPECT_TRUE(log->contains(fmt::format("Setting reference wavelengths of protocol {} to -1nm.", text())));
    journal.clear();
    // The first call has already logged a "Setting reference" message, so the log must be emptied
    // for the check below to speak of the second call alone.
    log->clear();
    protocol->set_reference_wavelength(-1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(log->contains("Setting reference"));

    // The same rules through the property system, by name and with variants, as the views use it.
    QList<int> list{340, 405};
    protocol->setProperty("wavelengths", QVariant::fromValue(list));
    EXPECT_EQ(protocol->property("wavelengths").value<QList<int>>(), list);
    EXPECT_EQ(protocol->property("wavelength").toString(), QStringLiteral("340, 405"));
    protocol->setProperty("reference_wavelength", 600);
    // The reference cut the list {340, 405} to its first entry, and the read-only text property
    // follows: "340-600".
    EXPECT_EQ(protocol->property("wavelength").toString(), QStringLiteral("340-600"));
}

TEST_F(KelvantTest, FlagSettersFollowTheSetterPattern)
{
    protocol->set_automatic_measurement(true);
    // The repeated value changes nothing, so the journal holds a single "auto(true)" with its save
    // request.
    protocol->set_automatic_measurement(true);
    protocol->set_rapid_measurement(true);
    EXPECT_EQ(journal, (Strings{"auto(true)", "storable", "rapid(true)", "storable"}));
    EXPECT_TRUE(log->contains(fmt::format("Setting readout autostart of protocol {} to true.", text())));
    EXPECT_TRUE(log->contains(fmt::format("Setting readout rapid measurement of protocol {} to true.", text())));
    // The row for automatic measurement comes after the measurement method. Its value is empty and
    // its kind is 1, where the rows for wavelengths and method have 0.
    EXPECT_EQ(meta_texts(*protocol).back(), "auto-measure=:1");
}

TEST_F(KelvantTest, EvaluationInstallsTheTemplateFirstAndTheKeptSettingsOnReturn)
{
    QSignalSpy evaluations(protocol.get(), &data::protocol::BaseProtocol::evaluation_changed);
    // With no evaluation in the record, the first call installs the template whatever value was
    // asked for: Qualitative is requested and logged, but the protocol ends up Quantitative with a
    // regression. This still counts as one change of the evaluation.
    protocol->set_evaluation(Evaluation::Qualitative);
    EXPECT_EQ(protocol->evaluation(), Evaluation::Quantitative);
    EXPECT_EQ(protocol->analysis(), Analysis::Regression);
    EXPECT_EQ(evaluations.size(), 1);
    EXPECT_TRUE(log->contains(fmt::format("Setting evaluation method of protocol {} to Qualitative.", text())));
    EXPECT_TRUE(log->contains(fmt::format("Setting analysis method of protocol {} to Regression.", text())));
    // Taken as a copy, because the record's evaluation is edited and removed further down.
    const auto first = *protocol->data().evaluation;
    EXPECT_EQ(first.urn, "orv.kvt.protocol.workflow.regression");
    EXPECT_EQ(first.fitting_algorithm, orv::foundation::data::module::v1::FittingAlgorithm::None);
    EXPECT_TRUE(first.fitting_parameters.empty());
    EXPECT_FALSE(first.predefined_parameters);

    // Makes the settings differ from the template, whose algorithm is None. Otherwise the checks
    // below could not tell returned settings from a freshly installed template.
    protocol->set_fitting_algorithm(orv::foundation::math::FittingAlgorithm::FourPL);
    const auto edited = *protocol->data().evaluation;
    protocol->set_evaluation(Evaluation::NoEvaluation);
    // The module leaves the record, so a saved protocol would not contain it. The settings that
    // come back below are kept by the protocol object itself.
    EXPECT_FALSE(protocol->data().evaluation.has_value());
    // Back in the regression, its settings return; a new protocol starts afresh.
    protocol->set_evaluation(Evaluation::Quantitative);
    EXPECT_EQ(*protocol->data().evaluation, edited);
    // The kept settings belong to one object: another new protocol has no evaluation at all.
    EXPECT_EQ(KelvantProtocol().data().evaluation, std::nullopt);

    // The kinetic switch drops the regression; back at endpoint it returns.
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    EXPECT_EQ(protocol->analysis(), Analysis::NoAnalysis);
    protocol->set_measurement_method(MeasurementMethod::Endpoint);
    // Switching back to endpoint is enough to restore the regression with the edited settings,
    // without a call to set_evaluation().
    EXPECT_EQ(*protocol->data().evaluation, edited);
}

// Analysis changes reduce the readout and timer steps to the first readout
// step; custom steps stay, and a protocol without readout step gets one.
TEST_F(KelvantTest, AnalysisChangesKeepCustomSteps)
{
    WorkflowSteps::Custom custom;
    custom.name = "Shake";
    // Index 0 puts the custom step before the existing readout step. The second readout goes in at
    // index 2, the end of the list, which gives Shake, Readout, Second readout.
    protocol->add_workflow_step(0, WorkflowSteps::Step(custom));
    WorkflowSteps::Readout second;
    second.name = "Second readout";
    protocol->add_workflow_step(2, WorkflowSteps::Step(second));
    protocol->set_analysis(Analysis::Regression);
    // Of the two readout steps the first one survives with its name, and the custom step keeps its
    // place before it.
    EXPECT_EQ(step_texts(*protocol), (Strings{"c:Shake", "r:Readout"}));

    // Index 1 is the remaining readout step, so only Shake is left. Leaving the regression through
    // the kinetic switch then adds a readout step again, behind the custom one.
    protocol->remove_workflow_step(1);
    protocol->set_measurement_method(MeasurementMethod::Kinetic);
    EXPECT_EQ(step_texts(*protocol), (Strings{"c:Shake", "r:Readout"}));
}

TEST_F(KelvantTest, CopiesKeepTheRecordAndResetComponentModels)
{
    protocol->set_wavelengths({450});
    orv::foundation::data::module::v1::WellDataTableComponent component;
    component.name = "Standard";
    protocol->add_known_component(component);

    // clone() returns a pointer to a base type. The static cast is valid because the cloned object
    // is a KelvantProtocol.
    const auto clone = std::static_pointer_cast<KelvantProtocol>(protocol->clone());
    EXPECT_EQ(clone->id(), protocol->id());
    EXPECT_TRUE(clone->q_is_new());
    EXPECT_EQ(clone->data(), protocol->data());
    // shared_ptr() must give the clone's own owner and not that of the source, so the link to the
    // owner may not be copied along with the data.
    EXPECT_EQ(clone->shared_ptr(), clone);
    // Each protocol edits its own components.
    clone->mutable_known_components().front()->name = "Changed";
    EXPECT_EQ(protocol->known_components().front()->name, "Standard");

    KelvantProtocol target;
    // The model is fetched before the assignment and used after it, as a view would do. Assigning
    // must therefore keep the same model object and reset it, so that its rows are read again: one
    // reset, then one row.
    auto* model = target.q_known_components_model();
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    target = *protocol;
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(target.id(), protocol->id());
    EXPECT_EQ(model->rowCount(), 1);
    // Assigning from a temporary must reset the model just as assigning from an existing protocol
    // does, so the count goes to 2.
    target = KelvantProtocol(*clone);
    EXPECT_EQ(resets.size(), 2);

    // Built from the record alone, the protocol has the same number of workflow steps. It lives on
    // the stack with no shared_ptr owning it, so shared_ptr() has nothing to return and throws.
    KelvantProtocol stored(protocol->data());
    EXPECT_EQ(stored.workflow_steps().size(), protocol->workflow_steps().size());
    EXPECT_THROW(stored.shared_ptr(), std::bad_weak_ptr);
}

TEST(KelvantMetaObject, ObjectInterfaceForTheViews)
{
    const QMetaObject& meta = KelvantProtocol::staticMetaObject;
    EXPECT_EQ(meta.superClass(), &data::protocol::PlateProtocol::staticMetaObject);
    Strings own_signals;
    // Starting at the offset skips what the base classes declare. The range covers slots and
    // invokable methods as well as signals, so adding any of these to the class changes this list
    // too.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        own_signals.push_back(meta.method(i).methodSignature().toStdString());
    EXPECT_EQ(own_signals, (Strings{"wavelengths_changed(QList<int>)", "reference_wavelength_changed(int)",
                                "rapid_measurement_changed(bool)", "automatic_measurement_changed(bool)"}));
    Strings properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // A final property cannot be overridden by a derived type, including one written in QML.
        EXPECT_TRUE(property.isFinal()) << property.name();
        properties.push_back(fmt::format("{}:{}:{}:{}", property.name(), property.typeName(), property.isWritable(),
                                         property.notifySignal().name().toStdString()));
    }
    // Each entry is name, type, writable and notify signal. The text property wavelength is
    // read-only and shares the notify signal of the list. The names are what views bind to, so
    // their mixed spelling, reference_wavelength next to rapidMeasurement, has to stay as it is.
    EXPECT_EQ(properties, (Strings{"wavelengths:QList<int>:true:wavelengths_changed",
                                   "wavelength:QString:false:wavelengths_changed",
                                   "reference_wavelength:int:true:reference_wavelength_changed",
                                   "rapidMeasurement:bool:true:rapid_measurement_changed",
                                   "automaticMeasurement:bool:true:automatic_measurement_changed"}));
    // Creatable: no "QML.Creatable" of its own.
    Strings infos;
    for (int i = meta.classInfoOffset(); i < meta.classInfoCount(); ++i)
        infos.push_back(fmt::format("{}={}", meta.classInfo(i).name(), meta.classInfo(i).value()));
    EXPECT_EQ(infos, (Strings{"QML.Element=auto"}));
}

} // namespace kelvant_protocol_test
