#pragma once

#include "migrationtesthelpers.h"

#include "tests/support/logcapture.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace orv::test::records {

// Debug lines of the foundation and info lines of the application are seen
// while the object lives.
class MigrationLogs : public pimrose_records::MigrationLogs
{
public:
    MigrationLogs() : pimrose_records::MigrationLogs(spdlog::level::info) {}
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
