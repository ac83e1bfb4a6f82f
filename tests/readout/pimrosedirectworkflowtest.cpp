// The direct single-sample workflow over a fake reader with a real Pimrose
// protocol and assay: the machine each protocol shape builds, the entries
// and values it stores, progress, the Next action and the rounds.
#include "pimroseworkflowfixture.h"

#include "devices/valuerecords.h"
#include "readout/basesignalhelper.h"

#include <functional>

namespace pimrose_workflow_test {
namespace {

using orv::devices::AbsorbanceMeasurement_config;
using WorkflowState = data::assay::BaseAssay::WorkflowState;

// The states of one cuvette measurement at step `step`.
Names cuvette(bool automatic, int step)
{
    // The suffix is the step's index in the protocol's list, so inserting a step earlier in the
    // list changes the expected names of the later ones.
    const std::string s = "#" + std::to_string(step);
    // In automatic mode a measurement also waits for the cuvette to go in and come out, which
    // makes three states per entry instead of two.
    if (automatic)
        return {"waiting for cuvette" + s, "measuring" + s, "waiting for cuvette removal or remasure" + s};
    return {"waiting for measurement start" + s, "measuring" + s};
}

// `left` is taken by value and returned, so a chain of `+` builds up one list in reading order.
// The operands must be `Names` objects, because a bare brace list cannot stand beside `+`.
Names operator+(Names left, const Names& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// `configure` shapes the protocol before the workflow is built and `script` then plays the user
// and the reader. The remaining fields are what the finished run must have left behind.
struct ShapeCase
{
    const char* name;
    std::function<void(PimroseWorkflowTest&)> configure;
    std::function<void(PimroseWorkflowTest&)> script;
    Names states;
    std::vector<std::string> waits;
    std::vector<std::vector<double>> values; // per readout
    Names labels;
};

class DirectWorkflowShapes : public PimroseWorkflowTest
{
public:
    // Runs one shape from an empty journal to a finished assay. The order matters: the records are
    // cleared first, the protocol is shaped next, and `start()` then builds the machine from it.
    void run(const ShapeCase& shape)
    {
        SCOPED_TRACE(shape.name);
        // The cases share one fixture, so states, executions and configurations of the previous
        // shape would otherwise be counted into this one.
        journal.clear();
        device.executedFeatures.clear();
        device.configurations.clear();
        shape.configure(*this);
        start();
        shape.script(*this);

        EXPECT_EQ(names(), shape.states);
        EXPECT_EQ(waits(), shape.waits);
        // This loop covers the expected readouts alone; the count check after it catches an extra
        // readout that the loop would not look at.
        for (std::size_t readout = 0; readout < shape.values.size(); ++readout)
            EXPECT_EQ(values(readout), shape.values[readout]) << "readout " << readout;
        EXPECT_EQ(assay->current_readout_count(), shape.values.size());
        EXPECT_EQ(labels(), shape.labels);
        EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
        EXPECT_EQ(workflow->progress(), 1.0F);

        // The configuration of the protocol's wavelength and mode; the device
        // measures on its own in automatic mode and when asked otherwise.
        ASSERT_FALSE(device.configurations.isEmpty());
        // The first configuration shows what the protocol asked for. The last one is checked
        // separately below, because finishing the run sends another with auto mode on.
        const auto first = device.configurations.first();
        EXPECT_EQ(first.first, Device::DF_AbsorbanceMeasurement);
        const auto configuration = first.second.value<AbsorbanceMeasurement_config>();
        EXPECT_EQ(configuration.wavelengths(), QList<int>{405});
        EXPECT_EQ(configuration.isAutoModeEnabled(), protocol->automatic_measurement());
        // A manual run needs one execution per stored value: two readouts of three values make
        // six. In automatic mode the results come without a request, so the expected number is 0.
        std::size_t measured = 0;
        for (const auto& readout : shape.values)
            measured += readout.size();
        const auto executions = static_cast<std::size_t>(device.executedFeatures.size());
        EXPECT_EQ(executions, protocol->automatic_measurement() ? 0 : measured);
        // Auto mode is back on once the machine is finished.
        EXPECT_TRUE(device.configurations.last().second.value<AbsorbanceMeasurement_config>().isAutoModeEnabled());
        workflow.reset();
    }
};

TEST_F(DirectWorkflowShapes, EachProtocolShapeBuildsItsMachine)
{
    // The flags of `configure` are blank, standard and automatic, followed by the number of
    // readouts, which may be left out. The lists of states hold each state entered, in order. In
    // the first case two values give two pairs of cuvette states, and the lone "waiting for
    // measurement start#0" at the end is the third entry, opened but ended by Next.
    const std::vector<ShapeCase> cases{
        {"manual, samples only, one readout",
         [](auto& t) { t.configure(false, false, false); },
         [](auto& t) {
             t.measure_entry(0.1);
             t.measure_entry(0.2);
             t.next();
         },
         Names{"initial_measurement#0"} + cuvette(false, 0) + cuvette(false, 0) +
             Names{"waiting for measurement start#0"},
         {"0.500", "0.667+", "1.000+"},
         {{0.1, 0.2}},
         {"Sample #1", "Sample #2"}},
        {"automatic, blank and standard, one readout",
         [](auto& t) { t.configure(true, true, true); },
         [](auto& t) {
             t.measure_entry(0.05);
             t.measure_entry(0.3);
             t.measure_entry(0.1);
             t.measure_entry(0.2);
             // A fifth entry is already waiting for its cuvette at this point, which is why the
             // list of states ends with "waiting for cuvette#0".
             t.next();
         },
         Names{"initial_measurement#0"} + cuvette(true, 0) + cuvette(true, 0) + cuvette(true, 0) + cuvette(true, 0) +
             Names{"waiting for cuvette#0"},
         {"0.250", "0.250", "0.500", "0.500", "0.750", "0.750+", "0.800+", "0.800+", "0.833+"},
         {{0.05, 0.3, 0.1, 0.2}},
         {"Blank", "Standard", "Sample #1", "Sample #2"}},
        {"manual, blank, two readouts",
         [](auto& t) { t.configure(true, false, false, 2); },
         [](auto& t) {
             t.measure_entry(0.05);
             t.measure_entry(0.1);
             t.measure_entry(0.2);
             // Next fixes the size of the round at a blank and two samples, and the second round
             // asks for the same three entries.
             t.next();
             // Ends the timer step between the readouts; until then the second round has no entry
             // to measure.
             t.clock->advance(std::chrono::seconds(300));
             t.measure_entry(0.06);
             t.measure_entry(0.11);
             // No Next follows: the check after each sample finds the round complete at the third
             // value and ends the run by itself.
             t.measure_entry(0.21);
         },
         Names{"initial_measurement#0"} + cuvette(false, 0) + cuvette(false, 0) + cuvette(false, 0) +
             Names{"waiting for measurement start#0", "timer 1#1", "waiting for timer end#1",
                   "additional_measurement 2#2"} +
             cuvette(false, 2) + cuvette(false, 2) + Names{"decide if readout round has finished#2"} +
             cuvette(false, 2) + Names{"decide if readout round has finished#2"},
         {"0.333", "0.667", "0.750+", "1.000+", "0.250", "0.500", "0.750+"},
         {{0.05, 0.1, 0.2}, {0.06, 0.11, 0.21}},
         {"Blank", "Sample #1", "Sample #2"}},
        {"automatic, standard, three readouts, Next while the cuvette is inside",
         [](auto& t) { t.configure(false, true, true, 3); },
         [](auto& t) {
             t.measure_entry(0.3);
             // The reader has delivered its value but the cuvette stays inside, so the machine is
             // in the state that waits for removal when Next arrives.
             t.insert_cuvette(0.1);
             t.next();
             // With Next already taken, the removal is not followed by another "waiting for
             // cuvette#0"; the timer step comes next.
             t.take_out_cuvette();
             // Plays the readouts at steps 2 and 4. Each needs its own 300 s wait and then a
             // standard and one sample, after which the round closes without Next.
             for (int round = 0; round < 2; ++round) {
                 t.clock->advance(std::chrono::seconds(300));
                 t.measure_entry(0.31);
                 t.measure_entry(0.11);
             }
         },
         Names{"initial_measurement#0"} + cuvette(true, 0) + cuvette(true, 0) +
             Names{"timer 1#1", "waiting for timer end#1", "additional_measurement 2#2"} + cuvette(true, 2) +
             cuvette(true, 2) +
             Names{"decide if readout round has finished#2", "timer 3#3", "waiting for timer end#3",
                   "additional_measurement 4#4"} +
             cuvette(true, 4) + cuvette(true, 4) + Names{"decide if readout round has finished#4"},
         {"0.333", "0.333", "0.667", "0.667+", "0.333", "0.333", "0.667", "0.667+", "0.333", "0.333", "0.667",
          "0.667+"},
         {{0.3, 0.1}, {0.31, 0.11}, {0.31, 0.11}},
         {"Standard", "Sample #1"}},
        {"no analysis ignores further readout steps",
         [](auto& t) {
             // Without an analysis the machine ends after the first readout, although a timer and
             // a second readout are added to the list below.
             t.protocol->set_analysis(data::protocol::Analysis::NoAnalysis);
             t.protocol->set_automatic_measurement(false);
             Steps::Timer timer;
             // The script does not advance the clock, so the run could not finish if this step
             // were part of the machine.
             timer.wait_time_seconds = 60;
             t.protocol->add_workflow_step(1, timer);
             t.protocol->add_workflow_step(2, Steps::Readout{});
         },
         [](auto& t) {
             t.measure_entry(0.4);
             t.next();
         },
         Names{"initial_measurement#0"} + cuvette(false, 0) + Names{"waiting for measurement start#0"},
         {"0.500", "0.667+"},
         {{0.4}},
         {"Sample #1"}},
        {"custom steps before, between and after, one with a wait",
         [](auto& t) {
             // Two readouts give the list readout, timer, readout at 0, 1, 2. Inserting at 0 moves
             // them to 1, 2, 3; inserting at 3 moves the last readout to 4; the final step lands
             // at 5. The numbers in the expected states follow from this, so the order of the
             // insertions matters.
             t.configure(false, false, false, 2);
             t.protocol->add_workflow_step(0, custom_step("intro"));
             // A custom step with a wait runs a timer and goes on by itself, whereas the two
             // without one show their instruction until Next.
             t.protocol->add_workflow_step(3, custom_step("settle", 60));
             t.protocol->add_workflow_step(5, custom_step("outro"));
         },
         [](auto& t) {
             // Leaves the instruction of the first custom step; there is no entry to measure
             // before that.
             t.next();
             t.measure_entry(0.1);
             t.next();
             t.clock->advance(std::chrono::seconds(300));
             // The wait of the custom step begins when the timer step before it has ended, so it
             // gets an advance of its own.
             t.clock->advance(std::chrono::seconds(60));
             t.measure_entry(0.12);
             // Confirms the last instruction. The second readout has already closed after its one
             // value, so this Next is not needed for the round.
             t.next();
         },
         Names{"custom step 0#0", "Show instruction#0", "initial_measurement#1"} + cuvette(false, 1) +
             Names{"waiting for measurement start#1", "timer 2#2", "waiting for timer end#2", "custom step 3#3",
                   "waiting for timer end#3", "additional_measurement 4#4"} +
             cuvette(false, 4) +
             Names{"decide if readout round has finished#4", "custom step 5#5", "Show instruction#5"},
         {"0.500", "0.667+", "0.500+"},
         {{0.1}, {0.12}},
         {"Sample #1"}},
    };
    for (const auto& shape : cases)
        run(shape);
}

TEST_F(PimroseWorkflowTest, StepListOffersNextOnlyAfterTheFirstSample)
{
    configure(false, false, false);
    auto& direct = start();
    EXPECT_FALSE(direct.next_step_available());
    next(); // refused: no transition listens
    // The refused Next must leave the run where it was, not end it with an empty readout.
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Running);
    measure_entry(0.1);
    EXPECT_TRUE(direct.next_step_available());
}

TEST_F(PimroseWorkflowTest, DeleteTakesBackBlankFirstAndLaterSamples)
{
    // With a blank the order of entries is blank, first sample, later samples, and deleting walks
    // back through these three stages.
    configure(true, false, false);
    auto& direct = start();
    measure_entry(0.05);
    // Waiting for the first sample: the blank is taken back and measured again.
    direct.delete_last_measurement();
    deliver();
    EXPECT_EQ(assay->measurement_count(0), 0u);
    // The one row left is the entry that is waiting again, not a stored value; its name shows that
    // the machine went back to the blank and not to the first sample.
    EXPECT_EQ(direct.measurement_model()->rowCount(), 1);
    EXPECT_EQ(direct.measurement_model()->data(direct.measurement_model()->index(0), ReadoutsModel::NameRole),
              "Blank");
    measure_entry(0.06);
    measure_entry(0.1);
    // The stored values are now 0.06, 0.1 and 0.2, with a fourth entry waiting. Deleting drops the
    // newest stored value, 0.2, and not the blank.
    measure_entry(0.2);
    // Two samples: the newest goes, the next sample is awaited again.
    direct.delete_last_measurement();
    deliver();
    EXPECT_EQ(values(0), (std::vector<double>{0.06, 0.1}));
    EXPECT_TRUE(direct.next_step_available());
    // One sample: back to the first sample.
    direct.delete_last_measurement();
    deliver();
    EXPECT_EQ(values(0), (std::vector<double>{0.06}));
    // The blank alone does not count as a sample, so Next is withdrawn again.
    EXPECT_FALSE(direct.next_step_available());
    EXPECT_EQ(journal.back().name, "waiting for measurement start");
    measure_entry(0.3);
    next();
    EXPECT_EQ(values(0), (std::vector<double>{0.06, 0.3}));
    // The sample measured after the deletion is numbered 1 again, so the removed ones leave no gap
    // in the labels.
    EXPECT_EQ(labels(), (Names{"Blank", "Sample #1"}));
}

TEST_F(PimroseWorkflowTest, ResultBeforeTheSlotStatusIsRecorded)
{
    configure(false, false, true);
    auto& direct = start();
    // Sends a result while the workflow still waits for a cuvette. The result alone has to carry
    // the machine past that wait and past the measuring state.
    emit device.executed(Device::DF_AbsorbanceMeasurement, true, 0.42);
    deliver();
    EXPECT_EQ(journal.back().name, "waiting for cuvette removal or remasure");
    EXPECT_EQ(values(0), std::vector<double>{0.42});
    EXPECT_EQ(direct.measurement_model()->data(direct.measurement_model()->index(0), ReadoutsModel::StatusRole),
              ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);
    // The slot status that follows does not measure a second time.
    device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Occupied));
    deliver();
    take_out_cuvette();
    // A single value shows that neither the late slot status nor the removal stored a second one.
    EXPECT_EQ(values(0), std::vector<double>{0.42});
    EXPECT_EQ(journal.back().name, "waiting for cuvette");
}

