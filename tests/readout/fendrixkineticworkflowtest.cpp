// The Fendrix kinetic readout: the shortcut for a plate already inside, the
// timer properties at the start, cycles of two filter sets under their
// stamps and when the readout is kinetic-startable.
#include "fendrixworkflowfixture.h"

#include "readout/fendrix/fendrixkineticworkflow.h"

#include <cmath>

namespace fendrix_workflow_test {
namespace {

using readout::fendrix::FendrixKineticWorkflow;

// Drives a kinetic readout over the fake reader and checks the named state, the timers and the
// stored measurements at each stop. A test shapes the protocol with make_kinetic before start
// builds the workflow, then moves it on with insert_plate, confirm or measure. Device answers can
// be held back, so that a state can be looked at before its result arrives. Time is virtual: later
// cycles come only as the test fires the clock's timers.
std::vector<double> fendrix_schedule_seconds(const FendrixAssay& assay)
{
    // A new fake clock gives the zero point, so the offsets are right only while each fake clock
    // starts at the same instant.
    const auto noon = workflow_test::FakeWorkflowClock().now();
    std::vector<double> result;
    for (const auto& time : assay.kinetic_measurement_schedule())
        result.push_back(std::chrono::duration<double>(time - noon).count());
    return result;
}

TEST_F(FendrixWorkflowTest, APlateAlreadyInsideStartsOnlyAnAutomaticKineticReadout)
{
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic" : "manual");
        make_kinetic(10, 20);
        protocol->set_automatic_measurement(automatic);
        device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Occupied));
        // With answers held, the state entered at the start stays put long enough to be checked.
        device.hold_answers(true);
        start<FendrixKineticWorkflow>();
        EXPECT_EQ(active("kinetic-measurement"), automatic);
        EXPECT_EQ(active("await-plate"), !automatic);
        // Unlike the endpoint readout, waiting for the plate asks the device nothing.
        EXPECT_EQ(executions(Device::DF_PlateDetection), 0);
        // A manual readout takes two steps: confirming the plate only leads to the wait for the
        // start, where it stays until measure is called.
        if (!automatic) {
            EXPECT_TRUE(workflow->needs_confirmation());
            workflow->confirm();
            deliver();
            EXPECT_TRUE(active("kinetic-await-start"));
        }
        // The workflow is destroyed before the held answers are let go, so none of them can drive
        // it while the slot and the list of executions are put back for the next pass.
        workflow.reset();
        device.hold_answers(false);
        device.release_answers();
        device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
        device.executedFeatures.clear();
    }
}

TEST_F(FendrixWorkflowTest, TheKineticStartShowsTheProtocolsTimerSettings)
{
    struct Case
    {
        std::int64_t interval;
        std::int64_t duration;
        bool infinite;
        quint64 total;
        quint64 sub_total;
    };
    // An infinite readout shows a total of 0 although its duration is 600. Intervals of 0 and -5
    // both give a sub-timer of 1, so the sub-timer never shows less than one second here.
    for (const Case& c : std::vector<Case>{{30, 600, false, 600, 30}, {30, 600, true, 0, 30}, {0, 60, false, 60, 1},
                                           {-5, 60, false, 60, 1}}) {
        SCOPED_TRACE(std::to_string(c.interval) + (c.infinite ? " infinite" : ""));
        make_kinetic(c.interval, c.duration, c.infinite);
        start<FendrixKineticWorkflow>();
        EXPECT_EQ(workflow->timer_total_seconds(), c.total);
        EXPECT_EQ(workflow->is_timer_infinite(), c.infinite);
        EXPECT_EQ(workflow->sub_timer_total_seconds(), c.sub_total);
        // The totals are known before the plate is in, while the start and end times stay invalid
        // because no cycle has begun.
        EXPECT_FALSE(workflow->timer_start_time().isValid());
        EXPECT_FALSE(workflow->sub_timer_end_time().isValid());
        EXPECT_EQ(workflow->sub_steps(), (QStringList{"Insert Plate", "Check Device Orientation", "Readout"}));
        workflow.reset();
    }
}

