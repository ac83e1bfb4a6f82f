#pragma once

#include "devicedrivers/orvane/hid/hidreport.h"
#include "devicedrivers/orvane/hid/report/reporthandler.h"
#include "devicedrivers/orvane/hid/report/request/requestreport.h"
#include "devicedrivers/orvane/hid/report/response/responsereport.h"

#include <QList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orv::devices::orvane::hid::report {

class AwaitingReplyQueue;
class ProtocolHandlerPrivate;

namespace request {
class BulkDataLog;
}
namespace response {
class Diagnostics;
}

// The protocol generation the driver implements; the absorbance readers use 1.
enum class SupportedApiVersion : quint32 {
    Version1 = 1,
};

// The engine of the report protocol with one reader. Report classes hand it
// frames with the replies they expect and a completion callback; it queues
// them, lets them out as flow control allows, stamps their request_info, keeps
// each sent request until its replies, its time-out or an abort settle it, and
// dispatches received frames to the report classes.
//
// It has no thread and no timer: its owner moves frames between its external
// queues and the transport and runs processReports() when asked through the
// processing-requested callback, when frames arrive and at nextReportTimeout().
class ProtocolHandler
{
public:
    // Requester bits written into every request this handler starts.
    enum RequesterType : quint16 {
        RequesterLegacy = FLAG_REQUEST_DEVICE_LEGACY,
        RequesterPc = FLAG_REQUEST_DEVICE_PC,
        RequesterStm = FLAG_REQUEST_DEVICE_STM,
        RequesterEsp = FLAG_REQUEST_DEVICE_ESP,
    };

    using RequestReportHandler = ReportHandler<request::RequestReport>;
    using ResponseReportHandler = ReportHandler<response::ResponseReport>;
    using ErrorCallback = std::function<void(int code, const std::string& message)>;
    using SupportedReportsChangedCallback = std::function<void(const QList<quint16>& reportIds)>;

    // Error codes the handler raises through the error callback.
    static constexpr int ERROR_INIT_FAILED = 0x8002;
    static constexpr int ERROR_TIMEOUT = 0x8004;
    static constexpr int ERROR_API_TOO_NEW = 0x800b;

    ProtocolHandler(std::unique_ptr<RequestReportHandler> requestHandler,
                    std::unique_ptr<ResponseReportHandler> responseHandler, RequesterType requesterType,
                    SupportedApiVersion supportedApiVersion, bool allowUninitializedCommunication);
    ~ProtocolHandler();
    ProtocolHandler(const ProtocolHandler&) = delete;
    ProtocolHandler& operator=(const ProtocolHandler&) = delete;

    // ---- Callbacks (one slot each, except the supported-reports list) ----
    void registerErrorCallback(ErrorCallback callback);
    void registerBusyCallback(std::function<void(bool busy)> callback);
    void registerProcessingRequestedCallback(std::function<void()> callback);
    void registerSendQueueNewEntryCallback(std::function<void()> callback);
    void registerSendQueueRemoveEntryCallback(std::function<void()> callback);
    void addSupportedReportsChangedCallback(SupportedReportsChangedCallback callback);
    void setError(int code, const std::string& message);

    // ---- Sending (queues only; processing lets frames out) ----
    quint32 sendReport(hid_report_t frame, QList<quint16> expectedReplyIds, Report::Callback callback = {},
                       std::chrono::milliseconds delay = {});
    void sendReport(quint32 requestId, hid_report_t frame, QList<quint16> expectedReplyIds,
                    Report::Callback callback = {}, std::chrono::milliseconds delay = {});
    quint32 sendPriorityReport(hid_report_t frame, QList<quint16> expectedReplyIds, Report::Callback callback = {},
                               bool atFront = false, bool discardOnTimeout = false);
    void sendPriorityReport(quint32 requestId, hid_report_t frame, QList<quint16> expectedReplyIds,
                            Report::Callback callback = {}, bool atFront = false, bool discardOnTimeout = false);
    void sendResponse(hid_report_t frame, std::function<void()> sent = {});

    // ---- Transport side ----
    bool sendQueueEmpty() const;
    // Only when sendQueueEmpty() is false.
    hid_report_t takeFromSendQueue();
    void addToRecieveQueue(const hid_report_t& frame);
    // When processing should run next; empty when nothing is timed.
    std::optional<std::chrono::milliseconds> nextReportTimeout() const;

    // ---- State ----
    unsigned int deviceApiVersion() const;
    bool allowUninitializedCommunication() const;
    bool initialized() const;
    bool reportSupported(quint16 reportId) const;
    void setQueueSuspended(bool suspended);
    void restartQueue();
    RequestReportHandler& requestHandler() const;
    ResponseReportHandler& responseHandler() const;
    AwaitingReplyQueue& awaitingReplyQueue() const;
    request::BulkDataLog& bulkDataLog() const;
    response::Diagnostics& diagnostics() const;

    // ---- Forwarders to the awaiting-reply queue ----
    void setDataTimeout(quint16 reportId, std::chrono::milliseconds timeout);
    void setAckTimeout(quint16 reportId, std::chrono::milliseconds timeout);
    // A request expecting `replyId` that the reader acknowledged is not sent
    // again when that data does not come within its data time-out (the reader
    // would act on it twice): the request completes with Timeout and the
    // error callback gets `code` and `additionalText`, the connection stays.
    void setDataMissingError(quint16 replyId, int code, std::string additionalText);
    bool extendTimeout(quint16 reportId, quint16 requestInfo, std::chrono::seconds timeout);
    void acknowledgeReply(qint32 replyId);
    void timeoutReply(qint32 replyId);
    bool incReceivedMessagesAndCheckExpectation(std::optional<qint32> replyId, quint16 expected);
    void updateReplyQueueReport(qint32 replyId, const hid_report_t& frame);

    // ---- Processing ----
    // Supported reports, API version and queue depth; `done` gets 0 or the error code.
    void initialize(std::function<void(int)> done = {});
    void processReports();
    void checkForTimeouts();
    void clearState(std::function<void()> done = {});
    void abortCommunication(bool sendAbortReports, std::function<void()> done = {});
    void abortReport(quint16 reportId);
    void cancelRequest(quint32 requestId);
    void eraseRequest(quint32 requestId);

private:
    friend class ProtocolHandlerPrivate;
    std::unique_ptr<ProtocolHandlerPrivate> d;
};

} // namespace orv::devices::orvane::hid::report
