// Firmware update from the reader's side: the bootloader takes the main
// controller's image in 48-byte blocks and answers the checksum request with
// its own word sum; the firmware's network module erases what an
// announcement names and takes 52-byte blocks; a reboot starts the other
// program, and a firmware boot after a confirmed transfer runs the new image
// and reports the version the image names.
#include "tools/readersim/imageversion.h"
#include "tools/readersim/readersimulator_p.h"

#include <algorithm>

namespace orv::tools::readersim {

namespace {

// This bootloader acknowledges the start request but sends no reply to it.
const QByteArray FwsimSilentStartVersion = QByteArrayLiteral("Bootloader v1.1.4");
// The network module's flash; writes beyond it are lost.
constexpr std::uint32_t FwsimEspFlashBytes = 16u * 1024u * 1024u;
// Appended to the revision text when a boot changes it.
constexpr char FwsimRevisionMark = '+';

// The 32-bit wrap-around sum of the little-endian words of `bytes`; a
// partial last word counts with zero bytes.
std::uint32_t fwsimWordSum(const QByteArray& bytes)
{
    // Worked example: the bytes 01 00 00 00 02 make the words 1 and 2, so the sum is 3.
    std::uint32_t sum = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 4) {
        std::uint32_t word = 0;
        for (qsizetype i = 0; i < 4 && at + i < bytes.size(); ++i)
            word |= std::uint32_t(std::uint8_t(bytes[at + i])) << (8 * i);
        sum += word;
    }
    return sum;
}

// Writes `data` into `memory` at `at`, growing it with 0xFF as needed.
void fwsimPlace(QByteArray& memory, qsizetype at, const QByteArray& data)
{
    // Only the gap is filled: 48 bytes placed at 96 in empty memory leave 0xFF in bytes 0 to 95
    // and a size of 144. The replacement has the length of what it replaces, so blocks may come in
    // any order and a repeated block overwrites its first copy.
    if (memory.size() < at + data.size())
        memory.resize(at + data.size(), '\xFF');
    memory.replace(at, data.size(), data);
}

} // namespace

// An empty optional means that no part of the firmware update claims the request. The partition
// code is asked first, because whatever it claims, bulk data included, must not also reach the two
// block paths below.
std::optional<Answer> ReaderSimulatorPrivate::answerFirmwareUpdate(const Frame& request)
{
    if (auto handled = answerPartitions(request))
        return handled;
    const auto id = request.reportId();
    if (id == wire::BulkData) {
        // Both programs receive their data under the same report id, so the running mode decides
        // where a block goes. The bootloader takes each one, with no check that a start request
        // came before.
        if (firmware.mode == ReaderMode::Bootloader) {
            placeBootloaderBlock(request);
            return Answer{};
        }
        // The total at byte 6 ties a block to its announcement. After an announcement of 4096
        // bytes, a block that gives 5000 as its total is left unclaimed, as is one that comes with
        // no write open.
        if (firmware.espWrite && request.u32(6) == firmware.espWrite->size) {
            placeEspBlock(request, *firmware.espWrite);
            return Answer{};
        }
        return std::nullopt;
    }

    switch (id) {
    case wire::BootloaderStart: {
        // Blocks are placed by offset, so the tail of a longer earlier image would stay behind a
        // shorter new one and spoil its sum. The installed image is a separate copy and is kept.
        firmware.blob.clear();
        // The version comes from the live data fields, which enterBootloader and
        // setBootloaderVersion keep up to date. Type and text must both match for the silent
        // start.
        const auto version = fields.find(wire::FirmwareVersionField);
        const bool silent = version != fields.end() && version->second.type == wire::FieldString
                            && version->second.value == FwsimSilentStartVersion;
        if (silent)
            return Answer{};
        return Answer{wire::AckOk, {Frame(wire::BootloaderStart)}};
    }
    case wire::BootloaderChecksum: return Answer{wire::AckOk, {checksumReply()}};
    case wire::EspFlash: return announceEspRegion(request);
    default: return std::nullopt;
    }
}

// A block carries its offset at byte 2, the total size of the image at byte 6 and its data from
// byte 10.
void ReaderSimulatorPrivate::placeBootloaderBlock(const Frame& chunk)
{
    const auto offset = chunk.u32(2);
    const auto total = chunk.u32(6);
    // This also keeps the unsigned subtraction below from wrapping.
    if (offset >= total)
        return;
    // The last block is cut to what the total leaves: with a total of 100, the block at offset 96
    // gives 4 bytes. Without the cut, the rest of the report would enter the blob and its word
    // sum.
    const auto length = std::min<std::uint32_t>(total - offset, wire::BootloaderBlockBytes);
    fwsimPlace(firmware.blob, offset, chunk.bytes(10, length));
}

