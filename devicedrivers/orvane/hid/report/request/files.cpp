#include "devicedrivers/orvane/hid/report/request/files.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/readertextlimits.h"
#include "devicedrivers/orvane/hid/reporttext.h"

#include <algorithm>

namespace orv::devices::orvane::hid::report::request {

namespace {

using AckStatus = AwaitingReplyQueue::AckStatus;

std::string fileIdText(quint16 id)
{
    return enumToString(static_cast<device_file_name_id>(id));
}

} // namespace

Files::Files(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {REP_DEVICE_FILE_NAMES_IN, REP_DEVICE_FILE_READ_IN})
{
}

void Files::readFilenames(Callback callback)
{
    CompletionCallback completion = [this, callback = std::move(callback)](ReturnCode code, const std::any& result,
                                                                           quint32 requestId) {
        if (code == ReturnCode::Ok)
            m_enumerated = true;
        callIfValid(callback, code, result, requestId);
    };
    protocolHandler().sendReport(makeReport(REP_DEVICE_FILE_NAMES_IN), {REP_DEVICE_FILE_NAMES_IN},
                                 std::move(completion));
}

void Files::readFile(quint16 id, Callback callback)
{
    const auto it = m_files.constFind(id);
    if (it != m_files.cend() && !it->readable) {
        detail::debug("Skipping read of write-only file {}", fileIdText(id));
        callIfValid(callback, ReturnCode::ReportError, {}, 0);
        return;
    }
    if (it == m_files.cend())
        detail::warning("Read request for an unknown file.");
    if (it != m_files.cend() && !it->name.empty())
        detail::debug("Reading data file {}", it->name);
    else
        detail::debug("Reading data file {}", id);
    device_file_read_in_t payload;
    payload.index = id;
    protocolHandler().sendReport(makeReport(REP_DEVICE_FILE_READ_IN, payload), {REP_DEVICE_FILE_READ_IN},
                                 std::move(callback));
}

void Files::writeFile(quint16 id, std::vector<quint8>&& data, bool overwrite, Callback callback)
{
    device_file_write_out_t payload;
    payload.index = id;
    payload.flags = overwrite ? FLAG_DEVICE_FILE_WRITE_OVERRIDE : FLAG_DEVICE_FILE_WRITE_APPEND;
    payload.size = quint32(data.size());
    auto content = std::make_shared<std::vector<quint8>>(std::move(data));
    CompletionCallback completion = [this, content, callback = std::move(callback)](ReturnCode code, const std::any&,
                                                                                    quint32 requestId) {
        if (code != ReturnCode::Ok || content->empty()) {
            callIfValid(callback, code, {}, requestId);
            return;
        }
        sendBulkData(requestId, content, callback);
    };
    protocolHandler().sendReport(makeReport(REP_DEVICE_FILE_WRITE_OUT, payload), {}, std::move(completion));
}

Files::FileInfo Files::fileInfo(quint16 id) const
{
    return m_files.value(id);
}

const QHash<quint16, Files::FileInfo>& Files::fileInfos() const
{
    return m_files;
}

bool Files::enumerated() const
{
    return m_enumerated;
}

std::vector<quint16> Files::ids() const
{
    std::vector<quint16> result;
    result.reserve(std::size_t(m_files.size()));
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        result.push_back(it.key());
    return result;
}

void Files::clearState()
{
    m_enumerated = false;
    m_files.clear();
    m_continuations.clear();
    m_dropped.clear();
}

RequestReport::ProcessingResult Files::processIncomingReply(const hid_report_t& frame)
{
    switch (frame.report_id) {
    case REP_DEVICE_FILE_NAMES_IN: return processListing(frame);
    case REP_DEVICE_FILE_READ_IN: return processReadReply(frame);
    case REP_BULK_DATA_INOUT: return processContinuation(frame);
    default: return {};
    }
}

RequestReport::ProcessingResult Files::processListing(const hid_report_t& frame)
{
    ProcessingResult result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AckStatus::Acknowledged);
    const auto entry = payloadOf<device_file_names_in_t>(frame);
    FileInfo& info = m_files[entry.index];
    info.name = bytes_to_string(entry.name);
    info.size = entry.size;
    info.readable = entry.flags & FLAG_DEVICE_FILE_READABLE;
    info.writeable = entry.flags & FLAG_DEVICE_FILE_WRITEABLE;
    result.state = incReceivedMessagesAndCheckExpectation(result.replyId, entry.count)
                       ? ProcessingResult::Finished
                       : ProcessingResult::AwaitMoreReplies;
    return result;
}

