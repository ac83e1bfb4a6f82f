#include "data/metarow.h"

#include <QtGlobal>

#include <charconv>
#include <string_view>

namespace data {

namespace {

// The id of a time unit's text in the singular and plural forms of the
// language, for the units a synopsis writes after a number; null for any
// other part.
const char* counted_unit_id(std::string_view part)
{
    if (part == "unit-seconds")
        return QT_TRID_NOOP("synopsis-time-seconds");
    if (part == "unit-minutes")
        return QT_TRID_NOOP("synopsis-time-minutes");
    if (part == "unit-hours")
        return QT_TRID_NOOP("synopsis-time-hours");
    return nullptr;
}

// The whole number a part holds (blanks around it allowed), else -1.
int whole_number(std::string_view part)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = part.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return -1;
    const std::string_view digits = part.substr(first, part.find_last_not_of(blanks) + 1 - first);
    int number = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool whole = error == std::errc() && end == digits.data() + digits.size() && digits.front() != '-'
                       && digits.front() != '+';
    return whole ? number : -1;
}

} // namespace

const std::vector<std::string>& meta_section_order()
{
    static const std::vector<std::string> order{META_SECTION_PARAMETERS, META_SECTION_ANALYSIS, META_SECTION_INFO};
    return order;
}

std::vector<MetaValuePart> meta_value_parts(const std::string& value)
{
    std::vector<MetaValuePart> parts;
    int count = -1;
    std::string_view rest = value;
    while (!rest.empty()) {
        const auto separator = rest.find('\x1f');
        const std::string_view part = rest.substr(0, separator);
        rest = separator == std::string_view::npos ? std::string_view() : rest.substr(separator + 1);
        if (part.empty())
            continue;
        const char* counted = count >= 0 ? counted_unit_id(part) : nullptr;
        parts.push_back(counted ? MetaValuePart{counted, count} : MetaValuePart{std::string(part), -1});
        count = whole_number(part);
    }
    return parts;
}

} // namespace data
