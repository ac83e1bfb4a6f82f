#include "foundation/data/record/numbertext.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace orv::foundation::data::record {

namespace {

// The white space of the C locale, which the standard conversions skip.
bool is_c_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

struct SignedText
{
    bool negative = false;
    std::string_view rest;
};

// Skips leading white space and takes an optional sign; from_chars accepts
// neither a "+" nor leading blanks.
SignedText split_sign(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && is_c_space(text[pos]))
        ++pos;
    SignedText out;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        out.negative = text[pos] == '-';
        ++pos;
    }
    out.rest = text.substr(pos);
    return out;
}

bool starts_with_hex_prefix(std::string_view text)
{
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// Whether hexadecimal digits (or their point) follow the "0x" prefix. The
// hexadecimal from_chars also takes a sign, "inf" and "nan" there, which the
// standard conversion's hexadecimal form does not.
bool has_hex_digits_after_prefix(std::string_view text)
{
    if (text.size() < 3)
        return false;
    const char first = text[2];
    return std::isxdigit(static_cast<unsigned char>(first)) != 0 || first == '.';
}

} // namespace

std::expected<std::int32_t, std::string> parse_int32_text(std::string_view text)
{
    const SignedText parts = split_sign(text);
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(parts.rest.data(), parts.rest.data() + parts.rest.size(),
                                        magnitude, 10);
    if (result.ec == std::errc::invalid_argument)
        return std::unexpected(std::string("stoi"));
    constexpr std::uint64_t max_positive = std::numeric_limits<std::int32_t>::max();
    if (result.ec == std::errc::result_out_of_range
        || magnitude > max_positive + (parts.negative ? 1 : 0))
        return std::unexpected(std::string("stoi"));
    const auto wide = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(parts.negative ? -wide : wide);
}

std::expected<double, std::string> parse_double_text(std::string_view text)
{
    const SignedText parts = split_sign(text);
    const char* begin = parts.rest.data();
    const char* end = begin + parts.rest.size();
    double value = 0.0;
    std::from_chars_result result{};
    if (parts.rest.starts_with('-')) {
        // A second sign is no number; from_chars would take it.
        result.ec = std::errc::invalid_argument;
    } else if (starts_with_hex_prefix(parts.rest)) {
        // "0x" without hexadecimal digits is the number 0 followed by text.
        if (has_hex_digits_after_prefix(parts.rest))
            result = std::from_chars(begin + 2, end, value, std::chars_format::hex);
        if (result.ec == std::errc::invalid_argument) {
            value = 0.0;
            result.ec = std::errc{};
        }
    } else {
        result = std::from_chars(begin, end, value, std::chars_format::general);
    }
    if (result.ec != std::errc{})
        return std::unexpected(std::string("stod"));
    return parts.negative ? -value : value;
}

std::string format_double_text(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", value);
}

std::string format_double_json(double value)
{
    std::string out = fmt::format("{}", value);
    if (out.find_first_of(".e") == std::string::npos)
        out += ".0";
    return out;
}

} // namespace orv::foundation::data::record
