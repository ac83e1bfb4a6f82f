#pragma once

#include "readout/fendrix/fendrixworkflow.h"

#include <memory>

namespace readout::fendrix {

namespace detail {
class FendrixKineticWorkflowPrivate;
}

// The kinetic readout of the 96-well fluorescence reader: waits for the
// plate, checks the reader's orientation when the protocol asks for it, then
// reads the plate at every protocol filter set once per cycle on the
// protocol's interval grid, each reading a kinetic readout stored under its
// cycle's scheduled start.
class FendrixKineticWorkflow : public FendrixWorkflow<KineticPlateWorkflow>
{
    Q_OBJECT

public:
    // Builds and starts the machine; throws like BaseWorkflow.
    FendrixKineticWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::fendrix::FendrixAssay> assay,
                           std::shared_ptr<const WorkflowClock> clock = WorkflowClock::system());
    ~FendrixKineticWorkflow() override;

protected:
    // The protocol's setting, read at every call.
    bool automatic_measurement() const override;

private:
    friend class detail::FendrixKineticWorkflowPrivate;

    std::unique_ptr<detail::FendrixKineticWorkflowPrivate> d;
};

} // namespace readout::fendrix
