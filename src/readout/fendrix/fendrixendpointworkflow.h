#pragma once

#include "foundation/data/module/v1/workflowsteps.h"
#include "readout/fendrix/fendrixworkflow.h"

#include <memory>
#include <vector>

namespace readout::fendrix {

namespace detail {
class FendrixEndpointWorkflowPrivate;
}

// The endpoint readout of the 96-well fluorescence reader: waits for the
// plate, checks the reader's orientation when the protocol asks for a top or
// bottom readout, then reads the plate once per protocol filter set, each
// reading an endpoint readout of the assay. Progress counts one step per
// filter set.
class FendrixEndpointWorkflow : public FendrixWorkflow<BaseWorkflow>
{
    Q_OBJECT

public:
    using Step = orv::foundation::data::module::v1::WorkflowSteps::Step;

    // Builds and starts the machine; throws like BaseWorkflow.
    FendrixEndpointWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::fendrix::FendrixAssay> assay,
                            std::shared_ptr<const WorkflowClock> clock = WorkflowClock::system());
    ~FendrixEndpointWorkflow() override;

    // One readout step named with the current translation of "workflow-readout-step".
    static std::vector<Step> workflow_steps();

private:
    friend class detail::FendrixEndpointWorkflowPrivate;

    std::unique_ptr<detail::FendrixEndpointWorkflowPrivate> d;
};

} // namespace readout::fendrix