TEST_F(FendrixWorkflowTest, EachCycleStoresItsFilterSetsInProtocolOrderUnderOneStamp)
{
    make_kinetic(10, 20);
    // Labels on 24 of the 96 wells make index 24 the first well that must read NaN.
    label_first_wells(*protocol, 24);
    start<FendrixKineticWorkflow>();
    EXPECT_TRUE(active("await-plate"));
    insert_plate();
    // The guard ends the loop after ten timers, so a readout that never stops fails the next check
    // instead of hanging the test.
    for (int guard = 0; guard < 10 && workflow->state_machine()->isRunning(); ++guard)
        clock->fire_next();
    EXPECT_FALSE(workflow->state_machine()->isRunning());
    // A duration of 20 at an interval of 10 gives three cycles, since both the start and the end
    // are measured.
    EXPECT_EQ(fendrix_schedule_seconds(*assay), (std::vector<double>{0, 10, 20}));
    for (const auto& cycle : assay->kinetic_measurements()) {
        ASSERT_EQ(cycle.size(), 2U);
        // The reader lists set B (index 3) before set A (index 5), yet A with its 500 comes first,
        // as in the protocol.
        EXPECT_EQ(cycle[0].values.front().quantity, "Ex 426-498 nm, Em 507-584 nm");
        EXPECT_DOUBLE_EQ(cycle[0].values.front().value, 500.0);
        EXPECT_EQ(cycle[1].values.front().quantity, "Ex 470-490 nm, Em 515-535 nm");
        EXPECT_DOUBLE_EQ(cycle[1].values.front().value, 300.0);
        ASSERT_EQ(cycle[0].values.size(), 96U);
        EXPECT_TRUE(std::isnan(cycle[0].values[24].value));
    }
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    // Three cycles still leave a single start row and a single end row in the meta data.
    EXPECT_EQ(meta_rows("measurements-start-time"), 1);
    EXPECT_EQ(meta_rows("measurements-end-time"), 1);
    EXPECT_EQ(clock->active_timers(), 0);
    EXPECT_TRUE(workflow->next_step_available());
}

TEST_F(FendrixWorkflowTest, TheKineticReadoutIsStartableWhileItAwaitsThePlate)
{
    make_kinetic(10, 20);
    protocol->set_orientation(Orientation::Top);
    // The orientation answer is held so that the check can be seen as a state of its own between
    // the plate and the first measurement.
    device.hold_answers(true);
    start<FendrixKineticWorkflow>();
    EXPECT_TRUE(active("await-plate"));
    EXPECT_TRUE(workflow->is_kinetic_startable());
    insert_plate();
    EXPECT_TRUE(active("check-device-orientation"));
    EXPECT_FALSE(workflow->is_kinetic_startable());
    EXPECT_EQ(executions(Device::DF_Orientation), 1);
    device.release_answers();
    deliver();
    EXPECT_TRUE(active("kinetic-initial-measuring"));
    EXPECT_FALSE(workflow->is_kinetic_startable());
}

TEST_F(FendrixWorkflowTest, AManualKineticReadoutIsStartableAgainWhileItAwaitsTheStart)
{
    make_kinetic(10, 20);
    protocol->set_automatic_measurement(false);
    start<FendrixKineticWorkflow>();
    workflow->confirm();
    deliver();
    EXPECT_TRUE(active("kinetic-await-start"));
    EXPECT_TRUE(workflow->is_kinetic_startable());
    // Starting by hand takes the first cycle at once: one cycle is stored and the readout can't be
    // started a second time.
    workflow->measure();
    deliver();
    EXPECT_FALSE(workflow->is_kinetic_startable());
    EXPECT_EQ(assay->kinetic_measurements().size(), 1U);
}

TEST_F(FendrixWorkflowTest, AKineticProtocolWithoutUsableSetsStaysInvalidWithoutALog)
{
    make_kinetic(10, 20);
    protocol->set_filter_sets({});
    // The capture begins before the start, because the filter sets may be matched while the
    // workflow is being built.
    orv::test::LogCapture log;
    start<FendrixKineticWorkflow>();
    EXPECT_TRUE(active("invalid configuration"));
    EXPECT_FALSE(workflow->error_recoverable());
    // An invalid configuration stops the readout before it asks the device for anything.
    EXPECT_TRUE(device.executedFeatures.isEmpty());
    EXPECT_FALSE(log.contains("No matching filter sets"));
}

} // namespace
} // namespace fendrix_workflow_test
