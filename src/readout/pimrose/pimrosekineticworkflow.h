#pragma once

#include "foundation/data/module/v1/workflowsteps.h"
#include "readout/pimrose/pimroseworkflow.h"

#include <memory>
#include <vector>

namespace readout::pimrose {

namespace detail {
class PimroseKineticWorkflowPrivate;
}

// The kinetic readout of a single-sample protocol: an optional blank, then
// one cuvette measured at each point of the protocol's interval grid until
// the duration has passed or the user stops. Each repeated value opens a
// readout of its own in the assay.
class PimroseKineticWorkflow : public PimroseWorkflow
{
    Q_OBJECT

public:
    using Step = orv::foundation::data::module::v1::WorkflowSteps::Step;

    // Builds the machine from the assay's protocol and starts it.
    PimroseKineticWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::pimrose::PimroseAssay> assay,
                           std::shared_ptr<const WorkflowClock> clock = WorkflowClock::system());
    ~PimroseKineticWorkflow() override;

    // The protocol's kinetic readout steps (data::protocol::pimrose::kinetic_readout_steps).
    static std::vector<Step> workflow_steps();

protected:
    // Asks the user to check the cuvette and retry; never retries by itself.
    void handle_feature_reavailability() override;

private:
    friend class detail::PimroseKineticWorkflowPrivate;
    std::unique_ptr<detail::PimroseKineticWorkflowPrivate> d;
};

} // namespace readout::pimrose
