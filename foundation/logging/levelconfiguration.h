#pragma once

#include <spdlog/common.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orv::foundation::logging {

// The level of a category or the default level.
using Level = spdlog::level::level_enum;

// The level that a name in "logging.ini" stands for: "trace", "debug", "info",
// "warning" (or "warn"), "error" (or "err"), "critical" or "off", matched
// exactly. Any other text switches the category off.
Level level_from_name(std::string_view name);

// The name under which a level is written ("warning", not "warn").
std::string_view level_name(Level level);

namespace detail {

// The settings of "logging.ini" that count: the keys before the first section.
// A key is a whole category name ("orv.foundation" is one key, not a path),
// and a section such as "[Qt]" is never taken for the key "Qt".
class LevelConfiguration
{
public:
    LevelConfiguration() = default;

    // Reads the file. A missing or unopenable file gives an empty
    // configuration; text that the INI reader rejects raises its error
    // (boost::property_tree::ini_parser_error), naming the file and the line.
    static LevelConfiguration read(const std::filesystem::path& file);
    // Reads INI text; `file_name` only names the source in errors.
    static LevelConfiguration parse(const std::string& text, const std::string& file_name);

    // The value of a top-level key, if the configuration has it.
    std::optional<std::string> value(const std::string& key) const;
    bool contains(const std::string& key) const;
    void set(const std::string& key, std::string value);

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace detail
} // namespace orv::foundation::logging
