#include "foundation/logging/logger.h"

#include <spdlog/sinks/ansicolor_sink.h>

namespace orv::foundation::logging::detail {
namespace {

// Used only while spdlog has no default logger (after its registry was
// emptied), so that a log call never meets a null logger.
std::shared_ptr<spdlog::logger> fallback_logger()
{
    static const auto fallback = std::make_shared<spdlog::logger>(
        "", std::make_shared<spdlog::sinks::ansicolor_stderr_sink_mt>());
    return fallback;
}

} // namespace

std::shared_ptr<spdlog::logger> logger(const Category& category)
{
    if (auto found = spdlog::get(category.name))
        return found;
    if (auto fallback = spdlog::default_logger())
        return fallback;
    return fallback_logger();
}

} // namespace orv::foundation::logging::detail
