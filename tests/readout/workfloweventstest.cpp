// Device signals reach a workflow's machine as device events, only while the
// machine runs, and only when the device reported no error at installation.
#include "workflowfixture.h"

#include <QAbstractTransition>
#include <QSignalSpy>

namespace workflow_test {
namespace {

// One device event as the machine saw it.
struct SeenEvent
{
    // Kept as an int, the form in which the recorder reads it from the event, and filled with
    // DeviceTransitionEvent's type values.
    int type;
    Device::DeviceFeature feature;
    QVariant value;

    bool operator==(const SeenEvent&) const = default;
};

// Found by GoogleTest through argument-dependent lookup, so it has to stay in the namespace of
// SeenEvent. Without it a failed comparison would print raw bytes.
void PrintTo(const SeenEvent& event, std::ostream* out)
{
    *out << "{" << event.type << ", " << orv::devices::featureName(event.feature) << ", "
         << event.value.toString().toStdString() << "}";
}

// Notes every device event offered to its state and never fires.
class EventRecorder : public QAbstractTransition
{
public:
    // Holds a reference, so the vector must outlive the machine that owns this transition. The
    // fixture's member does, as the workflows are locals of the test bodies.
    explicit EventRecorder(std::vector<SeenEvent>& seen) : m_seen(seen) {}

protected:
    bool eventTest(QEvent* event) override
    {
        const int type = event->type();
        // Relies on the device event types forming one unbroken range between these two values.
        // The cast below is valid only after this check, since events of other kinds are offered
        // here too.
        if (type >= DeviceTransitionEvent::DescriptorChanged && type <= DeviceTransitionEvent::TransientValue) {
            const auto* device_event = static_cast<const DeviceTransitionEvent*>(event);
            m_seen.push_back({type, device_event->feature(), device_event->value()});
        }
        // Returning false leaves the event to the state's other transitions, so recording does not
        // change where the machine goes.
        return false;
    }
    // Pure virtual in the base, so it must be defined, though a transition that does not fire is
    // not asked to act.
    void onTransition(QEvent*) override {}

private:
    std::vector<SeenEvent>& m_seen;
};

class WorkflowEventsTest : public WorkflowTest
{
protected:
    // A machine listening in "listening" that moves to its final state when
    // calibration succeeds.
    TestWorkflow::Builder listening_machine()
    {
        return [this](TestWorkflow& workflow) {
            auto machine = std::make_unique<QStateMachine>();
            QState* listening = workflow.journal_state(QStringLiteral("listening"), machine.get());
            // Added before the success transition: Qt tests a state's transitions in order and
            // stops at the first that fires, so the recorder also sees the calibration success
            // that ends the machine.
            listening->addTransition(new EventRecorder(seen));
            auto* done = new QFinalState(machine.get());
            TestWorkflow::on_success(listening, Device::DF_Calibration, done);
            machine->setInitialState(listening);
            return machine;
        };
    }

