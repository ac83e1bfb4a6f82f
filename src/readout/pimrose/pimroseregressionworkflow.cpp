#include "readout/pimrose/pimroseregressionworkflow.h"

#include <QtGlobal>

namespace readout::pimrose {

std::vector<PimroseRegressionWorkflow::Step> PimroseRegressionWorkflow::workflow_steps()
{
    orv::foundation::data::module::v1::WorkflowSteps::Readout step;
    step.name = qtTrId("workflow-readout-step").toStdString();
    return {Step(std::move(step))};
}

} // namespace readout::pimrose
