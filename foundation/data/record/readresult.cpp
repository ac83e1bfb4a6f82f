/*
 * Builds the error texts of failed reads. A reader can wrap a reason with its field name and join
 * several such texts into one, and a joined text can itself become an entry of an outer list.
 */
#include "foundation/data/record/readresult.h"

namespace orv::foundation::data::record {

namespace {

// Every line break of a nested text is followed by four blanks, so nested
// lists stand one level deeper under their entry.
std::string indented(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        out += c;
        if (c == '\n')
            out += "    ";
    }
    return out;
}

} // namespace

std::string join_parse_errors(const std::vector<std::string>& errors,
                              std::optional<std::string_view> header, std::size_t limit)
{
    // A lone error is returned as it is, without number or indentation, even when a header was
    // given.
    if (errors.size() == 1)
        return errors.front();
    std::string out = header ? std::string(*header)
                             : "Found " + std::to_string(errors.size()) + " errors:";
    for (std::size_t i = 0; i < errors.size() && i < limit; ++i)
        out += "\n" + std::to_string(i + 1) + ") " + indented(errors[i]);
    // With 12 errors and a limit of 10, the default header says 12, entries 1) to 10) follow, and
    // this note closes the text.
    if (errors.size() > limit) {
        const std::string shown = std::to_string(limit);
        out += "\n...\nMore than " + shown + " errors occurred, but I am only showing the first "
               + shown + ".";
    }
    return out;
}

std::string field_error(std::string_view key, std::string_view reason)
{
    std::string out = "Failed to parse field '";
    out += key;
    out += "': ";
    out += reason;
    return out;
}

} // namespace orv::foundation::data::record
