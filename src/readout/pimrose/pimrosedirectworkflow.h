#pragma once

#include "data/protocol/pimrose/pimrosereadoutsteps.h"
#include "foundation/data/module/v1/workflowsteps.h"
#include "readout/pimrose/pimroseworkflow.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

namespace data::protocol::pimrose {
class PimroseProtocol;
}

namespace readout::pimrose {

namespace detail {
class PimroseDirectWorkflowPrivate;
}

// The readout workflow of a single-sample protocol without analysis or with a
// direct analysis: an optional blank and standard, then samples, cuvette by
// cuvette; with a direct analysis of several readouts the same entries are
// measured again in further rounds, each after a timer step. Custom steps run
// where the protocol's step list places them.
class PimroseDirectWorkflow : public PimroseWorkflow
{
    Q_OBJECT

public:
    using Step = orv::foundation::data::module::v1::WorkflowSteps::Step;

    // The most readouts a direct readout may have (the protocol's bound).
    static constexpr int max_readout_count = data::protocol::pimrose::max_readout_count;

    // Builds the machine from the assay's protocol and starts it. Throws
    // std::runtime_error when a further readout round is not introduced by
    // a timer step or the step list runs out; then nothing is started.
    PimroseDirectWorkflow(orv::devices::Device& device, std::shared_ptr<data::assay::pimrose::PimroseAssay> assay,
                          std::shared_ptr<const WorkflowClock> clock = WorkflowClock::system());
    ~PimroseDirectWorkflow() override;

    // The protocol's direct readout steps (data::protocol::pimrose::direct_readout_steps):
    // readouts alternating with timers of `wait`; a count above
    // max_readout_count builds nothing and throws std::out_of_range.
    static std::vector<Step> workflow_steps(std::size_t count, const std::chrono::seconds& wait);

private:
    friend class detail::PimroseDirectWorkflowPrivate;
    std::unique_ptr<detail::PimroseDirectWorkflowPrivate> d;
};

} // namespace readout::pimrose
