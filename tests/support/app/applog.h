#pragma once

#include <spdlog/spdlog.h>

#include <memory>

namespace orv::test {

// Registers the application's "app" logger (once) and lets it pass every
// level, so that a LogCapture made afterwards sees each of its lines.
inline void enable_app_log()
{
    if (!spdlog::get("app"))
        spdlog::register_logger(std::make_shared<spdlog::logger>("app"));
    spdlog::get("app")->set_level(spdlog::level::trace);
}

} // namespace orv::test
