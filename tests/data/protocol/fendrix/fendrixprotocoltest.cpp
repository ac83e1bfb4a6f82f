// The Fendrix protocol: a new protocol's constants and readout module, the
// filter sets with their maps, texts and device comparison, the readout
// setters, meta rows with presets and orientations, analysis changes, copies
// and the object interface the views see.
#include "app/applog.h"
#include "data/protocol/fendrix/fendrixprotocol.h"
#include "devices/valuerecords.h"
#include "logcapture.h"
#include "tests/data/protocol/fendrixfilterset.h"
#include "tests/data/scopedlanguage.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fendrix_protocol_test {

using data::protocol::Analysis;
using data::protocol::Evaluation;
using data::protocol::fendrix::FendrixProtocol;
using Common = orv::foundation::data::common::v1::CommonBase;
using Orientation = FendrixProtocol::Orientation;
using WorkflowSteps = data::protocol::BaseProtocol::WorkflowSteps;
using Strings = std::vector<std::string>;

// Builds the meta rows afresh on each call and returns the value of the first row with that name.
// "(none)" marks a row that is absent, so a test can tell it from a row that is present with an
// empty value, as the auto-measure row is.
std::string meta_value(const FendrixProtocol& protocol, const std::string& name)
{
    std::vector<data::MetaRow> rows;
    protocol.append_parameter_meta(rows);
    for (const auto& row : rows)
        if (row.name == name)
            return row.value;
    return "(none)";
}

// The four bounds share one type, so a swapped pair still compiles. The order is excitation lower,
// excitation upper, measurement lower, measurement upper.
FendrixProtocol::FilterSet filter_set(std::uint16_t ex_low, std::uint16_t ex_high, std::uint16_t em_low,
                                      std::uint16_t em_high)
{
    return orv::test::fendrix_filter_set(ex_low, ex_high, em_low, em_high);
}

class FendrixTest : public ::testing::Test
{
protected:
    // The members below are initialised before this body runs. The log capture is a pointer so
    // that it can be made here, after the application log has been enabled; what the protocol logs
    // while it is built comes too early for it.
    FendrixTest()
    {
        orv::test::enable_app_log();
        log = std::make_unique<orv::test::LogCapture>();
    }

    // Formats the protocol as it is at the moment of the call. The expected log lines are put
    // together with it, so they hold no fixed id or name.
    std::string text() const { return fmt::format("{}", *protocol); }

    // Declared first and so destroyed last: English is in force before the protocol is built and
    // stays so until it is gone. The tests compare English texts such as "Readout".
    orv::test::ScopedLanguage language{"en"};
    std::shared_ptr<FendrixProtocol> protocol = std::make_shared<FendrixProtocol>();
    // Reads the protocol pointer in its initialiser, so it has to stay declared below the
    // protocol. It counts from the first change a test makes.
    QSignalSpy storable{protocol.get(), &Common::storable_data_changed};
    std::unique_ptr<orv::test::LogCapture> log;
};

TEST_F(FendrixTest, NewProtocolConstantsAndReadoutModule)
{
    EXPECT_EQ(protocol->type(), Common::Type::Fendrix);
    EXPECT_EQ(protocol->generator_name(), "Fendrix");
    EXPECT_EQ(protocol->generator_version(), "2026.6.0.1");
    EXPECT_TRUE(protocol->q_is_new());
    const auto config = protocol->data().readout_config;
    EXPECT_EQ(config.urn, "orv.fdx.protocol.readout");
    EXPECT_TRUE(config.filter_sets.empty());
    EXPECT_EQ(config.integrationtime_milliseconds, 2000);
    EXPECT_FALSE(config.autostart);
    EXPECT_EQ(config.orientation, Orientation::Auto);
    // The template's id is drawn once per run.
    EXPECT_EQ(FendrixProtocol().data().readout_config.id, config.id);
    EXPECT_TRUE(protocol->filter_sets_qml().isEmpty());
    EXPECT_EQ(protocol->measurement_unit(), "RFU");
    EXPECT_EQ(protocol->q_protocol_method(), QStringLiteral("Fluorescence"));
    EXPECT_EQ(protocol->q_protocol_container(), QStringLiteral("96-well plate"));
    EXPECT_EQ(protocol->plate_layout_well_count(), 96);
    // An assertion rather than an expectation, because front() on an empty list below would be
    // undefined.
    ASSERT_EQ(protocol->workflow_steps().size(), 1U);
    // std::get throws when the step holds another alternative, which fails the test, so this line
    // checks the kind of the step as well as its name.
    EXPECT_EQ(std::get<WorkflowSteps::Readout>(protocol->workflow_steps().front().as_variant()).name, "Readout");
    EXPECT_EQ(protocol->common_data().workflow_steps->front().urn, "orv.fdx.protocol.workflow.steps");
    std::vector<data::MetaRow> rows;
    protocol->append_parameter_meta(rows);
    Strings names;
    for (const auto& row : rows)
        names.push_back(row.name + "=" + row.value);
    // Names, values and order are compared as one list. The 2000 ms from above appear as a preset
    // key instead of a number, an empty filter list appears as "---", and there is no auto-measure
    // row while automatic measurement is off.
    EXPECT_EQ(names, (Strings{"flu-filter-set=---", "flu-integration-time=integration-preset-sensitive",
                              "flu-readout-orientation=workflow-orientation-auto",
                              "measurement-method=measurement-method-endpoint"}));
}