TEST_F(PimroseWorkflowTest, RemeasurementReplacesTheValue)
{
    configure(false, false, true);
    auto& direct = start();
    insert_cuvette(0.4);
    device.answer_with(Device::DF_AbsorbanceMeasurement, 0.45);
    // The cuvette has not been taken out, so this request repeats the current entry and does not
    // open a new one.
    direct.measure();
    deliver();
    // One execution for two measurements: the first value came from the reader by itself, the
    // second was requested by `measure()`.
    EXPECT_EQ(device.executedFeatures, QList<Device::DeviceFeature>{Device::DF_AbsorbanceMeasurement});
    EXPECT_EQ(values(0), std::vector<double>{0.45});
    take_out_cuvette();
    EXPECT_EQ(values(0), std::vector<double>{0.45});
    EXPECT_EQ(direct.measurement_model()->rowCount(), 2); // the value and the next entry
}

TEST_F(PimroseWorkflowTest, StartAndEndTimesOnlyWithoutDeviceError)
{
    configure(false, false, true);
    auto& direct = start();
    // The first entry's wait ends in the error state while the device reports an error.
    device.set_device_error(0x8001, QStringLiteral("busy"));
    // The occupied slot would normally lead on to the measurement; with the device error set it
    // leads to the error state instead.
    device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Occupied));
    deliver();
    ASSERT_TRUE(direct.error());
    EXPECT_EQ(meta_rows("measurements-start-time"), 0);
    // The device error is cleared and the slot emptied before the retry, so the repeated entry
    // begins its wait under normal conditions.
    device.set_device_error(0);
    take_out_cuvette();
    direct.retry();
    deliver();
    ASSERT_FALSE(direct.error());
    insert_cuvette(0.1);
    // The start time is written at the first entry that passes its wait without an error, and the
    // failed attempt before it has left no row.
    EXPECT_EQ(meta_rows("measurements-start-time"), 1);
    take_out_cuvette();

    // The readout ends while the device reports an error (its event is
    // still queued when Next is taken): no end time.
    device.set_device_error(0x8001, QStringLiteral("busy"));
    direct.next_step();
    deliver();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    EXPECT_EQ(meta_rows("measurements-end-time"), 0);

    device.set_device_error(0);
    // Lets events still queued from the first run be handled before the fixture is set up for the
    // second one.
    deliver();
    // The counterpart without a device error: the same two rows are written once each.
    configure(false, false, false);
    start();
    measure_entry(0.1);
    next();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    EXPECT_EQ(meta_rows("measurements-start-time"), 1);
    EXPECT_EQ(meta_rows("measurements-end-time"), 1);
}

