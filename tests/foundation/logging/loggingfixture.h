#pragma once

#include "foundation/logging/manager.h"
#include "scopedenv.h"
#include "tempdir.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ansicolor_sink.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace orv::test {

// Each case gets fresh data and log folders and an empty spdlog registry, so
// every Manager starts as at program start.
class LoggingTest : public TempDirTest
{
protected:
    using Manager = orv::foundation::logging::Manager;

    static constexpr const char* app_name = "Orvane/Test";

    void SetUp() override { spdlog::drop_all(); }

    void TearDown() override
    {
        manager.reset();
        spdlog::drop_all();
        // Leave a default logger for the cases that run without a Manager.
        spdlog::set_default_logger(std::make_shared<spdlog::logger>(
            "", std::make_shared<spdlog::sinks::ansicolor_stdout_sink_mt>()));
    }

    std::filesystem::path data_home() const { return temp.fs_path() / "data"; }
    std::filesystem::path state_home() const { return temp.fs_path() / "state"; }
    std::filesystem::path config_file() const { return data_home() / app_name / "logging.ini"; }
    std::filesystem::path log_file() const { return state_home() / app_name / "Test.log"; }

    void write_ini(const std::string& text) const
    {
        std::filesystem::create_directories(config_file().parent_path());
        std::ofstream(config_file()) << text;
    }

    Manager& make_manager()
    {
        manager = std::make_unique<Manager>(app_name);
        return *manager;
    }

    static std::string read_file(const std::filesystem::path& file)
    {
        std::ifstream stream(file);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    // The log file's lines, after flushing what was logged so far.
    std::vector<std::string> log_lines()
    {
        if (manager)
            manager->flush();
        std::vector<std::string> lines;
        std::istringstream stream(read_file(log_file()));
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        return lines;
    }

    // Whether a line of the log file contains `needle`.
    bool logged(const std::string& needle)
    {
        for (const auto& line : log_lines())
            if (line.find(needle) != std::string::npos)
                return true;
        return false;
    }

    ScopedEnv data_env{"XDG_DATA_HOME", data_home().string()};
    ScopedEnv state_env{"XDG_STATE_HOME", state_home().string()};
    std::unique_ptr<Manager> manager;
};

} // namespace orv::test
