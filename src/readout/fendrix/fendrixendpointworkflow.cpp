/*
 * Builds the state machine that reads a plate once per matched filter set and files each result as
 * an endpoint measurement. The public class supplies the shared steps, while the private class
 * composes them and holds the progress counters. Control goes from waiting for the plate, through
 * an orientation check when one applies, into the measurement chain, whose last state leads to the
 * final state and so to finishing the readout. Without a matching filter set, the machine gets
 * only the final state and an invalid configuration state.
 */
#include "readout/fendrix/fendrixendpointworkflow.h"

#include "data/protocol/plateprotocolkind.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>


namespace readout::fendrix {

namespace detail {

class FendrixEndpointWorkflowPrivate
{
public:
    explicit FendrixEndpointWorkflowPrivate(FendrixEndpointWorkflow* owner);

    std::unique_ptr<QStateMachine> create_workflow();
    void record_measurement(const FluorescenceFilterSet& filter_set, std::uint8_t device_index,
                            const QVariant& result);
    void advance_progress_step();

    FendrixEndpointWorkflow* q;
    bool automatic = false;
    int progress_step = 0;
    int progress_steps = 0;
};

FendrixEndpointWorkflowPrivate::FendrixEndpointWorkflowPrivate(FendrixEndpointWorkflow* owner)
    : q(owner)
{
    // Both settings are read once here, so a later change to the protocol leaves this workflow's
    // automatic flag and step count as they were. The base classes of q are complete at this
    // point, but q->d is not set yet, so nothing called here may use it.
    automatic = q->fendrix_protocol()->automatic_measurement();
    progress_steps = static_cast<int>(q->filter_set_matches().size());
    if (progress_steps == 0) {
        orv::foundation::logging::detail::logger(log_c_app())
            ->warn("No matching filter sets for fluorescence endpoint workflow.");
    }
}

void FendrixEndpointWorkflowPrivate::record_measurement(const FluorescenceFilterSet& filter_set,
                                                        std::uint8_t device_index, const QVariant& result)
{
    q->fendrix_assay()->add_endpoint_measurement(q->masked_measurement(filter_set, device_index, result));
}

void FendrixEndpointWorkflowPrivate::advance_progress_step()
{
    q->advance_progress(progress_step, progress_steps);
}

std::unique_ptr<QStateMachine> FendrixEndpointWorkflowPrivate::create_workflow()
{
    auto machine = std::make_unique<QStateMachine>();
    auto* finished = q->add_final_state(machine.get());
    // Returning before the front states are made means that no plate is awaited and no device
    // action is wired.
    if (q->filter_set_matches().empty()) {
        q->add_invalid_configuration_state(machine.get());
        return machine;
    }
    progress_step = 0;
    q->set_progress(progress_steps > 0 ? 0.0F : 1.0F);

    const auto front = q->make_front(machine.get());
    q->open_steps_on_start(machine.get());
    q->show_await_plate(front.await_plate, automatic, 0);
    QObject::connect(front.await_plate, &QState::entered, q,
                     [this] { q->device()->execute(orv::devices::Device::DF_PlateDetection); });
    QState* measure = q->add_measure_plate_state(machine.get(), 2);
    // A final result is recorded and then counted, so two filter sets give two stored measurements
    // and two progress steps. Transient values are shown without advancing the progress.
    q->make_measurement_chain(
        orv::devices::Device::DF_FluorescenceMeasurement, measure, finished,
        [this](const FluorescenceFilterSet& set, std::uint8_t index, const QVariant& result) {
            record_measurement(set, index, result);
            advance_progress_step();
        },
        [this](const FluorescenceFilterSet& set, std::uint8_t index, const QVariant& result) {
            q->record_transient(set, index, result);
        });
    q->connect_front(front, measure, automatic);
    q->connect_device_actions();
    QObject::connect(machine.get(), &QStateMachine::finished, q, [this] { q->finish_endpoint_readout(); });
    return machine;
}

} // namespace detail

FendrixEndpointWorkflow::FendrixEndpointWorkflow(orv::devices::Device& device,
                                                 std::shared_ptr<data::assay::fendrix::FendrixAssay> assay,
                                                 std::shared_ptr<const WorkflowClock> clock)
    : FendrixWorkflow<BaseWorkflow>(device, std::move(assay), std::move(clock))
    , d(std::make_unique<detail::FendrixEndpointWorkflowPrivate>(this))
{
    set_workflow(d->create_workflow());
}

// Defaulted here because the unique_ptr can delete the private class only where its definition is
// visible.
FendrixEndpointWorkflow::~FendrixEndpointWorkflow() = default;

std::vector<FendrixEndpointWorkflow::Step> FendrixEndpointWorkflow::workflow_steps()
{
    return data::protocol::plate_kind::single_readout_step();
}

} // namespace readout::fendrix
