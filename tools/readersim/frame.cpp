/*
 * Reads and writes little-endian values in a fixed 64-byte report and converts it to and from raw
 * bytes. The 32-bit accessors are built on the 16-bit ones, which go through the checked at(), so
 * an offset outside the report throws std::out_of_range.
 */
#include "tools/readersim/frame.h"

#include <algorithm>

namespace orv::tools::readersim {

Frame Frame::fromBytes(const QByteArray& bytes)
{
    return fromBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                     static_cast<std::size_t>(bytes.size()));
}

Frame Frame::fromBytes(const std::uint8_t* data, std::size_t size)
{
    Frame frame;
    std::copy_n(data, std::min(size, Size), frame.m_bytes.begin());
    return frame;
}

std::uint16_t Frame::u16(std::size_t offset) const
{
    // The low byte comes first: 0x34 followed by 0x12 reads as 0x1234.
    return static_cast<std::uint16_t>(m_bytes.at(offset) | (m_bytes.at(offset + 1) << 8));
}

std::uint32_t Frame::u32(std::size_t offset) const
{
    return static_cast<std::uint32_t>(u16(offset)) | (static_cast<std::uint32_t>(u16(offset + 2)) << 16);
}

void Frame::setU16(std::size_t offset, std::uint16_t value)
{
    m_bytes.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
    m_bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void Frame::setU32(std::size_t offset, std::uint32_t value)
{
    setU16(offset, static_cast<std::uint16_t>(value & 0xFFFF));
    setU16(offset + 2, static_cast<std::uint16_t>(value >> 16));
}

void Frame::setBytes(std::size_t offset, const QByteArray& data, std::size_t limit)
{
    // The smallest of data, limit and remaining room wins: 80 bytes with a limit of 70 at offset 6
    // write 58.
    const auto count = std::min({static_cast<std::size_t>(data.size()), limit, Size - offset});
    std::copy_n(reinterpret_cast<const std::uint8_t*>(data.constData()), count,
                m_bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

QByteArray Frame::bytes(std::size_t offset, std::size_t length) const
{
    // The inner minimum keeps the unsigned subtraction from wrapping. Ten bytes asked for at
    // offset 60 come back as 4.
    length = std::min(length, Size - std::min(offset, Size));
    return QByteArray(reinterpret_cast<const char*>(m_bytes.data() + offset),
                      static_cast<qsizetype>(length));
}

QByteArray Frame::toByteArray() const
{
    return bytes(0, Size);
}

} // namespace orv::tools::readersim
