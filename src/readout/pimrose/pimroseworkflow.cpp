/*
 * Builds the parts from which a concrete single-cuvette readout machine is put together, and keeps
 * the device, the readouts model and the live text in step while it runs. Device results and user
 * presses arrive as transitions, whose actions write into the model's current entry; entering a
 * waiting state is what adds that entry. Custom steps are taken off the front of a step list into
 * chains, which the start and continue helpers then link to the readout and the final state. The
 * private struct holds the state shared by these fragments: assay, clock, model, one step timer
 * and the live text. A caller sets the machine up before starting it, and the destructor hands the
 * device back with auto mode on.
 */
#include "readout/pimrose/pimroseworkflow.h"

#include "data/assay/pimrose/pimroseassay.h"
#include "data/protocol/baseprotocol.h"
#include "data/numberdisplayspec.h"
#include "devices/devicesenums.h"
#include "devices/valuerecords.h"
#include "foundation/util/timepoint.h"
#include "readout/absorbancereaderstate.h"
#include "readout/basesignalhelper.h"
#include "utility/devicetransition.h"
#include "utility/signaltransition.h"

#include <QFinalState>
#include <QState>

#include <QStateMachine>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <variant>

namespace readout::pimrose {

namespace detail {

struct PimroseWorkflowPrivate
{
    // The parameters are moved from, so the later initialisers read the members instead. This
    // works because members are initialised in declaration order: assay and clock must stay
    // declared above the model and the timer that are made from them.
    PimroseWorkflowPrivate(PimroseWorkflow* owner, std::shared_ptr<data::assay::pimrose::PimroseAssay> assay_ptr,
                           std::shared_ptr<const WorkflowClock> clock_ptr)
        : q(owner)
        , assay(std::move(assay_ptr))
        , clock(std::move(clock_ptr))
        , readouts_model(assay, clock)
        , step_timer(clock->make_timer(true))
    {
    }

