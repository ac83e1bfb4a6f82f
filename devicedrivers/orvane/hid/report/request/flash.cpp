#include "devicedrivers/orvane/hid/report/request/flash.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/blocktransfer.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderflash.h"
#include "devicedrivers/orvane/hid/report/request/flashlocations.h"

#include <QByteArray>

#include <stdexcept>

namespace orv::devices::orvane::hid::report::request {

namespace {

// The device error for a location whose CRC does not match what was written.
constexpr int ERROR_CHECKSUM_MISMATCH = 0x8006;

quint32 crc32Mpeg2(quint32 crc, quint8 byte)
{
    crc ^= quint32(byte) << 24;
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    return crc;
}

} // namespace

// One transfer's state, shared by its continuations; the callback is called
// once.
struct Flash::Transfer : OnceCallback
{
    FlashBlob blob;
    quint32 expectedCrc = 0;
    quint8 slot = 0;
};

Flash::Flash(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_FLASH_OUT})
{
    setDataTimeout(REP_FLASH_OUT, START_DATA_TIMEOUT_SECONDS);
}

Flash::~Flash() = default;

unsigned long Flash::getFlashBlockCount(unsigned long size)
{
    return BootloaderFlash::getFlashBlockCount(size);
}

void Flash::addFlashProgressChangedCallback(ProgressCallback&& callback)
{
    m_progressCallbacks.push_back(std::move(callback));
}

quint32 Flash::locationCrc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    const qsizetype words = bytes.size() / 4;
    for (qsizetype word = 0; word < words; ++word) {
        for (int byte = 3; byte >= 0; --byte)
            crc = crc32Mpeg2(crc, quint8(bytes.at(word * 4 + byte)));
    }
    for (qsizetype i = words * 4; i < bytes.size(); ++i)
        crc = crc32Mpeg2(crc, quint8(bytes.at(i)));
    return crc;
}

void Flash::flash(const std::string& path, const FlashConfig& config, Callback callback)
{
    auto bytes = BlockTransfer::readImage(path, "Could not open firmware binary");
    if (!bytes) {
        callIfValid(callback, ReturnCode::ReportError, {}, 0);
        return;
    }
    transfer(std::move(*bytes), config, std::move(callback));
}

void Flash::flash(std::vector<char>&& bytes, const FlashConfig& config, Callback callback)
{
    transfer(std::move(bytes), config, std::move(callback));
}

void Flash::transfer(std::vector<char>&& bytes, const FlashConfig& config, Callback&& callback)
{
    auto state = std::make_shared<Transfer>();
    state->callback = std::move(callback);
    state->slot = config.slot_index;
    try {
        // The location size comes from the reader: refuse it before sizing a buffer by it.
        if (config.totalSize > MAX_LOCATION_SIZE)
            throw std::length_error(
                fmt::format("totalSize({}) exceeds limit({})", config.totalSize, MAX_LOCATION_SIZE));
        getFlashBlockCount(bytes.size());
        state->blob = FlashBlob::fromImage(bytes);
        QByteArray location;
        for (const auto& block : state->blob.blocks)
            location.append(block.data(), qsizetype(block.size()));
        if (quint64(location.size()) > config.totalSize)
            throw std::length_error(fmt::format("Input size({}) exceeds totalSize({})", location.size(),
                                                config.totalSize));
        // The reader checks the whole location, erased bytes included.
        location.append(QByteArray(qsizetype(config.totalSize) - location.size(), char(0xFF)));
        state->expectedCrc = locationCrc(location);
    } catch (const std::exception& error) {
        detail::critical("Flash report failed with an error: {}", error.what());
        state->finish(ReturnCode::ReportError, {}, 0);
        return;
    }

    flash_out_t start;
    start.slot_index = config.slot_index;
    start.offset = config.offset;
    start.is_dangerous_to_flash = config.is_dangerous_to_flash ? 1 : 0;
    start.erase_first = config.erase_first ? 1 : 0;
    // Nothing else may slip in between the start request and the blocks.
    protocolHandler().setQueueSuspended(true);
    protocolHandler().sendReport(makeReport(REP_FLASH_OUT, start), {REP_FLASH_OUT},
        CompletionCallback([this, state](ReturnCode code, const std::any&, quint32 requestId) {
            handleFlashOutResponse(code, requestId, state);
        }));
}

void Flash::handleFlashOutResponse(ReturnCode code, quint32 requestId, std::shared_ptr<Transfer> transfer)
{
    protocolHandler().setQueueSuspended(false);
    if (code != ReturnCode::Ok) {
        detail::critical("Flash report failed with an error.");
        transfer->finish(code, {}, requestId);
        return;
    }
    const int blocks = int(transfer->blob.blocks.size());
    const quint32 totalBytes = quint32(blocks) * quint32(FlashBlob::BLOCK_SIZE);
    detail::debug("Prepared flash blob for transfer.\n\tBlocks:{}\n\tBytes:{}\n\tChecksum:{}", blocks, totalBytes,
                  transfer->expectedCrc);
    detail::info("Writing flash blob to device...");
    notifyProgress(0, blocks);

    BlockTransfer blocksOut;
    blocksOut.requestId = requestId;
    blocksOut.chunks = BlockTransfer::chunksOf(transfer->blob.blocks, totalBytes);
    blocksOut.priority = false;
    blocksOut.failureText = "Bootloader reported an error.";
    blocksOut.settled = [transfer] { return transfer->done; };
    blocksOut.fail = [transfer](ReturnCode blockCode, quint32 blockId) { transfer->finish(blockCode, {}, blockId); };
    blocksOut.progress = [this](unsigned int current, unsigned int total) {
        notifyProgress(int(current), int(total));
    };
    blocksOut.lastAcknowledged = [this, transfer](quint32) { checkChecksum(transfer); };
    BlockTransfer::queue(protocolHandler(), std::move(blocksOut));
}

void Flash::checkChecksum(std::shared_ptr<Transfer> transfer)
{
    auto& reports = protocolHandler().requestHandler();
    if (!reports.reportAvailable<FlashLocations>()) {
        transfer->finish(ReturnCode::ReportError, {}, 0);
        return;
    }
    reports.report<FlashLocations>().request(
        CompletionCallback([this, transfer](ReturnCode code, const std::any& result, quint32 requestId) {
            if (code != ReturnCode::Ok) {
                transfer->finish(code, result, requestId);
                return;
            }
            const auto* locations = std::any_cast<FlashLocations::Locations>(&result);
            if (!locations || transfer->slot >= locations->size()) {
                detail::critical("Failed to check the checksum after flashing. Error: {}",
                                 locations ? "the flash map has no such location" : "the result is no flash map");
                transfer->finish(ReturnCode::ReportError, result, requestId);
                return;
            }
            const quint32 reported = (*locations)[transfer->slot].crc32;
            if (reported == transfer->expectedCrc) {
                detail::info("Flash blob successfully transferred.");
                transfer->finish(ReturnCode::Ok, result, requestId);
                return;
            }
            detail::critical("Checksum mismatch.\n\tExpected:{}\n\tReported:{}", transfer->expectedCrc, reported);
            protocolHandler().setError(ERROR_CHECKSUM_MISMATCH, {});
            transfer->finish(ReturnCode::ReportError, result, requestId);
        }));
}

void Flash::notifyProgress(int current, int total) const
{
    notifyTransferProgress(m_progressCallbacks, current, total);
}

RequestReport::ProcessingResult Flash::processIncomingReply(const hid_report_t& frame)
{
    return BlockTransfer::settlingReply(*this, frame, REP_FLASH_OUT);
}

} // namespace orv::devices::orvane::hid::report::request
