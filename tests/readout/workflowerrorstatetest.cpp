// Error states: entered on a failure inside the watched state, shown as a
// banner, watching the device for recovery, and left on retry to where the
// workflow was.
#include "workflowfixture.h"

#include <QSignalSpy>

namespace workflow_test {
namespace {

// The translation of `id` as the workflow shows it (no catalogue is loaded,
// so the id itself).
QString shown(const QString& id)
{
    // The byte array from toUtf8() is a temporary that lives until the end of this full
    // expression, so the pointer stays valid during the lookup. Storing constData() in a variable
    // first would leave it dangling.
    return qtTrId(id.toUtf8().constData());
}

// The detail goes in as it is, so a caller expecting escaped markup must pass the escaped form.
// The two-argument arg() fills both places in one pass, so a "%1" inside the label or the detail
// is not replaced again.
QString additional_text(const QString& detail)
{
    return QStringLiteral("<i>%1</i><br>%2").arg(shown(QStringLiteral("device-error-additional-information")), detail);
}

// The configuration holds the active states at all levels, so a compound state is found together
// with its active child. States are told apart by object name alone, which therefore has to be
// unique within a machine.
bool is_active(const QStateMachine* machine, const QString& name)
{
    const auto active = machine->configuration();
    return std::any_of(active.begin(), active.end(),
                       [&](const QAbstractState* state) { return state->objectName() == name; });
}

// Notes every workflow state the assay passes through.
std::shared_ptr<std::vector<WorkflowState>> record_states(data::assay::BaseAssay& assay)
{
    // Shared between the caller and the connected lambda, so the list stays valid for whichever of
    // the two lives longer. Changes made before this call are not in it.
    auto states = std::make_shared<std::vector<WorkflowState>>();
    QObject::connect(&assay, &data::assay::BaseAssay::workflow_state_changed, &assay,
                     [states](WorkflowState state) { states->push_back(state); });
    return states;
}

// Adds a scripted absorbance failure and a wait by state name to the base fixture. An error state
// is found under the watched state's name plus "-error", such as "watched-error".
class WorkflowErrorStateTest : public WorkflowTest
{
protected:
    // Fails the next absorbance execution, reporting `code` with `info`.
    void fail_next_absorbance(int code, const QString& info = QString())
    {
        orv::test::FakeDevice::Answer failure;
        failure.ok = false;
        failure.error_code = code;
        failure.error_info = info;
        // One queued answer serves one execution. The attempt made by a retry gets the fake's
        // default answer, a success, which is how the tests below reach their final state. Queue
        // it before the machine enters the executing state.
        device.queue_answer(Device::DF_AbsorbanceMeasurement, failure);
    }

    bool wait_until_active(const TestWorkflow& workflow, const QString& name)
    {
        // The configuration is read again at each check, so the wait may begin before the machine
        // runs. The workflow must have been built with a builder, since its machine pointer is
        // null otherwise.
        return orv::test::wait_for([&] { return is_active(workflow.machine, name); });
    }
};

TEST_F(WorkflowErrorStateTest, AFailedExecutionShowsTheBannerAndRetryReentersTheAtomicState)
{
    fail_next_absorbance(0x8004);
    // Connected before the workflow exists, because installing the machine already sets the assay
    // to Running and that first change would be missed.
    const auto states = record_states(*assay);
    auto workflow = std::make_unique<TestWorkflow>(device, assay, atomic_machine);
    QStringList descriptions;
    // Connecting after construction is early enough: the machine starts from the event loop, so
    // the failure cannot have happened yet.
    QObject::connect(workflow.get(), &readout::BaseWorkflow::error_description_changed, workflow.get(),
                     [&] { descriptions.append(workflow->error_description()); });

    ASSERT_TRUE(wait_until_active(*workflow, QStringLiteral("watched-error")));
    EXPECT_TRUE(workflow->error());
    EXPECT_EQ(workflow->error_title(), shown(QStringLiteral("device-error")));
    // Two changes in this order: entering the error state first sets the general text, then the
    // device's error replaces it. The list would also show a repeated or a missing notification.
    EXPECT_EQ(descriptions, (QStringList{shown(QStringLiteral("workflow-error-no-description")),
                                         additional_text(shown(device.errorTrId()))}));
    EXPECT_FALSE(workflow->error_recoverable());
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Error);

