// The Kelvant kinetic readout: the shortcut for a plate already inside, the
// timer properties at the start, cycles of two wavelengths under their
// stamps, the silent calibration and when the readout is kinetic-startable.
#include "kelvantworkflowfixture.h"

#include "readout/kelvant/kelvantkineticworkflow.h"

namespace kelvant_workflow_test {
namespace {

using readout::kelvant::KelvantKineticWorkflow;

class KelvantKineticTest : public KelvantWorkflowTest
{
public:
    // Turns the stamps into seconds since the time a new fake clock shows. The test's own clock
    // must therefore begin at that same time and not be advanced before the readout starts.
    std::vector<double> schedule_seconds() const
    {
        const auto noon = workflow_test::FakeWorkflowClock().now();
        std::vector<double> result;
        for (const auto& time : assay->kinetic_measurement_schedule())
            result.push_back(std::chrono::duration<double>(time - noon).count());
        return result;
    }
};

TEST_F(KelvantKineticTest, APlateAlreadyInsideStartsAnAutomaticReadout)
{
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic ? "automatic" : "manual");
        journal.clear();
        make_kinetic(10, 20);
        protocol->set_automatic_measurement(automatic);
        // Just the descriptor says Occupied; an executed detection still answers Empty. The slot
        // check therefore passes, and the plate is found already inside when the workflow comes to
        // await it.
        device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Occupied));
        start<KelvantKineticWorkflow>();
        // The automatic readout passes await-plate without a new change of the slot, while the
        // manual one stays there for its confirmation.
        EXPECT_EQ(active("kinetic-measurement"), automatic);
        EXPECT_EQ(active("await-plate"), !automatic);
        if (!automatic) {
            EXPECT_TRUE(workflow->needs_confirmation());
            workflow->confirm();
            deliver();
            // Confirming the plate does not start a manual readout yet; it leads to a further
            // state that waits for the start.
            EXPECT_TRUE(active("kinetic-await-start"));
        }
        // The workflow is destroyed before the slot is emptied, so no running machine reacts to
        // that change and the next pass begins from the fixture's state.
        workflow.reset();
        device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
    }
}

TEST_F(KelvantKineticTest, TheStartShowsTheProtocolsTimerSettings)
{
    struct Case
    {
        std::int64_t interval;
        std::int64_t duration;
        bool infinite;
        quint64 total;
        quint64 sub_total;
    };
    // An infinite run shows a total of 0 although its duration is 3600, and an interval of 0
    // becomes a sub-timer of 1 second rather than 0.
    for (const Case& c : std::vector<Case>{{30, 3600, false, 3600, 30}, {30, 3600, true, 0, 30}, {0, 60, false, 60, 1}}) {
        SCOPED_TRACE(std::to_string(c.interval) + (c.infinite ? " infinite" : ""));
        make_kinetic(c.interval, c.duration, c.infinite);
        start<KelvantKineticWorkflow>();
        EXPECT_EQ(workflow->timer_total_seconds(), c.total);
        EXPECT_EQ(workflow->is_timer_infinite(), c.infinite);
        EXPECT_EQ(workflow->sub_timer_total_seconds(), c.sub_total);
        // The totals are known before any measurement, but the start time stays invalid until the
        // timer really runs.
        EXPECT_FALSE(workflow->timer_start_time().isValid());
        EXPECT_EQ(workflow->sub_steps(), (QStringList{"Empty Slot", "Calibration", "Insert Plate", "Read Plate"}));
        workflow.reset();
    }
}

TEST_F(KelvantKineticTest, EachCycleStoresItsWavelengthsUnderItsStamp)
{
    // An interval of 10 over a duration of 20 gives three cycles, at 0, 10 and 20 seconds: both
    // ends are measured.
    make_kinetic(10, 20);
    start<KelvantKineticWorkflow>();
    // Calibration stores nothing and moves no progress.
    EXPECT_TRUE(active("await-plate"));
    EXPECT_TRUE(assay->kinetic_measurements().empty());
    EXPECT_FLOAT_EQ(workflow->progress(), 0.0F);
    insert_plate();
    // Each pass fires the next timer in virtual time, so nothing really waits. The limit of ten
    // keeps a machine that does not stop from hanging the test; the check after the loop then
    // fails instead.
    for (int guard = 0; guard < 10 && workflow->state_machine()->isRunning(); ++guard)
        clock->fire_next();
    EXPECT_FALSE(workflow->state_machine()->isRunning());
    EXPECT_EQ(schedule_seconds(), (std::vector<double>{0, 10, 20}));
    for (const auto& cycle : assay->kinetic_measurements()) {
        // Ends the test on a wrong size, because the next lines index both readings.
        ASSERT_EQ(cycle.size(), 2U);
        EXPECT_EQ(cycle[0].values.front().quantity, "OD@450nm");
        EXPECT_EQ(cycle[1].values.front().quantity, "OD@620nm");
        EXPECT_EQ(cycle[0].values.size(), 96U);
    }
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    EXPECT_EQ(meta_rows("measurements-start-time"), 1);
    EXPECT_EQ(meta_rows("measurements-end-time"), 1);
    // A finished readout must leave no timer behind that could fire later.
    EXPECT_EQ(clock->active_timers(), 0);
}

TEST_F(KelvantKineticTest, TheReadoutIsKineticStartableWhileItAwaitsThePlate)
{
    make_kinetic(10, 20);
    // Held answers keep the workflow in its early states, so the flag can be checked before the
    // plate is awaited.
    device.hold_answers(true);
    start<KelvantKineticWorkflow>();
    EXPECT_FALSE(workflow->is_kinetic_startable());
    // Releases the slot check and the calibrations one after another until the plate is awaited.
    // The limit ends the loop if that state is not reached.
    for (int guard = 0; guard < 10 && !active("await-plate"); ++guard) {
        device.release_answers();
        deliver();
    }
    EXPECT_TRUE(workflow->is_kinetic_startable());
    insert_plate();
    // The answers are still held, so the first measurement stays pending and its state can be
    // observed.
    EXPECT_TRUE(active("kinetic-initial-measuring"));
    EXPECT_FALSE(workflow->is_kinetic_startable());
}

TEST_F(KelvantKineticTest, AProtocolWithoutWavelengthsStaysInvalidWithoutALog)
{
    make_kinetic(10, 20);
    protocol->set_wavelengths({});
    // The capture has to exist before the start, or a message logged while the machine is built
    // would be missed.
    orv::test::LogCapture log;
    start<KelvantKineticWorkflow>();
    EXPECT_TRUE(active("invalid configuration"));
    EXPECT_TRUE(workflow->error());
    EXPECT_FALSE(workflow->error_recoverable());
    // The invalid configuration is found before anything is sent to the device, so not even the
    // slot check runs.
    EXPECT_TRUE(device.executedFeatures.isEmpty());
    EXPECT_FALSE(log.contains("No signal wavelengths configured"));
}

} // namespace
} // namespace kelvant_workflow_test