    PimroseWorkflow* q;
    std::shared_ptr<data::assay::pimrose::PimroseAssay> assay;
    std::shared_ptr<const WorkflowClock> clock;
    // Held by value, and the state handlers capture its plain address, so it must live as long as
    // the machine can still run them.
    ReadoutsModel readouts_model;
    // Shared by every timer step of the machine.
    std::unique_ptr<WorkflowTimer> step_timer;
    QString live_text;
};

} // namespace detail

namespace pimrose_workflow_detail {

using orv::devices::Device;
using utility::DeviceTransitionEvent;

// Stands for "no reading". It compares unequal even to itself, so test for it with std::isnan or
// compare the formatted text, not with ==.
constexpr float not_a_value = std::numeric_limits<float>::quiet_NaN();

float value_as_float(const QVariant& value)
{
    bool converted = false;
    // A failed conversion yields 0, which would pass for a real absorbance; the flag tells the two
    // apart and turns the failure into NaN.
    const float number = value.toFloat(&converted);
    return converted ? number : not_a_value;
}

bool slot_reads(const QVariant& value, orv::devices::SlotStatus status)
{
    // An invalid variant converts to 0 and could match a status whose number is 0, so validity is
    // checked first.
    return value.isValid() && value.toInt() == static_cast<int>(status);
}

QString live_text_of(float value)
{
    data::NumberDisplaySpec number_spec;
    // Fixed notation with three decimals; NaN appears as three dashes, so a cleared reading still
    // has a visible text.
    number_spec.format = 'f';
    number_spec.precision = 3;
    number_spec.truncate = false;
    number_spec.nan_text = QStringLiteral("---");
    number_spec.infinity_style = data::InfinityStyle::SymbolOutOfRange;
    return data::number_to_string(static_cast<double>(value), number_spec);
}

std::shared_ptr<const WorkflowClock> clock_or_system(std::shared_ptr<const WorkflowClock> clock)
{
    // The private struct calls the clock in its initialiser list, so a null clock has to be
    // replaced before it gets there.
    return clock ? std::move(clock) : WorkflowClock::system();
}

} // namespace pimrose_workflow_detail

PimroseWorkflow::PimroseWorkflow(orv::devices::Device& device,
                                 std::shared_ptr<data::assay::pimrose::PimroseAssay> assay,
                                 std::shared_ptr<const WorkflowClock> clock)
    : BaseWorkflow(device, assay)
    , d(std::make_unique<detail::PimroseWorkflowPrivate>(this, assay,
                                                         pimrose_workflow_detail::clock_or_system(std::move(clock))))
{
    using orv::devices::Device;
    // The workflow is the context object, so Qt drops the connection along with it. Values of
    // other features are ignored, and one that is no number shows as dashes.
    connect(&device, &Device::transientValue, this, [this](Device::DeviceFeature feature, const QVariant& value) {
        if (feature == Device::DF_AbsorbanceMeasurement)
            set_transient_value(pimrose_workflow_detail::value_as_float(value));
    });
}

PimroseWorkflow::~PimroseWorkflow()
{
    if (device()->isOpen()) {
        device()->clearFeatureErrors();
        // An aborted readout resets the device first: the reset drops
        // queued requests, among them a configuration written before it.
        end_running_readout();
        // In a destructor a virtual call stops at this class: an override in a subclass would not
        // run here.
        reset_device_configuration();
    }
    d.reset();
}

ReadoutsModel* PimroseWorkflow::measurement_model()
{
    return &d->readouts_model;
}

ReadoutsModel* PimroseWorkflow::measurement_model_ptr() const
{
    // The pointer is mutable although the method is const, because the unique_ptr does not pass
    // constness on. The property's READ accessor relies on this.
    return &d->readouts_model;
}

data::assay::pimrose::PimroseAssay* PimroseWorkflow::assay() const
{
    // The caller gets no ownership; use shared_assay() where the assay has to outlive the
    // workflow.
    return d->assay.get();
}

std::shared_ptr<data::assay::pimrose::PimroseAssay> PimroseWorkflow::shared_assay() const
{
    return d->assay;
}

const WorkflowClock& PimroseWorkflow::clock() const
{
    // Never null, since the constructor puts the system clock in place of a missing one.
    return *d->clock;
}

QString PimroseWorkflow::transient_measurement_value() const
{
    return d->live_text;
}

void PimroseWorkflow::set_transient_value(float value)
{
    const QString text = pimrose_workflow_detail::live_text_of(value);
    // Texts are compared rather than floats: 0.12341 and 0.12344 both read 0.123 and cause no
    // second signal, and repeated NaNs count as equal.
    if (text == d->live_text)
        return;
    // Stored before the signal goes out, so that a slot reading the property sees the new text.
    d->live_text = text;
    emit transient_measurement_value_changed();
}

void PimroseWorkflow::delete_last_measurement()
{
    // With 3 samples the subsequent-sample signal goes out, with 1 the first-sample signal, and
    // with 0 the last entry is no sample, such as a blank or a standard. The model is not changed
    // here; that is left to whatever in the machine reacts to the signal.
    const unsigned samples = d->readouts_model.current_readouts_sample_count();
    if (samples > 1)
        emit signal_helper()->delete_subsequent_sample();
    else if (samples == 1)
        emit signal_helper()->delete_first_sample();
    else
        emit signal_helper()->delete_non_sample();
}

void PimroseWorkflow::reset_device_configuration()
{
    using orv::devices::AbsorbanceMeasurement_config;
    using orv::devices::Device;
    // Starts from the device's present configuration so that its other settings, such as the
    // wavelengths, are kept. The value may come as the typed record or as a hash, and both forms
    // are accepted.
    const QVariant current = device()->configuration(Device::DF_AbsorbanceMeasurement);
    AbsorbanceMeasurement_config configuration = current.metaType() == QMetaType::fromType<AbsorbanceMeasurement_config>()
                                                     ? current.value<AbsorbanceMeasurement_config>()
                                                     : AbsorbanceMeasurement_config(current.toHash());
    configuration.setAutoModeEnabled(true);
    device()->setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(configuration));
}

void PimroseWorkflow::set_initial_device_configuration()
{
    using orv::devices::AbsorbanceMeasurement_config;
    using orv::devices::Device;
    const auto protocol = d->assay->protocol();
    // Built from scratch, unlike in the reset: everything but the wavelength and the auto mode
    // takes the record's defaults.
    AbsorbanceMeasurement_config configuration;
    configuration.setWavelengths({protocol->wavelength()});
    configuration.setAutoModeEnabled(protocol->automatic_measurement());
    device()->setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(configuration));
}

