/*
 * Checks when state machine transitions fire on device events and on plain Qt signals. The first
 * tests hand single events to the transition's event test, without a machine, to pin down how
 * kind, feature and value are matched. The later ones run a real machine: events are posted to it,
 * or a timer fires, and the test waits in the event loop until the target state is reached. There
 * the action or callback is checked too, as it runs when the transition is taken and not when an
 * event is merely tested.
 */
#include "utility/devicetransition.h"
#include "utility/devicetransitionevent.h"
#include "utility/signaltransition.h"

#include "devices/devicesenums.h"

#include "signalwait.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using orv::devices::Device;
using orv::devices::SlotStatus;
using utility::DeviceTransition;
using utility::DeviceTransitionEvent;

// Exposes the event test, so that the matching rules can be checked one event
// at a time.
class TestableTransition : public DeviceTransition
{
public:
    using DeviceTransition::DeviceTransition;
    using DeviceTransition::eventTest;
};

// Wraps the status in its own type, as the expected value and the event's value are compared as
// variants.
QVariant slot(SlotStatus status)
{
    return QVariant::fromValue(status);
}

// One event and the answer expected from each of three transitions, so a row shows both what fires
// and what must stay quiet.
struct MatchCase
{
    const char* name;
    DeviceTransitionEvent::Type eventType;
    Device::DeviceFeature eventFeature;
    QVariant eventValue;
    bool firesForPlateOccupied; // transition (DF_PlateDetection, DescriptorChanged, Occupied)
    bool firesForAnyFailure;    // transition (ExecutionFailed) for every feature
    bool firesForCalibration;   // transition (DF_Calibration, ExecutionSucceeded), no predicate
};

// Names the case in test output.
void PrintTo(const MatchCase& value, std::ostream* out)
{
    *out << value.name;
}

class DeviceTransitionMatchTest : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(DeviceTransitionMatchTest, FiresOnlyForItsKindFeatureAndValue)
{
    const auto& param = GetParam();
    // The three transitions cover three ways to match: feature, kind and value; kind alone;
    // feature and kind with whatever value. The actions do nothing, since the event test alone
    // decides here.
    TestableTransition plateOccupied(Device::DF_PlateDetection, DeviceTransitionEvent::DescriptorChanged,
                                     slot(SlotStatus::Occupied), [](const QVariant&) {});
    TestableTransition anyFailure(DeviceTransitionEvent::ExecutionFailed, [](const QVariant&) {});
    TestableTransition calibration(Device::DF_Calibration, DeviceTransitionEvent::ExecutionSucceeded,
                                   DeviceTransition::Action());

    DeviceTransitionEvent event(param.eventType, param.eventFeature, param.eventValue);
    // The kind of a device event is also its Qt event type, which is how a transition can tell it
    // from other events.
    EXPECT_EQ(event.type(), static_cast<QEvent::Type>(param.eventType));
    EXPECT_EQ(plateOccupied.eventTest(&event), param.firesForPlateOccupied);
    EXPECT_EQ(anyFailure.eventTest(&event), param.firesForAnyFailure);
    EXPECT_EQ(calibration.eventTest(&event), param.firesForCalibration);
}

// The rows differ from a matching event in one respect at a time. An event with DF_None is no
// wildcard: it does not fire a transition that names a feature, but a failure with DF_None still
// fires the one that takes any feature. The value 3 of a failure plays no part, as that transition
// sets no condition on it.
INSTANTIATE_TEST_SUITE_P(
    Events, DeviceTransitionMatchTest,
    ::testing::Values(
        MatchCase{"PlateOccupied", DeviceTransitionEvent::DescriptorChanged, Device::DF_PlateDetection,
                  slot(SlotStatus::Occupied), true, false, false},
        MatchCase{"PlateEmpty", DeviceTransitionEvent::DescriptorChanged, Device::DF_PlateDetection,
                  slot(SlotStatus::Empty), false, false, false},
        MatchCase{"OtherFeatureSameValue", DeviceTransitionEvent::DescriptorChanged, Device::DF_Calibration,
                  slot(SlotStatus::Occupied), false, false, false},
        MatchCase{"NoneFeatureSameValue", DeviceTransitionEvent::DescriptorChanged, Device::DF_None,
                  slot(SlotStatus::Occupied), false, false, false},
        MatchCase{"OtherKindSameFeatureAndValue", DeviceTransitionEvent::TransientValue,
                  Device::DF_PlateDetection, slot(SlotStatus::Occupied), false, false, false},
        MatchCase{"FailureOfAFeature", DeviceTransitionEvent::ExecutionFailed, Device::DF_AbsorbanceMeasurement,
                  QVariant(3), false, true, false},
        MatchCase{"ErrorStateChange", DeviceTransitionEvent::ExecutionFailed, Device::DF_None, QVariant(), false,
                  true, false},
        MatchCase{"CalibrationSucceeded", DeviceTransitionEvent::ExecutionSucceeded, Device::DF_Calibration,
                  QVariant(true), false, false, true},
        MatchCase{"CalibrationFailed", DeviceTransitionEvent::ExecutionFailed, Device::DF_Calibration,
                  QVariant(false), false, true, false},
        MatchCase{"SuccessWithNoneFeature", DeviceTransitionEvent::ExecutionSucceeded, Device::DF_None,
                  QVariant(), false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceTransitionTest, IgnoresEventsOfOtherTypes)
{
    TestableTransition transient(Device::DF_None, DeviceTransitionEvent::TransientValue, DeviceTransition::Action());
    // A plain QEvent without feature or value, so its type has to be checked before it may be read
    // as a device event.
    QEvent timer(QEvent::Timer);
    EXPECT_FALSE(transient.eventTest(&timer));
    DeviceTransitionEvent success(DeviceTransitionEvent::ExecutionSucceeded, Device::DF_FirmwareUpdate, QVariant(1));
    EXPECT_FALSE(transient.eventTest(&success));
}

TEST(DeviceTransitionTest, PredicateSeesTheEventValue)
{
    // Of the two callables the first is the predicate and the second the action. With the limit of
    // 10.0, 21.5 fires and 4.0 does not, though kind and feature match both times.
    TestableTransition aboveTen(Device::DF_AmbientTemperature, DeviceTransitionEvent::DescriptorChanged,
                                [](const QVariant& value) { return value.toDouble() > 10.0; },
                                DeviceTransition::Action());
    DeviceTransitionEvent warm(DeviceTransitionEvent::DescriptorChanged, Device::DF_AmbientTemperature, 21.5);
    DeviceTransitionEvent cold(DeviceTransitionEvent::DescriptorChanged, Device::DF_AmbientTemperature, 4.0);
    EXPECT_TRUE(aboveTen.eventTest(&warm));
    EXPECT_FALSE(aboveTen.eventTest(&cold));
}

// A running state machine with the states `waiting` and `done`.
class StateMachineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Adding a state makes the machine its owner, so the raw pointers are not deleted here. It
        // also has to come before setInitialState, which accepts only a child of the machine.
        machine.addState(waiting);
        machine.addState(done);
        machine.setInitialState(waiting);
    }

    // Call this after the transitions are set up and before posting: a QStateMachine does not
    // accept posted events until it runs. The start itself happens in the event loop, so the
    // function waits for the signal.
    void start()
    {
        QSignalSpy started(&machine, &QStateMachine::started);
        machine.start();
        ASSERT_TRUE(orv::test::wait_for_count(started));
    }

    bool waitUntilDone()
    {
        // Looks at the active states, because `done` is an ordinary state: the machine goes on
        // running in it and does not emit finished.
        return orv::test::wait_for([this] { return machine.configuration().contains(done); });
    }

    QStateMachine machine;
    QState* waiting = new QState;
    QState* done = new QState;
};

