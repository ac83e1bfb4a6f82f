// Data fields: reads (long values continue in bulk chunks), writes (long values
// arrive in bulk chunks), the listing and multi-field notifications.
#include "tools/readersim/readersimulator_p.h"

namespace orv::tools::readersim {

namespace {

// Bytes of a value taken from a write's 52-byte value area, by type.
QByteArray valueFromArea(const Frame& frame, std::uint8_t type, bool more)
{
    // When more data follows, the area is full and is taken whole, because the rest is appended
    // straight after it. Only a value that ends here is cut to its type.
    const auto area = frame.bytes(5, wire::FieldValueBytes);
    if (more)
        return area;
    switch (type) {
    case wire::FieldInteger:
    case wire::FieldFloat: return area.left(4);
    case wire::FieldBoolean: return area.left(1);
    case wire::FieldString: {
        // Text ends at the first zero byte; text that fills all 52 bytes has none and is kept
        // whole.
        const auto end = area.indexOf('\0');
        return end < 0 ? area : area.left(end);
    }
    default: return area;
    }
}

} // namespace

// An unknown id and an unreadable field are refused alike, with no data.
Answer ReaderSimulatorPrivate::readField(const Frame& request) const
{
    const auto id = request.u16(2);
    const auto it = fields.find(id);
    if (it == fields.end() || !it->second.readable)
        return {wire::AckFailed, {}};

    const auto& field = it->second;
    // A value of exactly 52 bytes still fits in the reply. One of 60 bytes sends 52 here, and the
    // other 8 follow in a chunk with offset 52 and total 60.
    const bool more = field.value.size() > wire::FieldValueBytes;
    Frame reply(wire::DataRead);
    reply.setU16(2, id);
    reply.setU8(4, static_cast<std::uint8_t>(field.flags() | (more ? wire::FieldMoreData : 0)));
    reply.setBytes(5, field.value, wire::FieldValueBytes);

    std::vector<Frame> replies{reply};
    if (more) {
        const auto rest = bulkChunks(field.value.mid(wire::FieldValueBytes), wire::FieldValueBytes,
                                     static_cast<std::uint32_t>(field.value.size()));
        replies.insert(replies.end(), rest.begin(), rest.end());
    }
    return {wire::AckOk, replies};
}

// A short write is stored at once. A long one is parked under its exchange, and the field keeps
// its old value until receiveBulkChunk() has taken the last chunk.
Answer ReaderSimulatorPrivate::writeField(const Frame& request)
{
    const auto id = request.u16(2);
    const auto it = fields.find(id);
    if (it == fields.end() || !it->second.writeable)
        return {wire::AckFailed, {}};

    const bool more = (request.u8(4) & wire::FieldMoreData) != 0;
    auto value = valueFromArea(request, it->second.type, more);
    if (more)
        pendingWrites.insert(exchangeKey(request.requestInfo()), PendingWrite{id, value, 0});
    else
        it->second.value = value;
    return {};
}

// Each frame carries the total count, so the host can tell from any of them how many to expect.
// The flags have a fixed place after the name area.
std::vector<Frame> ReaderSimulatorPrivate::fieldListing() const
{
    std::vector<Frame> replies;
    for (const auto& [id, field] : fields) {
        Frame frame(wire::DataFields);
        frame.setU16(2, id);
        frame.setU16(4, static_cast<std::uint16_t>(fields.size()));
        frame.setBytes(6, field.name, wire::FieldNameBytes);
        frame.setU8(61, field.flags());
        replies.push_back(frame);
    }
    return replies;
}

// Builds one frame of ten six-byte entries, a 16-bit id and a 32-bit value each, so entry 2 starts
// at byte 14. Values after the tenth are neither sent nor stored.
Frame ReaderSimulatorPrivate::fieldNotification(const QList<QPair<std::uint16_t, std::uint32_t>>& values)
{
    constexpr int Entries = 10;
    Frame frame(wire::DataNotification);
    for (int k = 0; k < Entries; ++k) {
        const auto offset = 2 + 6 * static_cast<std::size_t>(k);
        if (k >= values.size()) {
            frame.setU16(offset, 0xFFFF);   // empty entry
            continue;
        }
        const auto [id, raw] = values.at(k);
        frame.setU16(offset, id);
        frame.setU32(offset + 2, raw);
        // The table takes the notified value too, so a later read agrees with the notification. A
        // boolean keeps only the low byte, its stored form; an id not in the table is still sent.
        if (auto field = fields.find(id); field != fields.end()) {
            QByteArray bytes(4, '\0');
            for (int i = 0; i < 4; ++i)
                bytes[i] = static_cast<char>((raw >> (8 * i)) & 0xFF);
            field->second.value = field->second.type == wire::FieldBoolean ? bytes.left(1) : bytes;
        }
    }
    frame.setRequestInfo(nextPushRequestInfo());
    return frame;
}

} // namespace orv::tools::readersim