TEST_F(PimroseWorkflowTest, FinalStateDropsAnUnfinishedEntry)
{
    configure(false, false, false);
    auto& direct = start();
    measure_entry(0.1);
    // One row is the stored value and the other the entry that is already waiting for the next
    // sample.
    ASSERT_EQ(direct.measurement_model()->rowCount(), 2);
    next();
    // Next removes the waiting row, so the list ends with finished entries and matches what the
    // assay stores.
    EXPECT_EQ(direct.measurement_model()->rowCount(), 1);
    EXPECT_EQ(direct.measurement_model()->data(direct.measurement_model()->index(0), ReadoutsModel::StatusRole),
              ReadoutsModel::Done);
}

TEST_F(PimroseWorkflowTest, StepListWithoutTheNeededTimerFailsConstruction)
{
    // `damage` breaks a protocol that was valid before, and `error` is the exact text of the
    // exception expected from the constructor.
    struct Case
    {
        const char* name;
        std::function<void(PimroseProtocol&)> damage;
        const char* error;
    };
    // The undamaged list is readout, timer, readout. The step named in the error is the index
    // where a timer was looked for, which may lie past the end: with step 2 removed, two steps
    // remain and index 2 is reported.
    const std::vector<Case> cases{
        {"readout where the timer belongs",
         [](auto& p) {
             p.remove_workflow_step(1);
             p.add_workflow_step(1, Steps::Readout{});
         },
         "Step: 1 is not a timer step!"},
        {"list runs out before the second round", [](auto& p) { p.remove_workflow_step(2); },
         "Step: 2 is not a timer step!"},
        {"list ends at the first readout",
         [](auto& p) {
             // Removes from the back, so that index 1 still means the timer when the second
             // removal runs.
             p.remove_workflow_step(2);
             p.remove_workflow_step(1);
         },
         "Step: 1 is not a timer step!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages a protocol of its own; reusing one would carry the removed steps into
        // the next case.
        protocol = std::make_shared<PimroseProtocol>();
        protocol->set_wavelength(405);
        configure(false, false, false, 2);
        c.damage(*protocol);
        device.executedFeatures.clear();
        // Created per case, so the count of exactly one error message below does not include the
        // earlier cases.
        orv::test::LogCapture log;
        try {
            start();
            ADD_FAILURE() << "constructed";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        EXPECT_EQ(log.count(spdlog::level::err,
                            "Found non timer step where a timer step was expected, while constructing the state "
                            "machine."),
                  1);
        // Handles queued events to show that a failed construction leaves nothing behind that
        // would start later: no running state, no request to the reader and no value.
        deliver();
        EXPECT_NE(assay->workflow_state(), WorkflowState::Running);
        EXPECT_TRUE(device.executedFeatures.isEmpty());
        EXPECT_TRUE(assay->is_empty());
    }
}

TEST_F(PimroseWorkflowTest, ErrorInsideAGroupThenRetryReplacesTheEntry)
{
    configure(true, false, false);
    auto& direct = start();
    ReadoutsModel* model = direct.measurement_model();
    measure_entry(0.05);
    // Taking the blank back and measuring it again keeps one start time.
    direct.delete_last_measurement();
    deliver();
    measure_entry(0.06);
    EXPECT_EQ(meta_rows("measurements-start-time"), 1);

    // The leading `false` makes the next execution fail; the empty values after it carry no
    // result.
    device.queue_answer(Device::DF_AbsorbanceMeasurement, {false, QVariant(), {}, {}, {}});
    direct.measure();
    deliver();
    EXPECT_TRUE(direct.error());
    EXPECT_EQ(journal.back().name, "initial_measurement-error");
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Error);
    // Counted while the error is shown. The same number after the retry means that the failed
    // entry was replaced and not joined by a second one.
    const int rows = model->rowCount();
    direct.retry();
    deliver();
    EXPECT_FALSE(direct.error());
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Running);
    EXPECT_EQ(model->rowCount(), rows);
    // Row 0 is the newest entry, so this is the renewed wait for the sample, not the blank that is
    // already stored.
    EXPECT_EQ(model->data(model->index(0), ReadoutsModel::StatusRole), ReadoutsModel::WaitingForMeasurementTrigger);
    measure_entry(0.1);
    next();
    EXPECT_EQ(values(0), (std::vector<double>{0.06, 0.1}));
    EXPECT_EQ(meta_rows("measurements-start-time"), 1);
}

TEST_F(PimroseWorkflowTest, ErrorInALaterRoundStaysInThatRound)
{
    configure(false, false, false, 2);
    auto& direct = start();
    // Two samples in the first round make the second round expect two values as well.
    measure_entry(0.1);
    measure_entry(0.2);
    next();
    clock->advance(std::chrono::seconds(300));
    measure_entry(0.11);
    // The failure hits the second entry of the second round, when 0.11 is already stored.
    device.queue_answer(Device::DF_AbsorbanceMeasurement, {false, QVariant(), {}, {}, {}});
    direct.measure();
    deliver();
    ASSERT_TRUE(direct.error());
    direct.retry();
    deliver();
    // The readout index counts from 0, so 1 is the second round: the retry did not fall back to
    // the first.
    EXPECT_EQ(direct.measurement_model()->readout_index(), 1u);
    measure_entry(0.21);
    // One more value completes the round, which shows that 0.11 still counted after the error.
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    EXPECT_EQ(values(1), (std::vector<double>{0.11, 0.21}));
    EXPECT_EQ(assay->current_readout_count(), 2u);
}

} // namespace
} // namespace pimrose_workflow_test