Frame ReaderSimulatorPrivate::checksumReply()
{
    // Answering the checksum request is also what confirms a transfer. The blob stays in place
    // afterwards, so a repeated request for a whole image counts as another confirmed transfer.
    const std::uint32_t sum = fwsimWordSum(firmware.blob);
    const bool wrong = activeFault == Fault::WrongChecksum;
    // The blob carries its own checksum word: whole, its words sum to 0.
    if (!wrong && sum == 0 && !firmware.blob.isEmpty()) {
        // For example, the words 5 and 0xFFFFFFFB wrap around to 0. An empty blob sums to 0 as
        // well, which is why it is excluded above. The image only starts to run at the next
        // firmware boot.
        firmware.installed = firmware.blob;
        ++firmware.confirmedTransfers;
        firmware.installPending = true;
    }
    Frame reply(wire::BootloaderChecksum);
    // With the fault active a whole image is answered with 1 instead of 0, and the block above has
    // installed nothing.
    reply.setU32(2, wrong ? sum + 1 : sum);
    return reply;
}

Answer ReaderSimulatorPrivate::announceEspRegion(const Frame& request)
{
    const EspRegion region{request.u32(2), request.u32(6)};
    firmware.espAnnouncements.push_back(region);
    // Only the stored part needs erasing, since flash beyond it already reads as 0xFF. With 4096
    // bytes stored, an announcement of 65536 bytes at address 0 resets those 4096; one that starts
    // past the end resets none.
    const qsizetype from = std::min<qsizetype>(region.address, firmware.espFlash.size());
    const qsizetype to = std::min<qsizetype>(qsizetype(region.address) + region.size, firmware.espFlash.size());
    if (to > from)
        firmware.espFlash.replace(from, to - from, QByteArray(to - from, '\xFF'));
    // A new announcement replaces an unfinished one, so from here on blocks are matched against
    // the new size.
    firmware.espWrite = region;
    return {wire::AckOk, {Frame(wire::EspFlash)}};
}

void ReaderSimulatorPrivate::placeEspBlock(const Frame& chunk, const EspRegion& region)
{
    const auto offset = chunk.u32(2);
    // Bytes past the announced size are dropped.
    if (offset >= region.size)
        return;
    // In a region of 100 bytes, the block at offset 52 is cut to 48.
    const auto length = std::min<std::uint32_t>(region.size - offset, wire::BulkChunkBytes);
    if (offset + length >= region.size)
        firmware.espWrite.reset();
    const quint64 at = quint64(region.address) + offset;
    // The end of the block is what counts: one that ends exactly at the limit is placed, one that
    // crosses it is dropped whole.
    if (at + length > FwsimEspFlashBytes)
        return;
    fwsimPlace(firmware.espFlash, qsizetype(at), chunk.bytes(10, length));
}

// Swaps the reports and fields of the firmware for those of the bootloader. The firmware's set
// must be saved before anything is replaced, because enterFirmware restores from it; field changes
// made while the bootloader runs end with it.
void ReaderSimulatorPrivate::enterBootloader()
{
    firmware.firmwareReports = supported;
    firmware.firmwareFields = fields;
    supported = firmware.bootloaderReports;
    std::map<std::uint16_t, DataField> own;
    own[wire::FirmwareVersionField] = firmware.bootloaderVersion;
    // The depth of 8 is a default: the loop below overwrites it when the firmware has a queue
    // depth field of its own.
    own[wire::QueueDepthField] = DataField::integer("Bootloader/Queue depth", 8);
    for (const auto id : {wire::QueueDepthField, wire::ReferenceNumberField, wire::RevisionField}) {
        if (const auto field = fields.find(id); field != fields.end())
            own[id] = field->second;
    }
    // Replaced last, because the loop still reads the firmware's fields.
    fields = std::move(own);
    firmware.blob.clear();
}

// Restores what enterBootloader saved, then applies a confirmed image. The fields must be back
// before the revision is changed, or the restore would undo the mark.
void ReaderSimulatorPrivate::enterFirmware()
{
    supported = firmware.firmwareReports;
    fields = firmware.firmwareFields;
    if (firmware.installPending) {
        takeImageVersion(firmware.installed);
        // Set before the revision is decided, so that the first boot of a new image already counts
        // as a boot after an installation.
        firmware.installedOnce = true;
    }
    // Take revision "R1", one confirmed transfer and two firmware boots. ChangedEveryBoot gives
    // "R1+" and then "R1++"; ChangedOnce gives "R1+" and stays there, even after later transfers.
    const bool change = (firmware.revisionChange == RevisionChange::ChangedEveryBoot && firmware.installedOnce)
                        || (firmware.revisionChange == RevisionChange::ChangedOnce && firmware.installPending
                            && !firmware.revisionChanged);
    if (const auto revision = fields.find(wire::RevisionField); change && revision != fields.end()) {
        revision->second.value.append(FwsimRevisionMark);
        // Set only when a revision field was there to change, so a reader without one has not used
        // up its single change.
        firmware.revisionChanged = true;
    }
    // Cleared last, as both the version and the revision steps above depend on it.
    firmware.installPending = false;
}

