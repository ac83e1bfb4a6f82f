#pragma once

#include "scenario.h"

namespace screenshots {

// The serial number of the scenario's simulated network reader.
inline constexpr char simulated_reader_serial[] = "ORV95001";

// The story of the screenshots, in the order a person lives it: a first
// start on the welcome page, the workspace's pages, the navigation column,
// the simulated reader. Each view adds its states where the story meets it.
Scenario pimrose_scenario();

} // namespace screenshots
