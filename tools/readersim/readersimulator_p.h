#pragma once

#include "tools/readersim/firmwarestate.h"
#include "tools/readersim/readerinfo.h"
#include "tools/readersim/readersimulator.h"

#include <QHash>

#include <deque>
#include <map>
#include <memory>

namespace orv::tools::readersim {

// What the reader does with one request, decided before it acknowledges.
struct Answer
{
    std::uint16_t ackCode = wire::AckOk;
    std::vector<Frame> replies;
};

struct FaultRule
{
    Fault fault;
    std::optional<std::uint16_t> reportId;
    int remaining;   // below 0: never runs out
    int skip = 0;    // matching requests still to let pass
};

// A data-field value arriving in bulk chunks after a write.
struct PendingWrite
{
    std::uint16_t fieldId = 0;
    QByteArray value;
    std::uint32_t total = 0;
};

// A file write or file notification whose bytes arrive in bulk chunks.
struct IncomingFile
{
    enum Kind { Write, Notification } kind = Write;
    std::uint16_t id = 0;           // file id, or the notification's kind
    bool overwrite = true;
    bool receipt = false;
    std::uint32_t nameSize = 0;
    std::uint32_t contentSize = 0;
    QByteArray name;
    QByteArray content;
};

// Replies held back by a fault; cancelled when the host aborts their report id.
struct DelayedReplies
{
    std::uint16_t reportId = 0;
    std::vector<Frame> frames;
    bool cancelled = false;
};

class ReaderSimulatorPrivate
{
public:
    explicit ReaderSimulatorPrivate(ReaderSimulator* owner);

    // Core (readersimulator.cpp)
    void scheduleProcessing();
    void processPending();
    void handleRequest(const Frame& request);
    std::optional<Fault> takeFault(std::uint16_t reportId);
    Answer answer(const Frame& request);
    std::uint16_t replyRequestInfo(const Frame& request, std::optional<Fault> fault) const;
    Frame ackFrame(const Frame& request, std::uint16_t code, std::uint16_t requestInfo) const;
    void emitFrames(const std::vector<Frame>& frames);
    void emitLater(std::uint16_t reportId, std::vector<Frame> frames);
    std::uint16_t nextPushRequestInfo();

    // Protocol control (controlreports.cpp)
    std::vector<Frame> supportedReportPages() const;
    std::vector<Frame> apiVersionReply() const;
    void abortReport(const Frame& request);

    // Data fields (datafieldreports.cpp)
    Answer readField(const Frame& request) const;
    Answer writeField(const Frame& request);
    std::vector<Frame> fieldListing() const;
    Frame fieldNotification(const QList<QPair<std::uint16_t, std::uint32_t>>& values);

    // Bulk chunks (bulktransfers.cpp)
    void receiveBulkChunk(const Frame& chunk);
    static std::vector<Frame> bulkChunks(const QByteArray& data, std::uint32_t startOffset,
                                         std::uint32_t total);

    // Status (statusreports.cpp)
    Frame statusReply() const;

    // Reader information: status, environment, versions, network module,
    // progress, self-analysis and RPC endpoints (inforeports.cpp)
    std::optional<Answer> answerInfo(const Frame& request);
    Frame progressFrame() const;

    // Files and file notifications (filereports.cpp)
    std::optional<Answer> answerFiles(const Frame& request);
    std::optional<Answer> receiveFileChunk(const Frame& chunk);
    // Measurements (measurementreports.cpp)
    Answer absTrigger(const Frame& request);
    Frame wavelengthsReply() const;
    std::vector<Frame> platePages(std::uint16_t reportId, int wells, const Frame& request) const;
    Answer fluTrigger(const Frame& request);
    // The reading set of the next single-sample measurement, queued first.
    std::vector<PmrReading> takePmrReadings();
    std::vector<Frame> pmrFrames(const std::vector<PmrReading>& readings, std::uint16_t nm) const;
    bool autoModeOn() const;
    // Pushes the readings of a cuvette measured in auto mode, if one is due.
    void measureInsertedCuvette();

    // Firmware update: bootloader transfer, network module flash, reboots
    // and boot completion (firmwareupdatereports.cpp)
    std::optional<Answer> answerFirmwareUpdate(const Frame& request);
    void placeBootloaderBlock(const Frame& chunk);
    Frame checksumReply();
    Answer announceEspRegion(const Frame& request);
    void placeEspBlock(const Frame& chunk, const EspRegion& region);
    void enterBootloader();
    void enterFirmware();
    // The versions that a booted image names, if it names one.
    void takeImageVersion(const QByteArray& image);
    // Counts a status reply and applies the boot-done rule to it.
    void countStatusReply();

    // A/B partitions (partitionreports.cpp)
    std::optional<Answer> answerPartitions(const Frame& request);
    bool placeFlashBlock(const Frame& chunk);
    std::vector<Frame> flashMapPages() const;
    // After a partition switch: the reboot that starts the written partition.
    void bootSwitchedPartition();

    // Frames the reader starts (devicepushes.cpp)
    std::vector<Frame> logLineFrames(std::uint8_t level, const QByteArray& text);

    ReaderSimulator* q;
    std::vector<Frame> received;
    std::deque<Frame> pending;
    std::deque<Frame> output;
    bool processingScheduled = false;
    bool paused = false;

    std::uint32_t apiVersion = 3;
    QList<std::uint16_t> supported;
    std::map<std::uint16_t, DataField> fields;
    StatusValues status;
    std::optional<std::uint16_t> pushRequesterOverride;
    std::chrono::milliseconds dataDelay{50};
    std::uint32_t extendSeconds = 1;
    std::uint16_t pushCounter = 0;
    QList<std::int16_t> wavelengths{405, 450, 492, 620};
    std::vector<PmrReading> pmrReadings;
    std::deque<std::vector<PmrReading>> queuedPmrReadings;
    bool selfMeasurementDue = false;   // a cuvette waits for its auto-mode measurement
    std::optional<Frame> lastSelfFinal; // the final reading of the last auto-mode measurement
    bool plateAbsorbance = false;
    int previewSequences = 0;
    bool bottomReadout = false;
    std::optional<std::uint32_t> reportedIntegration;
    std::optional<std::int16_t> reportedSignal;
    QList<std::uint8_t> fluFilterSets;   // filter sets of the triggers of the running request

    QHash<std::uint16_t, std::deque<std::vector<Frame>>> scripted;
    QHash<std::uint16_t, ReaderSimulator::ReplyScript> scripts;
    std::vector<FaultRule> faults;
    QHash<std::uint16_t, PendingWrite> pendingWrites;       // by request-info key
    QHash<std::uint16_t, QByteArray> bulkReceived;          // by request-info key
    std::vector<std::shared_ptr<DelayedReplies>> delayed;
    ReaderInfo info;
    QHash<std::uint16_t, IncomingFile> incomingFiles;      // by request-info key
    FirmwareState firmware;
    std::optional<Fault> activeFault; // of the request being answered
};

// Requester bits and request-info id of a word: the key that ties the frames
// of one exchange together.
inline std::uint16_t exchangeKey(std::uint16_t requestInfo)
{
    return requestInfo & (wire::RequesterMask | wire::RequestIdMask);
}

} // namespace orv::tools::readersim
