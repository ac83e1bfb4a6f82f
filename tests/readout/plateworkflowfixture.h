/*
 * Drives a reader's workflow through its states without waiting for real time. A test first sets
 * up the protocol, then calls start(), which makes the assay from it, builds the workflow with the
 * fake device and clock, and hooks the journal to the states. After that the test changes the
 * device or the clock, delivers the events, and reads the journal, the active states or the assay.
 */
#pragma once

// What the plate workflow tests of every reader model share: a fake reader
// of the model, a real protocol of the model and its assay, a clock in
// virtual time, and a journal of the named states a workflow enters.
#include "app/applog.h"
#include "fakedevice.h"
#include "fakeworkflowclock.h"
#include "tests/data/scopedlanguage.h"

#include "devices/devicesenums.h"
#include "readout/baseworkflow.h"

#include <QAbstractState>
#include <QStateMachine>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plate_workflow_test {

template <typename Protocol, typename Assay>
class PlateWorkflowTest : public ::testing::Test
{
public:
    using Names = std::vector<std::string>;

    explicit PlateWorkflowTest(const orv::devices::DeviceInfo& info)
        : device(info)
    {
        orv::test::enable_app_log();
    }
    // The journal is declared after the workflow and would be destroyed before it, yet state
    // handlers append to it. The reset ends the workflow while the journal, device and clock still
    // exist.
    ~PlateWorkflowTest() override { workflow.reset(); }

    static void deliver() { workflow_test::FakeWorkflowClock::deliver_events(); }

    // Takes effect on the next start(), where the assay is made from the protocol. Both times are
    // in seconds.
    void make_kinetic(std::int64_t interval, std::int64_t duration, bool infinite = false)
    {
        protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
        protocol->set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
        protocol->set_kinetic_interval_value(interval);
        protocol->set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
        protocol->set_kinetic_duration_value(duration);
        protocol->set_kinetic_infinite_duration(infinite);
    }

    // A new assay from the protocol and the workflow over it, run until idle.
    template <typename Workflow>
    Workflow& start()
    {
        assay = std::make_shared<Assay>(*protocol);
        deliver();
        auto made = std::make_unique<Workflow>(device, assay, clock);
        // Moving the unique_ptr leaves the object where it is, so this reference stays valid until
        // the workflow is replaced or reset.
        Workflow& started = *made;
        // Comes before the delivery of events; otherwise states entered in that delivery would be
        // missing from the journal.
        watch(started);
        workflow = std::move(made);
        deliver();
        return started;
    }

    void watch(readout::BaseWorkflow& watched)
    {
        const QStateMachine* machine = watched.state_machine();
        ASSERT_NE(machine, nullptr);
        // The search is recursive, so nested states are recorded as well.
        for (QAbstractState* state : machine->findChildren<QAbstractState*>()) {
            if (state->objectName().isEmpty())
                continue;
            QObject::connect(state, &QAbstractState::entered, state,
                             [this, state] { journal.push_back(state->objectName().toStdString()); });
        }
    }

    // Needs a started workflow. An unknown name gives false, just like an inactive state.
    bool active(const char* name) const
    {
        const auto* state = workflow->state_machine()->findChild<QAbstractState*>(QString::fromLatin1(name));
        return state && state->active();
    }

    void insert_plate()
    {
        device.setDescriptor(orv::devices::Device::DF_PlateDetection,
                             QVariant::fromValue(orv::devices::SlotStatus::Occupied));
        deliver();
    }

    // Counts instead of looking up, so a name recorded twice gives 2 and an absent one 0.
    int meta_rows(const std::string& name) const
    {
        int found = 0;
        for (const auto& [stored, value] : assay->meta_data())
            found += stored == name ? 1 : 0;
        return found;
    }

    orv::test::ScopedLanguage english{"en_US"};
    orv::test::FakeDevice device;
    std::shared_ptr<workflow_test::FakeWorkflowClock> clock = std::make_shared<workflow_test::FakeWorkflowClock>();
    std::shared_ptr<Protocol> protocol = std::make_shared<Protocol>();
    std::shared_ptr<Assay> assay;
    std::unique_ptr<readout::BaseWorkflow> workflow;
    Names journal;
};

} // namespace plate_workflow_test
