// Files and file notifications: the listing, reads (the content follows in
// bulk chunks), writes and notifications (their bytes arrive in bulk chunks)
// and the receipt a notification may ask for.
#include "tools/readersim/readersimulator_p.h"

#include <algorithm>

namespace orv::tools::readersim {

namespace {

constexpr std::uint8_t FileReadable = 0x80;
constexpr std::uint8_t FileWriteable = 0x40;
// Compared as a whole value, not as a bit: any other mode byte makes the write append.
constexpr std::uint8_t WriteOverride = 1;
// The name starts at byte 6, so 51 bytes end just before the size at byte 57.
constexpr std::size_t FileNameBytes = 51;

std::uint8_t fileFlags(const DeviceFile& file)
{
    return static_cast<std::uint8_t>((file.readable ? FileReadable : 0) | (file.writeable ? FileWriteable : 0));
}

std::vector<Frame> fileListing(const std::map<std::uint16_t, DeviceFile>& files)
{
    std::vector<Frame> frames;
    const auto count = static_cast<std::uint16_t>(files.size());
    for (const auto& [id, file] : files) {
        Frame frame(wire::FileNames);
        frame.setU16(2, id);
        frame.setU16(4, count);
        frame.setBytes(6, file.name, FileNameBytes);
        frame.setU32(57, static_cast<std::uint32_t>(file.content.size()));
        frame.setU8(61, fileFlags(file));
        frames.push_back(frame);
    }
    // With no files, one blank frame is still sent, so the host gets a data reply with a count of
    // 0.
    if (frames.empty())
        frames.emplace_back(wire::FileNames);
    return frames;
}

void storeWrite(std::map<std::uint16_t, DeviceFile>& files, const IncomingFile& write)
{
    // The lookup creates the entry when the id is new, so writing to an unknown id makes a file.
    auto& file = files[write.id];
    if (write.overwrite)
        file.content = write.content;
    else
        file.content += write.content;
}

} // namespace

// Returns nothing when the report is not about files, or when a chunk belongs to no file transfer,
// so the caller can handle it otherwise. A default Answer carries no data frames.
std::optional<Answer> ReaderSimulatorPrivate::answerFiles(const Frame& request)
{
    const auto key = exchangeKey(request.requestInfo());
    switch (request.reportId()) {
    case wire::FileNames: return Answer{wire::AckOk, fileListing(info.files)};
    case wire::FileRead: {
        const auto it = info.files.find(request.u16(2));
        if (it == info.files.end() || !it->second.readable)
            return Answer{wire::AckFailed, {}};
        const auto& file = it->second;
        const auto size = static_cast<std::uint32_t>(file.content.size());
        Frame reply(wire::FileRead);
        reply.setU16(2, it->first);
        reply.setU8(4, fileFlags(file));
        // The size announced here and the total in the chunks can be overridden separately, so
        // either may differ from the real content; by default both are its size.
        reply.setU32(5, file.announcedSize.value_or(size));
        std::vector<Frame> replies{reply};
        const auto chunks = bulkChunks(file.content, 0, file.chunkTotal.value_or(size));
        replies.insert(replies.end(), chunks.begin(), chunks.end());
        return Answer{wire::AckOk, replies};
    }
    case wire::FileWrite: {
        const auto id = request.u16(2);
        // Only a known file that is not writeable is refused; an unknown id passes and is created
        // when the write is stored.
        if (auto it = info.files.find(id); it != info.files.end() && !it->second.writeable)
            return Answer{wire::AckFailed, {}};
        IncomingFile write;
        write.id = id;
        write.overwrite = request.u8(4) == WriteOverride;
        write.contentSize = request.u32(5);
        // No chunk will follow an empty write, so it is stored now: an overwrite empties the file,
        // an append leaves the content as it is.
        if (write.contentSize == 0)
            storeWrite(info.files, write);
        else
            incomingFiles.insert(key, write);
        return Answer{};
    }
    case wire::FileNotification: {
        IncomingFile note;
        note.kind = IncomingFile::Notification;
        note.id = request.u16(2);
        note.nameSize = request.u32(4);
        note.contentSize = request.u32(8);
        note.receipt = request.u8(12) != 0;
        // Without content the host expects nothing more, not even a receipt.
        if (note.contentSize == 0)
            info.notifications.push_back({note.id, {}, {}, note.receipt, info.acceptNotifications});
        else
            incomingFiles.insert(key, note);
        return Answer{};
    }
    case wire::BulkData: return receiveFileChunk(request);
    default: return std::nullopt;
    }
}

// A chunk of a file write or notification; other chunks are left to the
// general bulk handling.
std::optional<Answer> ReaderSimulatorPrivate::receiveFileChunk(const Frame& chunk)
{
    const auto key = exchangeKey(chunk.requestInfo());
    // Transfers are kept per exchange, so chunks of different exchanges may interleave.
    auto it = incomingFiles.find(key);
    if (it == incomingFiles.end())
        return std::nullopt;
    receiveBulkChunk(chunk);   // placed for tests as every chunk is

    const auto offset = chunk.u32(2);
    const auto total = chunk.u32(6);
    // An offset at or past the total gives length 0; without the inner min the unsigned
    // subtraction would wrap to a huge number.
    const auto length = std::min<std::uint32_t>(total - std::min(offset, total), wire::BulkChunkBytes);
    // With a name of 5 bytes and content of 100, chunks go to the name until it holds 5 bytes, and
    // the later ones to the content. The sizes announced in the request decide this, not the
    // chunk's total.
    auto& incoming = *it;
    // A notification's name comes first, as a transfer of its own.
    const bool toName = incoming.kind == IncomingFile::Notification
        && static_cast<std::uint32_t>(incoming.name.size()) < incoming.nameSize;
    (toName ? incoming.name : incoming.content).append(chunk.bytes(10, length));
    if (static_cast<std::uint32_t>(incoming.content.size()) < incoming.contentSize)
        return Answer{};

    // Copied first, because erasing the entry invalidates `incoming`.
    const IncomingFile done = incoming;
    incomingFiles.erase(it);
    if (done.kind == IncomingFile::Write) {
        storeWrite(info.files, done);
        return Answer{};
    }
    // Recorded whether accepted or not; the receipt, if asked for, tells the host which by 1 or 0.
    info.notifications.push_back({done.id, done.name, done.content, done.receipt, info.acceptNotifications});
    if (!done.receipt)
        return Answer{};
    Frame receipt(wire::FileNotificationReceipt);
    receipt.setU16(2, done.id);
    receipt.setU8(4, info.acceptNotifications ? 1 : 0);
    return Answer{wire::AckOk, {receipt}};
}

} // namespace orv::tools::readersim
