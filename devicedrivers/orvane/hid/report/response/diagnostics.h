#pragma once

#include "devicedrivers/orvane/hid/report/response/responsereport.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <string>

namespace orv::devices::orvane::hid::report::response {

// The reader's log lines (REP_DIAGNOSTIC_DATA_IN), put back together from
// their chunks and written to the device-log category.
class Diagnostics : public ResponseReport
{
public:
    explicit Diagnostics(ProtocolHandler& protocolHandler);

    qint32 processIncomingRequest(const hid_report_t& frame) override;
    void clearState() override;

    // A null owner is ignored; an owner keeps its first listener.
    void addDiagnosticsReceivedCallback(void* owner, std::function<void(quint8 level, const std::string& text)> callback);
    void removeDiagnosticsReceivedCallback(void* owner);

private:
    QHash<quint16, std::string> m_pendingTexts;
    // Lines that outgrew the limit; their chunks are dropped until they end.
    QSet<quint16> m_discarding;
    QHash<void*, std::function<void(quint8, const std::string&)>> m_listeners;
};

} // namespace orv::devices::orvane::hid::report::response
