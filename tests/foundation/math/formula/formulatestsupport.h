#pragma once

#include "foundation/math/formula.h"

#include <spdlog/spdlog.h>

namespace orv::test {

// Lowers the default logger to `level` for the lifetime of the object.
class LogLevelGuard
{
public:
    explicit LogLevelGuard(spdlog::level::level_enum level)
        : m_previous(spdlog::default_logger()->level())
    {
        spdlog::default_logger()->set_level(level);
    }
    ~LogLevelGuard() { spdlog::default_logger()->set_level(m_previous); }
    LogLevelGuard(const LogLevelGuard&) = delete;
    LogLevelGuard& operator=(const LogLevelGuard&) = delete;

private:
    spdlog::level::level_enum m_previous;
};

} // namespace orv::test
