#pragma once

#include "foundation/data/module/v1/workflowsteps.h"
#include "readout/kelvant/kelvantworkflow.h"

#include <memory>
#include <vector>

namespace readout::kelvant {

namespace detail {
class KelvantEndpointWorkflowPrivate;
}

// The endpoint readout of the 96-well absorbance reader: makes sure the slot
// is empty, calibrates at every protocol wavelength, waits for the plate and
// reads it once at every wavelength, each reading an endpoint readout of the
// assay. Progress counts one step per calibration and per reading.
class KelvantEndpointWorkflow : public KelvantWorkflow<BaseWorkflow>
{
    Q_OBJECT

public:
    using Step = orv::foundation::data::module::v1::WorkflowSteps::Step;

    // Builds and starts the machine; throws like BaseWorkflow.
    KelvantEndpointWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::kelvant::KelvantAssay> assay,
                            std::shared_ptr<const WorkflowClock> clock = WorkflowClock::system());
    ~KelvantEndpointWorkflow() override;

    // One readout step named with the current translation of "workflow-readout-step".
    static std::vector<Step> workflow_steps();

private:
    friend class detail::KelvantEndpointWorkflowPrivate;

    std::unique_ptr<detail::KelvantEndpointWorkflowPrivate> d;
};

} // namespace readout::kelvant