    // Filled by the recorder. It gathers across a whole test, so tests clear it before a step
    // whose events they compare alone.
    std::vector<SeenEvent> seen;
};

struct SignalCase
{
    const char* name;
    std::function<void(orv::test::FakeDevice&)> emit_signal;
    SeenEvent expected;
};

TEST_F(WorkflowEventsTest, EachDeviceSignalGivesExactlyItsEvent)
{
    // The executed signal splits into success or failure by its flag. An error change has no
    // feature or value of its own and arrives as a failure with DF_None, which lets a watched
    // state treat it like a failed execution.
    const std::vector<SignalCase> cases{
        {"descriptor", [](auto& d) { d.setDescriptor(Device::DF_AmbientTemperature, 21.5); },
         {DeviceTransitionEvent::DescriptorChanged, Device::DF_AmbientTemperature, 21.5}},
        {"transient", [](auto& d) { emit d.transientValue(Device::DF_AbsorbanceMeasurement, 0.25); },
         {DeviceTransitionEvent::TransientValue, Device::DF_AbsorbanceMeasurement, 0.25}},
        {"success", [](auto& d) { emit d.executed(Device::DF_AbsorbanceMeasurement, true, 0.5); },
         {DeviceTransitionEvent::ExecutionSucceeded, Device::DF_AbsorbanceMeasurement, 0.5}},
        {"failure", [](auto& d) { emit d.executed(Device::DF_PlateDetection, false, QStringLiteral("jam")); },
         {DeviceTransitionEvent::ExecutionFailed, Device::DF_PlateDetection, QStringLiteral("jam")}},
        {"error change", [](auto& d) { d.set_device_error(0x8004); },
         {DeviceTransitionEvent::ExecutionFailed, Device::DF_None, QVariant()}},
    };
    // One machine serves all the cases: none of them is a calibration success, so it stays in
    // "listening" throughout.
    const auto workflow = start(listening_machine());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        c.emit_signal(device);
        // Posted: nothing arrives during the emission itself.
        EXPECT_TRUE(seen.empty());
        turn_event_loop();
        // Compares the whole list, so a second event from the same signal fails as well as a wrong
        // one.
        EXPECT_EQ(seen, std::vector<SeenEvent>{c.expected});
    }
}

TEST_F(WorkflowEventsTest, AnExecutionArrivesInTheOrderTheDeviceReportedIt)
{
    const auto workflow = start(listening_machine());
    // The answer succeeds with 0.9 as its result after the interim values 0.3 and 0.6, which
    // should arrive first and in that order.
    device.queue_answer(Device::DF_AbsorbanceMeasurement, {true, 0.9, {0.3, 0.6}, {}, {}});
    device.execute(Device::DF_AbsorbanceMeasurement);
    ASSERT_TRUE(orv::test::wait_for([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<SeenEvent>{
                        {DeviceTransitionEvent::TransientValue, Device::DF_AbsorbanceMeasurement, 0.3},
                        {DeviceTransitionEvent::TransientValue, Device::DF_AbsorbanceMeasurement, 0.6},
                        {DeviceTransitionEvent::ExecutionSucceeded, Device::DF_AbsorbanceMeasurement, 0.9}}));
}

TEST_F(WorkflowEventsTest, SignalsBeforeTheMachineRunsReachNothing)
{
    const orv::test::LogCapture log;
    // Built directly and not through start(), which would wait until the machine runs and so miss
    // the moment tested here.
    TestWorkflow workflow(device, assay, listening_machine());
    ASSERT_FALSE(workflow.machine->isRunning());
    emit device.executed(Device::DF_AbsorbanceMeasurement, true, 0.2);
    ASSERT_TRUE(orv::test::wait_for([&] { return workflow.machine->isRunning(); }));
    emit device.transientValue(Device::DF_AbsorbanceMeasurement, 0.1);
    turn_event_loop();
    // The 0.2 sent too early is dropped and not kept for later, so 0.1 stands alone.
    EXPECT_EQ(seen, (std::vector<SeenEvent>{{DeviceTransitionEvent::TransientValue, Device::DF_AbsorbanceMeasurement, 0.1}}));
    // Qt logs this warning when an event is posted to a machine that is not running, so a count of
    // zero shows that the signal was held back before posting.
    EXPECT_EQ(log.qt_count(QtWarningMsg, "cannot post event"), 0);
}

TEST_F(WorkflowEventsTest, NothingReachesAFinishedMachine)
{
    const auto workflow = start(listening_machine());
    QSignalSpy finished(workflow->machine, &QStateMachine::finished);
    device.execute(Device::DF_Calibration);
    ASSERT_TRUE(orv::test::wait_for_count(finished));
    // Removes the calibration success that finished the machine. The log capture begins after it,
    // so both checks cover just the signals below.
    seen.clear();
    const orv::test::LogCapture log;

    emit device.executed(Device::DF_AbsorbanceMeasurement, false, QVariant());
    device.setDescriptor(Device::DF_AmbientTemperature, 30.0);
    device.set_device_error(0x8001);
    turn_event_loop();

    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(workflow->machine->isRunning());
    EXPECT_FALSE(workflow->error());
    EXPECT_EQ(log.qt_count(QtWarningMsg, "cannot post event"), 0);
}

TEST_F(WorkflowEventsTest, AFailureNoActiveStateTakesIsDropped)
{
    // This machine has no error state, so neither a failed execution nor an error change finds a
    // transition.
    auto build = [](TestWorkflow& workflow) {
        auto machine = std::make_unique<QStateMachine>();
        QState* idle = workflow.journal_state(QStringLiteral("idle"), machine.get());
        auto* done = new QFinalState(machine.get());
        TestWorkflow::on_success(idle, Device::DF_Calibration, done);
        machine->setInitialState(idle);
        return machine;
    };
    const auto workflow = start(build);
    QSignalSpy finished(workflow->machine, &QStateMachine::finished);

    emit device.executed(Device::DF_AbsorbanceMeasurement, false, QVariant());
    device.set_device_error(0x8004);
    turn_event_loop();
    EXPECT_TRUE(workflow->machine->isRunning());
    // A single entry shows that "idle" was not left and entered again. The calibration success
    // below then proves that the machine still reacts after the dropped events.
    EXPECT_EQ(workflow->journal, (std::vector<std::string>{"idle"}));
    EXPECT_FALSE(workflow->error());

    emit device.executed(Device::DF_Calibration, true, QVariant());
    EXPECT_TRUE(orv::test::wait_for_count(finished));
}

TEST_F(WorkflowEventsTest, ADeviceErrorAtInstallationConnectsAndStartsNothing)
{
    TestWorkflow workflow(device, assay, [this](TestWorkflow& made) {
        // Set before the builder returns, because set_workflow() runs the hook right afterwards
        // and the error has to arise there.
        made.on_initial_configuration = [this] { device.set_device_error(0x8004); };
        return listening_machine()(made);
    });
    // Would move a listening machine to its final state, so it has an effect to show if anything
    // were connected.
    emit device.executed(Device::DF_Calibration, true, QVariant());
    device.setDescriptor(Device::DF_AmbientTemperature, 30.0);
    turn_event_loop();

    // The configuration is written once before the error is noticed. The installation then stops
    // short of storing the meta data, which therefore stays empty below.
    EXPECT_EQ(workflow.initial_configurations, 1);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(workflow.machine->isRunning());
    EXPECT_TRUE(workflow.journal.empty());
    EXPECT_TRUE(assay->meta_data().empty());
    // The readout shows as running, as the view expects of a job.
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Running);
}

} // namespace
} // namespace workflow_test
