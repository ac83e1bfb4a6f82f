#pragma once

// A workflow kind for tests of the workflow base: the tests build its state
// machine, script its hooks and reach the base's protected operations; and a
// fixture with a fake reader and a test assay.
#include "app/applog.h"
#include "app/testassay.h"
#include "fakedevice.h"
#include "logcapture.h"
#include "signalwait.h"

#include "readout/basesignalhelper.h"
#include "readout/baseworkflow.h"
#include "utility/devicetransition.h"

#include <QCoreApplication>
#include <QFinalState>
#include <QState>
#include <QStateMachine>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace workflow_test {

using orv::devices::Device;
using utility::DeviceTransitionEvent;
using WorkflowState = data::assay::BaseAssay::WorkflowState;

// Delivers what is queued: posted machine events and queued calls, a few
// rounds, since handling one may queue the next.
inline void turn_event_loop()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class TestWorkflow : public readout::BaseWorkflow
{
public:
    using Builder = std::function<std::unique_ptr<QStateMachine>(TestWorkflow&)>;

    // Installs the machine `build` makes; without one nothing is installed.
    TestWorkflow(Device& device, std::shared_ptr<data::assay::BaseAssay> assay, const Builder& build = {})
        : BaseWorkflow(device, std::move(assay))
    {
        if (build) {
            auto made = build(*this);
            machine = made.get();
            set_workflow(std::move(made));
        }
    }

    using BaseWorkflow::base_assay;
    using BaseWorkflow::clear_sub_steps;
    using BaseWorkflow::make_error_state_for;
    using BaseWorkflow::set_current_sub_step;
    using BaseWorkflow::set_current_sub_step_description;
    using BaseWorkflow::set_error;
    using BaseWorkflow::set_error_description;
    using BaseWorkflow::set_error_recoverable;
    using BaseWorkflow::set_error_title;
    using BaseWorkflow::set_kinetic_startable;
    using BaseWorkflow::set_needs_confirmation;
    using BaseWorkflow::set_next_step_available;
    using BaseWorkflow::set_progress;
    using BaseWorkflow::set_step;
    using BaseWorkflow::set_sub_steps;
    using BaseWorkflow::set_sub_timer_end_time;
    using BaseWorkflow::set_sub_timer_start_time;
    using BaseWorkflow::set_sub_timer_total_seconds;
    using BaseWorkflow::set_timer_end_time;
    using BaseWorkflow::set_timer_infinite;
    using BaseWorkflow::set_timer_start_time;
    using BaseWorkflow::set_timer_total_seconds;
    using BaseWorkflow::set_workflow;
    using BaseWorkflow::signal_helper;
    using BaseWorkflow::update_error_message;

    // A state that notes its name in the journal on every entry and runs
    // `on_entry` (if any) after that.
    QState* journal_state(const QString& name, QState* parent, std::function<void()> on_entry = {})
    {
        auto* state = new QState(parent);
        state->setObjectName(name);
        QObject::connect(state, &QState::entered, state, [this, name, on_entry = std::move(on_entry)] {
            journal.push_back(name.toStdString());
            if (on_entry)
                on_entry();
        });
        return state;
    }

    // A state that executes `feature` on entry and moves to `next` when it succeeds.
    QState* executing_state(const QString& name, QState* parent, Device::DeviceFeature feature)
    {
        return journal_state(name, parent, [this, feature] { device()->execute(feature); });
    }

    static void on_success(QState* from, Device::DeviceFeature feature, QAbstractState* to)
    {
        auto* transition = new utility::DeviceTransition(feature, DeviceTransitionEvent::ExecutionSucceeded,
                                                         utility::DeviceTransition::Action());
        transition->setTargetState(to);
        from->addTransition(transition);
    }

    QStateMachine* machine = nullptr;
    std::vector<std::string> journal;
    // What the hooks were asked and answer.
    int resets = 0;
    int initial_configurations = 0;
    int reavailabilities = 0;
    QString meta_configuration = QStringLiteral("OD@405nm");
    bool retry_allowed = true;
    // Runs inside set_initial_device_configuration (for example to raise a device error).
    std::function<void()> on_initial_configuration;

    std::function<bool()> can_retry()
    {
        return [this] { return retry_allowed; };
    }

protected:
    void handle_feature_reavailability() override
    {
        ++reavailabilities;
        BaseWorkflow::handle_feature_reavailability();
    }
    void reset_device_configuration() override { ++resets; }
    void set_initial_device_configuration() override
    {
        ++initial_configurations;
        if (on_initial_configuration)
            on_initial_configuration();
    }
    QString meta_device_configuration() const override { return meta_configuration; }
};

