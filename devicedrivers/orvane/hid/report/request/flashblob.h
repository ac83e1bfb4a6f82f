#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <vector>

namespace orv::devices::orvane::hid::report::request {

// An image prepared for the reader's bootloader: whole blocks of 48 bytes,
// the image first, 0xFF after it, and an 8-byte trailer (marker 0xBABABABA,
// then a checksum word) at the end of the last block. The checksum word makes
// the 32-bit little-endian word sum of the whole blob 0.
struct FlashBlob
{
    static constexpr std::size_t BLOCK_SIZE = 48;
    static constexpr std::size_t TRAILER_SIZE = 8;
    static constexpr quint32 TRAILER_MARKER = 0xBABABABA;

    using Block = std::array<char, BLOCK_SIZE>;

    std::vector<Block> blocks;
    // The word sum of the finished blob, which the reader reports back.
    quint32 expectedChecksum = 0;

    // (size + 55) / 48: the image and the trailer, rounded up to blocks.
    static unsigned long blockCount(unsigned long size);
    static FlashBlob fromImage(const std::vector<char>& image);
    // The wrap-around sum of the 32-bit little-endian words of `blocks`.
    static quint32 wordSum(const std::vector<Block>& blocks);
};

} // namespace orv::devices::orvane::hid::report::request