TEST_F(FendrixTest, FilterSetIsSetOnce)
{
    QSignalSpy changes(protocol.get(), &FendrixProtocol::filter_sets_changed);
    // Three sets to begin with, so that the single set below has to replace the whole list and not
    // just add to it.
    protocol->set_filter_sets({filter_set(1, 2, 3, 4), filter_set(5, 6, 7, 8), filter_set(9, 9, 9, 9)});
    // Calls the method by name through the meta-object. This fails at run time if the method is
    // not invokable or the argument types do not match, hence the assertion.
    ASSERT_TRUE(QMetaObject::invokeMethod(protocol.get(), "set_filter_set", Q_ARG(uint16_t, 485),
                                          Q_ARG(uint16_t, 495), Q_ARG(uint16_t, 520), Q_ARG(uint16_t, 530)));
    // The same four bounds again: the list is already equal, so this call must neither signal nor
    // log.
    protocol->set_filter_set(485, 495, 520, 530);
    // Three calls but two changes: the list of three sets, then the single set.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(storable.size(), 2);
    EXPECT_EQ(log->count(fmt::format("Setting readout filter sets of protocol {} to 1 sets.", text())), 1);
    EXPECT_EQ(protocol->filter_sets(), (std::vector<FendrixProtocol::FilterSet>{filter_set(485, 495, 520, 530)}));
    // Read by property name, which yields the sets as a list of maps with plain keys instead of
    // FilterSet records.
    const QVariantList maps = protocol->property("filterSets").toList();
    ASSERT_EQ(maps.size(), 1);
    const QVariantMap map = maps.front().toMap();
    // Counting the keys makes an additional entry in the map fail the test, which the four lookups
    // below would not notice.
    EXPECT_EQ(map.size(), 4);
    EXPECT_EQ(map.value("excitation_lower").toInt(), 485);
    EXPECT_EQ(map.value("excitation_upper").toInt(), 495);
    EXPECT_EQ(map.value("measurement_lower").toInt(), 520);
    EXPECT_EQ(map.value("measurement_upper").toInt(), 530);
    EXPECT_EQ(meta_value(*protocol, "flu-filter-set"), "Ex 485-495 nm, Em 520-530 nm");
}

TEST_F(FendrixTest, MetaRowShowsTheFirstSetWhileTheTextListsAll)
{
    // Bounds are stored as given, a lower one above the upper one too.
    protocol->set_filter_sets({filter_set(485, 495, 520, 530), filter_set(600, 540, 700, 650)});
    EXPECT_EQ(meta_value(*protocol, "flu-filter-set"), "Ex 485-495 nm, Em 520-530 nm");
    // The sets are joined with the same ", " that separates the two bands within a set, so two
    // sets read as four parts in a row.
    EXPECT_EQ(protocol_filter_sets_text(*protocol), "Ex 485-495 nm, Em 520-530 nm, Ex 600-540 nm, Em 700-650 nm");
    protocol->set_filter_sets({});
    // Without sets this text is empty, whereas the meta row of a new protocol shows "---".
    EXPECT_EQ(protocol_filter_sets_text(*protocol), "");
}

