/*
 * Runs the first cycle of a kinetic plate measurement, then repeats it on a grid of interval
 * points counted from the run's start, until the duration is over or next_step() arrives. The
 * workflow class forwards to a private object that holds the clock, the interval timer and the
 * start time and builds two state groups. The first group fixes the start and sets the timer when
 * its cycle is done. The second enters a check state after each cycle and each time-out, which
 * waits, measures or ends the run. The timer and sub-timer times set on the workflow are inputs of
 * that check, so changing them during a run changes the schedule.
 */
#include "readout/kineticplateworkflow.h"

#include "data/protocol/baseprotocol.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "readout/basesignalhelper.h"
#include "readout/kineticgrid.h"

#include <QFinalState>
#include <QState>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

namespace readout {

namespace detail {

// The timing of a kinetic plate run and its interval timer.
class KineticPlateWorkflowPrivate
{
public:
    using TimePoint = KineticPlateWorkflow::TimePoint;
    using CycleFactory = KineticPlateWorkflow::CycleFactory;

    KineticPlateWorkflowPrivate(KineticPlateWorkflow* owner, std::shared_ptr<const WorkflowClock> clock_ptr);

    void begin_kinetic_sequence();
    void start_interval_timer(const QDateTime& now);
    void reset_interval_timer();
    TimePoint scheduled_start_for(const QDateTime& time) const;
    QState* make_initial_kinetic_measurement_states(QState* parent, const CycleFactory& make_cycle);
    QState* make_repeated_kinetic_measurement_states(QState* parent, const CycleFactory& make_cycle);
    QState* make_kinetic_states(QState* parent, QAbstractState* after, const CycleFactory& make_cycle);

    // The decision taken on every entry of "kinetic-check-status".
    void check_kinetic_status();
    void end_run();
    // Starts the timer towards the sub-timer end, at once when it has passed.
    void arm_interval_timer(const QDateTime& now);

