#pragma once

// What the block-transfer requests (BootloaderFlash, BootloaderEspFlash,
// Flash) do alike: the image read whole from a file, the progress listeners,
// and every block of the image queued at once under the start request's
// number, each acknowledgement reported as progress until the first failure.
// Only their sources include this.

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/report.h"
#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv::devices::orvane::hid::report {
class ProtocolHandler;
}

namespace orv::devices::orvane::hid::report::request {

// The blocks of one transfer and what their acknowledgements do. The request
// decides what follows the blocks (its checksum rule): a checksum request
// queued behind them, or a check once the last block is acknowledged.
struct BlockTransfer
{
    using ReturnCode = Report::ReturnCode;

    quint32 requestId = 0;                 // the start request, under which the blocks go out
    std::vector<bulk_data_inout_t> chunks; // in the order they are sent
    bool priority = true;                  // the priority queue (the bootloaders), else the ordinary one
    std::string failureText;               // logged when a block fails
    // True once the transfer's completion was called: later
    // acknowledgements are ignored.
    std::function<bool()> settled;
    // The first failed block; settles the transfer.
    std::function<void(ReturnCode code, quint32 blockId)> fail;
    // (blocks acknowledged, total) after each acknowledged block.
    std::function<void(unsigned int current, unsigned int total)> progress;
    // After the progress of the last block, when given.
    std::function<void(quint32 blockId)> lastAcknowledged;

    // Queues every chunk under `requestId`.
    static void queue(ProtocolHandler& handler, BlockTransfer transfer);

    // One bulk chunk per block: its bytes at offset i * block size, each
    // chunk naming `totalBytes` as the length of the whole transfer.
    template <typename Block>
    static std::vector<bulk_data_inout_t> chunksOf(const std::vector<Block>& blocks, quint32 totalBytes)
    {
        std::vector<bulk_data_inout_t> chunks(blocks.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            chunks[i].offset = quint32(i) * quint32(std::tuple_size_v<Block>);
            chunks[i].length = totalBytes;
            std::transform(blocks[i].begin(), blocks[i].end(), chunks[i].data.begin(),
                           [](auto byte) { return quint8(byte); });
        }
        return chunks;
    }

    // A reply of `replyReportId` settles the request it answers; any other
    // frame is not the request's.
    static RequestReport::ProcessingResult settlingReply(const RequestReport& request, const hid_report_t& frame,
                                                         quint16 replyReportId);

    // The whole file; nothing (after logging `failureText`) when it cannot be
    // opened.
    static std::optional<std::vector<char>> readImage(const std::string& path, const char* failureText);
};

// Calls the progress listeners of a transfer request in the order they were
// added; by index and by copy, so that a listener may add further ones.
template <typename Listener, typename Count>
void notifyTransferProgress(const std::vector<Listener>& listeners, Count current, Count total)
{
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        const auto listener = listeners[i];
        listener(current, total);
    }
}

} // namespace orv::devices::orvane::hid::report::request
