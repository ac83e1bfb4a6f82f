/*
 * Assembles a single-pass plate readout from the state builders of the base workflow. The
 * constructor hands the base its device, assay and clock, then the private object reads the
 * protocol, and the machine built from it goes to set_workflow last. Control runs from the front
 * states through the plate wait into one measurement chain and on to the final state. Each reading
 * is stored in the assay before progress moves on, and calibrations move the same progress counter
 * without storing anything.
 */
#include "readout/kelvant/kelvantendpointworkflow.h"

#include "data/protocol/plateprotocolkind.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>
#include <QtGlobal>


namespace readout::kelvant {

namespace detail {

class KelvantEndpointWorkflowPrivate
{
public:
    explicit KelvantEndpointWorkflowPrivate(KelvantEndpointWorkflow* owner);

    std::unique_ptr<QStateMachine> create_workflow();
    void record_measurement(int wavelength, const QVariant& value);
    void advance_progress_step();

    KelvantEndpointWorkflow* q;
    bool automatic = false;
    int progress_step = 0;
    int progress_steps = 0;
};

KelvantEndpointWorkflowPrivate::KelvantEndpointWorkflowPrivate(KelvantEndpointWorkflow* owner)
    : q(owner)
{
    // The protocol is reached through the owner's base, which is already constructed here. The
    // setting and the step count are taken once, so a later protocol change does not alter them.
    const auto protocol = q->kelvant_protocol();
    automatic = protocol->automatic_measurement();
    const auto wavelengths = protocol->wavelengths();
    if (wavelengths.empty())
        orv::foundation::logging::detail::logger(log_c_app())->warn("No signal wavelengths configured for endpoint workflow.");
    // Every wavelength is calibrated once and read once: two wavelengths give 4 steps, none gives
    // 0, which create_workflow takes as an invalid configuration.
    progress_steps = 2 * static_cast<int>(wavelengths.size());
}

void KelvantEndpointWorkflowPrivate::record_measurement(int wavelength, const QVariant& value)
{
    q->kelvant_assay()->add_endpoint_measurement(
        make_plate_measurement(*q->kelvant_protocol(), wavelength, value, q->workflow_clock().now()));
}

void KelvantEndpointWorkflowPrivate::advance_progress_step()
{
    q->advance_progress(progress_step, progress_steps);
}

std::unique_ptr<QStateMachine> KelvantEndpointWorkflowPrivate::create_workflow()
{
    auto machine = std::make_unique<QStateMachine>();
    auto* finished = q->add_final_state(machine.get());
    QObject::connect(machine.get(), &QStateMachine::finished, q, [this] { q->finish_endpoint_readout(); });
    // Without steps the front and the measurement chain are not built, because a chain needs at
    // least one wavelength.
    if (progress_steps == 0) {
        q->add_invalid_configuration_state(machine.get());
        return machine;
    }
    progress_step = 0;
    q->set_progress(0.0F);

    // The calibration's wavelength and value are dropped; its success just counts as a step.
    const auto front = q->make_front(machine.get(), [this](int, const QVariant&) { advance_progress_step(); });
    q->open_steps_on_start(machine.get());
    q->show_await_plate(front.await_plate, automatic, 2);
    QState* measure = q->add_measure_plate_state(machine.get(), 3);
    q->make_measurement_chain(orv::devices::Device::DF_AbsorbanceMeasurement, measure, finished,
                              [this](int wavelength, const QVariant& value) {
                                  record_measurement(wavelength, value);
                                  advance_progress_step();
                              });
    q->lead_await_plate_to(front.await_plate, measure, automatic);
    q->connect_device_actions();
    return machine;
}

} // namespace detail

KelvantEndpointWorkflow::KelvantEndpointWorkflow(orv::devices::Device& device,
                                                 std::shared_ptr<data::assay::kelvant::KelvantAssay> assay,
                                                 std::shared_ptr<const WorkflowClock> clock)
    : KelvantWorkflow<BaseWorkflow>(device, std::move(assay), std::move(clock))
    , d(std::make_unique<detail::KelvantEndpointWorkflowPrivate>(this))
{
    // Must follow the creation of d, since the machine's handlers keep a pointer to the private
    // object.
    set_workflow(d->create_workflow());
}

KelvantEndpointWorkflow::~KelvantEndpointWorkflow() = default;

std::vector<KelvantEndpointWorkflow::Step> KelvantEndpointWorkflow::workflow_steps()
{
    return data::protocol::plate_kind::single_readout_step();
}

} // namespace readout::kelvant
