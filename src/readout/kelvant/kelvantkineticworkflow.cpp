/*
 * Assembles a plate readout that repeats one measurement chain per cycle. The machine runs through
 * the shared front states to the plate wait and then into a kinetic state, which is given a
 * factory for the chain of a cycle. Each successful reading comes back through the chain's
 * callback and goes to the assay under the cycle's scheduled start. The constructor needs the base
 * and the private object in place before it builds the machine and passes it to set_workflow.
 */
#include "readout/kelvant/kelvantkineticworkflow.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>

#include <cstdint>

namespace readout::kelvant {

namespace detail {

class KelvantKineticWorkflowPrivate
{
public:
    explicit KelvantKineticWorkflowPrivate(KelvantKineticWorkflow* owner);

    std::unique_ptr<QStateMachine> create_workflow();
    void record_kinetic_measurement(int wavelength, const QVariant& value);

    KelvantKineticWorkflow* q;
};

KelvantKineticWorkflowPrivate::KelvantKineticWorkflowPrivate(KelvantKineticWorkflow* owner)
    : q(owner)
{
}

void KelvantKineticWorkflowPrivate::record_kinetic_measurement(int wavelength, const QVariant& value)
{
    // Ensured before the scheduled start is asked for in the next statement, so that the first
    // reading has a start time as well.
    q->ensure_kinetic_start_time();
    // Two times go in: the cycle's scheduled start, shared by its wavelengths, and the clock's
    // current time, which tells when this reading arrived.
    q->plate_assay()->add_kinetic_measurement(
        q->current_kinetic_scheduled_start(),
        make_plate_measurement(*q->kelvant_protocol(), wavelength, value, q->workflow_clock().now()));
}

std::unique_ptr<QStateMachine> KelvantKineticWorkflowPrivate::create_workflow()
{
    auto machine = std::make_unique<QStateMachine>();
    auto* finished = q->add_final_state(machine.get());
    // Checked before anything else is built: for an empty list make_measurement_chain returns a
    // null pointer instead of a chain.
    if (q->kelvant_protocol()->wavelengths().empty()) {
        q->add_invalid_configuration_state(machine.get());
        return machine;
    }
    q->open_steps_on_start(machine.get());
    QObject::connect(machine.get(), &QStateMachine::finished, q, [this] { q->finish_kinetic_readout(); });

    // The empty callback is allowed because the chain tests it before calling, so calibration
    // results are discarded.
    const auto front = q->make_front(machine.get(), {});
    QState* await_plate = front.await_plate;
    q->prepare_kinetic_await_plate(await_plate, 2);

    // Builds the readings of a cycle inside the given parent and leads the last one to done. With
    // wavelengths 450 and 620, a cycle reads at 450, then at 620, then reaches done.
    const auto make_cycle = [this](QState* parent, QAbstractState* done) {
        return q->make_measurement_chain(orv::devices::Device::DF_AbsorbanceMeasurement, parent, done,
                                         [this](int wavelength, const QVariant& value) {
                                             record_kinetic_measurement(wavelength, value);
                                         });
    };
    QState* kinetic = q->add_kinetic_measurement_state(machine.get(), finished, 3, make_cycle);
    q->lead_await_plate_to(await_plate, kinetic, q->automatic_measurement());
    q->connect_device_actions();
    return machine;
}

} // namespace detail

KelvantKineticWorkflow::KelvantKineticWorkflow(orv::devices::Device& device,
                                               std::shared_ptr<data::assay::kelvant::KelvantAssay> assay,
                                               std::shared_ptr<const WorkflowClock> clock)
    : KelvantWorkflow<KineticPlateWorkflow>(device, std::move(assay), std::move(clock))
    , d(std::make_unique<detail::KelvantKineticWorkflowPrivate>(this))
{
    set_workflow(d->create_workflow());
}

KelvantKineticWorkflow::~KelvantKineticWorkflow() = default;

bool KelvantKineticWorkflow::automatic_measurement() const
{
    return kelvant_protocol()->automatic_measurement();
}

} // namespace readout::kelvant