QString PimroseWorkflow::meta_device_configuration() const
{
    // A wavelength of 450 gives "450nm".
    return QStringLiteral("%1nm").arg(d->assay->protocol()->wavelength());
}

void PimroseWorkflow::update_error_message()
{
    const bool automatic = d->assay->protocol()->automatic_measurement();
    // Set ahead of the base call, whereas the hint about reinserting comes after it, because the
    // hint is appended to whatever description stands by then.
    const QString lost = lost_calibration_description(*device(), automatic);
    if (!lost.isEmpty())
        set_error_description(lost);
    BaseWorkflow::update_error_message();
    // The reader measures by itself only as a cuvette goes in: after a failed
    // measurement the cuvette in the slot is measured again only once it has
    // been taken out and put back.
    //% "Press “%1”, then take the cuvette out and put it back in: the reader measures it as it goes in."
    const QString reinsert = qtTrId("workflow-error-reinsert-cuvette").arg(qtTrId("action-retry")).toHtmlEscaped();
    // This can run repeatedly for one error; the endsWith test keeps the hint from being added
    // again to a description that already ends with it. The hint is escaped because the
    // description is joined with a markup line break.
    if (automatic && device()->errorCode() != 0 && !error_description().endsWith(reinsert))
        set_error_description(error_description() + QStringLiteral("<br>") + reinsert);
}

QState* PimroseWorkflow::make_error_state_for(QState* state, const char* title_id)
{
    // The predicate keeps a plain pointer and may be evaluated long after this call, so the device
    // must outlive the error state.
    const orv::devices::Device* watched = device();
    return BaseWorkflow::make_error_state_for(state, title_id,
                                              [watched] { return absorbance_reader_usable(*watched); });
}

void PimroseWorkflow::add_set_next_available_on_enter(QAbstractState* state, bool available)
{
    connect(state, &QAbstractState::entered, this, [this, available] { set_next_step_available(available); });
}

void PimroseWorkflow::add_start_time_meta()
{
    constexpr const char* name = QT_TRID_NOOP("measurements-start-time");
    if (device()->errorCode() != 0)
        return;
    // The first start time wins: passing through the start again leaves the stored one untouched.
    for (const auto& [stored_name, value] : d->assay->meta_data()) {
        if (stored_name == name)
            return;
    }
    d->assay->add_info_meta_data({{name, orv::foundation::util::to_local_date_time_string(d->clock->now())}});
}

void PimroseWorkflow::add_end_time_meta()
{
    if (device()->errorCode() != 0)
        return;
    // No lookup as for the start time: each call without a device error hands over the current
    // time.
    d->assay->add_info_meta_data(
        {{QT_TRID_NOOP("measurements-end-time"), orv::foundation::util::to_local_date_time_string(d->clock->now())}});
}

PimroseWorkflow::WaitMeasureWait PimroseWorkflow::make_wait_measure_wait_states(ReadoutsModel::WellLabelType label,
                                                                                 QState* parent, QState* next,
                                                                                 bool cuvette_detection)
{
    return build_wait_measure_wait(parent, next, cuvette_detection,
                                   [this, label] { d->readouts_model.add_new_entry(label); });
}

PimroseWorkflow::WaitMeasureWait PimroseWorkflow::make_wait_measure_wait_states(const ReadoutsModel::EntryLabel& label,
                                                                                 QState* parent, QState* next,
                                                                                 bool cuvette_detection)
{
    // The label is captured as a copy, since the entry is added each time the waiting state is
    // entered, long after the caller's reference may be gone.
    return build_wait_measure_wait(parent, next, cuvette_detection,
                                   [this, label] { d->readouts_model.add_new_entry(label); });
}

