// The kinetic plate base over a small subclass whose cycle is one held
// absorbance reading: the interval grid and the stamps of its cycles in
// virtual time, the timer clamp, skipping, manual starts, stopping and the
// start and end meta data.
#include "kelvantworkflowfixture.h"

#include "readout/basesignalhelper.h"
#include "readout/kineticplateworkflow.h"
#include "utility/devicetransition.h"

#include <QFinalState>
#include <QState>

#include <limits>

namespace kelvant_workflow_test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// One cycle: a state that executes absorbance and goes on when it succeeds;
// each cycle notes its start and its stamp.
class CycleWorkflow : public readout::KineticPlateWorkflow
{
public:
    // Builds a machine of two nested levels: `kinetic` holds the states that repeat, and the top
    // level adds a final state. The workflow clock is moved into the base, so cycles are timed by
    // whichever clock the test passes in.
    CycleWorkflow(Device& device, std::shared_ptr<KelvantAssay> assay,
                  std::shared_ptr<const readout::WorkflowClock> clock, bool automatic_start)
        : KineticPlateWorkflow(device, assay, std::move(clock))
        , automatic(automatic_start)
    {
        set_timer_infinite(assay->protocol()->kinetic_infinite_duration());
        auto machine = std::make_unique<QStateMachine>();
        auto* kinetic = new QState(machine.get());
        // Entering this inner final state makes `kinetic` emit `finished`, which leads to the
        // outer `done`. Reaching `done` is what stops the machine, so `isRunning()` turns false
        // once the grid is through.
        auto* kinetic_done = new QFinalState(kinetic);
        auto* done = new QFinalState(machine.get());
        // The base calls this factory with the parent to build under and the state to go on to
        // after a cycle. It must return the state that begins the cycle.
        kinetic->setInitialState(make_kinetic_states(kinetic, kinetic_done, [this](QState* parent,
                                                                                   QAbstractState* next) {
            auto* reading = new QState(parent);
            // Both times are noted before the absorbance is requested, so they belong to the cycle
            // that is just beginning. `starts` gets the actual time and `stamps` the scheduled
            // one; they part when a cycle begins late.
            QObject::connect(reading, &QState::entered, this, [this] {
                starts.push_back(this->clock().now());
                stamps.push_back(current_kinetic_scheduled_start());
                this->device()->execute(Device::DF_AbsorbanceMeasurement);
            });
            // Reacts to a successful absorbance execution and carries an empty action, so nothing
            // is stored. A held or failed answer does not take this transition.
            auto* read = new utility::DeviceTransition(Device::DF_AbsorbanceMeasurement,
                                                       utility::DeviceTransitionEvent::ExecutionSucceeded,
                                                       utility::DeviceTransition::Action());
            read->setTargetState(next);
            reading->addTransition(read);
            return reading;
        }));
        kinetic->addTransition(kinetic, &QState::finished, done);
        machine->setInitialState(kinetic);
        // Ownership of the machine passes on here and `machine` is null afterwards, so the states
        // and transitions have to be wired before this line.
        set_workflow(std::move(machine));
    }

    using KineticPlateWorkflow::ensure_kinetic_start_time;

    std::vector<TimePoint> starts;
    std::vector<TimePoint> stamps;
    bool automatic;

protected:
    bool automatic_measurement() const override { return automatic; }
    void reset_device_configuration() override {}
    void set_initial_device_configuration() override {}
    QString meta_device_configuration() const override { return QStringLiteral("OD@450nm"); }
};

class KineticPlateWorkflowTest : public KelvantWorkflowTest
{
public:
    // Returns a reference to the workflow that the fixture owns; it is valid until `workflow` is
    // reset or replaced. With an automatic start the first cycle has begun on return and its
    // reading is still unanswered.
    CycleWorkflow& begin(std::int64_t interval, std::int64_t duration, bool automatic = true, bool infinite = false)
    {
        make_kinetic(interval, duration, infinite);
        // Holding has to be on before the workflow exists. Otherwise the first reading could be
        // answered within the `deliver()` below, before a test gives it a duration.
        device.hold_answers(true);
        assay = std::make_shared<KelvantAssay>(*protocol);
        deliver();
        auto made = std::make_unique<CycleWorkflow>(device, assay, clock, automatic);
        // The reference is taken while `made` still owns the object; after the move on the next
        // line `made` is null, but the object stays where it is.
        CycleWorkflow& started = *made;
        workflow = std::move(made);
        deliver();
        return started;
    }

    // Readings requested but not yet answered. A test that calls `release_answers()` itself must
    // raise `answered` too, or this count stays too high.
    int pending() const { return static_cast<int>(device.executedFeatures.count(Device::DF_AbsorbanceMeasurement)) - answered; }

