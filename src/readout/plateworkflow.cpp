/*
 * Builds the pieces from which a plate readout's state machine is put together and ties them to
 * the device. Top states come from add_top_state(), and lead_await_plate_to() links the waiting
 * state to the next one, while handlers run on entering a state push texts and confirmation flags
 * into the base T. News from the device reaches the machine as DeviceTransitionEvents, the user's
 * decisions as the signal helper's confirm signal. Endpoint and kinetic readouts share the
 * sub-step texts and the pending action id; constraints and if constexpr separate what differs.
 */
#include "readout/plateworkflow.h"

#include "readout/basesignalhelper.h"
#include "utility/devicetransition.h"
#include "utility/devicetransitionevent.h"
#include "utility/signaltransition.h"

#include <QFinalState>
#include <QMetaEnum>
#include <QState>
#include <QStateMachine>
#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace readout {

orv::devices::SlotStatus plate_slot_status(const orv::devices::Device& device)
{
    using orv::devices::Device;
    using orv::devices::SlotStatus;
    // Unknown is kept for devices that cannot detect a plate, so callers can tell them from a slot
    // reported as Empty.
    if (!device.hasFeature(Device::DF_PlateDetection))
        return SlotStatus::Unknown;
    const QVariant descriptor = device.descriptor(Device::DF_PlateDetection);
    if (descriptor.metaType() == QMetaType::fromType<SlotStatus>())
        return descriptor.value<SlotStatus>();
    // convert() changes the variant in place, so it works on a copy. Its result is checked because
    // value() on an unconvertible variant would give a default status that looks like a real
    // reading.
    QVariant converted(descriptor);
    if (!descriptor.isValid() || !converted.convert(QMetaType::fromType<SlotStatus>()))
        return SlotStatus::Empty;
    return converted.value<SlotStatus>();
}

QString device_feature_key(orv::devices::Device::DeviceFeature feature)
{
    // valueToKey() gives a null pointer for a value outside the enumeration, which fromLatin1()
    // turns into a null string.
    return QString::fromLatin1(QMetaEnum::fromType<orv::devices::Device::DeviceFeature>().valueToKey(feature));
}

template <typename T>
PlateWorkflow<T>::~PlateWorkflow()
{
    // Ids from 0 up are open requests, -1 means none. Once this workflow is gone, its confirm
    // handler can no longer answer the request.
    if (m_pending_action_id >= 0)
        this->device()->abortAction(m_pending_action_id);
    if (this->device()->isOpen())
        this->device()->clearFeatureErrors();
}

template <typename T>
QState* PlateWorkflow<T>::make_error_state_for(QState* state, const char* title_id)
{
    // The lambda calls the virtual can_retry_readout() when it is evaluated, not here, so the
    // model's override decides by the reader's state at that time.
    return T::make_error_state_for(state, title_id, [this] { return can_retry_readout(); });
}

template <typename T>
QState* PlateWorkflow<T>::add_top_state(QStateMachine* machine, const char* name)
{
    auto* state = new QState(machine);
    state->setObjectName(QString::fromLatin1(name));
    // The error state comes without a parent; addState() makes the machine its owner.
    machine->addState(make_error_state_for(state, "device-error"));
    return state;
}

template <typename T>
void PlateWorkflow<T>::lead_await_plate_to(QState* await_plate, QState* next, bool automatic)
{
    using orv::devices::Device;
    if (automatic) {
        // Waits for the kind of event that shortcut_transition() can also post by hand for a plate
        // that is already inside.
        auto* inserted = new utility::DeviceTransition(
            Device::DF_PlateDetection, utility::DeviceTransitionEvent::DescriptorChanged,
            QVariant::fromValue(orv::devices::SlotStatus::Occupied), utility::DeviceTransition::Action());
        inserted->setTargetState(next);
        await_plate->addTransition(inserted);
        // An automatic run gets no confirm transition, so confirming a device action does not also
        // leave the waiting state.
        return;
    }
    auto* confirmed = new utility::SignalTransition(this->signal_helper(), &readout::detail::BaseSignalHelper::confirm,
                                                    [this] { this->set_needs_confirmation(false); });
    confirmed->setTargetState(next);
    await_plate->addTransition(confirmed);
}

