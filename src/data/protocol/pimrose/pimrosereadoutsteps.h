#pragma once

// The step lists a single-sample protocol starts from, one per way of reading
// it out, and the bound on its readout count. The protocol builds its steps
// from these and the readout workflows run them.

#include "foundation/data/module/v1/workflowsteps.h"

#include <chrono>
#include <cstddef>
#include <vector>

namespace data::protocol::pimrose {

using ReadoutStep = orv::foundation::data::module::v1::WorkflowSteps::Step;

// The most readouts a direct readout may have: the one bound on every
// readout count, so that a step list never grows without end.
inline constexpr int max_readout_count = 1000;

// Readout #1, then a timer of `wait` (shown in minutes) and the next readout
// for each further readout; a single step named "Readout" for a count of 0
// or 1. Step names are translated when the list is built. A count above
// max_readout_count builds nothing and throws std::out_of_range.
std::vector<ReadoutStep> direct_readout_steps(std::size_t count, const std::chrono::seconds& wait);

// One readout step named with the current translation of "Kinetic".
std::vector<ReadoutStep> kinetic_readout_steps();

// One readout step named with the current translation of "Readout".
std::vector<ReadoutStep> regression_readout_steps();

} // namespace data::protocol::pimrose
