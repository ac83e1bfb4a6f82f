#pragma once

#include "scenario.h"

namespace screenshots {

// The serial number of the scenario's simulated network reader.
inline constexpr char regression_reader_serial[] = "ORV95002";

// Regression readouts one after the other on the simulated network reader,
// each run from the setup page and finished to the results page: the same
// protocol twice, then with the results page scrolled to its bottom, in view
// and out of view, and after a direct assay.
Scenario regression_scenario();

} // namespace screenshots
