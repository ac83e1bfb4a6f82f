#pragma once

// A logging manager as the program makes one, writing into a log folder below
// a temporary state folder, for the controllers that export the log files.
// While it lives it owns spdlog's foundation, Qt and default loggers; on the
// way out it gives them back as a test program without a manager has them.
#include "app/applog.h"
#include "scopedenv.h"

#include "foundation/logging/manager.h"

#include <spdlog/sinks/ansicolor_sink.h>
#include <spdlog/spdlog.h>

#include <QtGlobal>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace orv::test {

class ScopedLogManager
{
public:
    static constexpr const char* app_folder = "Orvane/Pimrose";

    explicit ScopedLogManager(const std::filesystem::path& state_home)
        : m_state(std::string("XDG_STATE_HOME"), std::optional<std::string>(state_home.string()))
    {
        drop_manager_loggers();
        manager = std::make_unique<orv::foundation::logging::Manager>(app_folder);
        enable_app_log();
    }

    ~ScopedLogManager()
    {
        manager.reset();
        drop_manager_loggers();
        spdlog::set_default_logger(std::make_shared<spdlog::logger>(
            "", std::make_shared<spdlog::sinks::ansicolor_stdout_sink_mt>()));
        qInstallMessageHandler(nullptr);
    }

    ScopedLogManager(const ScopedLogManager&) = delete;
    ScopedLogManager& operator=(const ScopedLogManager&) = delete;

    std::filesystem::path log_folder() const { return manager->log_filename().parent_path(); }

    std::unique_ptr<orv::foundation::logging::Manager> manager;

private:
    static void drop_manager_loggers()
    {
        spdlog::drop("orv.foundation");
        spdlog::drop("Qt");
    }

    ScopedEnv m_state;
};

} // namespace orv::test
