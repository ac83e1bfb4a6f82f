#include "foundation/logging/logger.h"

namespace orv::foundation::logging::detail {

std::shared_ptr<spdlog::logger> logger(const Category& category)
{
    if (auto found = spdlog::get(category.name))
        return found;
    return spdlog::default_logger();
}

} // namespace orv::foundation::logging::detail
