#include "devicedrivers/orvane/hid/report/request/bootloaderflash.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/blocktransfer.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/reporttext.h"

namespace orv::devices::orvane::hid::report::request {

namespace {

// The device error for a transfer whose checksum the reader did not confirm.
constexpr int ERROR_BOOTLOADER_CHECKSUM_MISMATCH = 0x8006;

std::string firmwareVersionText()
{
    return enumToString(DD_FIRMWARE_VERSION);
}

} // namespace

// One transfer's state, shared by its continuations. The callback is called
// once: the first failed block or the checksum answer sets `done`, after
// which later acknowledgements are ignored.
struct BootloaderFlash::Transfer : OnceCallback
{
    FlashBlob blob;
};

BootloaderFlash::BootloaderFlash(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_BOOTLOADER_FIRMWARE_FLASH_OUT, REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN})
{
    setDataTimeout(REP_BOOTLOADER_FIRMWARE_FLASH_OUT, START_DATA_TIMEOUT_SECONDS);
}

BootloaderFlash::~BootloaderFlash() = default;

unsigned long BootloaderFlash::getFlashBlockCount(unsigned long size)
{
    const unsigned long blocks = FlashBlob::blockCount(size);
    detail::debug("Filesize: {}", size);
    detail::debug("targetsize: {}", blocks * FlashBlob::BLOCK_SIZE);
    detail::debug("Blockcount: {}", blocks);
    return blocks;
}

void BootloaderFlash::addFlashProgressChangedCallback(ProgressCallback&& callback)
{
    m_progressCallbacks.push_back(std::move(callback));
}

void BootloaderFlash::flash(const std::string& path, Callback callback)
{
    auto bytes = BlockTransfer::readImage(path, "Could not open firmware binary");
    if (!bytes) {
        callIfValid(callback, ReturnCode::ReportError, {}, 0);
        return;
    }
    transfer(std::move(*bytes), std::move(callback));
}

void BootloaderFlash::flash(std::vector<char>&& bytes, Callback callback)
{
    transfer(std::move(bytes), std::move(callback));
}

void BootloaderFlash::transfer(std::vector<char>&& bytes, Callback&& callback)
{
    getFlashBlockCount(bytes.size());
    auto state = std::make_shared<Transfer>();
    state->blob = FlashBlob::fromImage(bytes);
    state->callback = std::move(callback);

    auto& reports = protocolHandler().requestHandler();
    if (!reports.reportAvailable<DataFields>()) {
        state->finish(ReturnCode::ReportError, {}, 0);
        return;
    }
    auto& dataFields = reports.report<DataFields>();
    // The queue depth decides how many blocks may be in flight at once.
    dataFields.readDataFieldValue(DD_QUEUE_DEPTH);
    dataFields.readDataFieldValue(DD_FIRMWARE_VERSION,
        CompletionCallback([this, state](ReturnCode code, const std::any& result, quint32 requestId) {
            handleReadFirmwareVersionResponse(code, result, requestId, state);
        }));
}

void BootloaderFlash::handleReadFirmwareVersionResponse(ReturnCode code, const std::any& result, quint32 requestId,
                                                        std::shared_ptr<Transfer> transfer)
{
    if (code != ReturnCode::Ok) {
        transfer->finish(code, {}, requestId);
        return;
    }
    const auto* field = std::any_cast<DataFields::Field>(&result);
    if (!field) {
        detail::critical("Result DataFields.readDataFieldValue {} can not be cast to Field", firmwareVersionText());
        transfer->finish(ReturnCode::ReportError, {}, requestId);
        return;
    }
    const auto* version = field->value ? std::get_if<std::string>(&*field->value) : nullptr;
    if (!version) {
        detail::critical("DataFields {} has no value or no string value.", firmwareVersionText());
        transfer->finish(ReturnCode::ReportError, {}, requestId);
        return;
    }
    QList<quint16> expected;
    if (*version != SILENT_START_VERSION)
        expected.append(REP_BOOTLOADER_FIRMWARE_FLASH_OUT);

    // Nothing else may slip in between the start request and the blocks.
    protocolHandler().setQueueSuspended(true);
    protocolHandler().sendReport(makeReport(REP_BOOTLOADER_FIRMWARE_FLASH_OUT), expected,
        CompletionCallback([this, transfer](ReturnCode startCode, const std::any&, quint32 startId) {
            handleFlashOutResponse(startCode, startId, transfer);
        }));
}