PimroseWorkflow::WaitMeasureWait PimroseWorkflow::build_wait_measure_wait(QState* parent, QState* next,
                                                                          bool cuvette_detection,
                                                                          std::function<void()> add_entry)
{
    namespace helpers = pimrose_workflow_detail;
    using orv::devices::Device;
    using orv::devices::SlotStatus;
    using utility::DeviceTransition;
    using utility::DeviceTransitionEvent;

    WaitMeasureWait states;
    // The group holds waiting and measuring, while removal is its sibling under the parent. Going
    // to removal therefore leaves the group, and a transition from there may target measuring
    // directly.
    states.group = new QState(parent);
    states.waiting = new QState(states.group);
    states.waiting->setObjectName(cuvette_detection ? QStringLiteral("waiting for cuvette")
                                                    : QStringLiteral("waiting for measurement start"));
    states.group->setInitialState(states.waiting);
    auto* measuring = new QState(states.group);
    measuring->setObjectName(QStringLiteral("measuring"));
    if (cuvette_detection) {
        states.removal = new QState(parent);
        states.removal->setObjectName(QStringLiteral("waiting for cuvette removal or remasure"));
    }

    ReadoutsModel* model = &d->readouts_model;
    const auto waiting_status =
        cuvette_detection ? ReadoutsModel::WaitingForCuvette : ReadoutsModel::WaitingForMeasurementTrigger;
    connect(states.waiting, &QState::entered, this, [model, waiting_status, add_entry = std::move(add_entry)] {
        // The entry must be added first: the status goes to the current entry, which would
        // otherwise still be the previous one. In a repeating group each pass through waiting adds
        // one more entry.
        add_entry();
        model->set_status_for_current_entry(waiting_status);
    });
    connect(measuring, &QState::entered, this,
            [model] { model->set_status_for_current_entry(ReadoutsModel::Measuring); });
    // The live reading belongs to the measurement under way: a measurement
    // that failed leaves none behind.
    connect(measuring, &QState::exited, this, [this] { set_transient_value(helpers::not_a_value); });

    // Without a next state the fragment loops: a finished measurement leads back to waiting and
    // thereby to a fresh entry.
    QState* after = next ? next : states.waiting;
    const auto record = [model](const QVariant& value) {
        // A result that is no number is recorded as NaN, not as 0.
        model->set_measurement_result_for_current_entry(helpers::value_as_float(value));
    };
    // Drops the signal's arguments, and lets both kinds of press, first measurement and remeasure,
    // share one start function and its pending connection.
    const auto start_measurement = [start = make_measurement_start(measuring)] { start(); };
    const auto add = [](QState* from, QAbstractTransition* transition, QAbstractState* to) {
        // The source state takes ownership of the transition, so nothing has to delete it.
        transition->setTargetState(to);
        from->addTransition(transition);
    };

    if (cuvette_detection) {
        // The action is empty because no measurement needs starting here: the reader begins by
        // itself once the slot is occupied.
        add(states.waiting,
            new DeviceTransition(
                Device::DF_PlateDetection, DeviceTransitionEvent::DescriptorChanged,
                [](const QVariant& value) { return helpers::slot_reads(value, SlotStatus::Occupied); },
                DeviceTransition::Action()),
            measuring);
        // The reader measures by itself when the cuvette goes in; its result
        // may come before the slot status.
        add(states.waiting,
            new DeviceTransition(Device::DF_AbsorbanceMeasurement, DeviceTransitionEvent::ExecutionSucceeded,
                                 [model, record](const QVariant& value) {
                                     // This path skips measuring altogether, so the status is set
                                     // here. An occupied report that arrives afterwards does
                                     // nothing, because removal reacts to an empty slot and to a
                                     // press.
                                     record(value);
                                     model->set_status_for_current_entry(
                                         ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);
                                 }),
            states.removal);
        // Done has to reach this entry before the next state is entered: if that is waiting again,
        // entering it makes a new entry the current one.
        add(states.removal,
            new DeviceTransition(
                Device::DF_PlateDetection, DeviceTransitionEvent::DescriptorChanged,
                [](const QVariant& value) { return helpers::slot_reads(value, SlotStatus::Empty); },
                [model](const QVariant&) { model->set_status_for_current_entry(ReadoutsModel::Done); }),
            after);
        // A remeasure goes straight to measuring and bypasses waiting, so no entry is added and
        // the new result replaces the one in the current entry.
        add(states.removal,
            new utility::SignalTransition(signal_helper(), &readout::detail::BaseSignalHelper::measure, start_measurement),
            measuring);
    } else {
        add(states.waiting,
            new utility::SignalTransition(signal_helper(), &readout::detail::BaseSignalHelper::measure, start_measurement),
            measuring);
    }

    // Must match the target of the transition below: with detection the entry is not done until
    // the cuvette has been taken out.
    const auto finished_status =
        cuvette_detection ? ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure : ReadoutsModel::Done;
    add(measuring,
        new DeviceTransition(Device::DF_AbsorbanceMeasurement, DeviceTransitionEvent::ExecutionSucceeded,
                             [this, model, record, finished_status](const QVariant& value) {
                                 // The exit handler of measuring clears the live text too;
                                 // whichever comes second changes nothing, as the text is already
                                 // the same.
                                 set_transient_value(helpers::not_a_value);
                                 record(value);
                                 model->set_status_for_current_entry(finished_status);
                             }),
        cuvette_detection ? states.removal : after);
    return states;
}