    // The clearing is a device error change too; the error state drops it.
    device.set_device_error(0);
    turn_event_loop();
    // With the device error gone nothing speaks against a retry any more, so the flag turns from
    // false to true while the error state stays active.
    EXPECT_TRUE(workflow->error_recoverable());
    QSignalSpy finished(workflow->machine, &QStateMachine::finished);
    workflow->retry();
    ASSERT_TRUE(orv::test::wait_for_count(finished));

    // The watched state has no children, so retry enters it afresh and its entry action executes
    // absorbance a second time: one failed execution and one successful one make the two below.
    EXPECT_EQ(workflow->journal, (std::vector<std::string>{"watched", "watched"}));
    EXPECT_EQ(device.executedFeatures.size(), 2);
    EXPECT_FALSE(workflow->error());
    EXPECT_TRUE(workflow->error_title().isEmpty());
    EXPECT_TRUE(workflow->error_description().isEmpty());
    // Leaving keeps the last recoverability.
    EXPECT_TRUE(workflow->error_recoverable());
    // Running comes from the installation, Error from entering the error state and the second
    // Running from leaving it. Finishing the machine adds no fourth entry.
    EXPECT_EQ(*states, (std::vector{WorkflowState::Running, WorkflowState::Error, WorkflowState::Running}));
}

TEST_F(WorkflowErrorStateTest, RetryReentersTheChildThatFailed)
{
    // With true, the chain has no children yet when make_error_state_for() runs, so the way back
    // to the failed child must not depend on the children present at that call.
    for (const bool error_state_first : {false, true}) {
        SCOPED_TRACE(error_state_first ? "error state made before the children" : "error state made last");
        // The fake device is shared by both rounds and would keep the first round's executions.
        // The journal needs no clearing, since it belongs to the workflow made anew in each round.
        device.executedFeatures.clear();
        fail_next_absorbance(0x8001);
        auto workflow = std::make_unique<TestWorkflow>(device, assay, chain_machine(error_state_first));
        ASSERT_TRUE(wait_until_active(*workflow, QStringLiteral("chain-error")));
        // Unlike 0x8004 in the test above, 0x8001 allows a retry while the device still reports
        // it.
        EXPECT_TRUE(workflow->error_recoverable());
        device.set_device_error(0);
        turn_event_loop();

        QSignalSpy finished(workflow->machine, &QStateMachine::finished);
        workflow->retry();
        ASSERT_TRUE(orv::test::wait_for_count(finished));
        // The first pass notes chain, first and second, where absorbance fails. Retry enters the
        // chain again but goes straight to second instead of the initial child, then on to third.
        EXPECT_EQ(workflow->journal,
                  (std::vector<std::string>{"chain", "first", "second", "chain", "second", "third"}));
        // Plate detection appears once, since a completed step is not repeated, and absorbance
        // twice, for the failure and the retry.
        EXPECT_EQ(device.executedFeatures,
                  (QList<Device::DeviceFeature>{Device::DF_PlateDetection, Device::DF_AbsorbanceMeasurement,
                                                Device::DF_AbsorbanceMeasurement, Device::DF_Calibration}));
    }
}

// The failure happens in "second", which lies inside two watched groups. Qt looks for a matching
// transition from the active innermost state outwards, so the one on "inner" is found before the
// one on "outer".
TEST_F(WorkflowErrorStateTest, TheInnermostWatchedGroupTakesTheFailure)
{
    auto build = [](TestWorkflow& workflow) {
        auto machine = std::make_unique<QStateMachine>();
        QState* outer = workflow.journal_state(QStringLiteral("outer"), machine.get());
        QState* inner = workflow.journal_state(QStringLiteral("inner"), outer);
        auto* done = new QFinalState(machine.get());
        add_three_children(workflow, inner, done);
        outer->setInitialState(inner);
        // The outer error state is made first, so the expected result rests on the nesting of the
        // groups and not on the order of creation. Both error states are children of the machine,
        // so entering "inner-error" leaves "outer" as well.
        machine->addState(workflow.make_error_state_for(outer, "device-error", workflow.can_retry()));
        machine->addState(workflow.make_error_state_for(inner, "device-error", workflow.can_retry()));
        machine->setInitialState(outer);
        return machine;
    };
    fail_next_absorbance(0x8001);
    auto workflow = std::make_unique<TestWorkflow>(device, assay, build);
    ASSERT_TRUE(wait_until_active(*workflow, QStringLiteral("inner-error")));
    // Clearing the code is an error change and so posts one more failure event. Were "outer" still
    // active, its own transition would take that event and move on to "outer-error".
    device.set_device_error(0);
    turn_event_loop();
    // The failure's further events find no watched state active.
    EXPECT_TRUE(is_active(workflow->machine, QStringLiteral("inner-error")));
    EXPECT_FALSE(is_active(workflow->machine, QStringLiteral("outer-error")));
    QSignalSpy finished(workflow->machine, &QStateMachine::finished);
    workflow->retry();
    ASSERT_TRUE(orv::test::wait_for_count(finished));
    // Retry starts from outside both groups, so "outer" and "inner" are entered and noted again
    // before "second", while "first" is passed over.
    EXPECT_EQ(workflow->journal,
              (std::vector<std::string>{"outer", "inner", "first", "second", "outer", "inner", "second", "third"}));
}

TEST_F(WorkflowErrorStateTest, AnErrorChangeEntersTheErrorStateEvenWhenItClears)
{
    // "waiting" is not watched and "watched" executes nothing on entry, so the error changes made
    // by the test are the sole failures the machine sees.
    auto build = [](TestWorkflow& workflow) {
        auto machine = std::make_unique<QStateMachine>();
        QState* waiting = workflow.journal_state(QStringLiteral("waiting"), machine.get());
        QState* watched = workflow.journal_state(QStringLiteral("watched"), machine.get());
        waiting->addTransition(workflow.signal_helper(), &readout::detail::BaseSignalHelper::next_step, watched);
        machine->addState(workflow.make_error_state_for(watched, "device-error", workflow.can_retry()));
        machine->setInitialState(waiting);
        return machine;
    };
    const auto workflow = start(build);
    // Outside the watched state an error change is dropped.
    device.set_device_error(0x8004);
    turn_event_loop();
    EXPECT_FALSE(workflow->error());

    workflow->next_step();
    // The device still reports 0x8004 here, yet the state is entered and stays active: the error
    // state is reached by a change event, not by looking at the device's current error.
    ASSERT_TRUE(wait_until_active(*workflow, QStringLiteral("watched")));
    device.set_device_error(0);
    ASSERT_TRUE(wait_until_active(*workflow, QStringLiteral("watched-error")));
    EXPECT_TRUE(workflow->error());
    EXPECT_TRUE(workflow->error_recoverable());
    // The change left no device error to describe, so the general text set on entry stays and the
    // retry is offered at once.
    EXPECT_EQ(workflow->error_description(), shown(QStringLiteral("workflow-error-no-description")));
}

// One row of the banner tests: the error code and additional information given to the device, and
// what the banner should then say.
struct MessageCase
{
    const char* name;
    int code;
    QString additional;
    // Empty: the device's own error text.
    QString expected_detail;
    // Whether retry is expected with this code. In the table below, additional information changes
    // the text but not this flag: 0x8001 gives true with it and without it.
    bool recoverable;
};

TEST_F(WorkflowErrorStateTest, TheBannerTextFollowsTheDeviceError)
{
    const std::vector<MessageCase> cases{
        {"vendor error", 0x8001, {}, {}, true},
        {"vendor error with information", 0x8001, QStringLiteral("device-error-lamp"),
         QStringLiteral("device-error-lamp"), true},
        {"other error", 0x8004, {}, {}, false},
        {"information before the code's text", 0x8004, QStringLiteral("device-error-lid"),
         QStringLiteral("device-error-lid"), false},
        // A device's own text beyond ASCII comes back unchanged.
        {"plain text", 0x8007, QStringLiteral("Temperatur 37 °C"), QStringLiteral("Temperatur 37 °C"), false},
        // Markup in a device's own text shows as text, never as markup.
        {"markup", 0x8007, QStringLiteral("<img src=\"x\">Lid & <b>open</b>"),
         QStringLiteral("&lt;img src=&quot;x&quot;&gt;Lid &amp; &lt;b&gt;open&lt;/b&gt;"), false},
    };
    // Built without a machine, so no state is entered and the banner changes through the direct
    // calls below.
    TestWorkflow workflow(device, assay);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.set_device_error(c.code, c.additional);
        workflow.set_error_description(QStringLiteral("before"));
        // Starts from the opposite of the expected value, and the text from "before", so a value
        // left over from the previous case cannot pass. For 0x8001 the flag starts false and has
        // to become true.
        workflow.set_error_recoverable(!c.recoverable);
        workflow.update_error_message();
        const QString detail = c.expected_detail.isEmpty() ? shown(device.errorTrId()) : c.expected_detail;
        EXPECT_EQ(workflow.error_description(), additional_text(detail));
        EXPECT_EQ(workflow.error_recoverable(), c.recoverable);
    }
}