    // Answers every reading after its duration (0 past the list) and lets
    // the grid run, until the machine stops or `limit` cycles were taken.
    void run(const std::vector<milliseconds>& durations, int limit = 50)
    {
        // Each pass either answers one waiting reading or fires the next timer, and the guard of
        // 500 bounds the passes. When `limit` is reached the next reading stays pending: a limit
        // of 2 answers two cycles and returns inside the third.
        std::size_t taken = 0;
        for (int guard = 0; guard < 500 && workflow->state_machine()->isRunning(); ++guard) {
            if (pending() > 0) {
                if (static_cast<int>(taken) >= limit)
                    return;
                // Time moves before the answer is released, so the reading ends its full duration
                // after it began.
                clock->advance(taken < durations.size() ? durations[taken] : milliseconds(0));
                ++taken;
                ++answered;
                device.release_answers();
                deliver();
                continue;
            }
            if (!clock->fire_next())
                return;
        }
    }

    // Seconds after the clock's start (noon).
    static std::vector<double> seconds_of(const std::vector<orv::foundation::util::timepoint>& times)
    {
        // A fresh fake clock gives the same noon as the one in use, so the conversion also works
        // after a test has replaced `clock`. Whole seconds are exact as doubles, which lets the
        // tests compare the lists with plain equality.
        const auto noon = workflow_test::FakeWorkflowClock().now();
        std::vector<double> result;
        for (const auto& time : times)
            result.push_back(std::chrono::duration<double>(time - noon).count());
        return result;
    }

    int answered = 0;
};

// Interval and duration are in seconds. `durations` gives the length of each reading in turn;
// `starts` and `stamps` are the expected actual and scheduled times in seconds after noon.
struct GridCase
{
    const char* name;
    std::int64_t interval;
    std::int64_t duration;
    std::vector<milliseconds> durations;
    std::vector<double> starts;
    std::vector<double> stamps;
};

