// The kinetic single-sample workflow: its interval grid in virtual time, the
// stored layout, skipping, endless runs, stopping, the error state, and one
// short run in real time.
#include "pimroseworkflowfixture.h"

#include "readout/pimrose/pimrosekineticworkflow.h"

#include <QTest>

#include <limits>

namespace pimrose_workflow_test {
namespace {

using readout::pimrose::PimroseKineticWorkflow;
using WorkflowState = data::assay::BaseAssay::WorkflowState;
using std::chrono::milliseconds;
using std::chrono::seconds;

class KineticWorkflowTest : public PimroseWorkflowTest
{
public:
    // Both units are set to seconds, so the numbers in the tests can be read directly as seconds.
    // Automatic measurement is off, so a run waits for `measure()`.
    void configure_kinetic(std::int64_t interval, std::int64_t duration, bool blank = false)
    {
        protocol->set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
        protocol->set_automatic_measurement(false);
        protocol->set_with_blank(blank);
        protocol->set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
        protocol->set_kinetic_interval_value(interval);
        protocol->set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
        protocol->set_kinetic_duration_value(duration);
    }

    // Answers are held before the workflow is built, so a measurement stays open until
    // `answer_after` gives it a length.
    PimroseKineticWorkflow& start_kinetic()
    {
        device.hold_answers(true);
        return start<PimroseKineticWorkflow>();
    }

    // Milliseconds since the fake clock's start (noon).
    std::int64_t elapsed_ms(const QDateTime& time) const
    {
        // The result is signed: a time before the clock's start comes out negative and does not
        // wrap.
        return QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC).msecsTo(time);
    }
    std::int64_t elapsed_ms(const orv::foundation::util::timepoint& time) const
    {
        return elapsed_ms(readout::to_utc_date_time(time));
    }

    // Answers the pending measurement after `duration`.
    void answer_after(milliseconds duration, double value)
    {
        // The clock moves first, so the value arrives `duration` after the request and is stamped
        // with that later time.
        clock->advance(duration);
        device.answer_with(Device::DF_AbsorbanceMeasurement, value);
        device.release_answers();
        deliver();
    }
    // Counts executions of whatever feature, so a blank measured by hand is included and has to be
    // added to `answered`.
    int pending() const { return static_cast<int>(device.executedFeatures.size()) - answered; }

    // Runs the kinetic part: the first measurement on `measure`, then every
    // measurement the grid asks for, each taking its duration (0 past the list).
    void run(const std::vector<milliseconds>& durations, int limit = 100)
    {
        workflow->measure();
        deliver();
        std::size_t taken = 0;
        // `limit` bounds the passes and not the measurements, because firing a timer takes a pass
        // as well. The loop also ends when the assay leaves the running state or no timer fires.
        for (int guard = 0; guard < limit && assay->workflow_state() == WorkflowState::Running; ++guard) {
            if (pending() > 0) {
                const milliseconds duration = taken < durations.size() ? durations[taken] : milliseconds(0);
                ++taken;
                ++answered;
                // `taken` has already been raised, so the values are 0.1, 0.2 and so on, in the
                // order of measurement.
                answer_after(duration, 0.1 * static_cast<double>(taken));
                continue;
            }
            if (!clock->fire_next())
                break;
        }
    }

    // Kinetic value times in seconds after noon, readout by readout.
    std::vector<double> kinetic_times() const
    {
        std::vector<double> times;
        // A blank takes position 0 in each readout and moves the kinetic value to position 1.
        const std::size_t position = protocol->with_blank() ? 1 : 0;
        for (std::uint32_t readout = 0; readout < assay->current_readout_count(); ++readout) {
            const auto measured = assay->measurement(position, readout);
            // A readout without a value yields -1, so a gap shows up as a mismatch in the compared
            // list.
            times.push_back(measured ? static_cast<double>(elapsed_ms(measured->timestamp)) / 1000.0 : -1.0);
        }
        return times;
    }