// Without an error code, update_error_message() writes the recoverability alone. This is why an
// error state entered by a clearing keeps its general text.
TEST_F(WorkflowErrorStateTest, WithoutADeviceErrorTheTextStaysAndRetryIsOffered)
{
    TestWorkflow workflow(device, assay);
    workflow.set_error_title(QStringLiteral("title"));
    workflow.set_error_description(QStringLiteral("before"));
    workflow.update_error_message();
    EXPECT_EQ(workflow.error_title(), QStringLiteral("title"));
    EXPECT_EQ(workflow.error_description(), QStringLiteral("before"));
    EXPECT_TRUE(workflow.error_recoverable());
}

// Tests of what the error state listens to on the device while it is active, each starting from
// the same failed workflow.
class WorkflowWatcherTest : public WorkflowErrorStateTest
{
protected:
    // A workflow in "watched-error" after a failed absorbance execution.
    std::unique_ptr<TestWorkflow> failed_workflow(bool retry_allowed)
    {
        fail_next_absorbance(0x8004);
        auto workflow = std::make_unique<TestWorkflow>(device, assay, atomic_machine);
        // The guard reads this field when it is asked, not when the machine is built, so setting
        // it after construction still takes effect.
        workflow->retry_allowed = retry_allowed;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function that returns one.
        EXPECT_TRUE(wait_until_active(*workflow, QStringLiteral("watched-error")));
        // Cleared and delivered here, so that no failure event is pending when the test triggers
        // its own device signals.
        device.set_device_error(0);
        turn_event_loop();
        return workflow;
    }
};

