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

} // namespace data
