/*
 * Installs and runs the state machine that a subclass builds, and holds the values the readout
 * view shows. Installing a machine first configures and connects the device, then records device
 * data in the assay, then starts the machine; ending a live run marks the assay aborted and resets
 * the device. Retry, next step, confirm and measure requests pass through a shared signal helper
 * to the machine's transitions. Setters called along the way write one private object and emit
 * change signals, which is how the view follows steps, timers and errors.
 */
#include "readout/baseworkflow.h"

#include "appversion.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"
#include "readout/baseworkflowprivate.h"

#include <QStateMachine>

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace readout {

namespace detail {

namespace {

// A null assay, an assay without a protocol and a protocol of another type all end as a null
// pointer here, so one check covers the three. The result shares ownership with the assay's own
// pointer.
std::shared_ptr<const data::protocol::BaseProtocol> workflow_protocol_of(const data::assay::BaseAssay* assay)
{
    auto protocol = assay ? std::dynamic_pointer_cast<const data::protocol::BaseProtocol>(assay->protocol())
                          : nullptr;
    if (!protocol)
        throw std::runtime_error("The assay's protocol is empty or has an unexpected protocol type.");
    return protocol;
}

// Stores `value` in `field` and emits `changed` of `owner` when they differ.
template <typename T, typename Signal>
void store_and_announce(BaseWorkflow* owner, T& field, const T& value, Signal changed)
{
    // An equal value ends the call without a signal: moving the step from -1 to 0 is announced,
    // setting 0 again is not.
    if (field == value)
        return;
    // The store comes before the signal, so a slot that reads the getter sees the new value, and
    // one that sets the same value again stops at the check above instead of recursing.
    field = value;
    emit(owner->*changed)();
}

} // namespace

BaseWorkflowPrivate::BaseWorkflowPrivate(BaseWorkflow* owner, orv::devices::Device& device_ref,
                                         std::shared_ptr<data::assay::BaseAssay> assay_ptr)
    : q(owner)
    , device(&device_ref)
    , assay(std::move(assay_ptr))
{
    // Reads the member, because the parameter has already been moved from. An exception from the
    // protocol check leaves through the workflow's constructor, so no workflow exists without a
    // steps model.
    steps_model = std::make_unique<data::protocol::StepsModel>(workflow_protocol_of(assay.get()));
}

BaseWorkflowPrivate::~BaseWorkflowPrivate() = default;

} // namespace detail

BaseWorkflow::BaseWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::BaseAssay> assay)
    : d(std::make_unique<detail::BaseWorkflowPrivate>(this, device, std::move(assay)))
{
}

BaseWorkflow::~BaseWorkflow()
{
    // Set before the device is touched: signals that the next calls cause then find the flag in
    // the error states' watchers, which would otherwise call virtual methods of a subclass that is
    // already destroyed.
    d->tearing_down = true;
    if (d->device->isOpen())
        d->device->clearFeatureErrors();
    // Does nothing when a subclass has already ended the readout, so the idle configuration it
    // wrote afterwards is not reset.
    end_running_readout();
    // The reset empties the pointer before it deletes the object, so a runningChanged handler
    // called while the machine is destroyed finds d null and stops there.
    d.reset();
}

void BaseWorkflow::end_running_readout()
{
    if (!d->state_machine || !d->machine_live)
        return;
    d->tearing_down = true;
    // Cleared at once, which makes a second call return at the check above.
    d->machine_live = false;
    d->assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Aborted);
    d->device->reset();
    // Removes every connection from the device to this workflow, both the links that post machine
    // events and the watchers of an error state. Signals emitted during the reset can still
    // arrive, which is why tearing_down is set before it.
    QObject::disconnect(d->device, nullptr, this, nullptr);
}

