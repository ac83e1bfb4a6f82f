#pragma once

#include "foundation/data/module/v1/workflowsteps.h"

#include <chrono>
#include <cstddef>
#include <vector>

namespace readout::pimrose {

// The readout workflow of a single-sample protocol without analysis or with a
// direct analysis. For now it offers the step list that such a protocol
// installs by default.
class PimroseDirectWorkflow
{
public:
    using Step = orv::foundation::data::module::v1::WorkflowSteps::Step;

    // The most readouts a direct readout may have: the one bound on every
    // readout count, so that a step list never grows without end.
    static constexpr int max_readout_count = 1000;

    // Readout #1, then a timer of `wait` (shown in minutes) and the next
    // readout for each further readout; a single step named "Readout" for a
    // count of 0 or 1. Step names are translated when the list is built.
    // A count above max_readout_count builds nothing and throws
    // std::out_of_range.
    static std::vector<Step> workflow_steps(std::size_t count, const std::chrono::seconds& wait);
};

} // namespace readout::pimrose
