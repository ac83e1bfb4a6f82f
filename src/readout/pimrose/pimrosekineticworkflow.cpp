#include "readout/pimrose/pimrosekineticworkflow.h"

#include <QtGlobal>

namespace readout::pimrose {

std::vector<PimroseKineticWorkflow::Step> PimroseKineticWorkflow::workflow_steps()
{
    orv::foundation::data::module::v1::WorkflowSteps::Readout step;
    step.name = qtTrId("workflow-kinetic-readout-step").toStdString();
    return {Step(std::move(step))};
}

} // namespace readout::pimrose
