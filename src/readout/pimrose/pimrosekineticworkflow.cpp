/*
 * Runs a kinetic readout as a Qt state machine: an optional blank, a first measurement that fixes
 * time zero, then a loop that alternates between checking the clock and measuring. The states are
 * built once in create_workflow, after the protocol's interval, duration and blank flag have been
 * copied. From then on their entered handlers and transition actions drive the run. The workflow
 * object holds the start, end and sub-timer times, and the timing methods share them through it.
 * begin_sequence has to set the start time before the interval timer can be aimed, because each
 * grid point is counted from that start.
 */
#include "readout/pimrose/pimrosekineticworkflow.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/pimrose/pimrosereadoutsteps.h"
#include "devices/devicesenums.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "readout/basesignalhelper.h"
#include "readout/kineticgrid.h"
#include "readout/pimrose/removelastentrytransition.h"
#include "utility/devicetransition.h"
#include "utility/signaltransition.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <utility>

namespace readout::pimrose {

namespace kinetic_workflow_detail {

// toFloat gives 0 when the conversion fails, which would look like a real reading. The flag tells
// the two apart, and a value that is not a number is stored as NaN.
float kinetic_value_of(const QVariant& value)
{
    bool converted = false;
    const float number = value.toFloat(&converted);
    return converted ? number : std::numeric_limits<float>::quiet_NaN();
}

} // namespace kinetic_workflow_detail

namespace detail {

// The machine of the kinetic workflow, its interval timer and the flag of
// the last measurement of a timed run.
class PimroseKineticWorkflowPrivate
{
public:
    using Protocol = data::protocol::pimrose::PimroseProtocol;

    // The timer comes from the owner's clock, so the owner's PimroseWorkflow part must be
    // constructed before this object. The initialiser order of the PimroseKineticWorkflow
    // constructor provides that.
    explicit PimroseKineticWorkflowPrivate(PimroseKineticWorkflow* owner)
        : q(owner)
        , interval_timer(owner->clock().make_timer(true))
    {
    }

    std::unique_ptr<QStateMachine> create_workflow(const Protocol& protocol);
    QState* make_blank_states(QState* parent, QState* next, const Protocol& protocol);
    QState* make_kinetic_states(QState* parent, QAbstractState* after, const Protocol& protocol);
    QState* make_initial_kinetic_measurement_states(QState* parent, const Protocol& protocol);
    QState* make_repeated_kinetic_measurement_states(QState* parent, const Protocol& protocol);
    void start_interval_timer(const QDateTime& now, std::chrono::seconds interval_length);
    void reset_interval_timer();

    void begin_sequence();
    void store_first_value(const QVariant& value);
    void store_repeated_value(const QVariant& value);
    void check_kinetic_status();
    // Starts the timer towards the sub-timer end; false when it has passed.
    bool arm_interval_timer(const QDateTime& now);

