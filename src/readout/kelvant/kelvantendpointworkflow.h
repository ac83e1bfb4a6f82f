#pragma once

#include "foundation/data/module/v1/workflowsteps.h"

#include <vector>

namespace readout::kelvant {

// The endpoint readout workflow of the 96-well absorbance reader. For now it
// offers the step list that such a protocol installs by default.
class KelvantEndpointWorkflow
{
public:
    using Step = orv::foundation::data::module::v1::WorkflowSteps::Step;

    // One readout step named with the current translation of "workflow-readout-step".
    static std::vector<Step> workflow_steps();
};

} // namespace readout::kelvant
