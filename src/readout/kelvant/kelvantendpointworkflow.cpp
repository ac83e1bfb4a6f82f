#include "readout/kelvant/kelvantendpointworkflow.h"

#include <QtGlobal>

namespace readout::kelvant {

std::vector<KelvantEndpointWorkflow::Step> KelvantEndpointWorkflow::workflow_steps()
{
    orv::foundation::data::module::v1::WorkflowSteps::Readout step;
    step.name = qtTrId("workflow-readout-step").toStdString();
    return {Step(std::move(step))};
}

} // namespace readout::kelvant
