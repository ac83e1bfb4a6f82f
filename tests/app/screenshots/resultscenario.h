#pragma once

#include "scenario.h"

#include <vector>

namespace screenshots {

// The results page's states: assays that readouts on the scenario's
// simulated reader make (direct, regression, kinetic), the export formats
// and a pinned formula pop-up.
std::vector<Step> result_steps();

} // namespace screenshots
