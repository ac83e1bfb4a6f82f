#pragma once

#include <string_view>

namespace orv::foundation {

// The library version text of libtessal.
std::string_view version();

} // namespace orv::foundation
