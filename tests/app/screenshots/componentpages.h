#pragma once

#include "scenario.h"

#include <vector>

namespace screenshots {

// States of the shared view components that this build's pages do not reach
// yet (the plot viewer, the plate view, the plate heat map, the readout
// progress strip), each shown on a page of its own laid over the main window,
// over real plots, the heat map of an evaluated 96-well absorbance assay and
// the values a running workflow sets.
std::vector<Step> component_page_steps();

// The plate layout editor over a new 96-well fluorescence protocol: an
// assignment drag in progress, joined groups of three components, a delete
// preview and the open replication popup.
std::vector<Step> plate_layout_page_steps();

// Removes the component page laid over the main window last, so that the
// story goes on in the main window itself.
void hide_component_page();

} // namespace screenshots
