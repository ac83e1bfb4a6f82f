/*
 * Matches the protocol's filter sets to those of the reader, drives the reader through them with
 * Qt states and converts its results into plate measurements. The free functions do the matching,
 * configuring and converting, and the class template wires them into states. Control runs from the
 * plate wait through an optional orientation check, which loops until the side fits, into a chain
 * that configures and executes one filter set at a time. The device index found by matching links
 * these steps: it selects the set to configure, names the state and picks the values out of the
 * result.
 */
#include "readout/fendrix/fendrixworkflow.h"

#include "devices/valuerecords.h"
#include "readout/basesignalhelper.h"
#include "utility/devicetransition.h"
#include "utility/devicetransitionevent.h"
#include "utility/signaltransition.h"

#include <QList>
#include <QState>
#include <QStateMachine>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <limits>

namespace readout::fendrix {

namespace fendrix_workflow_detail {

// A device value record from a value that holds the record itself or its hash.
template <typename Record>
Record value_record_of(const QVariant& value)
{
    // Only an exact type match takes the record directly. Anything else goes through toHash(),
    // which yields an empty hash for a value that cannot be converted, so the record is then built
    // from no entries.
    if (value.metaType() == QMetaType::fromType<Record>())
        return value.value<Record>();
    return Record(value.toHash());
}

QString orientation_name(bool top)
{
    //: A readout side of the fluorescence reader.
    //% "Top Readout"
    return top ? qtTrId("workflow-orientation-top")
               //: A readout side of the fluorescence reader.
               //% "Bottom Readout"
               : qtTrId("workflow-orientation-bottom");
}

} // namespace fendrix_workflow_detail

namespace detail {

std::vector<FilterSetMatch> device_filter_set_indices(const orv::devices::Device& device,
                                                      const data::protocol::fendrix::FendrixProtocol& protocol)
{
    using orv::devices::Device;
    std::vector<FilterSetMatch> matches;
    if (!device.hasFeature(Device::DF_FluorescenceMeasurement))
        return matches;
    const auto offered = fendrix_workflow_detail::value_record_of<orv::devices::FluorescenceMeasurement_descriptor>(
                             device.descriptor(Device::DF_FluorescenceMeasurement))
                             .filterSets();
    // The order follows the protocol, not the device. If the protocol wants A then B and the
    // device lists B at index 0 and A at index 1, the result is (1, A), (0, B).
    for (const FluorescenceFilterSet& wanted : protocol.filter_sets()) {
        const auto partner = std::find_if(offered.begin(), offered.end(),
                                          [&wanted](const auto& device_set) { return wanted == device_set; });
        // Matches collected so far are dropped too: with A offered but B missing, the result is
        // empty rather than A alone, so a readout never covers just part of the protocol.
        if (partner == offered.end())
            return {};
        matches.emplace_back(static_cast<std::uint8_t>(partner->index()), wanted);
    }
    return matches;
}

void write_filter_set_configuration(orv::devices::Device& device,
                                    const data::protocol::fendrix::FendrixProtocol& protocol,
                                    std::uint8_t device_index)
{
    orv::devices::FluorescenceMeasurement_config config;
    // Just one index is configured, so each filter set needs its own write and its own execution.
    config.setFilterSetIndices({device_index});
    config.setIntegrationTime(std::chrono::milliseconds(protocol.integration_time_milliseconds()));
    config.setSelectedWells(protocol.q_assigned_wells());
    device.setConfiguration(orv::devices::Device::DF_FluorescenceMeasurement, QVariant::fromValue(config));
}

data::assay::PlateMeasurement make_filter_set_measurement(const FluorescenceFilterSet& filter_set,
                                                          std::uint8_t device_index, const QVariant& result,
                                                          orv::foundation::util::timepoint time)
{
    const std::string quantity = data::protocol::fendrix::filter_set_text(filter_set);
    const auto result_sets =
        fendrix_workflow_detail::value_record_of<orv::devices::FluorescenceMeasurement_result>(result).results();
    data::assay::PlateMeasurement measurement;
    for (const auto& result_set : result_sets) {
        // The result set is picked by its device index, not by its position. The first one that
        // fits is used and a later one with the same index is ignored.
        if (result_set.filterSetIndex() != device_index)
            continue;
        const QList<float> values = result_set.values();
        measurement.values.reserve(static_cast<std::size_t>(values.size()));
        // Values keep the order of the device list, because masking later pairs them with the well
        // labels by position. All wells of one reading share the same time and quantity.
        for (const float value : values)
            measurement.values.push_back({static_cast<double>(value), time, quantity});
        break;
    }
    return measurement;
}

void mask_unassigned_wells(data::assay::PlateMeasurement& measurement,
                           const std::vector<data::assay::PlateAssay::WellLabel>& labels)
{
    // Masked wells stay in the list as NaN, so the positions of the others do not shift. With 96
    // values and 90 labels, positions 90 to 95 become NaN, as does any earlier one whose label is
    // unset. Labels beyond the last value have no effect.
    for (std::size_t i = 0; i < measurement.values.size(); ++i) {
        if (i >= labels.size() || !labels[i])
            measurement.values[i].value = std::numeric_limits<double>::quiet_NaN();
    }
}

bool orientation_matches(orv::foundation::data::module::v1::FendrixReadoutConfig::Orientation orientation,
                         const QVariant& result)
{
    using Orientation = orv::foundation::data::module::v1::FendrixReadoutConfig::Orientation;
    using Side = orv::devices::Orientation_result::Side;
    const Side top_side = fendrix_workflow_detail::value_record_of<orv::devices::Orientation_result>(result).topSide();
    // Auto falls through to false, which would send a checked readout to the fix state each time.
    // connect_front() therefore leaves out the check for Auto.
    switch (orientation) {
    case Orientation::Top: return top_side == Side::Top;
    case Orientation::Bottom: return top_side == Side::Bottom;
    case Orientation::Auto: break;
    }
    return false;
}

QString orientation_mismatch_text(orv::foundation::data::module::v1::FendrixReadoutConfig::Orientation expected,
                                  const QVariant& detected)
{
    using Orientation = orv::foundation::data::module::v1::FendrixReadoutConfig::Orientation;
    using Side = orv::devices::Orientation_result::Side;
    const bool detected_top =
        fendrix_workflow_detail::value_record_of<orv::devices::Orientation_result>(detected).topSide() == Side::Top;
    //: Shown when the reader lies on the wrong side; %1 the expected, %2 the detected readout side.
    //% "Expected orientation: %1. Detected orientation: %2. Please change the device orientation and confirm to retry."
    return qtTrId("workflow-sub-step-check-device-orientation-missmatch-description")
        .arg(fendrix_workflow_detail::orientation_name(expected == Orientation::Top),
             fendrix_workflow_detail::orientation_name(detected_top));
}

PlateSubSteps fendrix_sub_steps()
{
    // Titles and descriptions belong together by position, and the states refer to them by number:
    // 0 while waiting for the plate, 1 for the orientation check and 2 for the readout. Reordering
    // one list means changing the other and those numbers.
    return {{
                //: Sub-step of a plate readout.
                //% "Insert Plate"
                qtTrId("workflow-sub-step-insert-sample-plate"),
                //: Sub-step of a fluorescence plate readout.
                //% "Check Device Orientation"
                qtTrId("workflow-sub-step-check-device-orientation"),
                //: Sub-step of a fluorescence plate readout.
                //% "Readout"
                qtTrId("workflow-sub-step-readout"),
            },
            {
                //% "Insert the prepared plate to continue with the measurement."
                qtTrId("workflow-sub-step-insert-sample-plate-description"),
                //% "Ensure the device is correctly oriented before starting the measurement."
                qtTrId("workflow-sub-step-check-device-orientation-description"),
                //% "Fluorescence measurement for all configured filter sets is now in progress."
                qtTrId("workflow-sub-step-readout-description"),
            }};
}

} // namespace detail

template <typename Base>
void FendrixWorkflow<Base>::set_initial_device_configuration()
{
    // Without a match the device keeps the configuration it has.
    const auto matches = filter_set_matches();
    if (!matches.empty())
        detail::write_filter_set_configuration(*this->device(), *fendrix_protocol(), matches.front().first);
}

template <typename Base>
QString FendrixWorkflow<Base>::meta_device_configuration() const
{
    return QString::fromStdString(data::protocol::fendrix::protocol_filter_sets_text(*fendrix_protocol()));
}

template <typename Base>
bool FendrixWorkflow<Base>::can_retry_readout() const
{
    return this->device()->hasFeature(orv::devices::Device::DF_FluorescenceMeasurement);
}

template <typename Base>
QState* FendrixWorkflow<Base>::make_measurement_chain(orv::devices::Device::DeviceFeature feature, QState* parent,
                                                      QAbstractState* after, Record on_result, Record on_transient)
{
    using utility::DeviceTransition;
    using utility::DeviceTransitionEvent;
    const QString key = device_feature_key(feature);
    auto* chain = new QState(parent);
    chain->setObjectName(key);
    parent->setInitialState(chain);

    DeviceTransition* previous = nullptr;
    // Each state's success transition can get its target only once the next state exists, so it is
    // kept in previous and completed one round later. For device indices 3 and 0 the path is the
    // FS3 state, then the FS0 state, then after.
    for (const auto& [device_index, filter_set] : filter_set_matches()) {
        auto* state = new QState(chain);
        state->setObjectName(QStringLiteral("%1-FS%2").arg(key).arg(device_index));
        // The index is copied into the closure because the loop's list of matches is gone by the
        // time the state is entered. Configuring has to come before executing, since the device
        // still holds the set of the state before.
        QObject::connect(state, &QState::entered, this, [this, feature, index = device_index] {
            detail::write_filter_set_configuration(*this->device(), *fendrix_protocol(), index);
            this->device()->execute(feature);
        });
        if (previous)
            previous->setTargetState(state);
        else
            chain->setInitialState(state);
        previous = new DeviceTransition(feature, DeviceTransitionEvent::ExecutionSucceeded,
                                        [on_result, set = filter_set, index = device_index](const QVariant& value) {
                                            if (on_result)
                                                on_result(set, index, value);
                                        });
        state->addTransition(previous);
        if (on_transient) {
            // This transition gets no target, so taking it neither leaves nor re-enters the state.
            // With a target, even the state itself, entered would fire again and restart the
            // measurement.
            state->addTransition(new DeviceTransition(
                feature, DeviceTransitionEvent::TransientValue,
                [on_transient, set = filter_set, index = device_index](const QVariant& value) {
                    on_transient(set, index, value);
                }));
        }
    }
    // With no matches there would be no transition to complete and the chain would have no initial
    // state. Both workflows return before calling this in that case.
    if (previous)
        previous->setTargetState(after);
    return chain;
}

template <typename Base>
typename FendrixWorkflow<Base>::Front FendrixWorkflow<Base>::make_front(QStateMachine* machine)
{
    // The texts are set before any state can show a sub-step. All three states are created even if
    // the orientation check turns out to be unused; connect_front() then leaves two of them
    // unreachable. Wiring is a separate step because the measuring state does not exist yet.
    this->set_sub_step_texts(detail::fendrix_sub_steps());
    Front front;
    front.await_plate = this->add_top_state(machine, "await-plate");
    front.check_orientation = this->add_top_state(machine, "check-device-orientation");
    front.fix_orientation = this->add_top_state(machine, "fix-device-orientation");
    machine->setInitialState(front.await_plate);
    return front;
}

template <typename Base>
void FendrixWorkflow<Base>::connect_front(const Front& front, QState* measuring, bool automatic)
{
    const Orientation orientation = fendrix_protocol()->orientation();
    // A check needs both a reader that can sense its orientation and a protocol that asks for a
    // side. A protocol set to Top on a reader without that feature goes straight to measuring.
    const bool checked =
        this->device()->hasFeature(orv::devices::Device::DF_Orientation) && orientation != Orientation::Auto;
    this->lead_await_plate_to(front.await_plate, checked ? front.check_orientation : measuring, automatic);
    if (checked)
        add_orientation_check(front, measuring, orientation);
}

template <typename Base>
void FendrixWorkflow<Base>::add_orientation_check(const Front& front, QState* measuring, Orientation orientation)
{
    using orv::devices::Device;
    using utility::DeviceTransition;
    using utility::DeviceTransitionEvent;
    // Entered from the plate wait and again after each confirmed fix, so it clears the
    // confirmation request that the fix state set and executes a fresh orientation reading every
    // time.
    QObject::connect(front.check_orientation, &QState::entered, this, [this] {
        this->set_needs_confirmation(false);
        this->show_sub_step(1);
        this->set_kinetic_startable(false);
        this->device()->execute(Device::DF_Orientation);
    });
    // Both transitions listen to the same event, with conditions that are exact opposites, so each
    // successful result takes one of them and their order does not matter.
    auto* matched = new DeviceTransition(
        Device::DF_Orientation, DeviceTransitionEvent::ExecutionSucceeded,
        [orientation](const QVariant& value) { return detail::orientation_matches(orientation, value); },
        DeviceTransition::Action());
    matched->setTargetState(measuring);
    front.check_orientation->addTransition(matched);
    auto* mismatched = new DeviceTransition(
        Device::DF_Orientation, DeviceTransitionEvent::ExecutionSucceeded,
        [orientation](const QVariant& value) { return !detail::orientation_matches(orientation, value); },
        DeviceTransition::Action());
    mismatched->setTargetState(front.fix_orientation);
    front.check_orientation->addTransition(mismatched);

    QObject::connect(front.fix_orientation, &QState::entered, this, [this, orientation] {
        this->set_needs_confirmation(true);
        this->set_current_sub_step_description(
            detail::orientation_mismatch_text(orientation, this->device()->descriptor(Device::DF_Orientation)));
    });
    // Confirming leads back to the check and not on to measuring, so the plate is read only after
    // a reading that shows the wanted side.
    front.fix_orientation->addTransition(this->signal_helper(), &readout::detail::BaseSignalHelper::confirm,
                                         front.check_orientation);
}

template <typename Base>
void FendrixWorkflow<Base>::add_invalid_configuration_state(QStateMachine* machine)
{
    // The qualified call picks the base function that this one hides. QT_TRID_NOOP only marks the
    // ids for translation and passes them on untranslated.
    PlateWorkflow<Base>::add_invalid_configuration_state(
        machine,
        //: Error title of a fluorescence readout without a usable filter set.
        //% "No Filter Set Selected"
        QT_TRID_NOOP("no-filter-set-selected"),
        //% "Please configure at least one filter set in protocol setup that matches a device filter set."
        QT_TRID_NOOP("no-filter-set-selected-mitigation"));
}

template <typename Base>
data::assay::PlateMeasurement FendrixWorkflow<Base>::masked_measurement(const FluorescenceFilterSet& filter_set,
                                                                        std::uint8_t device_index,
                                                                        const QVariant& result) const
{
    // The time comes from the workflow's clock, so an injected clock also governs the stamps on
    // the stored values. The labels are fetched for each result, after the conversion has fixed
    // the number of wells.
    auto measurement =
        detail::make_filter_set_measurement(filter_set, device_index, result, this->workflow_clock().now());
    detail::mask_unassigned_wells(measurement, fendrix_assay()->assigned_labels());
    return measurement;
}

template <typename Base>
void FendrixWorkflow<Base>::record_transient(const FluorescenceFilterSet& filter_set, std::uint8_t device_index,
                                             const QVariant& result)
{
    fendrix_assay()->set_transient_measurement(masked_measurement(filter_set, device_index, result));
}

template <typename Base>
data::assay::fendrix::FendrixAssay* FendrixWorkflow<Base>::fendrix_assay() const
{
    // The cast is unchecked and relies on the constructor, which accepts nothing but a
    // FendrixAssay.
    return static_cast<data::assay::fendrix::FendrixAssay*>(this->assay_ptr());
}

template <typename Base>
std::shared_ptr<data::protocol::fendrix::FendrixProtocol> FendrixWorkflow<Base>::fendrix_protocol() const
{
    return fendrix_assay()->protocol();
}

template <typename Base>
std::vector<FilterSetMatch> FendrixWorkflow<Base>::filter_set_matches() const
{
    // Matched anew on every call, so callers that need a stable list or count must keep their own
    // copy.
    return detail::device_filter_set_indices(*this->device(), *fendrix_protocol());
}

// These match the extern template declarations in the header. Because the member definitions live
// in this source file, another base needs a line in both places.
template class FendrixWorkflow<BaseWorkflow>;
template class FendrixWorkflow<KineticPlateWorkflow>;

} // namespace readout::fendrix
