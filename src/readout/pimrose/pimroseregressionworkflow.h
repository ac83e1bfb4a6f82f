#pragma once

#include "foundation/data/module/v1/workflowsteps.h"
#include "readout/pimrose/pimroseworkflow.h"

#include <memory>
#include <vector>

namespace readout::pimrose {

namespace detail {
class PimroseRegressionWorkflowPrivate;
}

// The readout workflow of a single-sample protocol with a regression
// analysis: an optional blank, every standard of the protocol in its order,
// then samples until the user goes on. Custom steps run before and after.
class PimroseRegressionWorkflow : public PimroseWorkflow
{
    Q_OBJECT

public:
    using Step = orv::foundation::data::module::v1::WorkflowSteps::Step;

    // Builds the machine from the assay's protocol and starts it.
    PimroseRegressionWorkflow(orv::devices::Device& device,
                              std::shared_ptr<data::assay::pimrose::PimroseAssay> assay,
                              std::shared_ptr<const WorkflowClock> clock = WorkflowClock::system());
    ~PimroseRegressionWorkflow() override;

    // The protocol's regression readout steps (data::protocol::pimrose::regression_readout_steps).
    static std::vector<Step> workflow_steps();

private:
    friend class detail::PimroseRegressionWorkflowPrivate;
    std::unique_ptr<detail::PimroseRegressionWorkflowPrivate> d;
};

} // namespace readout::pimrose
