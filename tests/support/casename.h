#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace orv::test {

// A readable, unique name for a parameterised case that has no name of its
// own: its index, then the letters and digits of a text that describes it,
// runs of anything else turned into one underscore ({"text": 5} as case 3
// gives "3_text_5"). Test names allow only letters, digits and underscores.
inline std::string case_name(std::size_t index, std::string_view text)
{
    std::string name = std::to_string(index);
    bool gap = true;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap)
                name += '_';
            name += c;
            gap = false;
        } else {
            gap = true;
        }
        if (name.size() >= 48)
            break;
    }
    return name;
}

} // namespace orv::test