TEST_F(KineticPlateWorkflowTest, CyclesFollowTheIntervalGridAndCarryTheirStamps)
{
    // With 60 s and 180 s, a first reading of 70 s ends after the point at 60, so the next cycle
    // waits for 120. With 10 s and 25 s, a third cycle begun at 20 and lasting 8 s ends at 28,
    // past the end; the last cycle then starts at once at 28 but is stamped 25.
    const std::vector<GridCase> cases{
        {"an interval below 1 s runs every second", 0, 3, {}, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"cycles of 5 s, the last interval cut at the end", 60, 150,
         {seconds(5), seconds(5), seconds(5), seconds(5)}, {0, 60, 120, 150}, {0, 60, 120, 150}},
        {"a cycle overrunning the interval skips the missed grid point", 60, 180, {seconds(70)}, {0, 120, 180},
         {0, 120, 180}},
        {"a duration that is not a multiple of the interval", 10, 25, {}, {0, 10, 20, 25}, {0, 10, 20, 25}},
        {"a cycle overrunning the end", 10, 25, {milliseconds(0), milliseconds(0), seconds(8)}, {0, 10, 20, 28},
         {0, 10, 20, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The new clock puts the time back to noon and must be in place before `begin` hands it to
        // the workflow.
        clock = std::make_shared<workflow_test::FakeWorkflowClock>();
        // This counter and the device's list are cleared together because `pending()` is their
        // difference.
        answered = 0;
        device.executedFeatures.clear();
        CycleWorkflow& cycles = begin(c.interval, c.duration);
        run(c.durations);
        EXPECT_FALSE(workflow->state_machine()->isRunning());
        EXPECT_EQ(seconds_of(cycles.starts), c.starts);
        EXPECT_EQ(seconds_of(cycles.stamps), c.stamps);
        EXPECT_FLOAT_EQ(workflow->progress(), 1.0F);
        EXPECT_FALSE(workflow->timer_start_time().isValid());
        EXPECT_FALSE(workflow->sub_timer_end_time().isValid());
        // One row however many cycles ran: the times are written per run, not per cycle.
        EXPECT_EQ(meta_rows("measurements-start-time"), 1);
        EXPECT_EQ(meta_rows("measurements-end-time"), 1);
        workflow.reset();
        device.hold_answers(false);
    }
}

TEST_F(KineticPlateWorkflowTest, TheTimesOfARunAreShownFromItsFirstCycle)
{
    // The first cycle has started at noon and its reading is held, so the clock has not moved. An
    // interval of 0 shows up as a sub-timer of 1 s.
    begin(0, 30);
    const QDateTime noon(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(workflow->timer_start_time(), noon);
    EXPECT_EQ(workflow->timer_end_time(), noon.addSecs(30));
    EXPECT_EQ(workflow->timer_total_seconds(), 30U);
    EXPECT_EQ(workflow->sub_timer_total_seconds(), 1U);
    EXPECT_EQ(workflow->sub_timer_end_time(), noon.addSecs(1));
}

TEST_F(KineticPlateWorkflowTest, AManualStartPutsTheGridOriginAtTheStart)
{
    CycleWorkflow& cycles = begin(10, 20, false);
    EXPECT_TRUE(workflow->is_kinetic_startable());
    EXPECT_FALSE(workflow->needs_confirmation());
    EXPECT_TRUE(cycles.starts.empty());
    // Five seconds pass before the start, so the grid runs 5, 15, 25 instead of 0, 10, 20, and the
    // duration of 20 s ends at 25.
    clock->advance(seconds(5));
    workflow->measure();
    deliver();
    EXPECT_FALSE(workflow->is_kinetic_startable());
    run({});
    EXPECT_EQ(seconds_of(cycles.starts), (std::vector<double>{5, 15, 25}));
    EXPECT_EQ(seconds_of(cycles.stamps), (std::vector<double>{5, 15, 25}));
}

TEST_F(KineticPlateWorkflowTest, SkippedGridPointsRunNoCycle)
{
    orv::test::LogCapture log;
    CycleWorkflow& cycles = begin(10, 100);
    ++answered;
    device.release_answers();
    deliver();
    workflow->set_skip_measurements(true);
    // Passes the grid points 10 and 20 while skipping is on; the count of starts stays at the one
    // cycle begun at noon.
    clock->advance(seconds(25));
    EXPECT_EQ(cycles.starts.size(), 1U);
    EXPECT_TRUE(log.contains("Skipping measurement as requested."));
    workflow->set_skip_measurements(false);
    // A limit of 0 fires timers until a reading is waiting and leaves it unanswered. That happens
    // at 30, so the grid was not shifted by the skipped points.
    run({}, 0);
    EXPECT_EQ(seconds_of(cycles.starts), (std::vector<double>{0, 30}));
    EXPECT_EQ(seconds_of(cycles.stamps), (std::vector<double>{0, 30}));
}

TEST_F(KineticPlateWorkflowTest, NextStepInsideACycleEndsTheRun)
{
    CycleWorkflow& cycles = begin(10, 100);
    run({}, 2);
    ASSERT_EQ(pending(), 1);
    // The third reading is still held here, so the run ends without waiting for its answer; its
    // start was already noted, hence three starts.
    workflow->next_step();
    deliver();
    EXPECT_FALSE(workflow->state_machine()->isRunning());
    EXPECT_EQ(cycles.starts.size(), 3U);
    EXPECT_EQ(meta_rows("measurements-end-time"), 1);
    EXPECT_EQ(clock->active_timers(), 0);
}

TEST_F(KineticPlateWorkflowTest, InfiniteRunsGoOnUntilNextStep)
{
    for (const bool made_infinite : {false, true}) {
        SCOPED_TRACE(made_infinite ? "run_infinitly" : "infinite protocol");
        clock = std::make_shared<workflow_test::FakeWorkflowClock>();
        answered = 0;
        device.executedFeatures.clear();
        // The first pass takes the endless setting from the protocol; the second begins with a
        // finite 20 s protocol and is made endless while its first reading is pending.
        CycleWorkflow& cycles = begin(10, 20, true, !made_infinite);
        if (made_infinite)
            workflow->run_infinitly();
        // Eight readings are answered and the ninth is left pending, which gives nine stamps up to
        // 80 s, well past the 20 s duration.
        run({}, 8);
        EXPECT_TRUE(workflow->state_machine()->isRunning());
        EXPECT_EQ(seconds_of(cycles.stamps), (std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80}));
        workflow->next_step();
        deliver();
        EXPECT_FALSE(workflow->state_machine()->isRunning());
        workflow.reset();
        device.hold_answers(false);
    }
}

TEST_F(KineticPlateWorkflowTest, AWaitBeyondTheTimerLimitIsReArmedWithoutACycle)
{
    constexpr std::int64_t interval = 3'000'000; // 34.7 days, beyond a timer's 24.8 days
    CycleWorkflow& cycles = begin(interval, 2 * interval);
    ++answered;
    device.release_answers();
    deliver();
    ASSERT_EQ(clock->active_timers(), 1);
    // The first time-out comes at the timer's limit, before the grid point, so it arms a new timer
    // and starts nothing. The second one reaches the grid point and starts the cycle.
    EXPECT_TRUE(clock->fire_next());
    EXPECT_EQ(cycles.starts.size(), 1U);
    EXPECT_EQ(clock->active_timers(), 1);
    EXPECT_TRUE(clock->fire_next());
    ASSERT_EQ(cycles.starts.size(), 2U);
    EXPECT_EQ(seconds_of(cycles.starts)[1], static_cast<double>(interval));
}

} // namespace
} // namespace kelvant_workflow_test
