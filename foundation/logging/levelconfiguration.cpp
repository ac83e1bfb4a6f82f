/*
 * Maps level names to spdlog levels and back, and loads key-value settings from INI text. read()
 * loads a file and hands its text to parse(), which checks all of it but keeps only the keys ahead
 * of the sections. The values stay plain text; nothing here compares them with the level names.
 */
#include "foundation/logging/levelconfiguration.h"

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

namespace orv::foundation::logging {
namespace {

// Order matters: level_name() returns the first match, so the aliases warn and err stay after
// warning and error. Reading warn and writing the level back gives warning.
constexpr std::array<std::pair<std::string_view, Level>, 9> level_names{{
    {"trace", spdlog::level::trace},
    {"debug", spdlog::level::debug},
    {"info", spdlog::level::info},
    {"warning", spdlog::level::warn},
    {"error", spdlog::level::err},
    {"critical", spdlog::level::critical},
    {"off", spdlog::level::off},
    {"warn", spdlog::level::warn},
    {"err", spdlog::level::err},
}};

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The text before the first line that opens a section. The INI reader treats a
// line as a section header when it begins with "[" after leading white space.
std::string text_before_first_section(const std::string& text)
{
    std::size_t line_start = 0;
    while (line_start < text.size()) {
        std::size_t first = line_start;
        while (first < text.size() && text[first] != '\n' && is_blank(text[first]))
            ++first;
        // With the lines a=1, [x] and b=2, the second pass starts at offset 4, finds the bracket
        // and returns the first four characters: a=1 and its newline.
        if (first < text.size() && text[first] == '[')
            return text.substr(0, line_start);
        const std::size_t line_end = text.find('\n', line_start);
        if (line_end == std::string::npos)
            break;
        line_start = line_end + 1;
    }
    return text;
}

boost::property_tree::ptree read_tree(const std::string& text, const std::string& file_name)
{
    namespace ini = boost::property_tree::ini_parser;
    boost::property_tree::ptree tree;
    std::istringstream stream(text);
    try {
        ini::read_ini(stream, tree);
    } catch (const ini::ini_parser_error& error) {
        // Reading from a stream loses the file name; put it back.
        throw ini::ini_parser_error(error.message(), file_name, error.line());
    }
    return tree;
}

} // namespace

Level level_from_name(std::string_view name)
{
    for (const auto& [text, level] : level_names)
        if (text == name)
            return level;
    // An unknown name, including one in another case such as Info, turns logging off instead of
    // failing.
    return spdlog::level::off;
}

std::string_view level_name(Level level)
{
    for (const auto& [text, value] : level_names)
        if (value == level)
            return text;
    return "off";
}

namespace detail {

LevelConfiguration LevelConfiguration::read(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened, such as a missing one, gives an empty configuration, not an
    // error.
    if (!stream.is_open())
        return {};
    std::ostringstream content;
    // Inserting an empty file sets failbit on content, not on stream, so parsing goes on with an
    // empty text.
    content << stream.rdbuf();
    if (stream.bad())
        throw boost::property_tree::ini_parser::ini_parser_error("read error", file.string(), 0);
    return parse(content.str(), file.string());
}

LevelConfiguration LevelConfiguration::parse(const std::string& text, const std::string& file_name)
{
    // The whole text is checked, so a fault in any section is reported; only
    // the keys before the first section are kept.
    read_tree(text, file_name);
    // In the parsed tree a section is a child beside the keys; cutting the text first means that
    // each child is a key.
    const auto top_level = read_tree(text_before_first_section(text), file_name);

    LevelConfiguration configuration;
    // Walking the children keeps a dotted key such as a.b whole, where a path lookup would split
    // it. read_ini rejects a repeated key, so emplace() drops none.
    for (const auto& [key, node] : top_level)
        configuration.m_values.emplace(key, node.data());
    return configuration;
}

std::optional<std::string> LevelConfiguration::value(const std::string& key) const
{
    if (const auto found = m_values.find(key); found != m_values.end())
        return found->second;
    return std::nullopt;
}

bool LevelConfiguration::contains(const std::string& key) const
{
    return m_values.contains(key);
}

void LevelConfiguration::set(const std::string& key, std::string value)
{
    // Replaces an existing value, unlike the emplace() in parse().
    m_values.insert_or_assign(key, std::move(value));
}

} // namespace detail
} // namespace orv::foundation::logging
