/*
 * Supplies what the endpoint and kinetic plate readouts share: the front states up to the plate
 * wait, and a chain builder that runs one device feature at one wavelength after another. The same
 * builder serves calibration and reading; the feature and the callback make the difference. On
 * entry a chain state configures the device and executes the feature, and the success event passes
 * the result to the callback and moves on. The free functions turn such a result into an assay
 * measurement and name the states.
 */
#include "readout/kelvant/kelvantworkflow.h"

#include "devices/valuerecords.h"
#include "readout/absorbancereaderstate.h"
#include "readout/basesignalhelper.h"
#include "utility/devicetransition.h"
#include "utility/devicetransitionevent.h"
#include "utility/signaltransition.h"

#include <QFinalState>
#include <QList>
#include <QMetaEnum>
#include <QState>
#include <QStateMachine>
#include <QtGlobal>

#include <fmt/format.h>

#include <utility>

namespace readout::kelvant {

// The signal wavelength comes first and the reference second, and both modes are switched off
// explicitly. The reference is passed on as the protocol gives it, even when it is below 1.
void write_absorbance_configuration(orv::devices::Device& device,
                                    const data::protocol::kelvant::KelvantProtocol& protocol, int wavelength)
{
    orv::devices::AbsorbanceMeasurement_config config;
    config.setWavelengths({wavelength, protocol.reference_wavelength()});
    config.setRapidModeEnabled(false);
    config.setAutoModeEnabled(false);
    device.setConfiguration(orv::devices::Device::DF_AbsorbanceMeasurement, QVariant::fromValue(config));
}

namespace kelvant_workflow_detail {

// A list of floats is returned as it is, and another type is converted if Qt can do so. An invalid
// value or a failed conversion gives an empty list, not an error.
QList<float> plate_values_of(const QVariant& value)
{
    const QMetaType floats = QMetaType::fromType<QList<float>>();
    if (value.metaType() == floats)
        return value.value<QList<float>>();
    // convert() changes the variant in place, so it works on a copy of the caller's value.
    QVariant converted(value);
    if (!value.isValid() || !converted.convert(floats))
        return {};
    return converted.value<QList<float>>();
}

} // namespace kelvant_workflow_detail

// One entry per well, in the order of the device's list; all share the same time and quantity. An
// unreadable value therefore gives a measurement with no entries.
data::assay::PlateMeasurement make_plate_measurement(const data::protocol::kelvant::KelvantProtocol& protocol,
                                                     int wavelength, const QVariant& value,
                                                     orv::foundation::util::timepoint time)
{
    const int reference = protocol.reference_wavelength();
    // A reference below 1 counts as none. Wavelength 450 with reference 620 gives
    // "OD@450nm-OD@620nm", with reference 0 just "OD@450nm".
    const std::string quantity = reference < 1 ? fmt::format("OD@{}nm", wavelength)
                                               : fmt::format("OD@{}nm-OD@{}nm", wavelength, reference);
    const QList<float> values = kelvant_workflow_detail::plate_values_of(value);
    data::assay::PlateMeasurement measurement;
    measurement.values.reserve(static_cast<std::size_t>(values.size()));
    for (const float well : values)
        measurement.values.push_back({static_cast<double>(well), time, quantity});
    return measurement;
}

// The feature key keeps calibration and reading states apart at the same wavelength: for 450 the
// name is the key followed by "-450nm".
QString measurement_state_name(orv::devices::Device::DeviceFeature feature, int wavelength)
{
    return QStringLiteral("%1-%2nm").arg(device_feature_key(feature)).arg(wavelength);
}

// Titles first, then descriptions, in matching order. The position is the index the workflows use:
// 0 and 1 in make_front, 2 for the plate wait and 3 for the reading, so a reordering here must be
// followed there.
PlateSubSteps kelvant_sub_steps()
{
    return {{
                //: Sub-step of a plate readout.
                //% "Empty Slot"
                qtTrId("workflow-sub-step-ensure-empty"),
                //: Sub-step of a plate readout.
                //% "Calibration"
                qtTrId("workflow-sub-step-calibrate-instrument"),
                //: Sub-step of a plate readout.
                //% "Insert Plate"
                qtTrId("workflow-sub-step-insert-sample-plate"),
                //: Sub-step of a plate readout.
                //% "Read Plate"
                qtTrId("workflow-sub-step-measure-absorbance"),
            },
            {
                //% "Make sure there is no plate in the device so calibration can start with an empty slot."
                qtTrId("workflow-sub-step-ensure-empty-description"),
                //% "The instrument is calibrating its optics to ensure accurate measurements."
                qtTrId("workflow-sub-step-calibrate-instrument-description"),
                //% "Insert the prepared plate to continue with the measurement."
                qtTrId("workflow-sub-step-insert-sample-plate-description"),
                //% "Absorbance measurement for all configured wavelengths is now in progress."
                qtTrId("workflow-sub-step-measure-absorbance-description"),
            }};
}

template <typename T>
QString KelvantWorkflow<T>::meta_device_configuration() const
{
    return QString::fromStdString(data::protocol::kelvant::protocol_wavelengths_text(*kelvant_protocol()));
}

// A lost calibration's description is set first when there is one; the update of T runs after it
// in either case.
template <typename T>
void KelvantWorkflow<T>::update_error_message()
{
    const QString lost = lost_calibration_description(*this->device(), kelvant_protocol()->automatic_measurement());
    if (!lost.isEmpty())
        this->set_error_description(lost);
    T::update_error_message();
}

// Decided by the reader's present state alone, whichever step failed.
template <typename T>
bool KelvantWorkflow<T>::can_retry_readout() const
{
    return absorbance_reader_usable(*this->device());
}

// Makes parent start with one state per wavelength, run in protocol order, and leads the last one
// to next. For 450 and 620 the path is 450, 620, next. The callback may be empty. The transitions
// match successful execution, so a failure does not advance the chain.
template <typename T>
QState* KelvantWorkflow<T>::make_measurement_chain(orv::devices::Device::DeviceFeature feature, QState* parent,
                                                   QAbstractState* next, Record record)
{
    const std::vector<int> wavelengths = kelvant_protocol()->wavelengths();
    if (wavelengths.empty()) {
        parent->setInitialState(next);
        return nullptr;
    }
    auto* chain = new QState(parent);
    chain->setObjectName(device_feature_key(feature));
    parent->setInitialState(chain);

    // The transition out of the state built last. Its target is not known until the following
    // state exists, so it is set one round later.
    utility::DeviceTransition* previous = nullptr;
    for (const int wavelength : wavelengths) {
        auto* state = new QState(chain);
        state->setObjectName(measurement_state_name(feature, wavelength));
        // The configuration is written on entry, not while building, because each wavelength
        // overwrites the one before. It must precede execute, which carries no wavelength itself.
        QObject::connect(state, &QState::entered, this, [this, feature, wavelength] {
            write_absorbance_configuration(*this->device(), *kelvant_protocol(), wavelength);
            this->device()->execute(feature);
        });
        if (previous)
            previous->setTargetState(state);
        else
            chain->setInitialState(state);
        // The callback is captured by copy because the transition outlives this call.
        previous = new utility::DeviceTransition(feature, utility::DeviceTransitionEvent::ExecutionSucceeded,
                                                 [record, wavelength](const QVariant& value) {
                                                     if (record)
                                                         record(wavelength, value);
                                                 });
        state->addTransition(previous);
    }
    // The pointer is set here, since an empty list has already returned.
    previous->setTargetState(next);
    return chain;
}

// Builds the states up to the plate wait and links them, except for the way out of await_plate:
// the caller adds that with lead_await_plate_to once its measuring state exists.
template <typename T>
typename KelvantWorkflow<T>::Front KelvantWorkflow<T>::make_front(QStateMachine* machine, Record calibration_record)
{
    using orv::devices::Device;
    using orv::devices::SlotStatus;
    using utility::DeviceTransition;
    using utility::DeviceTransitionEvent;

    this->set_sub_step_texts(kelvant_sub_steps());
    Front front;
    front.ensure_empty_slot = this->add_top_state(machine, "ensure-empty-slot");
    front.calibration = this->add_top_state(machine, "calibration");
    front.await_plate = this->add_top_state(machine, "await-plate");
    machine->setInitialState(front.ensure_empty_slot);

    // Resets what an earlier pass may have left on display, then asks for the slot status. The
    // transitions below act on the answer.
    QObject::connect(front.ensure_empty_slot, &QState::entered, this, [this] {
        this->set_needs_confirmation(false);
        this->show_sub_step(0);
        this->set_kinetic_startable(false);
        this->device()->execute(Device::DF_PlateDetection);
    });
    auto* empty = new DeviceTransition(Device::DF_PlateDetection, DeviceTransitionEvent::ExecutionSucceeded,
                                       QVariant::fromValue(SlotStatus::Empty), DeviceTransition::Action());
    empty->setTargetState(front.calibration);
    front.ensure_empty_slot->addTransition(empty);
    // Has no target, so the machine stays in this state without entering it again: detection is
    // not repeated, and the readout waits for confirmation.
    front.ensure_empty_slot->addTransition(
        new DeviceTransition(Device::DF_PlateDetection, DeviceTransitionEvent::ExecutionSucceeded,
                             QVariant::fromValue(SlotStatus::Occupied),
                             [this](const QVariant&) { this->set_needs_confirmation(true); }));
    // Leads on to calibration without another detection.
    auto* confirmed = new utility::SignalTransition(this->signal_helper(), &readout::detail::BaseSignalHelper::confirm,
                                                    [this] { this->set_needs_confirmation(false); });
    confirmed->setTargetState(front.calibration);
    front.ensure_empty_slot->addTransition(confirmed);

    // The way through an empty slot has no action of its own, so a confirmation request still
    // standing from an occupied slot is cleared here.
    QObject::connect(front.calibration, &QState::entered, this, [this] {
        this->set_needs_confirmation(false);
        this->show_sub_step(1);
    });
    make_measurement_chain(Device::DF_Calibration, front.calibration, front.await_plate,
                           std::move(calibration_record));
    return front;
}

// Gives the base's general error state the texts for a missing wavelength. QT_TRID_NOOP marks the
// ids for translation but passes them on untranslated.
template <typename T>
void KelvantWorkflow<T>::add_invalid_configuration_state(QStateMachine* machine)
{
    PlateWorkflow<T>::add_invalid_configuration_state(machine,
                                                      //: Error title of a plate readout whose protocol has no wavelength.
                                                      //% "No Signal Wavelength Selected"
                                                      QT_TRID_NOOP("no-signal-wavelength-selected"),
                                                      //% "Please configure at least one signal wavelength in protocol setup."
                                                      QT_TRID_NOOP("no-signal-wavelength-selected-mitigation"));
}

// The cast is unchecked; it relies on the workflow constructors accepting nothing but a
// KelvantAssay.
template <typename T>
data::assay::kelvant::KelvantAssay* KelvantWorkflow<T>::kelvant_assay() const
{
    return static_cast<data::assay::kelvant::KelvantAssay*>(this->assay_ptr());
}

template <typename T>
std::shared_ptr<data::protocol::kelvant::KelvantProtocol> KelvantWorkflow<T>::kelvant_protocol() const
{
    return kelvant_assay()->protocol();
}

// The member templates are defined in this source file, so each base in use must be instantiated
// here; a further one would fail to link without its own line.
template class KelvantWorkflow<BaseWorkflow>;
template class KelvantWorkflow<KineticPlateWorkflow>;

} // namespace readout::kelvant