TEST_F(WorkflowWatcherTest, AFeatureComingBackRetriesWhenTheDeviceIsUsable)
{
    const auto workflow = failed_workflow(true);
    QSignalSpy finished(workflow->machine, &QStateMachine::finished);
    device.removeFeature(Device::DF_PlateDetection);
    // Losing a feature does not count as a recovery. The count rises inside addFeature() itself,
    // before the event loop turns, while the retry it causes still needs the loop to reach the
    // final state.
    EXPECT_EQ(workflow->reavailabilities, 0);
    device.addFeature(Device::DF_PlateDetection);
    EXPECT_EQ(workflow->reavailabilities, 1);
    ASSERT_TRUE(orv::test::wait_for_count(finished));
    EXPECT_EQ(workflow->journal, (std::vector<std::string>{"watched", "watched"}));
}

TEST_F(WorkflowWatcherTest, ADescriptorChangeRetriesWhenTheDeviceIsUsable)
{
    const auto workflow = failed_workflow(true);
    QSignalSpy finished(workflow->machine, &QStateMachine::finished);
    // Ambient temperature has nothing to do with the failed absorbance step: a descriptor change
    // is taken as a sign of life from the device whichever feature it concerns.
    device.setDescriptor(Device::DF_AmbientTemperature, 22.0);
    EXPECT_EQ(workflow->reavailabilities, 1);
    ASSERT_TRUE(orv::test::wait_for_count(finished));
}