TEST_F(FendrixTest, IntegrationTimePresetsAndOrientations)
{
    struct TimeCase
    {
        std::uint16_t milliseconds;
        const char* shown;
    };
    // Three of the times have a name and are shown by its key; 150 and 0 are shown as a number
    // with the unit. Zero comes last because the storable check at the end of the test relies on
    // it still being set.
    for (const TimeCase& current : {TimeCase{100, "integration-preset-rapid"}, TimeCase{150, "150 ms"},
                                    TimeCase{2000, "integration-preset-sensitive"},
                                    TimeCase{20000, "integration-time-ultra-sensitive"}, TimeCase{0, "0 ms"}}) {
        protocol->set_integration_time_milliseconds(current.milliseconds);
        EXPECT_EQ(protocol->integration_time_milliseconds(), current.milliseconds);
        EXPECT_EQ(meta_value(*protocol, "flu-integration-time"), current.shown);
    }
    EXPECT_TRUE(log->contains(fmt::format("Setting readout integration time of protocol {} to 150ms.", text())));

    struct OrientationCase
    {
        int number;
        const char* shown;
    };
    QSignalSpy orientations(protocol.get(), &FendrixProtocol::orientation_changed);
    // Each number differs from the one before it, starting from Auto, so the five rounds give five
    // signals. 7 and -1 name no orientation: they are stored as given, and just the meta row falls
    // back to auto.
    for (const OrientationCase& current :
         {OrientationCase{1, "workflow-orientation-top"}, OrientationCase{2, "workflow-orientation-bottom"},
          OrientationCase{7, "workflow-orientation-auto"}, OrientationCase{-1, "workflow-orientation-auto"},
          OrientationCase{0, "workflow-orientation-auto"}}) {
        protocol->set_orientation(static_cast<Orientation>(current.number));
        EXPECT_EQ(static_cast<int>(protocol->orientation()), current.number);
        EXPECT_EQ(static_cast<int>(protocol->data().readout_config.orientation), current.number);
        EXPECT_EQ(meta_value(*protocol, "flu-readout-orientation"), current.shown);
    }
    EXPECT_EQ(orientations.size(), 5);
    // The log line shows the raw number too, not the fallback that the meta row uses.
    EXPECT_TRUE(log->contains(fmt::format("Setting orientation of protocol {} to 7.", text())));

    // At this point the orientation is 0, which is Auto, and the time is 0. The next two calls
    // therefore change nothing, and of the two calls for automatic measurement just the first one
    // does, which leaves a count of 1.
    storable.clear();
    protocol->set_orientation(Orientation::Auto);
    protocol->set_integration_time_milliseconds(0);
    protocol->set_automatic_measurement(true);
    protocol->set_automatic_measurement(true);
    EXPECT_EQ(storable.size(), 1);
    // Turning automatic measurement on adds the row with an empty value; a missing row would read
    // "(none)".
    EXPECT_EQ(meta_value(*protocol, "auto-measure"), "");
}

TEST_F(FendrixTest, FilterSetEqualsADeviceSetOfAnotherIndex)
{
    const auto set = filter_set(485, 495, 520, 530);
    // The first argument is the device's own index. The protocol's set has none, so sets with
    // index 3 and index 0 both compare equal as long as the four bounds match.
    EXPECT_TRUE(set == orv::devices::FluorescenceMeasurement_filterset(3, 485, 495, 520, 530));
    EXPECT_TRUE(set == orv::devices::FluorescenceMeasurement_filterset(0, 485, 495, 520, 530));
    // The bounds are compared position by position without sorting: 495-485 is not the same band
    // as 485-495.
    EXPECT_FALSE(set == orv::devices::FluorescenceMeasurement_filterset(3, 495, 485, 520, 530));
    EXPECT_FALSE(set == orv::devices::FluorescenceMeasurement_filterset(3, 485, 495, 530, 520));
}