RequestReport::ProcessingResult Files::processReadReply(const hid_report_t& frame)
{
    ProcessingResult result;
    result.replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AckStatus::Acknowledged);
    const auto reply = payloadOf<device_file_read_in_t>(frame);
    const quint16 key = requestInfoIdOf(frame.request_info);
    const quint32 size = reply.size;
    auto found = m_files.find(reply.index);
    if (found == m_files.end())
        found = m_files.insert(reply.index, FileInfo{});
    found->readable = true;
    m_dropped.remove(key);

    if (size == 0) {
        result.state = ProcessingResult::Finished;
        result.result = std::vector<quint8>();
        return result;
    }
    if (size != device_file_t::SIZE_UNKNOWN && size > detail::MAX_READER_TEXT_BYTES) {
        m_dropped.insert(key);
        return dropOversized(result.replyId, size);
    }
    std::vector<quint8> buffer;
    if (size != device_file_t::SIZE_UNKNOWN)
        buffer.reserve(size);
    m_continuations.insert(key, std::move(buffer));
    result.furtherExpectedIds = QList<quint16>{REP_BULK_DATA_INOUT};
    result.state = ProcessingResult::AwaitMoreReplies;
    return result;
}

RequestReport::ProcessingResult Files::processContinuation(const hid_report_t& frame)
{
    ProcessingResult result;
    const quint16 key = requestInfoIdOf(frame.request_info);
    const auto chunk = payloadOf<bulk_data_inout_t>(frame);
    const quint32 offset = chunk.offset;
    const quint32 total = chunk.length;
    const quint32 length = std::min<quint32>(total - offset, quint32(chunk.data.size()));

    // The rest of an oversized file is claimed and dropped without a word.
    if (m_dropped.contains(key)) {
        if (quint64(offset) + length >= total)
            m_dropped.remove(key);
        result.state = ProcessingResult::AwaitMoreReplies;
        return result;
    }

    const auto replyId = awaitingReplyQueue().replyIdForRequestInfoId(frame, AckStatus::Acknowledged);
    const auto continuation = m_continuations.find(key);
    if (!replyId || continuation == m_continuations.end())
        return result;
    result.replyId = replyId;

    auto& buffer = *continuation;
    const quint64 grown = buffer.size() + length;
    if (total > detail::MAX_READER_TEXT_BYTES || grown > detail::MAX_READER_TEXT_BYTES) {
        m_continuations.erase(continuation);
        if (quint64(offset) + length < total)
            m_dropped.insert(key);
        return dropOversized(replyId, std::max<quint64>(total, grown));
    }
    buffer.insert(buffer.end(), chunk.data.begin(), chunk.data.begin() + length);
    if (quint64(offset) + length < total) {
        result.state = ProcessingResult::AwaitMoreReplies;
        return result;
    }
    result.result = std::move(buffer);
    m_continuations.erase(continuation);
    result.state = ProcessingResult::Finished;
    return result;
}

// A file the reader announces or sends beyond the limit ends the read with
// ReportError; its remaining chunks are dropped.
RequestReport::ProcessingResult Files::dropOversized(std::optional<qint32> replyId, quint64 size)
{
    detail::warning("Dropping a device file of {} bytes: files longer than {} bytes are not read.", size,
                    detail::MAX_READER_TEXT_BYTES);
    ProcessingResult result;
    result.replyId = replyId;
    result.state = ProcessingResult::Finished;
    result.code = ReturnCode::ReportError;
    return result;
}

} // namespace orv::devices::orvane::hid::report::request
