#pragma once

#include "data/assay/plateassay.h"
#include "devices/device.h"
#include "devices/devicesenums.h"
#include "readout/baseworkflow.h"
#include "readout/kineticplateworkflow.h"
#include "readout/workflowclock.h"

#include <QString>
#include <QStringList>

#include <concepts>
#include <memory>

class QAbstractState;
class QFinalState;
class QState;
class QStateMachine;

namespace readout {

// The plate slot as the device reports it; Unknown without plate detection,
// Empty for a value that is no slot status.
orv::devices::SlotStatus plate_slot_status(const orv::devices::Device& device);

// The key of the feature in the device's feature enumeration
// ("DF_FluorescenceMeasurement"); empty for a value without a key.
QString device_feature_key(orv::devices::Device::DeviceFeature feature);

// The titles and descriptions of a plate readout's sub-steps, index by index.
struct PlateSubSteps
{
    QStringList titles;
    QStringList descriptions;
};

// What the plate readouts of every reader model share, between a model's
// workflow template and its base `T` (BaseWorkflow for an endpoint readout,
// KineticPlateWorkflow for a kinetic one): top states with their error
// states, the start on plate insertion, the banner of an unusable protocol,
// the device's action requests and the sub-step texts.
template <typename T>
class PlateWorkflow : public T
{
public:
    PlateWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::PlateAssay> assay,
                  std::shared_ptr<const WorkflowClock> clock)
        requires std::same_as<T, BaseWorkflow>
        : T(device, assay)
        , m_clock(clock ? std::move(clock) : WorkflowClock::system())
    {
    }
    PlateWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::PlateAssay> assay,
                  std::shared_ptr<const WorkflowClock> clock)
        requires std::same_as<T, KineticPlateWorkflow>
        : T(device, assay, clock)
        , m_clock(clock ? std::move(clock) : WorkflowClock::system())
    {
    }
    // Aborts an action the user has not confirmed and clears the device's
    // feature errors while it is open.
    ~PlateWorkflow() override;

protected:
    // Whether an error state may retry: the reader can measure again.
    virtual bool can_retry_readout() const = 0;

    // An error state named `title_id` (without parent) that retries once
    // can_retry_readout() holds. The caller adds it to its machine.
    QState* make_error_state_for(QState* state, const char* title_id);
    // A top state of `machine` named `name`, with its "device-error" state.
    QState* add_top_state(QStateMachine* machine, const char* name);
    // Leaves `await_plate` for `next` when the device reports an occupied
    // slot (automatic) or on confirm, which also clears needs-confirmation.
    void lead_await_plate_to(QState* await_plate, QState* next, bool automatic);
    // The only state of a machine whose protocol cannot be measured: a
    // banner with the two translation ids that cannot be retried.
    void add_invalid_configuration_state(QStateMachine* machine, const char* title_id, const char* description_id);
    // Follows the device's action requests and confirms them on confirm.
    void connect_device_actions();
    // Posts the plate's arrival to the machine of `state` when the slot
    // already shows `status`, so that an inserted plate needs no change at
    // the device.
    void shortcut_transition(QState* state, orv::devices::SlotStatus status) const;

    // The final state of `machine`: entering it clears the sub-steps of an
    // endpoint readout, or stops the interval timer of a kinetic one.
    QFinalState* add_final_state(QStateMachine* machine);
    // On the start of `machine`: the sub-step titles and step 0; a kinetic
    // readout also starts its progress at 0 and shows its kinetic settings.
    void open_steps_on_start(QStateMachine* machine);
    // Endpoint readouts: entering `await_plate` asks for confirmation unless
    // the run is automatic and shows sub-step `sub_step`.
    void show_await_plate(QState* await_plate, bool automatic, int sub_step)
        requires std::same_as<T, BaseWorkflow>;
    // Endpoint readouts: the top state "measure-plate" of `machine`; entering
    // it ends the confirmation, clears the assay's endpoint measurements and
    // shows sub-step `sub_step`.
    QState* add_measure_plate_state(QStateMachine* machine, int sub_step)
        requires std::same_as<T, BaseWorkflow>;

    // One more of `steps` done (never more than all): the progress shows the
    // share done, 1.0 without steps.
    void advance_progress(int& done, int steps);
    // The end of an endpoint machine: the next step opens, the end time is
    // recorded unless the device reports an error, and the assay is Finished.
    void finish_endpoint_readout();

    // Kinetic readouts: while `await_plate` is active the run can be started;
    // entering it shows sub-step `sub_step`, asks for confirmation unless the
    // run is automatic and takes a plate that is already inside.
    void prepare_kinetic_await_plate(QState* await_plate, int sub_step)
        requires std::same_as<T, KineticPlateWorkflow>;
    // Kinetic readouts: the top state "kinetic-measurement" of `machine`,
    // showing sub-step `sub_step`, with the kinetic sequence over the cycles
    // of `make_cycle` inside; its end leads to `finished`.
    QState* add_kinetic_measurement_state(QStateMachine* machine, QAbstractState* finished, int sub_step,
                                          KineticPlateWorkflow::CycleFactory make_cycle)
        requires std::same_as<T, KineticPlateWorkflow>;

    // Shows sub-step `index` with its description.
    void show_sub_step(int index);
    void set_sub_step_texts(PlateSubSteps texts) { m_sub_steps = std::move(texts); }
    const PlateSubSteps& sub_step_texts() const { return m_sub_steps; }

    const WorkflowClock& workflow_clock() const { return *m_clock; }
    int pending_action_id() const { return m_pending_action_id; }

private:
    std::shared_ptr<const WorkflowClock> m_clock;
    PlateSubSteps m_sub_steps;
    int m_pending_action_id = -1;
};

extern template class PlateWorkflow<BaseWorkflow>;
extern template class PlateWorkflow<KineticPlateWorkflow>;

} // namespace readout
