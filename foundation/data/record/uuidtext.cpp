#include "foundation/data/record/uuidtext.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <fmt/format.h>

namespace orv::foundation::data::record {

namespace {

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::unexpected<std::string> uuid_error(std::size_t position, std::string_view reason)
{
    return std::unexpected(fmt::format("Invalid UUID string at position {}: {}", position, reason));
}

} // namespace

std::expected<boost::uuids::uuid, std::string> parse_uuid_text(std::string_view text)
{
    std::size_t pos = 0;
    const bool braced = !text.empty() && text[0] == '{';
    if (braced)
        ++pos;
    bool dashes = false;
    boost::uuids::uuid id{};
    for (int digit = 0; digit < 32; ++digit) {
        // The dash places lie after the 8th, 12th, 16th and 20th digit; the
        // first decides whether the text uses dashes at all.
        if (digit == 8 || digit == 12 || digit == 16 || digit == 20) {
            if (digit == 8 && pos < text.size() && text[pos] == '-')
                dashes = true;
            if (dashes) {
                if (pos >= text.size())
                    return uuid_error(pos, "unexpected end of input");
                if (text[pos] != '-')
                    return uuid_error(pos, "dash expected");
                ++pos;
            }
        }
        if (pos >= text.size())
            return uuid_error(pos, "unexpected end of input");
        const int value = hex_value(text[pos]);
        if (value < 0)
            return uuid_error(pos, "hex digit expected");
        auto& byte = id.data[digit / 2];
        byte = static_cast<std::uint8_t>(digit % 2 == 0 ? value << 4 : (byte | value));
        ++pos;
    }
    if (braced) {
        if (pos >= text.size())
            return uuid_error(pos, "unexpected end of input");
        if (text[pos] != '}')
            return uuid_error(pos, "closing brace expected");
        ++pos;
    }
    if (pos != text.size())
        return uuid_error(pos, "unexpected extra input");
    return id;
}

std::string uuid_text(const boost::uuids::uuid& id)
{
    return boost::uuids::to_string(id);
}

boost::uuids::uuid random_uuid()
{
    // A generator per call, seeded from the system's random source: records
    // are built rarely enough that sharing one is not worth its locking.
    boost::uuids::random_generator generator;
    return generator();
}

} // namespace orv::foundation::data::record