    PimroseKineticWorkflow* q;
    std::unique_ptr<WorkflowTimer> interval_timer;
    // Set by check_kinetic_status when it finds the end time reached, just before it asks for one
    // more value. The check after that value ends the run. Entering the first waiting state clears
    // it.
    bool final_measurement = false;
    // The timer was started for less than its wait (a QTimer's limit): its
    // time-out only re-arms it.
    bool timer_clamped = false;
    // The grid step and the run length, both copied from the protocol. The duration is 0 when the
    // protocol gives none.
    std::chrono::seconds interval{0};
    std::chrono::seconds duration{0};
    bool with_blank = false;
};

namespace {

// Labels the first value only; repeated values are added to later readouts without a label.
data::UnknownLabel kinetic_sample_label()
{
    data::UnknownLabel label;
    label.name = "Kinetic Sample";
    label.dilution = 1.0F;
    return label;
}

} // namespace

// Sets time zero of the run. The same `now` serves as start time, base of the end time and input
// of the grid, so a 60 s duration ends exactly 60 000 ms after the origin of the grid.
void PimroseKineticWorkflowPrivate::begin_sequence()
{
    namespace helpers = readout::kinetic_grid;
    const QDateTime now = q->clock().now_utc();
    q->set_timer_start_time(now);
    q->add_start_time_meta();
    // An infinite run leaves the end time invalid, as the waiting state set it;
    // start_interval_timer then does not cap its grid points.
    if (!q->is_timer_infinite())
        q->set_timer_end_time(helpers::later_by(now, helpers::saturating_multiply(duration.count(), 1000)));
    start_interval_timer(now, interval);
}

void PimroseKineticWorkflowPrivate::store_first_value(const QVariant& value)
{
    data::assay::WellMeasurement measurement;
    measurement.value = static_cast<double>(kinetic_workflow_detail::kinetic_value_of(value));
    measurement.timestamp = q->clock().now();
    q->assay()->add_measurement(measurement, kinetic_sample_label());
}

// The readout index is read once, before anything is added, so that the blank's placeholder and
// the sample value go to the same readout. With one readout present, both are added with index 1.
void PimroseKineticWorkflowPrivate::store_repeated_value(const QVariant& value)
{
    auto* assay = q->assay();
    const std::size_t readout = assay->current_readout_count();
    // The blank is measured only at the beginning. Later readouts get a default measurement in its
    // place, added ahead of the sample value to keep the order of the first readout.
    if (with_blank)
        assay->add_subsequent_measurement(data::assay::WellMeasurement{}, readout);
    data::assay::WellMeasurement measurement;
    measurement.value = static_cast<double>(kinetic_workflow_detail::kinetic_value_of(value));
    measurement.timestamp = q->clock().now();
    assay->add_subsequent_measurement(measurement, readout);
}

// Measures the wait from the caller's `now` to the sub-timer end, which must be set beforehand. A
// wait of 0 still starts the timer. When the end has passed, neither the timer nor timer_clamped
// is touched.
bool PimroseKineticWorkflowPrivate::arm_interval_timer(const QDateTime& now)
{
    namespace helpers = readout::kinetic_grid;
    const helpers::Millis wait = now.msecsTo(q->sub_timer_end_time());
    if (wait < 0)
        return false;
    // A wait of three times the limit starts the timer for one limit and sets the flag;
    // check_kinetic_status arms it again at each time-out until the rest fits.
    timer_clamped = wait > helpers::longest_timer_wait;
    interval_timer->start(std::chrono::milliseconds(std::min(wait, helpers::longest_timer_wait)));
    return true;
}

// Finds the grid cell that contains `now` and aims the timer at its end. The cell is counted from
// the start time, not from the last value, so measuring time does not add up to a drift. With a 10
// s interval and `now` at 23.4 s, the cycle is 2, the cell runs from 20 s to 30 s and the wait is
// 6.6 s.
void PimroseKineticWorkflowPrivate::start_interval_timer(const QDateTime& now, std::chrono::seconds interval_length)
{
    namespace helpers = readout::kinetic_grid;
    const QDateTime origin = q->timer_start_time();
    const helpers::Millis step = helpers::saturating_multiply(interval_length.count(), 1000);
    // The division drops the fraction, so a `now` exactly on a grid point belongs to the cell that
    // begins there. The test for a positive step keeps a zero interval from dividing by zero;
    // start and end then both equal the origin.
    const helpers::Millis cycle = step > 0 ? origin.msecsTo(now) / step : 0;
    const QDateTime start = helpers::later_by(origin, helpers::saturating_multiply(cycle, step));
    QDateTime end = helpers::later_by(origin, helpers::saturating_multiply(helpers::saturating_add(cycle, 1), step));
    // The last cell is cut at the end of the run. With a 30 s interval and a 45 s duration, the
    // second cell ends at 45 s instead of 60 s, and the last value is due there.
    if (q->timer_end_time().isValid() && end > q->timer_end_time())
        end = q->timer_end_time();
    q->set_sub_timer_start_time(start);
    q->set_sub_timer_end_time(end);
    // Cleared first because arm_interval_timer leaves the flag alone when the end has passed. Its
    // result is not needed here: after a stored value, an idle timer makes the next check go on
    // without waiting.
    timer_clamped = false;
    arm_interval_timer(now);
}

void PimroseKineticWorkflowPrivate::reset_interval_timer()
{
    q->set_sub_timer_start_time(QDateTime());
    q->set_sub_timer_end_time(QDateTime());
    interval_timer->stop();
    timer_clamped = false;
}

// Runs on each entry of the check state, after a stored value as well as after a time-out. With a
// 30 s interval and a 60 s duration, the time-out at 60 s sets final_measurement and asks for a
// value; once that is stored, the next check finds both conditions met and emits next_step.
void PimroseKineticWorkflowPrivate::check_kinetic_status()
{
    const QDateTime now = q->clock().now_utc();
    const QDateTime end = q->timer_end_time();
    const bool timed = !q->is_timer_infinite() && end.isValid();
    // The last measurement is taken: the run ends.
    if (timed && now >= end && final_measurement) {
        emit q->signal_helper()->next_step();
        return;
    }
    // A running timer means that the next grid point is still ahead. The check state stays active,
    // and the time-out enters it again.
    if (interval_timer->is_active())
        return;
    // A wait longer than a timer takes ended early: wait on for the grid point.
    if (timer_clamped && now < q->sub_timer_end_time() && arm_interval_timer(now))
        return;
    // The flag is set before the measurement and tested at the next check, so reaching the end
    // time alone does not finish the run: one value is still taken at or after it.
    if (timed && now >= end)
        final_measurement = true;
    if (q->skip_measurements()) {
        orv::foundation::logging::detail::logger(log_c_app())->info("Skipping measurement as requested.");
        start_interval_timer(now, interval);
        return;
    }
    emit q->signal_helper()->measure();
}

// Builds the group for the first value. It finishes once that value is stored, which lets
// make_kinetic_states continue with the repeated group.
QState* PimroseKineticWorkflowPrivate::make_initial_kinetic_measurement_states(QState* parent,
                                                                              const Protocol& protocol)
{
    using orv::devices::Device;
    using orv::devices::SlotStatus;
    using utility::DeviceTransition;
    using utility::DeviceTransitionEvent;
    const bool automatic = protocol.automatic_measurement();

    auto* group = new QState(parent);
    auto* waiting = new QState(group);
    waiting->setObjectName(automatic ? QStringLiteral("waiting for cuvette")
                                     : QStringLiteral("waiting for measurement start"));
    auto* measuring = new QState(group);
    measuring->setObjectName(QStringLiteral("measuring"));
    auto* done = new QFinalState(group);
    group->setInitialState(waiting);

    // The waiting state can be entered again, for example after the blank was taken back and
    // measured anew. Times, timer and flag of an earlier start must be gone by then, or the new
    // run would inherit its end.
    QObject::connect(waiting, &QState::entered, q, [this] {
        q->set_timer_start_time(QDateTime());
        q->set_timer_end_time(QDateTime());
        reset_interval_timer();
        final_measurement = false;
        q->set_kinetic_startable(true);
    });
    q->add_set_next_available_on_enter(waiting, false);
    QObject::connect(waiting, &QState::exited, q, [this] { q->set_kinetic_startable(false); });
    // Time zero is the moment the measurement begins, not the moment its result arrives.
    QObject::connect(measuring, &QState::entered, q, [this] { begin_sequence(); });

    // Aims the timer again after storing, since the measurement may have outlasted the cell chosen
    // by begin_sequence. With a 10 s interval and a result after 12 s, the next point is 20 s.
    const auto first_value = [this](const QVariant& value) {
        store_first_value(value);
        start_interval_timer(q->clock().now_utc(), interval);
    };
    const auto add = [](QState* from, QAbstractTransition* transition, QAbstractState* to) {
        transition->setTargetState(to);
        from->addTransition(transition);
    };
    if (automatic) {
        add(waiting,
            new DeviceTransition(
                Device::DF_PlateDetection, DeviceTransitionEvent::DescriptorChanged,
                [](const QVariant& value) {
                    return value.isValid() && value.toInt() == static_cast<int>(SlotStatus::Occupied);
                },
                DeviceTransition::Action()),
            measuring);
        // The reader measures by itself; its result may come before the slot status.
        add(waiting,
            new DeviceTransition(Device::DF_AbsorbanceMeasurement, DeviceTransitionEvent::ExecutionSucceeded,
                                 [this, first_value](const QVariant& value) {
                                     // This path goes straight to `done` and never enters
                                     // `measuring`, so the start of the sequence has to happen
                                     // here. It must come before first_value, which aims the timer
                                     // from the start time. Time zero is then the arrival of the
                                     // result.
                                     begin_sequence();
                                     first_value(value);
                                 }),
            done);
    } else {
        add(waiting,
            new utility::SignalTransition(q->signal_helper(), &readout::detail::BaseSignalHelper::measure,
                                          q->make_measurement_start(measuring)),
            measuring);
    }
    add(measuring,
        new DeviceTransition(Device::DF_AbsorbanceMeasurement, DeviceTransitionEvent::ExecutionSucceeded,
                             first_value),
        done);
    return group;
}

// Builds the loop of `check` and `measuring`. Both react to next_step, so a run can be stopped
// while it waits as well as during a measurement.
QState* PimroseKineticWorkflowPrivate::make_repeated_kinetic_measurement_states(QState* parent, const Protocol&)
{
    using orv::devices::Device;
    using readout::detail::BaseSignalHelper;
    using utility::DeviceTransition;
    using utility::DeviceTransitionEvent;

    auto* group = new QState(parent);
    auto* check = new QState(group);
    check->setObjectName(QStringLiteral("check kinetic status"));
    auto* measuring = new QState(group);
    measuring->setObjectName(QStringLiteral("kinetic measuring"));
    auto* done = new QFinalState(group);
    group->setInitialState(check);

    QObject::connect(check, &QState::entered, q, [this] { check_kinetic_status(); });
    // The measurement is requested explicitly here whatever the protocol's automatic setting;
    // cuvette detection matters only for the entries before this loop.
    QObject::connect(measuring, &QState::entered, q, [this] { q->device()->execute(Device::DF_AbsorbanceMeasurement); });
    QObject::connect(done, &QState::entered, q, [this] {
        q->add_end_time_meta();
        q->set_progress(1.0F);
        q->set_timer_end_time(QDateTime());
        q->set_timer_start_time(QDateTime());
    });

    // A transition from a state to itself leaves and re-enters it in Qt, so `entered` is emitted
    // again and the check is repeated.
    check->addTransition(interval_timer.get(), &WorkflowTimer::timeout, check);
    check->addTransition(q->signal_helper(), &BaseSignalHelper::measure, measuring);
    check->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    // The action stores the value and aims the timer before `check` judges the situation. With the
    // timer still idle, the check would ask for the next value at once.
    auto* stored = new DeviceTransition(Device::DF_AbsorbanceMeasurement, DeviceTransitionEvent::ExecutionSucceeded,
                                        [this](const QVariant& value) {
                                            store_repeated_value(value);
                                            start_interval_timer(q->clock().now_utc(), interval);
                                        });
    stored->setTargetState(check);
    measuring->addTransition(stored);
    // The running measurement is abandoned: its result finds no transition.
    measuring->addTransition(q->signal_helper(), &BaseSignalHelper::next_step, done);
    return group;
}

QState* PimroseKineticWorkflowPrivate::make_kinetic_states(QState* parent, QAbstractState* after,
                                                           const Protocol& protocol)
{
    QState* initial = make_initial_kinetic_measurement_states(parent, protocol);
    QState* repeated = make_repeated_kinetic_measurement_states(parent, protocol);
    // The first value is enough for a result, so from here on the user may go to the next step.
    QObject::connect(initial, &QState::finished, q, [this] { q->set_next_step_available(true); });
    initial->addTransition(initial, &QState::finished, repeated);
    repeated->addTransition(repeated, &QState::finished, after);
    return initial;
}

// Puts the blank in front of `next`. The way back is attached to `next`, the first kinetic group,
// so the blank can be taken back until the repeated group starts.
QState* PimroseKineticWorkflowPrivate::make_blank_states(QState* parent, QState* next, const Protocol& protocol)
{
    const auto blank = q->make_wait_measure_wait_states(ReadoutsModel::Substraction, parent, next,
                                                        protocol.automatic_measurement());
    next->addTransition(new readout::detail::RemoveLastEntryTransition(
        q, &readout::detail::BaseSignalHelper::delete_non_sample, blank.group));
    return blank.group;
}

// Builds the machine in the order of the step list: custom steps, the readout, custom steps. With
// two custom steps in front, the readout has index 2 and the chain behind it starts at 3.
std::unique_ptr<QStateMachine> PimroseKineticWorkflowPrivate::create_workflow(const Protocol& protocol)
{
    interval = std::chrono::seconds(protocol.kinetic_interval());
    duration = std::chrono::seconds(protocol.kinetic_duration().value_or(0));
    with_blank = protocol.with_blank();
    q->set_timer_infinite(protocol.is_kinetic() && protocol.kinetic_infinite_duration());

    auto machine = std::make_unique<QStateMachine>();
    PimroseWorkflow::StepList steps = PimroseWorkflow::step_list(protocol);
    const auto before = q->make_custom_chain_and_take_steps(steps, machine.get(), 0);

    auto* kinetic = new QState(machine.get());
    kinetic->setObjectName(QStringLiteral("kinetic workflow"));
    const auto kinetic_index = static_cast<int>(before.count);
    QObject::connect(kinetic, &QState::entered, q, [this, kinetic_index] {
        q->set_step(kinetic_index);
        q->set_sub_timer_total_seconds(static_cast<quint64>(interval.count()));
        q->set_timer_total_seconds(q->is_timer_infinite() ? 0 : static_cast<quint64>(duration.count()));
    });
    // The readout's own step now heads the list. It is dropped so that the second chain begins
    // with the step after it.
    if (!steps.empty())
        steps.pop_front();
    PimroseWorkflow::start_with_chain(machine.get(), before, kinetic);

    QFinalState* finished = q->add_finished_state(machine.get());
    const auto after = q->make_custom_chain_and_take_steps(steps, machine.get(), before.count + 1);
    QAbstractState* target = PimroseWorkflow::continue_with_chain(after, finished);

    // Entering this final state makes `kinetic` emit finished, which leads on to the custom steps
    // behind it or to the end.
    auto* kinetic_done = new QFinalState(kinetic);
    QState* initial = make_kinetic_states(kinetic, kinetic_done, protocol);
    kinetic->setInitialState(with_blank ? make_blank_states(kinetic, initial, protocol) : initial);
    kinetic->addTransition(kinetic, &QState::finished, target);
    machine->addState(q->make_error_state_for(kinetic, "device-error"));
    return machine;
}

} // namespace detail

PimroseKineticWorkflow::PimroseKineticWorkflow(orv::devices::Device& device,
                                               std::shared_ptr<data::assay::pimrose::PimroseAssay> assay,
                                               std::shared_ptr<const WorkflowClock> clock)
    : PimroseWorkflow(device, assay, std::move(clock))
    , d(std::make_unique<detail::PimroseKineticWorkflowPrivate>(this))
{
    // The parameter `assay` hides the method of that name, hence `this->`. The protocol is
    // dereferenced without a test, so the assay must already have one.
    set_workflow(d->create_workflow(*this->assay()->protocol()));
}

// Defined here, where PimroseKineticWorkflowPrivate is complete, because the unique_ptr needs the
// full type to delete it.
PimroseKineticWorkflow::~PimroseKineticWorkflow() = default;

void PimroseKineticWorkflow::handle_feature_reavailability()
{
    //: Error text of a kinetic readout once its reader can measure again.
    //% "Ensure the cuvette is inside the device and press retry to continue."
    set_error_description(qtTrId("base-workflow-retry-after-initialization"));
}

std::vector<PimroseKineticWorkflow::Step> PimroseKineticWorkflow::workflow_steps()
{
    return data::protocol::pimrose::kinetic_readout_steps();
}

} // namespace readout::pimrose
