#pragma once

#include "scenario.h"

#include <vector>

namespace screenshots {

// The protocol setup page: a new single-sample protocol in endpoint and in
// kinetic mode, and its editing-lock popup unlocked and locked.
std::vector<Step> setup_steps();

} // namespace screenshots