// Reaches pure virtual methods of the subclass, so it cannot be called from this class's
// constructor. A null machine is logged and leaves the installed machine and the assay as they
// were.
void BaseWorkflow::set_workflow(std::unique_ptr<QStateMachine>&& machine)
{
    auto log = orv::foundation::logging::detail::logger(log_c_app());
    if (!machine) {
        log->error("No statemachine set for workflow.");
        return;
    }
    d->machine_live = false;
    // The new pointer is in place before the old machine is deleted, so a late signal of the old
    // one no longer matches the installed machine.
    d->state_machine = std::move(machine);

    // Writes the initial configuration first and then looks at the device's error code; any code
    // other than 0 leads to the else branch, where the machine is kept but not started.
    if (d->connect_device()) {
        const auto* device = d->device;
        const QString reference = device->descriptor(orv::devices::Device::DF_ReferenceNumber).toString();
        // QT_TRID_NOOP only marks the keys for translation; the assay receives the plain ids. A
        // device named "Reader" with reference "123" is recorded as "Reader (123)".
        d->assay->add_info_meta_data({
            {QT_TRID_NOOP("device-type"),
             fmt::format("{} ({})", device->name().toStdString(), reference.toStdString())},
            {QT_TRID_NOOP("device-serial-number"), device->serial().toStdString()},
            {QT_TRID_NOOP("csv-export-meta-configuration"), meta_device_configuration().toStdString()},
        });
        d->assay->populate_protocol_meta();
        d->assay->add_internal_meta_data({
            {"app-version", app_version},
            {"device-firmware-version",
             device->descriptor(orv::devices::Device::DF_FirmwareInfo).toString().toStdString()},
        });

        QStateMachine* running = d->state_machine.get();
        // Qt emits finished when the machine reaches a top-level final state, not when it is
        // stopped, so only a completed run restores the idle configuration this way.
        connect(running, &QStateMachine::finished, this, [this] { reset_device_configuration(); });
        connect(running, &QStateMachine::runningChanged, this, [this, running](bool is_running) {
            // The comparison keeps a machine that has been replaced from clearing the flag of its
            // successor.
            if (!is_running && d && d->state_machine.get() == running)
                d->machine_live = false;
        });
        // Set by hand because the handler above only ever clears the flag.
        d->machine_live = true;
        running->start();
    } else {
        show_installation_error();
    }
    d->assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Running);
}

// A device that reports an error when the machine is installed leaves the
// machine idle. The banner says so; no error state exists that a retry could
// leave, so the error is never offered as recoverable.
void BaseWorkflow::show_installation_error()
{
    set_error_title(qtTrId("device-error"));
    set_error_description(qtTrId("workflow-error-no-description"));
    set_error(true);
    update_error_message();
    // Has to follow update_error_message(), which declares the error recoverable when the code is
    // 0 or 0x8001.
    set_error_recoverable(false);
}

detail::BaseSignalHelper* BaseWorkflow::signal_helper() const
{
    return &d->signal_helper;
}

data::assay::BaseAssay* BaseWorkflow::base_assay()
{
    return d->assay.get();
}

const data::assay::BaseAssay* BaseWorkflow::base_assay() const
{
    return d->assay.get();
}

orv::devices::Device* BaseWorkflow::device() const
{
    return d->device;
}

const data::protocol::StepsModel* BaseWorkflow::steps_model_ptr() const
{
    return d->steps_model.get();
}

data::protocol::StepsModel* BaseWorkflow::q_steps_model() const
{
    return const_cast<data::protocol::StepsModel*>(steps_model_ptr());
}

int BaseWorkflow::step() const
{
    return d->step;
}

int BaseWorkflow::current_sub_step() const
{
    return d->current_sub_step;
}

QStringList BaseWorkflow::sub_steps() const
{
    return d->sub_steps;
}

int BaseWorkflow::sub_step_count() const
{
    return static_cast<int>(d->sub_steps.size());
}

QString BaseWorkflow::current_sub_step_description() const
{
    return d->current_sub_step_description;
}

bool BaseWorkflow::next_step_available() const
{
    // The stored flag outlasts the error, so a step that was available before is offered again as
    // soon as the error is cleared.
    return d->next_step_available && !d->error;
}

