#pragma once

#include <string>

namespace data {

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

    std::string section; // the group the row belongs to ("parameters", "analysis")
    std::string name;    // translation id of the label
    std::string value;   // empty unless the kind is Text
    Kind kind = Kind::Text;

    bool operator==(const MetaRow&) const = default;
};

} // namespace data
