#pragma once

#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include <QHash>

#include <string>
#include <vector>

namespace orv::devices::orvane::hid::report::request {

// Collects bulk data that no request claimed (the reader's own log text) into
// complete texts, writes each to the device-log category and hands it to the
// listeners. Owned by the protocol handler, asked after every registered
// request report.
class BulkDataLog : public RequestReport
{
public:
    explicit BulkDataLog(ProtocolHandler& protocolHandler);

    ProcessingResult processIncomingReply(const hid_report_t& frame) override;
    void clearState() override;

    // A null key is ignored; a key keeps its first function.
    void addLogReceivedCallback(void* key, std::function<void(const std::string&)> callback);
    void removeLogReceivedCallback(void* key);

private:
    std::vector<quint8> m_buffer;
    // The current text outgrew the limit; its chunks are dropped until it ends.
    bool m_discarding = false;
    QHash<void*, std::function<void(const std::string&)>> m_listeners;
};

} // namespace orv::devices::orvane::hid::report::request
