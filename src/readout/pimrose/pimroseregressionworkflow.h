#pragma once

#include "foundation/data/module/v1/workflowsteps.h"

#include <vector>

namespace readout::pimrose {

// The readout workflow of a single-sample protocol with a regression analysis.
// For now it offers the step list that such a protocol installs by default.
class PimroseRegressionWorkflow
{
public:
    using Step = orv::foundation::data::module::v1::WorkflowSteps::Step;

    // One readout step named with the current translation of "Readout".
    static std::vector<Step> workflow_steps();
};

} // namespace readout::pimrose
