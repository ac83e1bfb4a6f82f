#pragma once

#include <string>
#include <vector>

namespace data {

// The sections a meta row can belong to. A stored row without a section, or
// with an empty one, belongs to "info".
inline constexpr const char* META_SECTION_PARAMETERS = "parameters";
inline constexpr const char* META_SECTION_ANALYSIS = "analysis";
inline constexpr const char* META_SECTION_INFO = "info";

// One row of a document's meta data: a translated label and a value, a check
// mark or an infinity sign. Protocols build their synopsis from such rows and
// assays keep them.
struct MetaRow
{
    // How the row's value shows.
    enum class Kind {
        Text = 0,     // the value text; parts joined by U+001F are translated one by one
        Check = 1,    // a check mark
        Infinity = 2, // an infinity sign
    };

    std::string section; // the group the row belongs to (one of the META_SECTION_* names, as a rule)
    std::string name;    // translation id of the label
    std::string value;   // empty unless the kind is Text
    Kind kind = Kind::Text;

    bool operator==(const MetaRow&) const = default;
};

// The order in which the known sections are shown: parameters, analysis, info.
const std::vector<std::string>& meta_section_order();

// One part of a Text row's value as it is translated: the translation id
// (a part without a translation shows as it is) and the count whose plural
// form the text takes, -1 for none.
struct MetaValuePart
{
    std::string id;
    int count = -1;

    bool operator==(const MetaValuePart&) const = default;
};

// The parts of a Text row's value, split at U+001F with empty parts left
// out. A time unit ("unit-seconds", "unit-minutes", "unit-hours") right after
// a part that holds a whole number (blanks around it allowed) is that unit's
// counted text ("synopsis-time-seconds" ...) in the form of that number.
std::vector<MetaValuePart> meta_value_parts(const std::string& value);

} // namespace data