template <typename T>
void PlateWorkflow<T>::add_invalid_configuration_state(QStateMachine* machine, const char* title_id,
                                                       const char* description_id)
{
    auto* invalid = new QState(machine);
    invalid->setObjectName(QStringLiteral("invalid configuration"));
    // The state is given no transitions here, so a started machine stays in it.
    machine->setInitialState(invalid);
    // The texts are looked up on entry, so both ids are captured as plain pointers and must stay
    // valid until then, as string literals do.
    QObject::connect(invalid, &QState::entered, this, [this, title_id, description_id] {
        this->set_error_title(qtTrId(title_id));
        this->set_error_description(qtTrId(description_id));
        this->set_error_recoverable(false);
        this->set_error(true);
    });
}

template <typename T>
void PlateWorkflow<T>::connect_device_actions()
{
    using orv::devices::Device;
    // The device's text serves as a translation id. qtTrId() returns the id itself when it finds
    // no translation, so plain text still shows; an empty text falls back to the general request.
    QObject::connect(this->device(), &Device::actionRequired, this, [this](int id, const QString& text) {
        m_pending_action_id = id;
        this->set_needs_confirmation(true);
        //: Shown while the reader waits for the user to act on it.
        //% "Please attend to the device."
        this->set_current_sub_step_description(text.isEmpty() ? qtTrId("device-action-required")
                                                              : qtTrId(text.toLocal8Bit().constData()));
    });
    QObject::connect(this->signal_helper(), &readout::detail::BaseSignalHelper::confirm, this, [this] {
        // confirm also starts a manual run through lead_await_plate_to(), so it can arrive with no
        // action pending.
        if (m_pending_action_id < 0)
            return;
        this->device()->confirmAction(m_pending_action_id);
        // Resetting the id keeps a second confirm, or the destructor, from answering the same
        // action again.
        m_pending_action_id = -1;
        this->set_needs_confirmation(false);
    });
}

template <typename T>
void PlateWorkflow<T>::shortcut_transition(QState* state, orv::devices::SlotStatus status) const
{
    // A state that is not yet part of a machine has nowhere to post the event.
    if (!state || !state->machine() || plate_slot_status(*this->device()) != status)
        return;
    // The machine takes ownership of the event and handles it after the current step, so this may
    // be called from a state's entered handler.
    state->machine()->postEvent(new utility::DeviceTransitionEvent(utility::DeviceTransitionEvent::DescriptorChanged,
                                                                   orv::devices::Device::DF_PlateDetection,
                                                                   QVariant::fromValue(status)));
}

// With done 2 and steps 5, done becomes 3 and the progress 0.6; at 5 of 5 a further call stays at
// 1.0. With steps 0, done is left alone.
template <typename T>
void PlateWorkflow<T>::advance_progress(int& done, int steps)
{
    float progress = 1.0F;
    if (steps >= 1) {
        done = std::min(steps, done + 1);
        progress = std::min(1.0F, static_cast<float>(done) / static_cast<float>(steps));
    }
    this->set_progress(progress);
}

template <typename T>
void PlateWorkflow<T>::finish_endpoint_readout()
{
    this->set_next_step_available(true);
    if (this->device()->errorCode() == 0) {
        this->base_assay()->add_info_meta_data(
            {{QT_TRID_NOOP("measurements-end-time"),
              orv::foundation::util::to_local_date_time_string(m_clock->now())}});
    }
    this->base_assay()->set_workflow_state(data::assay::BaseAssay::WorkflowState::Finished);
}

template <typename T>
void PlateWorkflow<T>::prepare_kinetic_await_plate(QState* await_plate, int sub_step)
    requires std::same_as<T, KineticPlateWorkflow>
{
    QObject::connect(await_plate, &QState::entered, this, [this, await_plate, sub_step] {
        show_sub_step(sub_step);
        this->set_needs_confirmation(!this->automatic_measurement());
        this->set_kinetic_startable(true);
        // This is posted in manual runs too, where lead_await_plate_to() leaves no transition that
        // reacts to it.
        shortcut_transition(await_plate, orv::devices::SlotStatus::Occupied);
    });
    QObject::connect(await_plate, &QState::exited, this, [this] { this->set_kinetic_startable(false); });
}

