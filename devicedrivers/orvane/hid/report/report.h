#pragma once

#include <QtGlobal>

#include <any>
#include <functional>
#include <optional>

namespace orv::devices::orvane::hid::report {

class ProtocolHandler;

// Root of every report class. Holds the protocol handler the report sends
// through; report classes settle their requests through completion callbacks
// with a ReturnCode, never through exceptions.
class Report
{
public:
    // How a request settled. Codes 0 to 4 are the reader's acknowledgement
    // codes; the others are the driver's own.
    enum class ReturnCode : int {
        Ok = 0,                 // acknowledged with 0 and, if data was expected, the data arrived
        NotSupported = 1,       // the reader does not support the report
        Aborted = 2,            // the reader aborted the request
        Failed = 3,             // the reader failed it (also any acknowledgement code above 4)
        NoData = 4,             // the reader has no data to return
        Cancelled = 5,          // the driver cancelled or aborted it before it settled
        ReportError = 6,        // the report class itself failed (bad arguments, unfitting reply)
        Timeout = 7,            // no acknowledgement or data after all retries
        ReportNotSupported = 8, // the reader does not list the report id; nothing was sent
        ReconnectFailed = 9,    // the reader did not come back after a reboot request
    };

    // Called once when a request settles, with the code, the report's result
    // (or nothing) and the protocol handler's request id.
    using CompletionCallback = std::function<void(ReturnCode code, const std::any& result, quint32 requestId)>;
    using Callback = std::optional<CompletionCallback>;

    explicit Report(ProtocolHandler& protocolHandler);
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    ProtocolHandler& protocolHandler() const;

    // Drops what a broken connection leaves behind; nothing to drop here.
    virtual void clearState();

private:
    ProtocolHandler& m_protocolHandler;
};

} // namespace orv::devices::orvane::hid::report
