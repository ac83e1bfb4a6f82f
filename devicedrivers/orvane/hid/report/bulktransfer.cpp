#include "devicedrivers/orvane/hid/report/bulktransfer.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/requestreport.h"
#include "devicedrivers/orvane/hid/report/response/responsereport.h"

#include <algorithm>
#include <cstring>

namespace orv::devices::orvane::hid::report::detail {

namespace {

using ReturnCode = Report::ReturnCode;

std::size_t chunkCount(const BulkSource& source)
{
    return (source.size + BULK_CHUNK_SIZE - 1) / BULK_CHUNK_SIZE;
}

hid_report_t chunkFrame(const BulkSource& source, std::size_t chunk, quint64 offset)
{
    bulk_data_inout_t payload;
    payload.offset = quint32(offset + chunk * BULK_CHUNK_SIZE);
    payload.length = quint32(source.size + offset);
    const auto begin = chunk * BULK_CHUNK_SIZE;
    const auto count = std::min(BULK_CHUNK_SIZE, source.size - begin);
    std::memcpy(payload.data.data(), source.data + begin, count);
    return makeReport(REP_BULK_DATA_INOUT, payload);
}

// State shared by every chunk of one request's transfer.
struct RequestTransfer
{
    ProtocolHandler* handler = nullptr;
    quint32 requestId = 0;
    BulkSource source;
    quint64 offset = 0;
    QList<quint16> expectedReplyIds;
    Report::Callback callback;
    std::optional<ReturnCode> firstError;

    void record(ReturnCode code)
    {
        if (!firstError)
            firstError = code;
    }
};

// One batch: its first chunk, its size, the frames not yet settled and the
// offsets already resent once.
struct Batch
{
    std::shared_ptr<RequestTransfer> transfer;
    std::size_t first = 0;
    std::size_t count = 0;
    int unsettled = 0;
    QList<quint32> resent;
};

void startBatch(const std::shared_ptr<RequestTransfer>& transfer, std::size_t first);

bool isRefusal(ReturnCode code)
{
    return code == ReturnCode::NotSupported || code == ReturnCode::Aborted || code == ReturnCode::Failed;
}

QList<quint16> expectedFor(const RequestTransfer& transfer, std::size_t chunk)
{
    return chunk + 1 == chunkCount(transfer.source) ? transfer.expectedReplyIds : QList<quint16>{};
}

void sendChunk(const std::shared_ptr<Batch>& batch, const hid_report_t& frame, std::size_t chunk);

void chunkSettled(const std::shared_ptr<Batch>& batch, ReturnCode code, const std::any& result)
{
    auto& transfer = *batch->transfer;
    --batch->unsettled;
    if (batch->unsettled == 0) {
        const ReturnCode outcome = transfer.firstError.value_or(code);
        const bool more = batch->first + batch->count < chunkCount(transfer.source);
        if (outcome == ReturnCode::Ok && more)
            startBatch(batch->transfer, batch->first + batch->count);
        else
            request::RequestReport::callIfValid(transfer.callback, outcome, result, transfer.requestId);
        return;
    }
    if (isRefusal(code)) {
        const auto* frame = std::any_cast<hid_report_t>(&result);
        if (frame && frame->report_id == REP_BULK_DATA_INOUT) {
            const quint32 offset = payloadOf<bulk_data_inout_t>(*frame).offset;
            if (!batch->resent.contains(offset)) {
                warning("Bulk data report with offset {} failed for the first time. Resending.", offset);
                batch->resent.append(offset);
                ++batch->unsettled;
                const auto chunk = std::size_t((offset - transfer.offset) / BULK_CHUNK_SIZE);
                sendChunk(batch, *frame, chunk);
                return;
            }
        }
        transfer.record(code);
        transfer.handler->cancelRequest(transfer.requestId);
        return;
    }
    if (code != ReturnCode::Ok)
        transfer.record(code);
}

void sendChunk(const std::shared_ptr<Batch>& batch, const hid_report_t& frame, std::size_t chunk)
{
    auto& transfer = *batch->transfer;
    Report::CompletionCallback handler = [batch](ReturnCode code, const std::any& result, quint32) {
        chunkSettled(batch, code, result);
    };
    transfer.handler->sendReport(transfer.requestId, frame, expectedFor(transfer, chunk), handler);
}

void startBatch(const std::shared_ptr<RequestTransfer>& transfer, std::size_t first)
{
    auto batch = std::make_shared<Batch>();
    batch->transfer = transfer;
    batch->first = first;
    batch->count = std::min(BULK_BATCH_CHUNKS, chunkCount(transfer->source) - first);
    batch->unsettled = int(batch->count);
    for (std::size_t i = 0; i < batch->count; ++i) {
        const auto chunk = first + i;
        sendChunk(batch, chunkFrame(transfer->source, chunk, transfer->offset), chunk);
    }
}

// A response transfer: frames go out without acknowledgement; once every
// frame of a batch has been written the next batch starts.
void startResponseBatch(ProtocolHandler& handler, quint16 requestInfo, const BulkSource& source, quint64 offset,
                        std::size_t first)
{
    const auto total = chunkCount(source);
    const auto count = std::min(BULK_BATCH_CHUNKS, total - first);
    const bool more = first + count < total;
    auto unwritten = std::make_shared<std::size_t>(count);
    quint16 info = requestInfo;
    for (std::size_t i = 0; i < count; ++i) {
        info = response::ResponseReport::nextResponseRequesterInfo(info);
        hid_report_t frame = chunkFrame(source, first + i, offset);
        frame.request_info = info;
        handler.sendResponse(frame, [&handler, unwritten, more, requestInfo, source, offset, first, count] {
            if (--*unwritten == 0 && more)
                startResponseBatch(handler, requestInfo, source, offset, first + count);
        });
    }
}

} // namespace

void startRequestBulkTransfer(ProtocolHandler& handler, quint32 requestId, BulkSource source,
                              Report::Callback callback, quint64 offset, QList<quint16> expectedReplyIds)
{
    if (source.size == 0) {
        request::RequestReport::callIfValid(callback, ReturnCode::Ok, {}, requestId);
        return;
    }
    auto transfer = std::make_shared<RequestTransfer>();
    transfer->handler = &handler;
    transfer->requestId = requestId;
    transfer->source = std::move(source);
    transfer->offset = offset;
    transfer->expectedReplyIds = std::move(expectedReplyIds);
    transfer->callback = std::move(callback);
    startBatch(transfer, 0);
}

void startResponseBulkTransfer(ProtocolHandler& handler, quint16 requestInfo, BulkSource source, quint64 offset,
                               quint64 start)
{
    if (source.size == 0)
        return;
    const auto first = std::size_t(start / BULK_CHUNK_SIZE);
    if (first >= chunkCount(source))
        return;
    startResponseBatch(handler, requestInfo, source, offset, first);
}

} // namespace orv::devices::orvane::hid::report::detail