std::function<void()> PimroseWorkflow::make_measurement_start(QState* measuring)
{
    using orv::devices::Device;
    // A reader plugged in again keeps its descriptors, so a readout may start
    // while it is still announcing its features. A press in that time waits
    // for the measurement feature instead of failing unseen: the error state
    // it would pass through returns to waiting as soon as the feature is back.
    auto pending = std::make_shared<QMetaObject::Connection>();
    // The connection sits behind a shared pointer because the returned function is copied: all
    // copies, and this handler, must see the same pending start. Without the disconnect, a feature
    // arriving later would start a measurement outside measuring.
    connect(measuring, &QState::exited, this, [pending] { QObject::disconnect(*pending); });
    return [this, pending] {
        Device* reader = device();
        // Waiting makes sense only for an open, error-free reader that lacks the feature. With the
        // device closed or in error the request is made at once, so that it does not wait for an
        // announcement that may not come.
        if (reader->hasFeature(Device::DF_AbsorbanceMeasurement) || !reader->isOpen() || reader->errorCode() != 0) {
            reader->execute(Device::DF_AbsorbanceMeasurement);
            return;
        }
        *pending = connect(reader, &Device::featuresChanged, this, [reader, pending](Device::DeviceFeature feature) {
            // The signal also comes for other features and may report one going away, hence the
            // second check.
            if (feature != Device::DF_AbsorbanceMeasurement || !reader->hasFeature(feature))
                return;
            // Disconnected before the start, so that a further change of the feature cannot start
            // a second measurement.
            QObject::disconnect(*pending);
            reader->execute(Device::DF_AbsorbanceMeasurement);
        });
    };
}

PimroseWorkflow::CustomChain PimroseWorkflow::make_custom_chain_and_take_steps(StepList& steps,
                                                                               QStateMachine* machine,
                                                                               std::size_t first_index)
{
    using Custom = orv::foundation::data::module::v1::WorkflowSteps::Custom;
    CustomChain chain;
    // Stops at the first step that is not custom and leaves it at the front. From custom, custom,
    // readout, custom it takes two; the last one is left for a second call, after the caller has
    // taken the readout step. With no custom step in front the chain stays empty, its first and
    // last null.
    while (!steps.empty() && std::holds_alternative<Custom>(steps.front().as_variant())) {
        // A reference into the list's front element, valid only until pop_front at the end of the
        // loop.
        const auto& custom = std::get<Custom>(steps.front().as_variant());
        QState* state = nullptr;
        if (custom.wait_time_enabled) {
            state = make_timer_step(std::chrono::seconds(custom.wait_time_seconds));
        } else {
            state = new QState();
            auto* instruction = new QState(state);
            instruction->setObjectName(QStringLiteral("Show instruction"));
            // Reaching this final child makes the state emit finished, the signal by which the
            // chain links its steps; timer steps end the same way.
            auto* done = new QFinalState(state);
            state->setInitialState(instruction);
            instruction->addTransition(signal_helper(), &readout::detail::BaseSignalHelper::next_step, done);
        }
        // The position in the whole workflow, not in this chain: with first_index 3, the second
        // step taken gets 3 + 1 = 4.
        const auto index = static_cast<int>(first_index + chain.count);
        state->setObjectName(QStringLiteral("custom step %1").arg(index));
        machine->addState(state);
        machine->addState(make_error_state_for(state, "device-error"));
        connect(state, &QState::entered, this, [this, index] { set_step(index); });
        // Needs the initial state, which both branches above have set by now.
        add_set_next_available_on_enter(state->initialState(), true);
        if (chain.last)
            chain.last->addTransition(chain.last, &QState::finished, state);
        else
            chain.first = state;
        // The last state has no way out yet; start_with_chain or continue_with_chain adds it, so
        // each chain must be given to one of them, and once only.
        chain.last = state;
        ++chain.count;
        steps.pop_front();
    }
    return chain;
}

