#pragma once

#include "scenario.h"

#include <vector>

namespace screenshots {

// States of the shared view components that this build's pages do not reach
// yet (the plot viewer, the plate view, the plate heat map), each shown on a
// page of its own laid over the main window, over real plots and the heat
// map of an evaluated 96-well absorbance assay.
std::vector<Step> component_page_steps();

// Removes the component page laid over the main window last, so that the
// story goes on in the main window itself.
void hide_component_page();

} // namespace screenshots
