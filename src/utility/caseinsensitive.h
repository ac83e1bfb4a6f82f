#pragma once

#include <string>
#include <string_view>

// Searching and editing byte strings without regard to letter case. Only the
// ASCII letters A to Z fold (to a to z); every other byte, including each byte
// of a multi-byte UTF-8 character, compares unchanged, so positions in a
// folded copy are positions in the original text.
namespace utility {

// Whether `part` occurs in `text`; an empty `part` always does.
bool contains(std::string_view text, std::string_view part);

// Replaces every occurrence of `from` by `to` (inserted as given). Matches do
// not overlap and a replacement is never searched again, even when `to`
// contains `from`. An empty `from` leaves the text unchanged.
void replace_all_case_insensitive(std::string& text, std::string_view from, std::string_view to);

// Lowers by one every decimal number that directly follows an occurrence of
// `prefix` ("ST_007" becomes "ST_6"). Zero, and numbers beyond the unsigned
// 64-bit range, stay as they are. An empty prefix changes nothing.
void decrement_numbers_after_prefix_case_insensitive(std::string& text, std::string_view prefix);

} // namespace utility
