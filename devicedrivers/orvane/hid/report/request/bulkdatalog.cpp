#include "devicedrivers/orvane/hid/report/request/bulkdatalog.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/readertextlimits.h"

#include <algorithm>
#include <cstring>

namespace orv::devices::orvane::hid::report::request {

BulkDataLog::BulkDataLog(ProtocolHandler& protocolHandler)
    : RequestReport(protocolHandler, {})
{
}

RequestReport::ProcessingResult BulkDataLog::processIncomingReply(const hid_report_t& frame)
{
    ProcessingResult result;
    if (frame.report_id != REP_BULK_DATA_INOUT)
        return result;
    const auto chunk = payloadOf<bulk_data_inout_t>(frame);
    const quint32 offset = chunk.offset;
    const quint32 total = chunk.length;
    const quint32 length = std::min<quint32>(total - offset, quint32(chunk.data.size()));
    const bool complete = quint64(offset) + length >= total;

    // A chunk at offset 0 begins a new text: whatever was left unfinished goes.
    if (offset == 0) {
        m_buffer.clear();
        m_discarding = false;
    }
    if (!m_discarding && m_buffer.size() + length > detail::MAX_READER_TEXT_BYTES) {
        detail::warning("Dropping a device log text longer than {} bytes.", detail::MAX_READER_TEXT_BYTES);
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        m_discarding = true;
    }
    if (!m_discarding)
        m_buffer.insert(m_buffer.end(), chunk.data.begin(), chunk.data.begin() + length);

    if (!complete) {
        result.state = ProcessingResult::AwaitMoreReplies;
        return result;
    }
    result.state = ProcessingResult::Finished;
    if (m_discarding) {
        m_discarding = false;
        return result;
    }
    const std::string text(reinterpret_cast<const char*>(m_buffer.data()), m_buffer.size());
    m_buffer.clear();
    if (LogCHidDeviceLog().isInfoEnabled())
        detail::logAt(QtInfoMsg, &LogCHidDeviceLog, "{}", text.c_str());
    const auto listeners = m_listeners;
    for (const auto& listener : listeners)
        listener(text);
    return result;
}

void BulkDataLog::clearState()
{
    m_buffer.clear();
    m_discarding = false;
}

void BulkDataLog::addLogReceivedCallback(void* key, std::function<void(const std::string&)> callback)
{
    if (!key || m_listeners.contains(key))
        return;
    m_listeners.insert(key, std::move(callback));
}

void BulkDataLog::removeLogReceivedCallback(void* key)
{
    if (key)
        m_listeners.remove(key);
}

} // namespace orv::devices::orvane::hid::report::request
