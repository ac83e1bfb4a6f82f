#include "devicedrivers/orvane/hid/report/request/blocktransfer.h"

#include "devicedrivers/orvane/hid/hidreport.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace orv::devices::orvane::hid::report::request {

void BlockTransfer::queue(ProtocolHandler& handler, BlockTransfer transfer)
{
    const auto total = static_cast<unsigned int>(transfer.chunks.size());
    const quint32 requestId = transfer.requestId;
    const bool priority = transfer.priority;
    auto chunks = std::move(transfer.chunks);
    // The continuations share what the acknowledgements do; the chunks are
    // in their frames.
    const auto shared = std::make_shared<BlockTransfer>(std::move(transfer));
    for (unsigned int i = 0; i < total; ++i) {
        Report::CompletionCallback acknowledged =
            [shared, current = i + 1, total](ReturnCode code, const std::any&, quint32 blockId) {
                if (shared->settled())
                    return;
                if (code != ReturnCode::Ok) {
                    detail::critical("{}", shared->failureText);
                    shared->fail(code, blockId);
                    return;
                }
                shared->progress(current, total);
                detail::debug("\tProgress:{}/{}", current, total);
                if (current == total && shared->lastAcknowledged)
                    shared->lastAcknowledged(blockId);
            };
        auto frame = makeReport(REP_BULK_DATA_INOUT, chunks[i]);
        if (priority)
            handler.sendPriorityReport(requestId, frame, {}, std::move(acknowledged));
        else
            handler.sendReport(requestId, frame, {}, std::move(acknowledged));
    }
}

RequestReport::ProcessingResult BlockTransfer::settlingReply(const RequestReport& request, const hid_report_t& frame,
                                                             quint16 replyReportId)
{
    RequestReport::ProcessingResult result;
    if (frame.report_id != replyReportId)
        return result;
    result.replyId =
        request.awaitingReplyQueue().replyIdForRequestInfoId(frame, AwaitingReplyQueue::AckStatus::Acknowledged);
    result.state = RequestReport::ProcessingResult::Finished;
    return result;
}

std::optional<std::vector<char>> BlockTransfer::readImage(const std::string& path, const char* failureText)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        detail::critical("{}", failureText);
        return std::nullopt;
    }
    return std::vector<char>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

} // namespace orv::devices::orvane::hid::report::request