// A fake reader (open, with reference number and firmware) and a test assay.
class WorkflowTest : public ::testing::Test
{
protected:
    WorkflowTest()
    {
        orv::test::enable_app_log();
        device.open();
        device.offer(Device::DF_ReferenceNumber, QStringLiteral("REF-7"));
        device.offer(Device::DF_FirmwareInfo, QStringLiteral("3.1.4"));
        device.offer(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{405, 450}));
        device.offer(Device::DF_PlateDetection);
        device.offer(Device::DF_Calibration, true);
        turn_event_loop();
    }

    // A workflow over the fixture's device and assay, its machine started.
    std::unique_ptr<TestWorkflow> start(const TestWorkflow::Builder& build)
    {
        auto made = std::make_unique<TestWorkflow>(device, assay, build);
        EXPECT_TRUE(orv::test::wait_for([&] { return made->machine && made->machine->isRunning(); }));
        return made;
    }

    orv::test::FakeDevice device{orv::test::fakeInfo(QStringLiteral("ORV-42"), QStringLiteral("Pimrose"),
                                                     QStringLiteral("com.orvane.pimrose"))};
    std::shared_ptr<orv::test::TestAssay> assay = orv::test::TestAssay::create();
};

// A machine with one atomic state "watched" that executes absorbance on entry,
// guarded by "watched-error", and a final state after success.
inline std::unique_ptr<QStateMachine> atomic_machine(TestWorkflow& workflow)
{
    auto machine = std::make_unique<QStateMachine>();
    QState* watched = workflow.executing_state(QStringLiteral("watched"), machine.get(),
                                               Device::DF_AbsorbanceMeasurement);
    auto* done = new QFinalState(machine.get());
    TestWorkflow::on_success(watched, Device::DF_AbsorbanceMeasurement, done);
    QState* error = workflow.make_error_state_for(watched, "device-error", workflow.can_retry());
    machine->addState(error);
    machine->setInitialState(watched);
    return machine;
}

// Fills `chain` with "first", "second", "third", executing plate detection,
// absorbance and calibration in turn, then `done`.
inline void add_three_children(TestWorkflow& workflow, QState* chain, QAbstractState* done)
{
    QState* first = workflow.executing_state(QStringLiteral("first"), chain, Device::DF_PlateDetection);
    QState* second = workflow.executing_state(QStringLiteral("second"), chain, Device::DF_AbsorbanceMeasurement);
    QState* third = workflow.executing_state(QStringLiteral("third"), chain, Device::DF_Calibration);
    TestWorkflow::on_success(first, Device::DF_PlateDetection, second);
    TestWorkflow::on_success(second, Device::DF_AbsorbanceMeasurement, third);
    TestWorkflow::on_success(third, Device::DF_Calibration, done);
    chain->setInitialState(first);
}

// A compound "chain" of three children guarded by "chain-error"; with
// `error_state_first` the error state is made before the children exist.
inline TestWorkflow::Builder chain_machine(bool error_state_first)
{
    return [error_state_first](TestWorkflow& workflow) {
        auto machine = std::make_unique<QStateMachine>();
        QState* chain = workflow.journal_state(QStringLiteral("chain"), machine.get());
        auto* done = new QFinalState(machine.get());
        QState* error = nullptr;
        if (error_state_first)
            error = workflow.make_error_state_for(chain, "device-error", workflow.can_retry());
        add_three_children(workflow, chain, done);
        if (!error_state_first)
            error = workflow.make_error_state_for(chain, "device-error", workflow.can_retry());
        machine->addState(error);
        machine->setInitialState(chain);
        return machine;
    };
}

} // namespace workflow_test