PimroseWorkflow::StepList PimroseWorkflow::step_list(const data::protocol::BaseProtocol& protocol)
{
    const auto& steps = protocol.workflow_steps();
    // A copy, because the builders pop what they have handled and the protocol must keep its
    // steps.
    return StepList(steps.begin(), steps.end());
}

QFinalState* PimroseWorkflow::add_finished_state(QStateMachine* machine)
{
    auto* finished = new QFinalState(machine);
    // Tied to the machine's finished signal, which needs this state at top level. A machine that
    // is stopped early emits stopped instead and leaves the assay's state alone.
    connect(machine, &QStateMachine::finished, this,
            [this] { d->assay->set_workflow_state(data::assay::BaseAssay::WorkflowState::Finished); });
    return finished;
}

void PimroseWorkflow::start_with_chain(QStateMachine* machine, const CustomChain& chain, QState* state)
{
    if (!chain.first) {
        machine->setInitialState(state);
        return;
    }
    machine->setInitialState(chain.first);
    chain.last->addTransition(chain.last, &QState::finished, state);
}

QAbstractState* PimroseWorkflow::continue_with_chain(const CustomChain& chain, QFinalState* finished)
{
    // With an empty chain the readout goes directly to the final state.
    if (!chain.first)
        return finished;
    chain.last->addTransition(chain.last, &QState::finished, finished);
    return chain.first;
}

QState* PimroseWorkflow::make_timer_step(std::chrono::seconds wait)
{
    auto* step = new QState();
    auto* waiting = new QState(step);
    waiting->setObjectName(QStringLiteral("waiting for timer end"));
    auto* done = new QFinalState(step);
    step->setInitialState(waiting);
    waiting->addTransition(d->step_timer.get(), &WorkflowTimer::timeout, done);
    waiting->addTransition(signal_helper(), &readout::detail::BaseSignalHelper::next_step, done);

    connect(waiting, &QState::entered, this, [this, wait] {
        const QDateTime now = d->clock->now_utc();
        // A valid end time means that this wait has already begun. For 60 seconds begun at
        // 12:00:00, with the timer no longer active, re-entry at 12:00:40 starts it for the
        // remaining 20 seconds, and re-entry at 12:01:10 moves on at once.
        if (timer_end_time().isValid()) {
            // Re-entered after an error: the wait that is under way goes on.
            if (d->step_timer->is_active())
                return;
            if (timer_end_time() < now) {
                // The timeout may have come while this state was not active and so gone unnoticed;
                // next_step takes the same way out as a press.
                emit signal_helper()->next_step();
                return;
            }
            d->step_timer->start(std::chrono::milliseconds(now.msecsTo(timer_end_time())));
            set_next_step_available(true);
            return;
        }
        const auto total = std::chrono::duration_cast<std::chrono::milliseconds>(wait);
        set_timer_total_seconds(static_cast<quint64>(wait.count()));
        set_timer_start_time(now);
        // Kept as a point in time, not as a remaining span, so that a re-entry can work out what
        // is left. A wait of 90 seconds ends 90000 ms from now.
        set_timer_end_time(now.addMSecs(total.count()));
        d->step_timer->start(total);
        set_next_step_available(true);
    });
    connect(done, &QState::entered, this, [this] {
        set_progress(1.0F);
        // The next timer step reads the same field: a leftover end time would make it look like a
        // re-entry and cut its wait short.
        set_timer_end_time(QDateTime());
        set_timer_start_time(QDateTime());
    });
    return step;
}

} // namespace readout::pimrose