    int answered = 0;
};

// Interval, duration and the expected times are in seconds. `times` are the moments at which the
// values arrive, not those at which the measurements begin.
struct TimingCase
{
    const char* name;
    std::int64_t interval;
    std::int64_t duration;
    std::vector<milliseconds> durations;
    bool blank;
    std::vector<double> times;
    // The last sub-timer interval, seconds after noon.
    std::pair<double, double> last_sub_timer;
};

TEST_F(KineticWorkflowTest, ValuesFollowTheIntervalGrid)
{
    // With 10 s and 30 s, a second measurement begun at 10 and lasting 13 s delivers at 23; the
    // point at 20 has passed, so the next one is 30. Lasting 3 s it delivers at 13 and the point
    // at 20 is still used. With a duration of 25 s, a value at 22 is followed by one at 25,
    // because the step from 20 to 30 is cut at the end.
    const std::vector<TimingCase> cases{
        {"instantaneous measurements", 10, 25, {}, false, {0, 10, 20, 25}, {20, 25}},
        {"a measurement overruns an interval", 10, 30, {milliseconds(0), seconds(13)}, true, {0, 23, 30}, {30, 30}},
        {"a measurement ends past a grid point", 10, 30, {milliseconds(0), seconds(3)}, false, {0, 13, 20, 30},
         {30, 30}},
        {"last interval cut at the end time", 10, 25, {milliseconds(0), seconds(12)}, true, {0, 22, 25}, {20, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        protocol = std::make_shared<PimroseProtocol>();
        protocol->set_wavelength(405);
        configure_kinetic(c.interval, c.duration, c.blank);
        // Must precede `start_kinetic()`, so that the workflow of this case counts from noon
        // again.
        clock = std::make_shared<workflow_test::FakeWorkflowClock>();
        device.executedFeatures.clear();
        answered = 0;
        auto& kinetic = start_kinetic();
        EXPECT_EQ(kinetic.timer_total_seconds(), static_cast<quint64>(c.duration));
        EXPECT_EQ(kinetic.sub_timer_total_seconds(), static_cast<quint64>(c.interval));
        if (c.blank) {
            // The blank is measured outside the grid and should be answered at once, so holding is
            // lifted for it and put back before the kinetic part.
            device.hold_answers(false);
            measure_by_hand(0.05);
            // Marks the blank as answered; otherwise `pending()` would report it as an open
            // measurement and `run` would answer one too many.
            answered = static_cast<int>(device.executedFeatures.size());
            device.hold_answers(true);
        }
        EXPECT_TRUE(kinetic.is_kinetic_startable());
        // The grid starts when the first measurement does.
        clock->advance(seconds(0));
        run(c.durations);
        EXPECT_FALSE(kinetic.is_kinetic_startable());
        ASSERT_EQ(assay->workflow_state(), WorkflowState::Finished);
        EXPECT_EQ(kinetic_times(), c.times);
        EXPECT_EQ(kinetic.progress(), 1.0F);
        // The overall timer is cleared at the end, while the sub-timer checked below keeps showing
        // its last interval.
        EXPECT_FALSE(kinetic.timer_end_time().isValid());
        EXPECT_FALSE(kinetic.timer_start_time().isValid());
        EXPECT_EQ(static_cast<double>(elapsed_ms(kinetic.sub_timer_start_time())) / 1000.0, c.last_sub_timer.first);
        EXPECT_EQ(static_cast<double>(elapsed_ms(kinetic.sub_timer_end_time())) / 1000.0, c.last_sub_timer.second);
        EXPECT_TRUE(clock->all_precise());

        // Readout 0 holds the blank and the first value; each later readout
        // a placeholder for the blank at the epoch, then its value.
        const auto label = assay->label(c.blank ? 1 : 0);
        // Guards the dereference on the next line, where `std::get` would also throw if the label
        // were of another kind.
        ASSERT_TRUE(label.has_value());
        const auto kinetic_label = std::get<data::UnknownLabel>(*label);
        EXPECT_EQ(kinetic_label.name, "Kinetic Sample");
        EXPECT_EQ(kinetic_label.short_name, "");
        EXPECT_EQ(kinetic_label.dilution, 1.0F);
        // Starts at 1 because readout 0 holds a real blank where the later ones have a
        // placeholder.
        for (std::uint32_t readout = 1; readout < assay->current_readout_count(); ++readout) {
            ASSERT_EQ(assay->measurement_count(readout), c.blank ? 2u : 1u);
            if (c.blank) {
                const auto placeholder = assay->measurement(0, readout);
                // NaN is unequal even to itself, so the placeholder has to be tested with `isnan`
                // and not by comparison.
                EXPECT_TRUE(std::isnan(placeholder->value));
                EXPECT_EQ(placeholder->timestamp.time_since_epoch().count(), 0);
            }
        }
        EXPECT_EQ(meta_rows("measurements-start-time"), 1);
        EXPECT_EQ(meta_rows("measurements-end-time"), 1);
        workflow.reset();
    }
}

TEST_F(KineticWorkflowTest, SkippingPausesTheGrid)
{
    configure_kinetic(10, 60);
    auto& kinetic = start_kinetic();
    workflow->measure();
    deliver();
    ++answered;
    answer_after(milliseconds(0), 0.1);
    kinetic.set_skip_measurements(true);
    orv::test::LogCapture log;
    // Crosses the points at 10 and 20, which gives the two messages and no measurement.
    clock->advance(seconds(25));
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(log.count(spdlog::level::info, "Skipping measurement as requested."), 2);
    kinetic.set_skip_measurements(false);
    // Skipping ended at 25 and this leads to 29: ending it does not trigger a measurement, the
    // workflow waits for the next grid point.
    clock->advance(seconds(4));
    EXPECT_EQ(pending(), 0);
    // Reaches 30, a point of the original grid, not 10 s after skipping was switched off.
    clock->advance(seconds(1));
    ASSERT_EQ(pending(), 1);
    ++answered;
    answer_after(milliseconds(0), 0.2);
    EXPECT_EQ(kinetic_times(), (std::vector<double>{0, 30}));
}

TEST_F(KineticWorkflowTest, EndlessRunGoesOnUntilNext)
{
    configure_kinetic(10, 20);
    auto& kinetic = start_kinetic();
    workflow->measure();
    deliver();
    // Called while the first measurement is still open. The end time disappears at once, although
    // the protocol still says 20 s.
    kinetic.run_infinitly();
    EXPECT_FALSE(kinetic.timer_end_time().isValid());
    EXPECT_TRUE(kinetic.is_timer_infinite());
    ++answered;
    answer_after(milliseconds(0), 0.1);
    // Five more points bring the run to 50 s, more than twice the configured duration, and it is
    // still running.
    for (int tick = 0; tick < 5; ++tick) {
        clock->fire_next();
        ASSERT_EQ(pending(), 1);
        ++answered;
        answer_after(milliseconds(0), 0.2);
    }
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Running);
    EXPECT_EQ(kinetic_times(), (std::vector<double>{0, 10, 20, 30, 40, 50}));
    next();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
}

TEST_F(KineticWorkflowTest, NextWhileMeasuringStoresNothingOfIt)
{
    configure_kinetic(10, 60);
    start_kinetic();
    workflow->measure();
    deliver();
    ++answered;
    answer_after(milliseconds(0), 0.1);
    // Starts the second measurement at 10 s and leaves it unanswered, so that Next arrives in the
    // middle of it.
    clock->fire_next();
    ASSERT_EQ(journal.back().name, "kinetic measuring");
    next();
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    // The answer comes after the workflow has finished; it must not add a second readout to the
    // first.
    answer_after(milliseconds(500), 0.2);
    EXPECT_EQ(assay->current_readout_count(), 1u);
    EXPECT_EQ(meta_rows("measurements-end-time"), 1);
}

TEST_F(KineticWorkflowTest, WithoutKineticConfigurationOneRepeatAtOnce)
{
    protocol->set_automatic_measurement(false);
    auto& kinetic = start_kinetic();
    // Nothing has set an interval here, so the sub-timer is 0 s long.
    EXPECT_EQ(kinetic.sub_timer_total_seconds(), 0u);
    run({});
    EXPECT_EQ(assay->workflow_state(), WorkflowState::Finished);
    // The first value is followed by one repeat without the clock moving, hence two values at the
    // same time.
    EXPECT_EQ(kinetic_times(), (std::vector<double>{0, 0}));
}

TEST_F(KineticWorkflowTest, DeletingTheBlankMeasuresItAgainAndRestartsTheTimers)
{
    configure_kinetic(10, 60, true);
    auto& kinetic = start_kinetic();
    // The measurements here are answered at once, because the test needs no durations.
    device.hold_answers(false);
    measure_by_hand(0.05);
    EXPECT_EQ(journal.back().name, "waiting for measurement start");
    kinetic.delete_last_measurement();
    deliver();
    EXPECT_EQ(assay->measurement_count(0), 0u);
    EXPECT_EQ(kinetic.measurement_model()->data(kinetic.measurement_model()->index(0), ReadoutsModel::NameRole),
              "Blank");
    // Moves the clock between the two blanks, so that a grid wrongly counted from noon would show
    // in the times below.
    clock->advance(seconds(7));
    measure_by_hand(0.06);
    EXPECT_TRUE(kinetic.is_kinetic_startable());
    // Measuring the blank does not start the grid; the times stay empty until the first kinetic
    // measurement.
    EXPECT_FALSE(kinetic.timer_start_time().isValid());
    EXPECT_FALSE(kinetic.sub_timer_end_time().isValid());
    measure_by_hand(0.3);
    // The first kinetic value is taken at 7 s, so the run lasts from 7000 ms to 7000 + 60000 =
    // 67000 ms.
    EXPECT_EQ(elapsed_ms(kinetic.timer_start_time()), 7000);
    EXPECT_EQ(elapsed_ms(kinetic.timer_end_time()), 67000);
    EXPECT_EQ(values(0), (std::vector<double>{0.06, 0.3}));
}

TEST_F(KineticWorkflowTest, ErrorStateWaitsForRetryAndResumesTheCheck)
{
    configure_kinetic(10, 60);
    auto& kinetic = start_kinetic();
    device.hold_answers(false);
    measure_by_hand(0.1);
    // Prepares the failure of the measurement due at the 10 s point; the first value at 0 is
    // already stored.
    device.queue_answer(Device::DF_AbsorbanceMeasurement, {false, QVariant(), {}, {}, {}});
    clock->fire_next();
    ASSERT_TRUE(kinetic.error());
    EXPECT_EQ(journal.back().name, "kinetic workflow-error");
    // The reader is usable again: no retry by itself, the description asks for one.
    device.setDescriptor(Device::DF_Calibration, true);
    device.setDescriptor(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Occupied));
    deliver();
    EXPECT_TRUE(kinetic.error());
    EXPECT_EQ(kinetic.error_description(), "Ensure the cuvette is inside the device and press retry to continue.");
    // Brings the clock from 10 to 13 s while the error is still shown, so the retry happens after
    // its grid point.
    clock->advance(seconds(3));
    kinetic.retry();
    deliver();
    EXPECT_FALSE(kinetic.error());
    // Back in the repeated group at its check, which measures at once (the
    // grid point passed during the error) and checks again.
    const Names seen = names();
    // Needed before the next line, where stepping back four places from the end of a shorter list
    // would be undefined.
    ASSERT_GE(seen.size(), 4u);
    const Names tail(seen.end() - 4, seen.end());
    EXPECT_EQ(tail, (Names{"kinetic workflow#0", "check kinetic status#0", "kinetic measuring#0",
                           "check kinetic status#0"}));
    // The failed attempt at 10 left no readout behind; its replacement is stamped 13, the time of
    // the retry.
    EXPECT_EQ(kinetic_times(), (std::vector<double>{0, 13}));
}

// An interval longer than a QTimer can wait (about 24.8 days): the timer is
// re-armed, and the second value comes at the grid point.
TEST_F(KineticWorkflowTest, IntervalBeyondTheTimerLimitWaitsForTheGridPoint)
{
    // Thirty days are 2,592,000 s or 2,592,000,000 ms, which is more than the 2,147,483,647 ms
    // that fit into a timer's `int`.
    constexpr std::int64_t thirty_days = 30LL * 24 * 3600;
    configure_kinetic(thirty_days, 2 * thirty_days);
    auto& kinetic = start_kinetic();
    workflow->measure();
    deliver();
    ++answered;
    answer_after(milliseconds(0), 0.1);
    // The displayed end is the real grid point; the limit of the timer does not show in it.
    EXPECT_EQ(elapsed_ms(kinetic.sub_timer_end_time()), thirty_days * 1000);
    clock->fire_next(); // the clamped time-out
    EXPECT_EQ(pending(), 0);
    // Fires the timer that covers the rest of the interval, about five days, and this one does
    // start the measurement.
    clock->fire_next();
    ASSERT_EQ(pending(), 1);
    ++answered;
    answer_after(milliseconds(0), 0.2);
    EXPECT_EQ(kinetic_times(), (std::vector<double>{0, static_cast<double>(thirty_days)}));
}

TEST(KineticWorkflowRealTime, ValueAtEachGridPoint)
{
    orv::test::enable_app_log();
    orv::test::FakeDevice device{orv::test::fakeInfo()};
    device.open();
    // The reader's features are offered before the workflow is constructed, so it finds them
    // already present when it starts.
    device.offer(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(QList<int>{405}));
    device.offer(Device::DF_PlateDetection, QVariant::fromValue(SlotStatus::Empty));
    device.offer(Device::DF_Calibration, true);
    device.answer_with(Device::DF_AbsorbanceMeasurement, 0.5);
    PimroseProtocol protocol;
    protocol.set_wavelength(405);
    protocol.set_measurement_method(data::protocol::MeasurementMethod::Kinetic);
    protocol.set_automatic_measurement(false);
    protocol.set_kinetic_interval_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_interval_value(1);
    protocol.set_kinetic_duration_unit(data::protocol::TimeUnit::Seconds);
    protocol.set_kinetic_duration_value(2);
    auto assay = std::make_shared<PimroseAssay>(protocol);
    // Declared after the device and the assay, so it is destroyed before both of them.
    PimroseKineticWorkflow kinetic(device, assay);
    // A `QStateMachine` starts through the event loop and is not yet running when the constructor
    // returns, so the test waits before it calls `measure()`.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kinetic.state_machine()->isRunning(); }));
    kinetic.measure();
    // The run itself takes about 2 s; the 15 s are room for a slow machine and are not used up
    // when it finishes earlier.
    ASSERT_TRUE(QTest::qWaitFor([&] { return assay->workflow_state() == WorkflowState::Finished; }, 15000));
    // An interval of 1 s over 2 s gives values at 0, 1 and 2 s. The assertion also protects the
    // dereferences below.
    ASSERT_EQ(assay->current_readout_count(), 3u);
    const auto first = assay->measurement(0, 0)->timestamp;
    for (std::uint32_t readout = 1; readout < 3; ++readout) {
        // Offsets are taken from the first value and not from the call of `measure()`, so the
        // delay before the first result does not count.
        const auto offset = std::chrono::duration_cast<milliseconds>(assay->measurement(0, readout)->timestamp - first);
        // The grid point, give or take the scheduling of a loaded machine.
        EXPECT_GE(offset.count(), 1000 * readout - 50) << readout;
        // The windows are 950 to 1900 ms for the second value and 1950 to 2900 ms for the third.
        // They do not overlap, so a value that slips to the following grid point fails.
        EXPECT_LE(offset.count(), 1000 * readout + 900) << readout;
    }
}

} // namespace
} // namespace pimrose_workflow_test
