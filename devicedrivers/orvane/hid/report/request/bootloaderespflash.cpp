#include "devicedrivers/orvane/hid/report/request/bootloaderespflash.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/blocktransfer.h"

#include <chrono>

namespace orv::devices::orvane::hid::report::request {

// One write's state, shared by its continuations: the blob until the blocks
// are queued, the caller's callback and the flag that makes it called once.
struct BootloaderEspFlash::Write
{
    std::vector<std::array<quint8, BLOCK_SIZE>> blocks;
    quint32 targetSize = 0;
    Callback done;
    bool finished = false;
};

BootloaderEspFlash::BootloaderEspFlash(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT})
{
    setAckTimeout(REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT, ANNOUNCEMENT_TIMEOUT_SECONDS);
    setDataTimeout(REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT, ANNOUNCEMENT_TIMEOUT_SECONDS);
}

BootloaderEspFlash::~BootloaderEspFlash() = default;

unsigned long BootloaderEspFlash::flashTargetSize(unsigned long size)
{
    const quint64 target = (quint64(size) + SECTOR_SIZE - 1) & ~quint64(SECTOR_SIZE - 1);
    detail::debug("Filesize: {}", size);
    detail::debug("targetsize: {}", target);
    return static_cast<unsigned long>(target);
}

int BootloaderEspFlash::flashBlockCount(unsigned long size)
{
    const int blocks = int((flashTargetSize(size) + BLOCK_SIZE - 1) / BLOCK_SIZE);
    detail::debug("Blockcount: {}", blocks);
    return blocks;
}

void BootloaderEspFlash::addFlashProgressChangedCallback(ProgressCallback&& callback)
{
    m_progressCallbacks.push_back(std::move(callback));
}

void BootloaderEspFlash::flash(const std::string& path, unsigned int address, Callback done)
{
    const auto bytes = BlockTransfer::readImage(path, "Could not open esp binary");
    if (!bytes) {
        callIfValid(done, ReturnCode::ReportError, {}, 0);
        return;
    }
    flash(*bytes, address, std::move(done));
}

void BootloaderEspFlash::flash(const std::vector<char>& bytes, unsigned int address, Callback done)
{
    auto write = std::make_shared<Write>();
    const int count = flashBlockCount(bytes.size());
    write->blocks.resize(std::size_t(count));
    for (auto& block : write->blocks)
        block.fill(0xFF);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        write->blocks[i / BLOCK_SIZE][i % BLOCK_SIZE] = quint8(bytes[i]);
    write->targetSize = quint32(flashTargetSize(bytes.size()));
    write->done = std::move(done);

    bootloader_firmware_esp_flash_out_t announcement;
    announcement.address = address;
    announcement.size = write->targetSize;
    // Nothing else may slip in between the announcement and the blocks.
    protocolHandler().setQueueSuspended(true);
    protocolHandler().sendPriorityReport(makeReport(REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT, announcement),
        {REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT},
        CompletionCallback([this, write](ReturnCode code, const std::any&, quint32 requestId) {
            handleAnnouncement(code, requestId, write);
        }));
}

void BootloaderEspFlash::clearFlash(unsigned int size, unsigned int address, Callback done)
{
    bootloader_firmware_esp_flash_out_t announcement;
    announcement.address = address;
    announcement.size = size;
    protocolHandler().sendPriorityReport(makeReport(REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT, announcement),
                                         {REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT}, std::move(done));
}

void BootloaderEspFlash::handleAnnouncement(ReturnCode code, quint32 requestId, std::shared_ptr<Write> write)
{
    if (code != ReturnCode::Ok) {
        detail::critical("Sending esp flash reported an error.");
        protocolHandler().setQueueSuspended(false);
        callIfValid(write->done, code, {}, requestId);
        return;
    }
    const auto count = static_cast<unsigned int>(write->blocks.size());
    detail::debug("Prepared esp blob for transfer. \n\tBlocks:{}\n\tBytes:{}", count, write->targetSize);
    detail::info("Writing esp update to device...");
    notifyProgress(0, count);
    if (count == 0) {
        // An empty image: the announcement was all there is to send.
        protocolHandler().setQueueSuspended(false);
        write->finished = true;
        callIfValid(write->done, ReturnCode::Ok, {}, requestId);
        return;
    }

    BlockTransfer blocksOut;
    blocksOut.requestId = requestId;
    blocksOut.chunks = BlockTransfer::chunksOf(write->blocks, write->targetSize);
    blocksOut.failureText = "Sending esp bulk data reported an error.";
    blocksOut.settled = [write] { return write->finished; };
    blocksOut.fail = [this, write](ReturnCode blockCode, quint32 blockId) {
        write->finished = true;
        protocolHandler().eraseRequest(blockId);
        callIfValid(write->done, blockCode, {}, blockId);
    };
    blocksOut.progress = [this](unsigned int current, unsigned int total) { notifyProgress(current, total); };
    blocksOut.lastAcknowledged = [write](quint32 blockId) {
        detail::info("Esp update successfully transferred.");
        callIfValid(write->done, ReturnCode::Ok, {}, blockId);
        write->finished = true;
    };
    BlockTransfer::queue(protocolHandler(), std::move(blocksOut));
    // The queued blocks keep the blob; the write itself no longer needs it.
    write->blocks.clear();
    protocolHandler().setQueueSuspended(false);
}

void BootloaderEspFlash::notifyProgress(unsigned int current, unsigned int total) const
{
    notifyTransferProgress(m_progressCallbacks, current, total);
}

RequestReport::ProcessingResult BootloaderEspFlash::processIncomingReply(const hid_report_t& frame)
{
    return BlockTransfer::settlingReply(*this, frame, REP_BOOTLOADER_FIRMWARE_ESP_FLASH_OUT);
}

} // namespace orv::devices::orvane::hid::report::request