float BaseWorkflow::progress() const
{
    return d->progress;
}

bool BaseWorkflow::needs_confirmation() const
{
    return d->needs_confirmation;
}

data::assay::BaseAssay* BaseWorkflow::assay_ptr() const
{
    return d->assay.get();
}

QDateTime BaseWorkflow::timer_end_time() const
{
    return d->timer_end_time;
}

QDateTime BaseWorkflow::timer_start_time() const
{
    return d->timer_start_time;
}

quint64 BaseWorkflow::timer_total_seconds() const
{
    return d->timer_total_seconds;
}

bool BaseWorkflow::is_timer_infinite() const
{
    return d->timer_infinite;
}

QDateTime BaseWorkflow::sub_timer_end_time() const
{
    return d->sub_timer_end_time;
}

QDateTime BaseWorkflow::sub_timer_start_time() const
{
    return d->sub_timer_start_time;
}

quint64 BaseWorkflow::sub_timer_total_seconds() const
{
    return d->sub_timer_total_seconds;
}

bool BaseWorkflow::is_kinetic() const
{
    // Asked of the assay on each call, but the property is CONSTANT, so a view would not be told
    // of a change.
    return d->assay->is_kinetic();
}

bool BaseWorkflow::is_kinetic_startable() const
{
    return d->kinetic_startable;
}

bool BaseWorkflow::error() const
{
    return d->error;
}

QString BaseWorkflow::error_title() const
{
    return d->error_title;
}

QString BaseWorkflow::error_description() const
{
    return d->error_description;
}

bool BaseWorkflow::error_recoverable() const
{
    return d->error_recoverable;
}

bool BaseWorkflow::skip_measurements() const
{
    return d->skip_measurements;
}

const QStateMachine* BaseWorkflow::state_machine() const
{
    return d->state_machine.get();
}

void BaseWorkflow::retry()
{
    // The machine moves only if one of its active states has a transition listening for this
    // signal; at other times the request passes without effect on it. The same holds for the three
    // slots below.
    emit d->signal_helper.retry();
}

void BaseWorkflow::next_step()
{
    emit d->signal_helper.next_step();
}

void BaseWorkflow::confirm()
{
    emit d->signal_helper.confirm();
}

void BaseWorkflow::measure()
{
    emit d->signal_helper.measure();
}

void BaseWorkflow::set_skip_measurements(bool enabled)
{
    if (enabled == d->skip_measurements)
        return;
    orv::foundation::logging::detail::logger(log_c_app())
        ->info("{} measurements in current workflow", enabled ? "Pausing" : "Continuing");
    // The base only stores and announces the flag; it stops no measurement itself.
    d->skip_measurements = enabled;
    emit skip_measurements_changed();
}

void BaseWorkflow::run_infinitly()
{
    set_timer_infinite(true);
}

void BaseWorkflow::set_step(int step)
{
    detail::store_and_announce(this, d->step, step, &BaseWorkflow::step_changed);
}

void BaseWorkflow::set_next_step_available(bool available)
{
    // Compares the stored flag, not the visible value: during an error a change from false to true
    // is announced although the getter still returns false.
    detail::store_and_announce(this, d->next_step_available, available,
                               &BaseWorkflow::next_step_available_changed);
}

void BaseWorkflow::set_current_sub_step(int sub_step)
{
    detail::store_and_announce(this, d->current_sub_step, sub_step, &BaseWorkflow::current_sub_step_changed);
}

void BaseWorkflow::set_current_sub_step_description(const QString& description)
{
    detail::store_and_announce(this, d->current_sub_step_description, description,
                               &BaseWorkflow::current_sub_step_description_changed);
}

void BaseWorkflow::set_needs_confirmation(bool needs_confirmation)
{
    detail::store_and_announce(this, d->needs_confirmation, needs_confirmation,
                               &BaseWorkflow::needs_confirmation_changed);
}

void BaseWorkflow::set_progress(float progress)
{
    // The comparison is exact, so even the smallest difference in progress is announced.
    detail::store_and_announce(this, d->progress, progress, &BaseWorkflow::progress_changed);
}

