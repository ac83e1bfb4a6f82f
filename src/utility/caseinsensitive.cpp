/*
 * Searches in lowercased copies and edits the caller's text at the positions found there. Folding
 * swaps one byte for one byte, so offsets agree at the start; both editing functions then apply
 * each replacement to the text and to its folded copy, which keeps the offsets agreeing as lengths
 * change.
 */
#include "utility/caseinsensitive.h"

#include <charconv>
#include <cstdint>

namespace utility {
namespace {

std::string folded(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool contains(std::string_view text, std::string_view part)
{
    return folded(text).find(folded(part)) != std::string::npos;
}

void replace_all_case_insensitive(std::string& text, std::string_view from, std::string_view to)
{
    // An empty pattern would match between every two bytes without end.
    if (from.empty())
        return;
    std::string folded_text = folded(text);
    const std::string folded_from = folded(from);
    // Resuming at position + to.size() skips the inserted bytes: replacing "a" by "aa" in "xa"
    // edits at 1 and searches on from 3, the new end, so the loop stops.
    for (auto position = folded_text.find(folded_from); position != std::string::npos;
         position = folded_text.find(folded_from, position + to.size())) {
        text.replace(position, from.size(), to);
        folded_text.replace(position, from.size(), to);
    }
}

void decrement_numbers_after_prefix_case_insensitive(std::string& text, std::string_view prefix)
{
    if (prefix.empty())
        return;
    std::string folded_text = folded(text);
    const std::string folded_prefix = folded(prefix);
    std::size_t start = 0;
    while ((start = folded_text.find(folded_prefix, start)) != std::string::npos) {
        const std::size_t digits = start + folded_prefix.size();
        std::size_t end = digits;
        while (end < text.size() && is_digit(text[end]))
            ++end;
        // Moves behind the digit run before any test, so the passes that change nothing still
        // advance past the prefix.
        start = end;
        if (end == digits)
            continue;

        std::uint64_t number = 0;
        const auto [rest, error] = std::from_chars(text.data() + digits, text.data() + end, number);
        if (error != std::errc{} || rest != text.data() + end || number == 0)
            continue;  // zero, or beyond 64 bits: left as it is
        // Leading zeros are lost and the text can shrink: in "st_010" the digits span 3 to 6, "9"
        // takes their place and the search goes on at 4.
        const std::string lowered = std::to_string(number - 1);
        text.replace(digits, end - digits, lowered);
        folded_text.replace(digits, end - digits, lowered);
        start = digits + lowered.size();
    }
}

} // namespace utility
