#pragma once

#include "tools/readersim/datafield.h"
#include "tools/readersim/fault.h"
#include "tools/readersim/frame.h"
#include "tools/readersim/readerinfo.h"

#include <QList>
#include <QObject>

#include <array>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orv::tools::readersim {

class ReaderSimulatorPrivate;

// Which program the reader runs.
enum class ReaderMode { Firmware, Bootloader };

// What a firmware boot after a confirmed image transfer does to the revision
// field: nothing, a change at the first such boot, or a change at every
// firmware boot from then on.
enum class RevisionChange { Kept, ChangedOnce, ChangedEveryBoot };

// A region of the network module's flash named by one announcement.
struct EspRegion
{
    std::uint32_t address = 0;
    std::uint32_t size = 0;

    friend bool operator==(const EspRegion&, const EspRegion&) = default;
};

// One flash location of a reader with A/B partitions. The memory is what
// the location holds, `size` bytes (0xFF where nothing was written).
struct FlashLocation
{
    std::uint8_t slot = 0;
    QByteArray name;
    std::uint32_t address = 0;
    std::uint32_t size = 0;
    bool dangerous = false;
    bool active = false; // the reader runs from it: sent as needs-reboot-to-bootloader
    std::uint8_t type = wire::LocationMisc;
    QByteArray memory;
};

// The target and counter a partition switch (0x92) stored.
struct PartitionSwitch
{
    std::uint8_t target = 0;
    std::uint32_t counter = 0;

    friend bool operator==(const PartitionSwitch&, const PartitionSwitch&) = default;
};

// How the reboot after a partition switch goes wrong.
enum class PartitionFault {
    None,
    SwitchIgnored,      // the reader keeps running the old partition
    FlashedSlotMissing, // the written location is gone from the flash map
    NoActiveImage,      // no image location is flagged active
    TwoActiveImages,    // both image locations are flagged active
};

// One single-sample absorbance reading as the reader reports it.
struct PmrReading
{
    std::int32_t sig = 0;
    std::int32_t ref = 0;
    std::int32_t sig0 = 0;
    std::int32_t ref0 = 0;
    std::uint32_t durationMs = 0;
    std::uint16_t nm = 0;
    bool final = false;
    std::array<std::uint32_t, 4> raw{};
};

// A reader as seen through its 64-byte report channel. The host writes frames
// with write(); they are recorded at once and answered later, from the event
// loop, never inside the host's write. Answers collect in an output queue that
// the host drains with takeOutput() after outputAvailable().
//
// The reader acknowledges every request before its data, echoes the request's
// request-info word into acknowledgements and replies from API version 3 on
// (older readers send 0), acknowledges every bulk chunk, answers listings page
// by page, keeps its queue depth as data field 7 and refuses reports it does
// not list with NOT_SUPPORTED.
class ReaderSimulator : public QObject
{
    Q_OBJECT

public:
    // Replaces the built-in answer to one report id: the function returns the
    // data replies (their request-info words are set by the simulator).
    using ReplyScript = std::function<std::vector<Frame>(const Frame& request)>;

    explicit ReaderSimulator(QObject* parent = nullptr);
    ~ReaderSimulator() override;

    // ---- The host's side of the channel ----
    void write(const Frame& frame);
    bool hasOutput() const;
    Frame takeOutput();
    // Every frame the host wrote, in order.
    const std::vector<Frame>& receivedFrames() const;
    std::vector<Frame> receivedFrames(std::uint16_t reportId) const;
    void clearReceivedFrames();
    // Requests written but not yet answered (held while paused).
    int pendingRequests() const;
    // Forgets the traffic of a host that went away: requests not yet
    // answered, replies not yet taken and replies held back. The reader's
    // state (fields, status, slot, readings, firmware) stays.
    void dropTraffic();