void BootloaderFlash::handleFlashOutResponse(ReturnCode code, quint32 requestId, std::shared_ptr<Transfer> transfer)
{
    if (code != ReturnCode::Ok) {
        detail::critical("Bootloader reported an error.");
        protocolHandler().setQueueSuspended(false);
        transfer->finish(code, {}, requestId);
        return;
    }
    const auto blocks = static_cast<unsigned int>(transfer->blob.blocks.size());
    const quint32 totalBytes = blocks * quint32(FlashBlob::BLOCK_SIZE);
    detail::debug("Prepared firmware blob for transfer.\n\tBlocks:{}\n\tBytes:{}\n\tChecksum:{}", blocks, totalBytes,
                  transfer->blob.expectedChecksum);
    detail::info("Writing firmware update to device...");
    notifyProgress(0, blocks);

    BlockTransfer blocksOut;
    blocksOut.requestId = requestId;
    blocksOut.chunks = BlockTransfer::chunksOf(transfer->blob.blocks, totalBytes);
    blocksOut.failureText = "Bootloader reported an error.";
    blocksOut.settled = [transfer] { return transfer->done; };
    blocksOut.fail = [transfer](ReturnCode blockCode, quint32 blockId) { transfer->finish(blockCode, {}, blockId); };
    blocksOut.progress = [this](unsigned int current, unsigned int total) { notifyProgress(current, total); };
    BlockTransfer::queue(protocolHandler(), std::move(blocksOut));
    sendChecksumReport(transfer);
    protocolHandler().setQueueSuspended(false);
}

void BootloaderFlash::sendChecksumReport(std::shared_ptr<Transfer> transfer)
{
    protocolHandler().sendPriorityReport(makeReport(REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN),
        {REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN},
        CompletionCallback([this, transfer](ReturnCode code, const std::any& result, quint32 requestId) {
            if (transfer->done)
                return;
            if (code != ReturnCode::Ok) {
                transfer->finish(code, result, requestId);
                return;
            }
            const auto* reported = std::any_cast<unsigned int>(&result);
            const quint32 expected = transfer->blob.expectedChecksum;
            if (reported && *reported == expected) {
                detail::info("Firmware update successfully transferred.");
                transfer->finish(ReturnCode::Ok, result, requestId);
                return;
            }
            detail::critical("Checksum mismatch.\n\tExpected:{}\n\tReported:{}", expected, reported ? *reported : 0u);
            protocolHandler().setError(ERROR_BOOTLOADER_CHECKSUM_MISMATCH, {});
            transfer->finish(ReturnCode::ReportError, result, requestId);
        }),
        false, false);
}

void BootloaderFlash::notifyProgress(unsigned int current, unsigned int total) const
{
    notifyTransferProgress(m_progressCallbacks, current, total);
}

RequestReport::ProcessingResult BootloaderFlash::processIncomingReply(const hid_report_t& frame)
{
    if (frame.report_id != REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN)
        return BlockTransfer::settlingReply(*this, frame, REP_BOOTLOADER_FIRMWARE_FLASH_OUT);
    auto result = BlockTransfer::settlingReply(*this, frame, REP_BOOTLOADER_FIRMWARE_CHECKSUM_IN);
    const auto reply = payloadOf<bootloader_firmware_checksum_in_t>(frame);
    result.result = static_cast<unsigned int>(quint32(reply.checksum));
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
