#include "devicedrivers/orvane/hid/report/request/flashblob.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace orv::devices::orvane::hid::report::request {

unsigned long FlashBlob::blockCount(unsigned long size)
{
    return (size + BLOCK_SIZE + TRAILER_SIZE - 1) / BLOCK_SIZE;
}

quint32 FlashBlob::wordSum(const std::vector<Block>& blocks)
{
    quint32 sum = 0;
    for (const Block& block : blocks) {
        for (std::size_t offset = 0; offset < BLOCK_SIZE; offset += 4)
            sum += qFromLittleEndian<quint32>(block.data() + offset);
    }
    return sum;
}

FlashBlob FlashBlob::fromImage(const std::vector<char>& image)
{
    FlashBlob blob;
    blob.blocks.resize(blockCount(image.size()));
    for (Block& block : blob.blocks)
        block.fill(char(0xFF));
    for (std::size_t i = 0; i < image.size(); ++i)
        blob.blocks[i / BLOCK_SIZE][i % BLOCK_SIZE] = image[i];

    Block& last = blob.blocks.back();
    constexpr std::size_t markerOffset = BLOCK_SIZE - TRAILER_SIZE;
    qToLittleEndian<quint32>(TRAILER_MARKER, last.data() + markerOffset);
    qToLittleEndian<quint32>(0xFFFFFFFFu, last.data() + markerOffset + 4);
    qToLittleEndian<quint32>(~wordSum(blob.blocks), last.data() + markerOffset + 4);
    blob.expectedChecksum = wordSum(blob.blocks);
    return blob;
}

} // namespace orv::devices::orvane::hid::report::request
