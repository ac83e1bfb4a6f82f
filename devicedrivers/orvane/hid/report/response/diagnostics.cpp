#include "devicedrivers/orvane/hid/report/response/diagnostics.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/readertextlimits.h"
#include "devicedrivers/orvane/hid/report/response/acknowledge.h"

#include <QDebug>

#include <algorithm>

namespace orv::devices::orvane::hid::report::response {

namespace {

// Lines that name a requester are acknowledged; legacy ones are not.
constexpr quint16 FIRST_REQUESTER_INFO = FLAG_REQUEST_DEVICE_PC;
// A log line is keyed by its requester bits and request-info id.
constexpr quint16 LINE_KEY_MASK = 0xFF80;

// Writes a complete line, zero bytes included, at the reader's level.
void writeLine(quint8 level, const std::string& text)
{
    const QLoggingCategory& category = LogCHidDeviceLog();
    QMessageLogger logger(nullptr, 0, nullptr, category.categoryName());
    const QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
    switch (level) {
    case DIAGNOSTIC_LEVEL_INFO:
        if (category.isInfoEnabled())
            logger.info(category).noquote() << line;
        break;
    case DIAGNOSTIC_LEVEL_WARNING:
        if (category.isWarningEnabled())
            logger.warning(category).noquote() << line;
        break;
    case DIAGNOSTIC_LEVEL_ERROR:
        if (category.isCriticalEnabled())
            logger.critical(category).noquote() << line;
        break;
    default:
        if (category.isDebugEnabled())
            logger.debug(category).noquote() << line;
        break;
    }
}

} // namespace

Diagnostics::Diagnostics(ProtocolHandler& protocolHandler)
    : ResponseReport(protocolHandler, {REP_DIAGNOSTIC_DATA_IN})
{
}

qint32 Diagnostics::processIncomingRequest(const hid_report_t& frame)
{
    if (frame.report_id != REP_DIAGNOSTIC_DATA_IN)
        return 2;
    const quint16 requestInfo = frame.request_info;
    if (requestInfo >= FIRST_REQUESTER_INFO) {
        auto& responses = protocolHandler().responseHandler();
        if (responses.reportAvailable<Acknowledge>())
            responses.report<Acknowledge>().ack(frame);
    }

    const auto chunk = payloadOf<diagnostic_data_in_t>(frame);
    const quint16 key = requestInfo & LINE_KEY_MASK;
    const quint32 offset = chunk.offset;
    const quint32 total = chunk.length;
    const quint32 length = std::min<quint32>(total - offset, quint32(chunk.data.size()));

    // A chunk at offset 0 begins a new line under its key.
    if (offset == 0) {
        m_pendingTexts.remove(key);
        m_discarding.remove(key);
    }
    auto& text = m_pendingTexts[key];
    if (!m_discarding.contains(key) && text.size() + length > detail::MAX_READER_TEXT_BYTES) {
        detail::warning("Dropping a device log line longer than {} bytes.", detail::MAX_READER_TEXT_BYTES);
        text = std::string();
        m_discarding.insert(key);
    }
    if (!m_discarding.contains(key))
        text.append(chunk.data.data(), length);

    if (quint64(offset) + length < total)
        return 0;   // handled, more chunks expected

    const std::string line = std::move(text);
    m_pendingTexts.remove(key);
    if (m_discarding.remove(key))
        return 1;
    writeLine(chunk.level, line);
    const auto listeners = m_listeners;
    for (const auto& listener : listeners)
        listener(chunk.level, line);
    return 1;
}

void Diagnostics::clearState()
{
    m_pendingTexts.clear();
    m_discarding.clear();
}

void Diagnostics::addDiagnosticsReceivedCallback(void* owner,
                                                 std::function<void(quint8, const std::string&)> callback)
{
    if (!owner || m_listeners.contains(owner))
        return;
    m_listeners.insert(owner, std::move(callback));
}

void Diagnostics::removeDiagnosticsReceivedCallback(void* owner)
{
    if (owner)
        m_listeners.remove(owner);
}

} // namespace orv::devices::orvane::hid::report::response
