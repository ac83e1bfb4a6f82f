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

// A stored Pimrose assay document of `version` (1 to 8) with its module list
// and the protocol version it embeds, with that protocol's module list; an
// empty `protocol_id` leaves the protocol a fresh id.
inline std::string pimrose_assay_text(int version, const std::string& id, const std::string& modules,
                                      const std::string& protocol_modules, const std::string& protocol_id = "")
{
    const int protocol_version = version <= 6 ? version : version - 1;
    // The protocols of versions 6 and 7 carry the common records 7 and 8.
    const int protocol_base = protocol_version <= 5 ? protocol_version : protocol_version + 1;
    const std::string protocol_head = protocol_id.empty() ? "" : R"("id":)" + quoted(protocol_id) + ",";
    return R"({"derived_version":")" + std::to_string(version) + R"(","base_version":")" + std::to_string(version)
           + R"(","id":)" + quoted(id) + R"(,"modules":[)" + modules + R"(],"protocol":{"derived_version":")"
           + std::to_string(protocol_version) + R"(","base_version":")" + std::to_string(protocol_base) + R"(",)"
           + protocol_head + R"("modules":[)" + protocol_modules + "]}}";
}

// A list of tables with a describing table: the label rows (JSON arrays,
// number first) under the headers, and one readout table per entry of
// `readouts` (each a list of JSON rows).
inline std::string labelled(const std::string& urn, const std::string& headers, const std::string& labels,
                            const std::vector<std::string>& readouts)
{
    std::string tables;
    for (const auto& rows : readouts)
        tables += (tables.empty() ? "" : ",") + std::string(R"({"urn":"m","headers":["v","t"],"items":[)") + rows
                  + "]}";
    return R"({"module_id":"ListOfTablesWithMeta","urn":)" + quoted(urn) + R"(,"meta":{"headers":[)" + headers
           + R"(],"items":[)" + labels + R"(]},"tables":[)" + tables + "]}";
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