    // ---- Configuration ----
    void setApiVersion(std::uint32_t version);
    std::uint32_t apiVersion() const;
    void setSupportedReports(const QList<std::uint16_t>& reportIds);
    QList<std::uint16_t> supportedReports() const;
    // The queue depth is data field 7, an integer the host reads.
    void setQueueDepth(std::uint32_t depth);
    void setDataField(std::uint16_t id, const DataField& field);
    std::optional<DataField> dataField(std::uint16_t id) const;
    void removeDataField(std::uint16_t id);
    void setStatus(const StatusValues& status);
    StatusValues status() const;
    // Environment, versions, network module, progress, self-analysis, RPC
    // endpoints and files, and what the host did with them.
    ReaderInfo& info();
    // Requester bits of frames the reader sends by itself; by default 0x8000
    // from API version 3 on and 0 (legacy) below.
    void setPushRequester(std::uint16_t requester);
    void resetPushRequester();
    std::uint16_t pushRequester() const;
    // Delay of late data replies (Fault::DataLate, Fault::ExtendTimeout).
    void setDataDelay(std::chrono::milliseconds delay);
    // Seconds announced by Fault::ExtendTimeout.
    void setExtendSeconds(std::uint32_t seconds);
    // While paused, written requests are recorded but not answered; resuming
    // answers them in order.
    void setPaused(bool paused);
    // The next request of `reportId` is acknowledged and answered with these
    // frames instead of the built-in answer (one-shot, queued per id).
    void scriptReplies(std::uint16_t reportId, std::vector<Frame> replies);
    // Every request of `reportId` is acknowledged and answered by `script`.
    void setReplyScript(std::uint16_t reportId, ReplyScript script);
    // Shows `fault` for `times` requests of `reportId` (of any report when
    // empty) after letting `skip` of them pass; times below 0 means for ever.
    void injectFault(Fault fault, std::optional<std::uint16_t> reportId = {}, int times = 1, int skip = 0);
    void clearFaults();

    // ---- Measurements ----
    // Wavelengths the reader offers (at most 30; nm).
    void setWavelengths(const QList<std::int16_t>& wavelengths);
    // The reader's filters were changed while it runs: it offers these
    // wavelengths from now on and sends its wavelength report unasked, so
    // that a connected host learns the new list without asking.
    void announceWavelengths(const QList<std::int16_t>& wavelengths);
    // Readings sent for every single-sample measurement, in order; by default
    // one transient and one final reading. A calibration is answered with the
    // status reply.
    void setPmrReadings(std::vector<PmrReading> readings);
    // Reading sets of the next single-sample measurements (triggered or
    // self-started), one set per measurement in order; once the queue is
    // empty every measurement sends the setPmrReadings() set.
    void queuePmrReadings(std::vector<PmrReading> readings);
    std::size_t queuedPmrReadingSets() const;
    // A single-sample reading of `od` as the reader reports it (reference
    // signal unchanged, sample signal attenuated).
    static PmrReading readingOfOd(double od, bool final);

    // When a reader in auto mode measures a cuvette put into its slot: after
    // the next status reply, which already shows the cuvette, or at once,
    // before any status shows it.
    enum class SelfMeasurement { AfterStatus, BeforeStatus };
    // Puts a cuvette into the slot (the status shows it occupied). With data
    // field 0x1002 (auto mode) set to 1 the reader then measures by itself:
    // it pushes its transient and final readings with legacy request info
    // (0), as readers do for measurements no request asked for.
    void insertCuvette(SelfMeasurement order = SelfMeasurement::AfterStatus);
    // Empties the slot; a self-measurement still due is dropped.
    void removeCuvette();
    // Pushes the final reading of the last self-started measurement once
    // more, unchanged, as a faulty reader does after the cuvette was taken
    // out; nothing when the reader has not measured by itself yet.
    void repeatLastReading();
    bool cuvetteInserted() const;
    bool autoMode() const;

    // Answers absorbance triggers as the 96-well plate reader: eight final
    // pages per measurement, one calibration page per calibration.
    void setPlateAbsorbance(bool plate);
    // Preview sequences sent before the final pages of a plate measurement.
    void setPreviewSequences(int count);
    void setBottomReadout(bool bottom);
    // Pages report this integration time (µs) or signal wavelength instead of
    // the requested one, as a reader answering another request would.
    void setReportedIntegration(std::optional<std::uint32_t> microseconds);
    void setReportedSignal(std::optional<std::int16_t> nm);
    // The value the simulated reader measures in `well` of `filterSet`.
    static float plateValue(int filterSet, int well);

