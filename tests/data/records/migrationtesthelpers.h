#pragma once

// What the migration tests share: the log lines of a migration, seen at
// debug level, and the comparison of module lists of two versions.

#include "foundation/data/migrator.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include "tests/support/logcapture.h"

#include <boost/uuid/uuid.hpp>
#include <spdlog/spdlog.h>

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace orv::test::pimrose_records {

// Debug lines of the foundation and info lines of the application are seen
// while the object lives.
class MigrationLogs
{
public:
    // The application's lines are seen from `app_level` on.
    explicit MigrationLogs(spdlog::level::level_enum app_level = spdlog::level::debug)
        : m_foundation(registered_logger(log_c_foundation().name)),
          m_app(registered_logger(log_c_app().name)),
          m_foundation_level(m_foundation->level()),
          m_app_level(m_app->level())
    {
        m_foundation->set_level(spdlog::level::debug);
        m_app->set_level(app_level);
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

    // Each captured line as "<logger> <level> <text>".
    std::vector<std::string> lines() const
    {
        std::vector<std::string> out;
        for (const auto& message : m_capture->messages())
            out.push_back(message.logger + " " + level_name(message.level) + " " + message.text);
        return out;
    }

private:
    static std::string level_name(spdlog::level::level_enum level)
    {
        const auto name = spdlog::level::to_string_view(level);
        return std::string(name.data(), name.size());
    }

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

// A JSON text literal of `text` (which needs no escapes).
inline std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// A tagged text cell of the tables from version 3 on, as JSON.
inline std::string text_cell(const std::string& text)
{
    return R"({"value_id":"StringValue","value":)" + quoted(text) + "}";
}

template <typename Module>
boost::uuids::uuid module_id(const Module& module)
{
    return std::visit([](const auto& held) { return held.id; }, module.as_variant());
}

// Whether every module stands unchanged, same kind and values, in the next
// list, in the same order (`to` may hold more after them when `prefix_only`).
template <typename To, typename From>
bool same_modules(const std::vector<From>& from, const std::vector<To>& to, bool prefix_only = false)
{
    if (prefix_only ? to.size() < from.size() : from.size() != to.size())
        return false;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const bool same = std::visit(
            [&](const auto& held) {
                using Held = std::remove_cvref_t<decltype(held)>;
                if constexpr (orv::foundation::data::detail::has_alternative_v<Held, typename To::variant_type>) {
                    const auto* moved = std::get_if<Held>(&to[i].as_variant());
                    return moved && *moved == held;
                } else {
                    return false;
                }
            },
            from[i].as_variant());
        if (!same)
            return false;
    }
    return true;
}

} // namespace orv::test::pimrose_records
