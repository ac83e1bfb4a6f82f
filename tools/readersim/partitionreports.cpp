// A/B partitions from the reader's side: a write into a flash location (0x90
// and its 48-byte blocks), the flash map one location per page (0x91) with
// the reader's own CRC, and the partition switch (0x92) that the next reboot
// applies while the firmware keeps running.
#include "tools/readersim/readersimulator_p.h"

#include <algorithm>

namespace orv::tools::readersim {

namespace {

// The result points into the vector itself, so writes through it change the stored location. It
// goes stale once the vector is resized or replaced, as setFlashLocations() and the erase in
// bootSwitchedPartition() do. An unknown slot gives null.
FlashLocation* partitionsFind(std::vector<FlashLocation>& locations, std::uint8_t slot)
{
    const auto it = std::find_if(locations.begin(), locations.end(),
                                 [slot](const FlashLocation& l) { return l.slot == slot; });
    return it == locations.end() ? nullptr : &*it;
}

bool partitionsIsImage(const FlashLocation& location)
{
    return location.type == wire::LocationImageA || location.type == wire::LocationImageB;
}

} // namespace

// Until setFlashLocations() has supplied at least one location, this declines whatever the report
// id. A FlashWrite opens a slot and the BulkData blocks after it fill that slot. The prepared
// switch is left for bootSwitchedPartition().
std::optional<Answer> ReaderSimulatorPrivate::answerPartitions(const Frame& request)
{
    if (firmware.flashLocations.empty())
        return std::nullopt;
    switch (request.reportId()) {
    case wire::BulkData:
        // The slot test has to come before placeFlashBlock(), which dereferences flashWriteSlot
        // unchecked. A block with no open write is declined rather than acknowledged.
        if (firmware.mode == ReaderMode::Firmware && firmware.flashWriteSlot && placeFlashBlock(request))
            return Answer{};
        return std::nullopt;
    case wire::FlashWrite: {
        auto* location = partitionsFind(firmware.flashLocations, request.u8(2));
        if (!location)
            return Answer{wire::AckFailed, {}};
        firmware.flashWriteSlot = location->slot;
        // This is the base within the location. placeFlashBlock() adds each block's own offset to
        // it.
        firmware.flashWriteOffset = request.u32(3);
        // A nonzero byte 8 erases the whole location, not just the range about to be written. With
        // zero, bytes outside the written range keep their old content.
        if (request.u8(8) != 0)
            location->memory.fill('\xFF');
        return Answer{wire::AckOk, {Frame(wire::FlashWrite)}};
    }
    case wire::FlashLocationData: return Answer{wire::AckOk, flashMapPages()};
    case wire::FlashPreparePartition:
        // Nothing changes yet except this record. A second request before the reboot replaces the
        // first.
        firmware.partitionSwitch = PartitionSwitch{request.u8(2), request.u32(3)};
        return Answer{};
    default: return std::nullopt;
    }
}

bool ReaderSimulatorPrivate::placeFlashBlock(const Frame& chunk)
{
    auto* location = partitionsFind(firmware.flashLocations, *firmware.flashWriteSlot);
    if (!location)
        return false;
    const auto offset = chunk.u32(2);
    const auto total = chunk.u32(6);
    // A block that starts at or past the announced total is acknowledged without being stored.
    if (offset >= total)
        return true;
    // The block that reaches the total ends the write. With 48-byte blocks and a total of 100,
    // offset 48 reaches 96 and leaves the slot open, while offset 96 reaches 144 and closes it.
    // Finishing a non-image location leaves lastWrittenImageSlot alone, so it has no influence on
    // the next switch.
    if (offset + wire::BootloaderBlockBytes >= total) {
        firmware.flashWriteSlot.reset();
        if (partitionsIsImage(*location))
            firmware.lastWrittenImageSlot = location->slot;
    }
    // Bytes beyond the location are lost.
    const quint64 at = quint64(firmware.flashWriteOffset) + offset;
    // The sum was made in 64 bits, so a large base plus a large offset cannot wrap round to a
    // position inside the location.
    if (at >= quint64(location->memory.size()))
        return true;
    // Cuts the block at the end of the location: with 100 bytes of memory and a position of 96, 4
    // bytes are stored.
    const auto length = std::min<qsizetype>(wire::BootloaderBlockBytes, location->memory.size() - qsizetype(at));
    location->memory.replace(qsizetype(at), length, chunk.bytes(10, std::size_t(length)));
    return true;
}

std::vector<Frame> ReaderSimulatorPrivate::flashMapPages() const
{
    const auto& locations = firmware.flashLocations;
    std::vector<Frame> pages;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const auto& location = locations[i];
        Frame page(wire::FlashLocationData);
        // Bytes 2 and 3 carry the page's index and the number of pages, one byte each, so the map
        // can describe at most 255 locations.
        page.setU8(2, std::uint8_t(i));
        page.setU8(3, std::uint8_t(locations.size()));
        page.setU8(4, location.slot);
        page.setBytes(5, location.name, wire::LocationNameBytes);
        page.setU32(35, location.address);
        page.setU32(39, location.size);
        page.setU8(43, location.dangerous ? 1 : 0);
        page.setU8(44, location.active ? 1 : 0);
        // A location of size zero counts as empty too, because all_of holds for an empty range.
        const bool empty = std::all_of(location.memory.cbegin(), location.memory.cend(),
                                       [](char byte) { return byte == '\xFF'; });
        page.setU8(45, empty ? 1 : 0);
        // Computed from the current bytes for each map request, so blocks written since the last
        // map show up.
        page.setU32(46, ReaderSimulator::locationCrc(location.memory));
        page.setU8(50, location.type);
        pages.push_back(page);
    }
    return pages;
}