void ReaderSimulatorPrivate::takeImageVersion(const QByteArray& image)
{
    if (const auto version = imageVersion(image)) {
        info.versions.sys = *version;
        info.versions.stm = *version;
    }
}

void ReaderSimulatorPrivate::countStatusReply()
{
    ++firmware.statusRepliesSinceBoot;
    if (firmware.bootDoneFromReply) {
        // With 3 set, the first two status replies after a reboot say not completed and the third
        // says completed. An empty inner value keeps the answer at not completed.
        const auto& from = *firmware.bootDoneFromReply;
        status.bootCompleted = from.has_value() && firmware.statusRepliesSinceBoot >= *from;
    }
}

// ---- ReaderSimulator ----

ReaderMode ReaderSimulator::mode() const
{
    return d->firmware.mode;
}

void ReaderSimulator::reboot()
{
    auto& state = d->firmware;
    ++state.boots;
    state.statusRepliesSinceBoot = 0;
    // An unfinished network module write does not survive the reboot; its remaining blocks no
    // longer find an open region.
    state.espWrite.reset();
    // What the old program had still to say is lost.
    d->output.clear();
    for (auto& entry : d->delayed)
        entry->cancelled = true;
    if (state.mode == ReaderMode::Firmware && state.partitionSwitch) {
        // A reader with A/B partitions starts the switched one and stays in its firmware.
        d->bootSwitchedPartition();
    } else if (state.mode == ReaderMode::Firmware) {
        d->enterBootloader();
        state.mode = ReaderMode::Bootloader;
    } else {
        d->enterFirmware();
        state.mode = ReaderMode::Firmware;
    }
}

int ReaderSimulator::boots() const
{
    return d->firmware.boots;
}

void ReaderSimulator::setBootloaderReports(const QList<std::uint16_t>& reportIds)
{
    // While the firmware runs, the list waits for the next enterBootloader; a running bootloader
    // takes it at once.
    d->firmware.bootloaderReports = reportIds;
    if (d->firmware.mode == ReaderMode::Bootloader)
        d->supported = reportIds;
}

QList<std::uint16_t> ReaderSimulator::bootloaderReports() const
{
    return d->firmware.bootloaderReports;
}

void ReaderSimulator::setBootloaderVersion(const DataField& field)
{
    d->firmware.bootloaderVersion = field;
    if (d->firmware.mode == ReaderMode::Bootloader)
        d->fields[wire::FirmwareVersionField] = field;
}

void ReaderSimulator::setRevisionChange(RevisionChange revision)
{
    // Read when the bootloader hands over to the firmware, so a change made in between has no
    // effect until then.
    d->firmware.revisionChange = revision;
}

QByteArray ReaderSimulator::installedImage() const
{
    return d->firmware.installed;
}

int ReaderSimulator::confirmedTransfers() const
{
    return d->firmware.confirmedTransfers;
}

void ReaderSimulator::setBootDoneFromStatusReply(std::optional<int> reply)
{
    // The assignment fills the outer optional even when the reply is empty, so any call takes the
    // decision away from the status values, and an empty reply means never done.
    d->firmware.bootDoneFromReply = reply;
}

QByteArray ReaderSimulator::espFlash(std::uint32_t address, std::uint32_t size) const
{
    // The result has the requested size whatever is stored: with 100 bytes stored, 8 bytes from
    // address 96 are 4 stored ones and 4 of 0xFF.
    QByteArray bytes(qsizetype(size), '\xFF');
    const QByteArray& flash = d->firmware.espFlash;
    for (std::uint32_t i = 0; i < size && qsizetype(address) + i < flash.size(); ++i)
        bytes[i] = flash.at(qsizetype(address) + i);
    return bytes;
}

std::vector<EspRegion> ReaderSimulator::espAnnouncements() const
{
    return d->firmware.espAnnouncements;
}

QList<std::uint16_t> ReaderSimulator::pimroseFirmwareReports()
{
    using namespace wire;
    return {SupportedReports, Ack,          ExtendTimeout, BulkData,    Heartbeat,        ApiVersion,
            AbortReport,      DataRead,     DataWrite,     DataFields,  DataNotification, Status,
            Versions,         RpcEndpoints, RpcExecute,    Environment, AbsTrigger,       AbsWavelengths,
            PmrMeasurement,   Progress,     Reboot};
}

QList<std::uint16_t> ReaderSimulator::espFirmwareReports()
{
    QList<std::uint16_t> reports = pimroseFirmwareReports();
    reports << wire::EspFlash << wire::LedBarEffects;
    return reports;
}

} // namespace orv::tools::readersim
