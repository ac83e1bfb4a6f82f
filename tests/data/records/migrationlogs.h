#pragma once

#include "foundation/logging/logger.h"
#include "logcategories.h"

#include "tests/support/logcapture.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace orv::test::records {

// Debug lines of the foundation and info lines of the application are seen
// while the object lives.
class MigrationLogs
{
public:
    MigrationLogs()
        : m_foundation(registered_logger(log_c_foundation().name)),
          m_app(registered_logger(log_c_app().name)),
          m_foundation_level(m_foundation->level()),
          m_app_level(m_app->level())
    {
        m_foundation->set_level(spdlog::level::debug);
        m_app->set_level(spdlog::level::info);
        m_capture = std::make_unique<orv::test::LogCapture>();
    }
    ~MigrationLogs()
    {
        m_capture.reset();
        m_foundation->set_level(m_foundation_level);
        m_app->set_level(m_app_level);
    }
    MigrationLogs(const MigrationLogs&) = delete;
    MigrationLogs& operator=(const MigrationLogs&) = delete;

    orv::test::LogCapture& capture() { return *m_capture; }

private:
    // The logger of a category, registered here when no logging manager did,
    // so that lines keep their category name.
    static std::shared_ptr<spdlog::logger> registered_logger(const std::string& name)
    {
        if (!spdlog::get(name))
            spdlog::register_logger(std::make_shared<spdlog::logger>(name));
        return spdlog::get(name);
    }

    std::shared_ptr<spdlog::logger> m_foundation;
    std::shared_ptr<spdlog::logger> m_app;
    spdlog::level::level_enum m_foundation_level;
    spdlog::level::level_enum m_app_level;
    std::unique_ptr<orv::test::LogCapture> m_capture;
};

} // namespace orv::test::records

namespace orv::test::records {

// Each captured line as "<logger> <level>: <text>", in order.
inline std::vector<std::string> logged_lines(const orv::test::LogCapture& capture)
{
    std::vector<std::string> lines;
    for (const auto& message : capture.messages())
        lines.push_back(message.logger + " " + std::string(spdlog::level::to_string_view(message.level).data(),
                                                           spdlog::level::to_string_view(message.level).size())
                        + ": " + message.text);
    return lines;
}

} // namespace orv::test::records