TEST_F(StateMachineTest, PostedDeviceEventsDriveTheMachineAndReachTheAction)
{
    QList<QVariant> seen;
    auto* transition = new DeviceTransition(Device::DF_FirmwareUpdate, DeviceTransitionEvent::ExecutionSucceeded,
                                            [&seen](const QVariant& value) { seen.append(value); });
    // Without a target state the transition would run its action but the machine would stay in
    // `waiting`.
    transition->setTargetState(done);
    waiting->addTransition(transition);
    start();

    // Posted in order: the first two do not match, the third does.
    machine.postEvent(new DeviceTransitionEvent(DeviceTransitionEvent::TransientValue, Device::DF_FirmwareUpdate, 1));
    // Right kind but wrong feature; the event before it has the right feature but the wrong kind.
    // The machine owns posted events and deletes them, so they are made with new.
    machine.postEvent(new DeviceTransitionEvent(DeviceTransitionEvent::ExecutionSucceeded, Device::DF_Calibration, 2));
    machine.postEvent(new DeviceTransitionEvent(DeviceTransitionEvent::ExecutionSucceeded, Device::DF_FirmwareUpdate, 3));

    ASSERT_TRUE(waitUntilDone());
    // The action ran once, with the value of the matching event; 1 and 2 did not reach it.
    EXPECT_EQ(seen, QList<QVariant>{3});
}

TEST_F(StateMachineTest, TransitionWithoutActionStillChangesState)
{
    // An empty action is allowed and must not be called when the transition is taken.
    auto* transition = new DeviceTransition(DeviceTransitionEvent::ExecutionFailed, DeviceTransition::Action());
    transition->setTargetState(done);
    waiting->addTransition(transition);
    start();

    machine.postEvent(new DeviceTransitionEvent(DeviceTransitionEvent::ExecutionFailed, Device::DF_None, QVariant()));
    EXPECT_TRUE(waitUntilDone());
}

TEST_F(StateMachineTest, SignalTransitionRunsItsCallbackOrNone)
{
    for (bool withCallback : {true, false}) {
        // A machine of its own for each round: it ends in a QFinalState and so emits finished,
        // which the fixture's machine does not.
        QStateMachine local;
        auto* from = new QState(&local);
        auto* to = new QFinalState(&local);
        local.setInitialState(from);
        QTimer trigger;
        int calls = 0;
        // The form with a callback takes the signal as a member pointer, the form without one as a
        // SIGNAL string.
        auto* transition =
            withCallback ? new utility::SignalTransition(&trigger, &QTimer::timeout, [&calls] { ++calls; })
                         : new utility::SignalTransition(&trigger, SIGNAL(timeout()));
        transition->setTargetState(to);
        from->addTransition(transition);
        QSignalSpy finished(&local, &QStateMachine::finished);
        QSignalSpy started(&local, &QStateMachine::started);
        local.start();
        // The machine listens to the timer only once the source state is active; a timeout before
        // that would be lost and the wait below would fail.
        ASSERT_TRUE(orv::test::wait_for_count(started));

        // One timeout from the event loop, so that the callback can be counted exactly.
        trigger.setSingleShot(true);
        trigger.start(0);
        ASSERT_TRUE(orv::test::wait_for_count(finished)) << withCallback;
        EXPECT_EQ(calls, withCallback ? 1 : 0);
    }
}

} // namespace