void BaseWorkflow::set_timer_end_time(const QDateTime& time)
{
    // QDateTime compares moments, so the same instant given in another time zone counts as
    // unchanged and the old value stays. This applies to the other start and end times too.
    detail::store_and_announce(this, d->timer_end_time, time, &BaseWorkflow::timer_end_time_changed);
}

void BaseWorkflow::set_timer_start_time(const QDateTime& time)
{
    detail::store_and_announce(this, d->timer_start_time, time, &BaseWorkflow::timer_start_time_changed);
}

void BaseWorkflow::set_timer_total_seconds(quint64 seconds)
{
    detail::store_and_announce(this, d->timer_total_seconds, seconds, &BaseWorkflow::timer_total_seconds_changed);
}

void BaseWorkflow::set_sub_timer_end_time(const QDateTime& time)
{
    detail::store_and_announce(this, d->sub_timer_end_time, time, &BaseWorkflow::sub_timer_end_time_changed);
}

void BaseWorkflow::set_sub_timer_start_time(const QDateTime& time)
{
    detail::store_and_announce(this, d->sub_timer_start_time, time, &BaseWorkflow::sub_timer_start_time_changed);
}

void BaseWorkflow::set_sub_timer_total_seconds(quint64 seconds)
{
    detail::store_and_announce(this, d->sub_timer_total_seconds, seconds,
                               &BaseWorkflow::sub_timer_total_seconds_changed);
}

void BaseWorkflow::set_kinetic_startable(bool startable)
{
    detail::store_and_announce(this, d->kinetic_startable, startable, &BaseWorkflow::is_kinetic_startable_changed);
}

void BaseWorkflow::set_error_title(const QString& title)
{
    detail::store_and_announce(this, d->error_title, title, &BaseWorkflow::error_title_changed);
}

void BaseWorkflow::set_error_description(const QString& description)
{
    detail::store_and_announce(this, d->error_description, description, &BaseWorkflow::error_description_changed);
}

void BaseWorkflow::set_error_recoverable(bool recoverable)
{
    detail::store_and_announce(this, d->error_recoverable, recoverable, &BaseWorkflow::error_recoverable_changed);
}

void BaseWorkflow::set_error(bool error)
{
    if (error == d->error)
        return;
    d->error = error;
    emit error_changed();
    // With the stored flag true, raising an error turns the visible value from true to false and
    // clearing it turns it back; with the flag false it reads false both times and nothing needs
    // announcing.
    if (d->next_step_available)
        emit next_step_available_changed();
}

void BaseWorkflow::set_sub_steps(const QList<QString>& sub_steps)
{
    if (sub_steps == d->sub_steps)
        return;
    // Taken before the assignment, while the old size is still known. Replacing two entries by two
    // others announces only the list; replacing them by three announces the count as well.
    const bool count_changes = sub_steps.size() != d->sub_steps.size();
    d->sub_steps = sub_steps;
    emit sub_steps_changed();
    if (count_changes)
        emit sub_step_count_changed();
}

void BaseWorkflow::clear_sub_steps()
{
    // With an empty list the current sub-step and its description also stay as they are.
    if (d->sub_steps.isEmpty())
        return;
    // The index goes back to -1 before the list is emptied, so a view that reacts to either signal
    // never holds an index into entries that are gone.
    set_current_sub_step(-1);
    set_current_sub_step_description(QString());
    d->sub_steps.clear();
    emit sub_steps_changed();
    // Needs no comparison: the list had at least one entry and now has none.
    emit sub_step_count_changed();
}

void BaseWorkflow::set_timer_infinite(bool infinite)
{
    d->timer_infinite = infinite;
    if (!infinite)
        return;
    // The flag is already stored here, so a slot reacting to the dropped end time reads the timer
    // as infinite. That signal comes only if an end time was set before.
    set_timer_end_time(QDateTime());
    emit timer_infinite_changed();
}

} // namespace readout
