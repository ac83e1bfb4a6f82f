#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>

namespace orv::tools::readersim {

// One 64-byte report as the reader sees it: report id at 0, payload, the
// request-info word at 62. Every multi-byte field is little-endian.
class Frame
{
public:
    static constexpr std::size_t Size = 64;
    static constexpr std::size_t RequestInfoOffset = 62;

    Frame() { m_bytes.fill(0); }
    explicit Frame(std::uint16_t reportId) : Frame() { setReportId(reportId); }
    // Takes the first 64 bytes; shorter input is zero-padded.
    static Frame fromBytes(const QByteArray& bytes);
    static Frame fromBytes(const std::uint8_t* data, std::size_t size);

    std::uint16_t reportId() const { return u16(0); }
    void setReportId(std::uint16_t id) { setU16(0, id); }
    std::uint16_t requestInfo() const { return u16(RequestInfoOffset); }
    void setRequestInfo(std::uint16_t info) { setU16(RequestInfoOffset, info); }

    std::uint8_t u8(std::size_t offset) const { return m_bytes.at(offset); }
    std::uint16_t u16(std::size_t offset) const;
    std::uint32_t u32(std::size_t offset) const;
    void setU8(std::size_t offset, std::uint8_t value) { m_bytes.at(offset) = value; }
    void setU16(std::size_t offset, std::uint16_t value);
    void setU32(std::size_t offset, std::uint32_t value);
    // Copies at most `limit` bytes of `data` to `offset`.
    void setBytes(std::size_t offset, const QByteArray& data, std::size_t limit);
    QByteArray bytes(std::size_t offset, std::size_t length) const;

    const std::array<std::uint8_t, Size>& raw() const { return m_bytes; }
    QByteArray toByteArray() const;

    friend bool operator==(const Frame&, const Frame&) = default;

private:
    std::array<std::uint8_t, Size> m_bytes{};
};

} // namespace orv::tools::readersim
