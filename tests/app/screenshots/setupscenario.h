#pragma once

#include "scenario.h"

#include <vector>

namespace screenshots {

// The protocol setup page: a new single-sample protocol in endpoint and in
// kinetic mode, its editing-lock popup unlocked and locked, a verified
// protocol with a logo imported from a signed file, and an undecided protocol
// once a second reader type is known.
std::vector<Step> setup_steps();

} // namespace screenshots