TEST_F(WorkflowWatcherTest, NothingRetriesWhileTheDeviceIsNotUsable)
{
    const auto workflow = failed_workflow(false);
    // Installing the machine has already written the configuration, so the check below counts from
    // here.
    const int configured = workflow->initial_configurations;
    device.setDescriptor(Device::DF_AmbientTemperature, 22.0);
    device.removeFeature(Device::DF_AbsorbanceMeasurement);
    device.addFeature(Device::DF_AbsorbanceMeasurement);
    turn_event_loop();

    // The guard is asked before the hook is called, so a refusal leaves the count at zero and not
    // merely the retry undone.
    EXPECT_EQ(workflow->reavailabilities, 0);
    // Absorbance measuring back: the configuration is written again.
    EXPECT_EQ(workflow->initial_configurations, configured + 1);
    EXPECT_TRUE(is_active(workflow->machine, QStringLiteral("watched-error")));
}

TEST_F(WorkflowWatcherTest, CalibrationComingBackRefreshesTheBanner)
{
    const auto workflow = failed_workflow(false);
    device.removeFeature(Device::DF_Calibration);
    device.set_device_error(0x8001);
    // Forced to false after the error change, so the true expected below can come only from
    // calibration being added: the banner is worked out again from 0x8001, which allows a retry.
    // Retrying itself is refused by the guard.
    workflow->set_error_recoverable(false);
    device.addFeature(Device::DF_Calibration);
    EXPECT_TRUE(workflow->error_recoverable());
}

TEST_F(WorkflowWatcherTest, TheWatchersEndWithTheErrorState)
{
    // Retry is allowed, so the guard is not what keeps the counts still below; the connections
    // made by the error state have to be gone.
    const auto workflow = failed_workflow(true);
    QSignalSpy finished(workflow->machine, &QStateMachine::finished);
    workflow->retry();
    ASSERT_TRUE(orv::test::wait_for_count(finished));
    const int configured = workflow->initial_configurations;
    workflow->set_error_description(QStringLiteral("kept"));

    device.removeFeature(Device::DF_AbsorbanceMeasurement);
    device.addFeature(Device::DF_AbsorbanceMeasurement);
    device.setDescriptor(Device::DF_AmbientTemperature, 23.0);
    device.set_device_error(0x8004);
    turn_event_loop();

    EXPECT_EQ(workflow->reavailabilities, 0);
    EXPECT_EQ(workflow->initial_configurations, configured);
    EXPECT_EQ(workflow->error_description(), QStringLiteral("kept"));
}

// A device that reports an error when the machine is installed: the machine
// stays idle, the assay shows as running, and the banner tells why, without
// a retry, since no error state exists to leave.
TEST_F(WorkflowErrorStateTest, AnErrorAtInstallationShowsAnUnrecoverableBanner)
{
    // The code 0x8001, which allows a retry when an error state is active, is expected not to
    // allow one here.
    const std::vector<MessageCase> cases{
        {"vendor error", 0x8001, {}, {}, false},
        {"other error", 0x8004, {}, {}, false},
        {"with information", 0x8007, QStringLiteral("Selected wavelengths: 800"),
         QStringLiteral("Selected wavelengths: 800"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device is shared by the cases, so the previous code is cleared to let this case's
        // error arise during the installation and not before it.
        device.set_device_error(0);
        auto fresh = orv::test::TestAssay::create();
        QStringList descriptions;
        // All that is tested happens inside the constructor, so the hook and the connection are
        // set in the builder, which runs just before set_workflow(). Connecting after construction
        // would miss both texts.
        TestWorkflow workflow(device, fresh, [&](TestWorkflow& made) {
            made.on_initial_configuration = [&] { device.set_device_error(c.code, c.additional); };
            QObject::connect(&made, &readout::BaseWorkflow::error_description_changed, &made,
                             [&] { descriptions.append(made.error_description()); });
            return atomic_machine(made);
        });
        const QString detail = c.expected_detail.isEmpty() ? shown(device.errorTrId()) : c.expected_detail;
        EXPECT_TRUE(workflow.error());
        EXPECT_EQ(workflow.error_title(), shown(QStringLiteral("device-error")));
        EXPECT_EQ(descriptions,
                  (QStringList{shown(QStringLiteral("workflow-error-no-description")), additional_text(detail)}));
        EXPECT_FALSE(workflow.error_recoverable());
        EXPECT_EQ(fresh->workflow_state(), WorkflowState::Running);
        // Gives a queued start the chance to run, since even a normal machine is not running
        // directly after construction.
        turn_event_loop();
        EXPECT_FALSE(workflow.machine->isRunning());
    }
}

} // namespace
} // namespace workflow_test