// One readout step whatever the method; an unchanged list stays unchanged.
TEST_F(FendrixTest, AnalysisChangesKeepTheSingleReadoutStep)
{
    // A copy of the list, so the comparisons below are made against the state before any analysis
    // change.
    const auto steps_before = protocol->workflow_steps();
    QSignalSpy added(protocol.get(), &data::protocol::BaseProtocol::workflow_step_added);
    QSignalSpy removed(protocol.get(), &data::protocol::BaseProtocol::workflow_step_removed);
    // The analysis follows from the evaluation and the measurement method. Quantitative leads to
    // Regression here, and the Kinetic method further down takes it back to NoAnalysis.
    protocol->set_evaluation(Evaluation::Quantitative);
    EXPECT_EQ(protocol->analysis(), Analysis::Regression);
    EXPECT_EQ(protocol->data().evaluation->urn, "orv.fdx.protocol.workflow.regression");
    EXPECT_EQ(protocol->workflow_steps(), steps_before);
    // The sum is zero only if neither signal was sent: a step removed and added again would leave
    // an equal list but still be seen here.
    EXPECT_EQ(added.size() + removed.size(), 0);
    protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    EXPECT_EQ(protocol->analysis(), Analysis::NoAnalysis);
    EXPECT_EQ(protocol->workflow_steps(), steps_before);
}

TEST_F(FendrixTest, CopiesKeepTheRecordAndResetComponentModels)
{
    orv::foundation::data::module::v1::WellDataTableComponent component;
    component.name = "Sample";
    protocol->add_unknown_component(component);
    // clone() returns a pointer to a base type. The static cast does no check and relies on the
    // copy being a FendrixProtocol again.
    const auto clone = std::static_pointer_cast<FendrixProtocol>(protocol->clone());
    // The copy keeps the id of the original and still counts as new.
    EXPECT_EQ(clone->id(), protocol->id());
    EXPECT_TRUE(clone->q_is_new());
    EXPECT_EQ(clone->data(), protocol->data());
    // The components are held through pointers, so a copy of the pointers alone would let this
    // rename reach the original. The next line shows that the copy has components of its own.
    clone->mutable_unknown_components().front()->name = "Changed";
    EXPECT_EQ(protocol->unknown_components().front()->name, "Sample");

    FendrixProtocol target;
    // The spy is attached before the assignment. It sees the reset because the assignment keeps
    // the target's model object and refills it, so a view connected to that model stays connected.
    QSignalSpy resets(target.q_unknown_components_model(), &QAbstractItemModel::modelReset);
    target = *clone;
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(target.unknown_components().front()->name, "Changed");
}

TEST(FendrixMetaObject, ObjectInterfaceForTheViews)
{
    const QMetaObject& meta = FendrixProtocol::staticMetaObject;
    EXPECT_EQ(meta.superClass(), &data::protocol::PlateProtocol::staticMetaObject);
    Strings methods;
    // Starting at the offset leaves out what the base classes declare, so the list holds this
    // class's own methods. In the text, type 1 is a signal and type 0 an invokable method.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods.push_back(fmt::format("{}:{}", static_cast<int>(meta.method(i).methodType()),
                                      meta.method(i).name().toStdString()));
    // The order is that of the meta-object. A signal that is added, renamed or moved in the class
    // changes this list.
    EXPECT_EQ(methods, (Strings{"1:filter_sets_changed", "1:integration_time_changed", "1:automatic_measurement_changed",
                                "1:orientation_changed", "0:set_filter_set"}));
    Strings properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        EXPECT_TRUE(property.isFinal()) << property.name();
        // Gives name, writable and notify signal, for example
        // "filterSets:false:filter_sets_changed".
        properties.push_back(fmt::format("{}:{}:{}", property.name(), property.isWritable(),
                                         property.notifySignal().name().toStdString()));
    }
    // filterSets is the one property that cannot be written; through the meta-object the sets are
    // changed by set_filter_set.
    EXPECT_EQ(properties, (Strings{"integrationTime:true:integration_time_changed",
                                   "automaticMeasurement:true:automatic_measurement_changed",
                                   "orientation:true:orientation_changed", "filterSets:false:filter_sets_changed"}));
    Strings infos;
    for (int i = meta.classInfoOffset(); i < meta.classInfoCount(); ++i)
        infos.push_back(fmt::format("{}={}", meta.classInfo(i).name(), meta.classInfo(i).value()));
    // This is the class info that the QML_ELEMENT macro leaves behind; it makes the class
    // available in QML under its own name.
    EXPECT_EQ(infos, (Strings{"QML.Element=auto"}));
}

} // namespace fendrix_protocol_test
