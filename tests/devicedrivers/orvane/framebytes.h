#pragma once

// Frames written out by hand as hex bytes, the way they appear on the wire.

#include "devicedrivers/orvane/hid/hidreport.h"

#include <array>
#include <cstdlib>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

namespace orv::test {

using Bytes = std::array<quint8, 64>;

// Parses "10 00 01 03 @61 C2": hex bytes from offset 0, "@N" moves to the
// decimal offset N. Bytes not written are 0.
inline Bytes bytesFromHex(const std::string& text)
{
    Bytes bytes{};
    std::istringstream in(text);
    std::string token;
    std::size_t offset = 0;
    while (in >> token) {
        if (token.front() == '@') {
            offset = std::stoul(token.substr(1));
            continue;
        }
        if (offset >= bytes.size())
            throw std::out_of_range("frame longer than 64 bytes: " + text);
        bytes[offset++] = quint8(std::stoul(token, nullptr, 16));
    }
    return bytes;
}

inline devices::orvane::hid::hid_report_t frameFromHex(const std::string& text)
{
    const Bytes bytes = bytesFromHex(text);
    return devices::orvane::hid::hid_report_t::fromBytes(bytes);
}

// `count` times the hex byte `hexByte`, each followed by a blank.
inline std::string repeatedByte(const char* hexByte, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(hexByte) + ' ';
    return text;
}

inline std::string hexOf(std::span<const quint8, 64> bytes)
{
    std::string text;
    for (const quint8 byte : bytes) {
        static const char* digits = "0123456789ABCDEF";
        if (!text.empty())
            text += ' ';
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

} // namespace orv::test
