/*
 * Builds the state machine that repeats the fluorescence measurement chain in cycles and stores
 * each result under its cycle's scheduled start. The private class assembles the machine from
 * steps of the shared bases and passes them a factory for the chain, so that the base decides
 * where a cycle sits and what follows it. The front states are the same as for an endpoint
 * readout, and an empty filter set match again ends the setup early.
 */
#include "readout/fendrix/fendrixkineticworkflow.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>

#include <cstdint>

namespace readout::fendrix {

namespace detail {

class FendrixKineticWorkflowPrivate
{
public:
    explicit FendrixKineticWorkflowPrivate(FendrixKineticWorkflow* owner);

    std::unique_ptr<QStateMachine> create_workflow();
    void record_kinetic_measurement(const FluorescenceFilterSet& filter_set, std::uint8_t device_index,
                                    const QVariant& result);

    FendrixKineticWorkflow* q;
};

FendrixKineticWorkflowPrivate::FendrixKineticWorkflowPrivate(FendrixKineticWorkflow* owner)
    : q(owner)
{
}

void FendrixKineticWorkflowPrivate::record_kinetic_measurement(const FluorescenceFilterSet& filter_set,
                                                               std::uint8_t device_index, const QVariant& result)
{
    // The start time must be in place before the scheduled start is read for storing. This runs
    // for every result, whichever filter set delivers it.
    q->ensure_kinetic_start_time();
    q->plate_assay()->add_kinetic_measurement(q->current_kinetic_scheduled_start(),
                                              q->masked_measurement(filter_set, device_index, result));
}

std::unique_ptr<QStateMachine> FendrixKineticWorkflowPrivate::create_workflow()
{
    auto machine = std::make_unique<QStateMachine>();
    auto* finished = q->add_final_state(machine.get());
    if (q->filter_set_matches().empty()) {
        q->add_invalid_configuration_state(machine.get());
        return machine;
    }
    const auto front = q->make_front(machine.get());
    q->open_steps_on_start(machine.get());

    q->prepare_kinetic_await_plate(front.await_plate, 0);

    // The base supplies the parent state and the state that follows the last filter set. Only the
    // pointer to this object is captured, so the factory holds no reference to locals of this
    // function.
    const auto make_cycle = [this](QState* parent, QAbstractState* done) {
        return q->make_measurement_chain(
            orv::devices::Device::DF_FluorescenceMeasurement, parent, done,
            [this](const FluorescenceFilterSet& set, std::uint8_t index, const QVariant& result) {
                record_kinetic_measurement(set, index, result);
            },
            [this](const FluorescenceFilterSet& set, std::uint8_t index, const QVariant& result) {
                q->record_transient(set, index, result);
            });
    };
    QState* kinetic = q->add_kinetic_measurement_state(machine.get(), finished, 2, make_cycle);
    q->connect_front(front, kinetic, q->automatic_measurement());
    QObject::connect(machine.get(), &QStateMachine::finished, q, [this] { q->finish_kinetic_readout(); });
    q->connect_device_actions();
    return machine;
}

} // namespace detail

FendrixKineticWorkflow::FendrixKineticWorkflow(orv::devices::Device& device,
                                               std::shared_ptr<data::assay::fendrix::FendrixAssay> assay,
                                               std::shared_ptr<const WorkflowClock> clock)
    : FendrixWorkflow<KineticPlateWorkflow>(device, std::move(assay), std::move(clock))
    , d(std::make_unique<detail::FendrixKineticWorkflowPrivate>(this))
{
    // Building the machine calls the virtual automatic_measurement(). That reaches the override
    // below because the base constructors have already finished; from a base constructor it would
    // not.
    set_workflow(d->create_workflow());
}

FendrixKineticWorkflow::~FendrixKineticWorkflow() = default;

bool FendrixKineticWorkflow::automatic_measurement() const
{
    return fendrix_protocol()->automatic_measurement();
}

} // namespace readout::fendrix
