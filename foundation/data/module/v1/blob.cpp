#include "foundation/data/module/v1/basicmodules.h"

#include "foundation/logging/logger.h"

#include <botan/base64.h>

#include <string_view>

namespace orv::foundation::data::module::v1 {

namespace {

bool is_base64_char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
           || c == '/';
}

// Botan's decoder skips white space and accepts loose padding, so the text is
// checked first: a length that is a multiple of four, only alphabet
// characters, and "=" only as one or two final padding characters.
bool is_strict_base64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return false;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const std::string_view body = text.substr(0, text.size() - padding);
    for (const char c : body) {
        if (!is_base64_char(c))
            return false;
    }
    return true;
}

} // namespace

std::vector<char> Blob::content() const
{
    if (base64_content.empty())
        return {};
    if (is_strict_base64(base64_content)) {
        try {
            const Botan::secure_vector<std::uint8_t> bytes = Botan::base64_decode(base64_content);
            return {bytes.begin(), bytes.end()};
        } catch (const std::exception&) {
            // Falls through to the warning below.
        }
    }
    logging::detail::logger(log_c_foundation())->warn("Could not read base64 content.");
    return {};
}

void Blob::set_content(const std::vector<char>& bytes)
{
    base64_content = Botan::base64_encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace orv::foundation::data::module::v1