// Needs a pending partitionSwitch, since it is dereferenced unchecked. The slot to activate is
// that of the last finished image write; from the request, just the counter is used here.
void ReaderSimulatorPrivate::bootSwitchedPartition()
{
    const PartitionSwitch done = *firmware.partitionSwitch;
    // Both are cleared before the early return below, so an ignored switch is used up as well and
    // a half-finished write does not survive the boot.
    firmware.partitionSwitch.reset();
    firmware.flashWriteSlot.reset();
    auto& locations = firmware.flashLocations;
    const auto fault = firmware.partitionFault;
    if (fault == PartitionFault::SwitchIgnored || !firmware.lastWrittenImageSlot)
        return;
    const std::uint8_t written = *firmware.lastWrittenImageSlot;
    for (auto& location : locations) {
        // Without a fault, writing B while A is active turns A off and B on. Locations that are
        // not images keep their flag, except under NoActiveImage, which clears it everywhere.
        if (partitionsIsImage(location))
            location.active = fault == PartitionFault::TwoActiveImages || location.slot == written;
        if (fault == PartitionFault::NoActiveImage)
            location.active = false;
    }
    // With the written slot gone, the loop at the end finds no match: the update counter moves on
    // but no version is taken from the image.
    if (fault == PartitionFault::FlashedSlotMissing) {
        std::erase_if(locations, [written](const FlashLocation& l) { return l.slot == written; });
    }
    fields[wire::UpdateCounterField] = DataField::integer("Firmware/Update counter", done.counter);
    for (const auto& location : locations) {
        if (location.slot == written)
            takeImageVersion(location.memory);
    }
}

// ---- ReaderSimulator ----

void ReaderSimulator::setFlashLocations(std::vector<FlashLocation> locations)
{
    // Pads short content with erased bytes and cuts long content, so memory.size() equals size
    // afterwards. placeFlashBlock() takes its bounds from memory.size().
    for (auto& location : locations)
        location.memory.resize(qsizetype(location.size), '\xFF');
    d->firmware.flashLocations = std::move(locations);
    // Outside firmware mode the ids go into the firmware's own list and leave the current one
    // alone. The contains() test keeps repeated calls from adding duplicates.
    auto& reports = d->firmware.mode == ReaderMode::Firmware ? d->supported : d->firmware.firmwareReports;
    for (const auto id : {wire::FlashWrite, wire::FlashLocationData, wire::FlashPreparePartition}) {
        if (!reports.contains(id))
            reports.append(id);
    }
}

std::vector<FlashLocation> ReaderSimulator::flashLocations() const
{
    return d->firmware.flashLocations;
}

std::optional<PartitionSwitch> ReaderSimulator::partitionSwitch() const
{
    return d->firmware.partitionSwitch;
}

void ReaderSimulator::setPartitionFault(PartitionFault fault)
{
    d->firmware.partitionFault = fault;
}

// Memory is left empty here; setFlashLocations() fills it up to size. The image addresses lie
// 0x40000 bytes apart, so a larger imageSize would make the reported address ranges overlap.
std::vector<FlashLocation> ReaderSimulator::abFlashLocations(std::uint32_t imageSize)
{
    return {
        FlashLocation{0, "Bootloader", 0x08000000, 2048, true, false, wire::LocationBootloader, {}},
        FlashLocation{1, "Image A", 0x08008000, imageSize, false, true, wire::LocationImageA, {}},
        FlashLocation{2, "Image B", 0x08048000, imageSize, false, false, wire::LocationImageB, {}},
        FlashLocation{3, "Settings", 0x08088000, 256, false, false, wire::LocationMisc, {}},
    };
}

// Whole 4-byte words are fed last byte first, a remainder in plain order: six bytes b0 to b5 go in
// as b3 b2 b1 b0 b4 b5. There is no final inversion, so empty input gives 0xFFFFFFFF.
std::uint32_t ReaderSimulator::locationCrc(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    const auto feed = [&crc](std::uint8_t byte) {
        crc ^= std::uint32_t(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    };
    const qsizetype words = bytes.size() / 4 * 4;
    for (qsizetype at = 0; at < words; at += 4) {
        for (int i = 3; i >= 0; --i)
            feed(std::uint8_t(bytes[at + i]));
    }
    for (qsizetype at = words; at < bytes.size(); ++at)
        feed(std::uint8_t(bytes[at]));
    return crc;
}

} // namespace orv::tools::readersim