    // ---- Frames the reader sends by itself ----
    void pushFrame(const Frame& frame);
    // A log line in diagnostic chunks of 50 bytes.
    void pushLogLine(std::uint8_t level, const QByteArray& text);
    // A log text in bulk chunks of 52 bytes, unrequested.
    void pushBulkLog(const QByteArray& text);
    // A multi-field notification of up to ten (id, raw value) pairs; the
    // simulator's own table takes the values too.
    void notifyFields(const QList<QPair<std::uint16_t, std::uint32_t>>& values);

    // A progress report of info().progress that no request asked for, with
    // `requestInfo` as sent (0: legacy, as a measuring reader reports it).
    void pushProgress(std::uint16_t requestInfo = 0);

    // Bulk data the host sent under one request-info id (requester bits and id,
    // the message id ignored), placed by the chunks' offsets.
    QByteArray receivedBulkData(std::uint16_t requestInfo) const;

    // ---- Firmware update (firmwareupdatereports.cpp) ----
    // The reader starts in its firmware. A reboot starts the other program:
    // the bootloader lists its own reports and fields (its version as field
    // 4, the queue depth, the firmware's reference number and revision), the
    // firmware gets its own back. Replies not yet taken are dropped.
    ReaderMode mode() const;
    void reboot();
    // Reboots so far.
    int boots() const;
    void setBootloaderReports(const QList<std::uint16_t>& reportIds);
    QList<std::uint16_t> bootloaderReports() const;
    // Field 4 while the bootloader runs; by default the text "Bootloader v1.2.0".
    // "Bootloader v1.1.4" sends no reply to the start request.
    void setBootloaderVersion(const DataField& field);
    // The first firmware boot after a confirmed transfer reports the version
    // that the installed image names (imageversion.h) as its system and main
    // controller version; this sets what happens to the revision field.
    void setRevisionChange(RevisionChange revision);
    // The blob of the last confirmed transfer (checksum asked for and equal to
    // the sum the reader holds, 0); empty before one.
    QByteArray installedImage() const;
    int confirmedTransfers() const;
    // Boot done is reported from the n-th status reply after a reboot (1: at
    // once); none: never. Until this is set, the status values decide.
    void setBootDoneFromStatusReply(std::optional<int> reply);
    // The network module's flash: `size` bytes from `address`, 0xFF where
    // nothing was written.
    QByteArray espFlash(std::uint32_t address, std::uint32_t size) const;
    // Every region announced with 0x111 (a clear, or the start of a write), in order.
    std::vector<EspRegion> espAnnouncements() const;

    // ---- A/B partitions (partitionreports.cpp) ----
    // Gives the reader these flash locations, answered one per page in this
    // order, and lists 0x90 to 0x92 among its firmware's reports. A write
    // (0x90) with erase-first fills the location with 0xFF; its 48-byte
    // blocks land at their offsets. A reboot after a partition switch (0x92)
    // stays in the firmware: the image location written last becomes the
    // only active one, field 13 takes the counter as an integer and the
    // reader reports the version that the image written there names.
    void setFlashLocations(std::vector<FlashLocation> locations);
    std::vector<FlashLocation> flashLocations() const;
    // The switch stored by the last 0x92 and not yet applied by a reboot.
    std::optional<PartitionSwitch> partitionSwitch() const;
    void setPartitionFault(PartitionFault fault);
    // Bootloader (slot 0), image A (slot 1, active), image B (slot 2) and a
    // settings area (slot 3), the image locations `imageSize` bytes each.
    static std::vector<FlashLocation> abFlashLocations(std::uint32_t imageSize = 4096);
    // CRC-32/MPEG-2 over `bytes` as little-endian words, most significant
    // byte first, then the remaining bytes: what a flash map page reports.
    static std::uint32_t locationCrc(const QByteArray& bytes);

    // Report lists of the simulated models' firmware: a Pimrose reader (with
    // the reboot request), and a reader with a network module and LED bar.
    static QList<std::uint16_t> pimroseFirmwareReports();
    static QList<std::uint16_t> espFirmwareReports();

Q_SIGNALS:
    void outputAvailable();

private:
    friend class ReaderSimulatorPrivate;
    std::unique_ptr<ReaderSimulatorPrivate> d;
};

} // namespace orv::tools::readersim
