#pragma once

// For targets over libtessal: its spdlog loggers write nothing.

#include "fuzzinput.h"

#include <spdlog/spdlog.h>

namespace orv::fuzz {

inline void start_quiet_logging()
{
    start_quiet_application();
    spdlog::set_level(spdlog::level::off);
}

} // namespace orv::fuzz