    KineticPlateWorkflow* q;
    // Declared before interval_timer: members are initialised in declaration order, and the timer
    // is made from this clock.
    std::shared_ptr<const WorkflowClock> clock;
    std::chrono::seconds interval{1};
    std::chrono::seconds duration{0};
    std::unique_ptr<WorkflowTimer> interval_timer;
    // Set once the end time has passed, before the last cycle is requested; the next check that
    // finds it set ends the run.
    bool final_measurement = false;
    // The timer runs for less than the wait (a timer's limit): its time-out
    // only re-arms it.
    bool timer_clamped = false;
    // Empty until the run has a start. The first measuring state begins the sequence only while it
    // is empty, so entering that state again keeps the grid.
    std::optional<TimePoint> kinetic_start_time;
    TimePoint current_scheduled_start{};
};

// Runs while the owner is still being built. Its BaseWorkflow part is complete, so
// q->base_protocol() works, but the owner's `d` is not set yet: nothing here may call an owner
// method that uses it.
KineticPlateWorkflowPrivate::KineticPlateWorkflowPrivate(KineticPlateWorkflow* owner,
                                                         std::shared_ptr<const WorkflowClock> clock_ptr)
    : q(owner)
    , clock(clock_ptr ? std::move(clock_ptr) : WorkflowClock::system())
    , interval_timer(clock->make_timer(true))
{
    const data::protocol::BaseProtocol* protocol = q->base_protocol();
    // An interval of 0 or less becomes 1 s, which keeps the divisions by the grid step valid.
    interval = std::chrono::seconds(std::max<std::int64_t>(1, protocol->kinetic_interval()));
    duration = std::chrono::seconds(protocol->kinetic_duration().value_or(0));
}

// Fixes the origin from which the later grid points are counted. One reading of the clock serves
// the start, the end and the first interval, so they all refer to the same instant.
void KineticPlateWorkflowPrivate::begin_kinetic_sequence()
{
    namespace grid = readout::kinetic_grid;
    const QDateTime now = clock->now_utc();
    kinetic_start_time = to_timepoint(now);
    current_scheduled_start = *kinetic_start_time;
    final_measurement = false;
    q->set_timer_start_time(now);
    q->set_sub_timer_start_time(now);
    q->set_sub_timer_total_seconds(static_cast<quint64>(interval.count()));
    // An infinite run gets an invalid end time, which start_interval_timer() and
    // check_kinetic_status() take as no limit.
    if (q->is_timer_infinite()) {
        q->set_timer_end_time(QDateTime());
        q->set_timer_total_seconds(0);
    } else {
        // Seconds become milliseconds: a duration of 150 s ends the run 150000 ms after the start.
        // A saturated product stays large instead of wrapping to a time in the past.
        q->set_timer_end_time(grid::later_by(now, grid::saturating_multiply(duration.count(), 1000)));
        q->set_timer_total_seconds(static_cast<quint64>(std::max<std::int64_t>(0, duration.count())));
    }
    q->set_sub_timer_end_time(grid::later_by(now, grid::saturating_multiply(interval.count(), 1000)));
    q->base_assay()->add_info_meta_data(
        {{QT_TRID_NOOP("measurements-start-time"), orv::foundation::util::to_local_date_time_string(clock->now())}});
}

void KineticPlateWorkflowPrivate::arm_interval_timer(const QDateTime& now)
{
    namespace grid = readout::kinetic_grid;
    const grid::Millis wait = std::max<grid::Millis>(0, now.msecsTo(q->sub_timer_end_time()));
    // A wait of 30 days is 2592000000 ms, above the limit of 2147483647 ms. The timer then runs
    // for about 24.8 days, and the check that follows arms it again for the rest.
    timer_clamped = wait > grid::longest_timer_wait;
    interval_timer->start(std::chrono::milliseconds(std::min(wait, grid::longest_timer_wait)));
}

// Finds the grid cell that holds `now` and aims the timer at its end, so grid points missed during
// a long cycle are dropped, not caught up. With a 60 s interval and a cycle ending 75 s after the
// start, elapsed / step is 1, the cell runs from 60 s to 120 s and the wait is 45 s.
void KineticPlateWorkflowPrivate::start_interval_timer(const QDateTime& now)
{
    namespace grid = readout::kinetic_grid;
    const QDateTime origin = q->timer_start_time();
    if (!origin.isValid())
        return;
    const grid::Millis step = std::max<grid::Millis>(1, grid::saturating_multiply(interval.count(), 1000));
    const grid::Millis elapsed = origin.msecsTo(now);
    // A clock reading before the origin counts as the first cell, not as a negative one.
    const grid::Millis cycle = elapsed >= 1 ? elapsed / step : 0;
    const QDateTime start = grid::later_by(origin, grid::saturating_multiply(cycle, step));
    QDateTime end = grid::later_by(origin, grid::saturating_multiply(grid::saturating_add(cycle, 1), step));
    // The last cell is cut at the end of the run: with a 60 s interval and a duration of 150 s,
    // the third cell ends at 150 s instead of 180 s, so the final cycle is not late.
    if (q->timer_end_time().isValid() && end > q->timer_end_time())
        end = q->timer_end_time();
    q->set_sub_timer_start_time(start);
    q->set_sub_timer_end_time(end);
    arm_interval_timer(now);
}

// Clears timer_clamped too, so that a later check does not take the stopped timer for a long wait
// to be resumed.
void KineticPlateWorkflowPrivate::reset_interval_timer()
{
    interval_timer->stop();
    timer_clamped = false;
    q->set_sub_timer_start_time(QDateTime());
    q->set_sub_timer_end_time(QDateTime());
}

// Rounds `time` down to the grid, so a cycle that begins slightly late still carries its planned
// time: 60.4 s after the start with a 60 s interval gives the start plus 60 s. Before the run has
// a start, the current time is returned.
KineticPlateWorkflowPrivate::TimePoint KineticPlateWorkflowPrivate::scheduled_start_for(const QDateTime& time) const
{
    namespace grid = readout::kinetic_grid;
    const QDateTime origin = q->timer_start_time();
    if (!kinetic_start_time || !origin.isValid())
        return clock->now();
    const grid::Millis step = std::max<grid::Millis>(1, grid::saturating_multiply(interval.count(), 1000));
    const grid::Millis elapsed = std::max<grid::Millis>(0, origin.msecsTo(time));
    const grid::Millis offset = grid::saturating_multiply(elapsed / step, step);
    return *kinetic_start_time + std::chrono::milliseconds(offset);
}

// The order of the tests matters. The end is tested before the active timer, because the cycle
// that has just finished has already started the timer again. An active timer means the grid point
// is still ahead, and its time-out enters this state once more.
void KineticPlateWorkflowPrivate::check_kinetic_status()
{
    const QDateTime now = clock->now_utc();
    const QDateTime end = q->timer_end_time();
    const bool timed = !q->is_timer_infinite() && end.isValid();
    // The last cycle has run: the run ends.
    if (timed && now >= end && final_measurement) {
        emit q->signal_helper()->next_step();
        return;
    }
    if (interval_timer->is_active())
        return;
    // A wait longer than a timer takes ended early: wait on for the grid point.
    if (timer_clamped && now < q->sub_timer_end_time()) {
        arm_interval_timer(now);
        return;
    }
    // Past the end, one more cycle is still due. With a 60 s interval and a duration of 150 s,
    // cycles that finish in time start at 0, 60, 120 and 150 s.
    if (timed && now >= end)
        final_measurement = true;
    if (q->skip_measurements()) {
        orv::foundation::logging::detail::logger(log_c_app())->info("Skipping measurement as requested.");
        // A skipped cycle still moves on to the next grid cell. If it was the final one, the
        // capped cell end gives a wait of 0 and the next check ends the run.
        start_interval_timer(now);
        return;
    }
    // The last cycle of a timed run carries the end time: stamped by its
    // grid point it would merge into the cycle before it.
    if (final_measurement && kinetic_start_time)
        current_scheduled_start = *kinetic_start_time + duration;
    else
        current_scheduled_start = scheduled_start_for(now);
    // The machine handles the signal after this entry is done, so the scheduled start above is
    // already set when the cycle's states are entered.
    emit q->signal_helper()->measure();
}

// Reached both when the duration is over and when next_step() stops the run early, so the timing
// is closed here in either case.
void KineticPlateWorkflowPrivate::end_run()
{
    q->set_progress(1.0F);
    q->set_timer_end_time(QDateTime());
    q->set_timer_start_time(QDateTime());
    reset_interval_timer();
    q->base_assay()->add_info_meta_data(
        {{QT_TRID_NOOP("measurements-end-time"), orv::foundation::util::to_local_date_time_string(clock->now())}});
}

// `done` lies directly in the group, so reaching it finishes the group and leads on to the
// repeated one. The waiting state is made only for a manual start; otherwise measuring is the
// initial state.
QState* KineticPlateWorkflowPrivate::make_initial_kinetic_measurement_states(QState* parent,
                                                                             const CycleFactory& make_cycle)
{
    auto* group = new QState(parent);
    group->setObjectName(QStringLiteral("kinetic-initial"));
    QState* waiting = nullptr;
    if (!q->automatic_measurement()) {
        waiting = new QState(group);
        waiting->setObjectName(QStringLiteral("kinetic-await-start"));
        QObject::connect(waiting, &QState::entered, q, [this] {
            q->set_kinetic_startable(true);
            q->set_needs_confirmation(false);
        });
        QObject::connect(waiting, &QState::exited, q, [this] { q->set_kinetic_startable(false); });
    }
    auto* measuring = new QState(group);
    measuring->setObjectName(QStringLiteral("kinetic-initial-measuring"));
    auto* done = new QFinalState(group);
    done->setObjectName(QStringLiteral("kinetic-initial-finished"));
    measuring->setInitialState(make_cycle(measuring, done));
    group->setInitialState(waiting ? waiting : measuring);
    if (waiting)
        waiting->addTransition(q->signal_helper(), &BaseSignalHelper::measure, measuring);

    // A parent state is entered before its children, so the start time is set before the first
    // state of the cycle runs.
    QObject::connect(measuring, &QState::entered, q, [this] {
        if (!kinetic_start_time)
            begin_kinetic_sequence();
        q->set_kinetic_startable(false);
    });
    // The timer starts only after the first cycle, but its target is computed from the origin, so
    // the length of that cycle does not shift the grid.
    QObject::connect(done, &QState::entered, q, [this] {
        start_interval_timer(clock->now_utc());
        q->set_next_step_available(true);
    });
    return group;
}

// The two final states work at different levels: `cycle_done` finishes only the measuring state,
// which returns to the check, while `done` finishes the whole group.
QState* KineticPlateWorkflowPrivate::make_repeated_kinetic_measurement_states(QState* parent,
                                                                              const CycleFactory& make_cycle)
{
    auto* group = new QState(parent);
    group->setObjectName(QStringLiteral("kinetic-repeated"));
    auto* check = new QState(group);
    check->setObjectName(QStringLiteral("kinetic-check-status"));
    auto* measuring = new QState(group);
    measuring->setObjectName(QStringLiteral("kinetic-repeated-measuring"));
    auto* cycle_done = new QFinalState(measuring);
    cycle_done->setObjectName(QStringLiteral("kinetic-repeated-cycle-finished"));
    auto* done = new QFinalState(group);
    done->setObjectName(QStringLiteral("kinetic-repeated-finished"));
    measuring->setInitialState(make_cycle(measuring, cycle_done));
    group->setInitialState(check);

    QObject::connect(check, &QState::entered, q, [this] { check_kinetic_status(); });
    // Comes before the check is entered, so the check finds the timer already set for the next
    // grid point.
    QObject::connect(cycle_done, &QState::entered, q, [this] { start_interval_timer(clock->now_utc()); });
    QObject::connect(done, &QState::entered, q, [this] { end_run(); });

    measuring->addTransition(measuring, &QState::finished, check);
    // A transition from a state to itself leaves and enters it again, so entered() fires and the
    // check runs anew after a time-out.
    check->addTransition(interval_timer.get(), &WorkflowTimer::timeout, check);
    check->addTransition(q->signal_helper(), &BaseSignalHelper::measure, measuring);
    check->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    // The running cycle is abandoned: its results find no transition.
    measuring->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    return group;
}

// Each group gets its own cycle from the factory, since a state has only one parent. Returning the
// first group is enough: the transitions lead from it to the second and on to `after`.
QState* KineticPlateWorkflowPrivate::make_kinetic_states(QState* parent, QAbstractState* after,
                                                         const CycleFactory& make_cycle)
{
    QState* initial = make_initial_kinetic_measurement_states(parent, make_cycle);
    QState* repeated = make_repeated_kinetic_measurement_states(parent, make_cycle);
    initial->addTransition(initial, &QState::finished, repeated);
    repeated->addTransition(repeated, &QState::finished, after);
    return initial;
}

} // namespace detail

KineticPlateWorkflow::KineticPlateWorkflow(orv::devices::Device& device,
                                           std::shared_ptr<data::assay::PlateAssay> assay,
                                           std::shared_ptr<const WorkflowClock> clock)
    : BaseWorkflow(device, std::move(assay))
    , d(std::make_unique<detail::KineticPlateWorkflowPrivate>(this, std::move(clock)))
{
}

KineticPlateWorkflow::~KineticPlateWorkflow() = default;

QState* KineticPlateWorkflow::make_kinetic_states(QState* parent, QAbstractState* after, CycleFactory make_cycle)
{
    return d->make_kinetic_states(parent, after, make_cycle);
}

void KineticPlateWorkflow::ensure_kinetic_start_time()
{
    if (!d->kinetic_start_time)
        d->kinetic_start_time = d->clock->now();
}

KineticPlateWorkflow::TimePoint KineticPlateWorkflow::current_kinetic_scheduled_start() const
{
    return d->current_scheduled_start;
}

void KineticPlateWorkflow::reset_kinetic_interval_timer()
{
    d->reset_interval_timer();
}

// Has to run before the sequence begins, because begin_kinetic_sequence() and
// check_kinetic_status() rely on the infinite flag set here.
void KineticPlateWorkflow::show_kinetic_settings()
{
    const data::protocol::BaseProtocol* protocol = base_protocol();
    const bool infinite = protocol->kinetic_infinite_duration();
    const std::optional<std::int64_t> duration = protocol->kinetic_duration();
    set_timer_infinite(infinite);
    set_timer_start_time(QDateTime());
    set_timer_end_time(QDateTime());
    set_sub_timer_start_time(QDateTime());
    set_sub_timer_end_time(QDateTime());
    set_sub_timer_total_seconds(static_cast<quint64>(d->interval.count()));
    const bool untimed = infinite || !duration;
    set_timer_total_seconds(untimed ? 0 : static_cast<quint64>(std::max<std::int64_t>(0, *duration)));
}

void KineticPlateWorkflow::finish_kinetic_readout()
{
    set_next_step_available(true);
    base_assay()->set_workflow_state(data::assay::BaseAssay::WorkflowState::Finished);
}

// The constructor accepts nothing but a PlateAssay, which is what makes this unchecked downcast,
// and the const one below, valid.
data::assay::PlateAssay* KineticPlateWorkflow::plate_assay()
{
    return static_cast<data::assay::PlateAssay*>(base_assay());
}

const data::assay::PlateAssay* KineticPlateWorkflow::plate_assay() const
{
    return static_cast<const data::assay::PlateAssay*>(base_assay());
}

const data::protocol::BaseProtocol* KineticPlateWorkflow::base_protocol() const
{
    return base_assay()->protocol_base().get();
}

const WorkflowClock& KineticPlateWorkflow::clock() const
{
    return *d->clock;
}

} // namespace readout
