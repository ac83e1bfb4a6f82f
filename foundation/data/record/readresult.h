#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::foundation::data::record {

// What every record reader gives: the value, or one error text (never both).
template <typename T>
using ReadResult = std::expected<T, std::string>;

// The fixed texts of a failed read. Stored documents and their users compare
// these texts, so they keep their historic wording (typos included).
namespace text {
inline constexpr std::string_view not_an_object = "Could not cast to object!";
inline constexpr std::string_view not_an_array = "Could not cast to array!";
inline constexpr std::string_view not_a_string = "Could not cast to string.";
inline constexpr std::string_view not_a_boolean = "Could not cast to boolean.";
inline constexpr std::string_view not_an_int = "Could not cast to int.";
inline constexpr std::string_view not_a_double = "Could not cast to double.";
inline constexpr std::string_view variant_header =
    "Could not parse the variant. Each of the possible alternatives failed for the following reasons: ";
inline constexpr std::string_view document_prefix = "Could not parse document: ";
} // namespace text

// How many errors of one object are shown; the count names all of them.
inline constexpr std::size_t object_error_limit = 10;
// Untagged variants show every reason.
inline constexpr std::size_t variant_error_limit = 100000;

// Joins the errors of one object (or of the alternatives of one variant) into
// one text: a single error stands alone; several are numbered under a header
// ("Found n errors:" unless one is given), nested texts indented by four
// blanks per level, at most `limit` of them shown.
std::string join_parse_errors(const std::vector<std::string>& errors,
                              std::optional<std::string_view> header = std::nullopt,
                              std::size_t limit = object_error_limit);

// "Failed to parse field '<key>': <reason>"
std::string field_error(std::string_view key, std::string_view reason);

} // namespace orv::foundation::data::record
