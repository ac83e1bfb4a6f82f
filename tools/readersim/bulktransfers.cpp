// Bulk chunks: the reader acknowledges every chunk the host sends, feeds
// continuations of a data-field write into that write, keeps the rest for
// tests, and cuts its own long values into chunks.
#include "tools/readersim/readersimulator_p.h"

#include <algorithm>

namespace orv::tools::readersim {

void ReaderSimulatorPrivate::receiveBulkChunk(const Frame& chunk)
{
    const auto key = exchangeKey(chunk.requestInfo());
    const auto offset = chunk.u32(2);
    const auto total = chunk.u32(6);
    const auto length = std::min<std::uint32_t>(total - std::min(offset, total), wire::BulkChunkBytes);

    // Every chunk is also placed by its offset, so tests see what arrived.
    auto& placed = bulkReceived[key];
    if (placed.size() < static_cast<qsizetype>(total))
        placed.resize(total, '\0');
    if (offset < total)
        placed.replace(offset, length, chunk.bytes(10, length));

    auto write = pendingWrites.find(key);
    if (write == pendingWrites.end())
        return;
    write->value.append(chunk.bytes(10, length));
    if (offset + length < total)
        return;
    if (auto field = fields.find(write->fieldId); field != fields.end())
        field->second.value = write->value.left(total);
    pendingWrites.erase(write);
}

std::vector<Frame> ReaderSimulatorPrivate::bulkChunks(const QByteArray& data, std::uint32_t startOffset,
                                                      std::uint32_t total)
{
    std::vector<Frame> chunks;
    for (qsizetype at = 0; at < data.size(); at += wire::BulkChunkBytes) {
        Frame frame(wire::BulkData);
        frame.setU32(2, startOffset + static_cast<std::uint32_t>(at));
        frame.setU32(6, total);
        frame.setBytes(10, data.mid(at, wire::BulkChunkBytes), wire::BulkChunkBytes);
        chunks.push_back(frame);
    }
    return chunks;
}

} // namespace orv::tools::readersim