// Entering the inner final state makes the kinetic state emit finished, and that signal drives the
// transition to the outer `finished`. make_cycle is moved on, so it is spent after this call.
template <typename T>
QState* PlateWorkflow<T>::add_kinetic_measurement_state(QStateMachine* machine, QAbstractState* finished,
                                                         int sub_step, KineticPlateWorkflow::CycleFactory make_cycle)
    requires std::same_as<T, KineticPlateWorkflow>
{
    QState* kinetic = add_top_state(machine, "kinetic-measurement");
    QObject::connect(kinetic, &QState::entered, this, [this, sub_step] {
        show_sub_step(sub_step);
        this->set_needs_confirmation(false);
    });
    auto* kinetic_done = new QFinalState(kinetic);
    kinetic_done->setObjectName(QStringLiteral("kinetic-finished"));
    kinetic->setInitialState(this->make_kinetic_states(kinetic, kinetic_done, std::move(make_cycle)));
    kinetic->addTransition(kinetic, &QState::finished, finished);
    return kinetic;
}

template <typename T>
void PlateWorkflow<T>::show_sub_step(int index)
{
    this->set_current_sub_step(index);
    // value() gives an empty string for an index outside the list, so a sub-step without a
    // description clears the previous text.
    this->set_current_sub_step_description(m_sub_steps.descriptions.value(index));
}

template <typename T>
QFinalState* PlateWorkflow<T>::add_final_state(QStateMachine* machine)
{
    auto* finished = new QFinalState;
    machine->addState(finished);
    QObject::connect(finished, &QState::entered, this, [this] {
        // The branch not taken is never instantiated, so each base only has to offer the call of
        // its own branch.
        if constexpr (std::same_as<T, KineticPlateWorkflow>)
            this->reset_kinetic_interval_timer();
        else
            this->clear_sub_steps();
    });
    return finished;
}

template <typename T>
void PlateWorkflow<T>::open_steps_on_start(QStateMachine* machine)
{
    // The texts are read when the machine starts, so set_sub_step_texts() may follow this call but
    // has to come before the start.
    QObject::connect(machine, &QStateMachine::started, this, [this] {
        this->set_sub_steps(m_sub_steps.titles);
        this->set_step(0);
        if constexpr (std::same_as<T, KineticPlateWorkflow>) {
            this->set_progress(0.0F);
            this->show_kinetic_settings();
        }
    });
}

template <typename T>
void PlateWorkflow<T>::show_await_plate(QState* await_plate, bool automatic, int sub_step)
    requires std::same_as<T, BaseWorkflow>
{
    QObject::connect(await_plate, &QState::entered, this, [this, automatic, sub_step] {
        this->set_needs_confirmation(!automatic);
        show_sub_step(sub_step);
    });
}

template <typename T>
QState* PlateWorkflow<T>::add_measure_plate_state(QStateMachine* machine, int sub_step)
    requires std::same_as<T, BaseWorkflow>
{
    QState* measure = add_top_state(machine, "measure-plate");
    QObject::connect(measure, &QState::entered, this, [this, sub_step] {
        this->set_needs_confirmation(false);
        // The cast relies on the constructors, which accept nothing but a PlateAssay. Clearing on
        // entry means that entering the state again does not mix new values with those of an
        // earlier attempt.
        static_cast<data::assay::PlateAssay*>(this->assay_ptr())->set_endpoint_measurements({});
        show_sub_step(sub_step);
    });
    return measure;
}

// The member definitions live in this source file, so both bases are instantiated here, and the
// header's extern templates rely on that. A further base needs a line in both places.
template class PlateWorkflow<BaseWorkflow>;
template class PlateWorkflow<KineticPlateWorkflow>;

} // namespace readout
