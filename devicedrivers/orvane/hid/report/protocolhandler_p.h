#pragma once

#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/bulkdatalog.h"
#include "devicedrivers/orvane/hid/report/response/diagnostics.h"

#include <QHash>

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <queue>
#include <string>
#include <utility>

namespace orv::devices::orvane::hid::report {

namespace request {
class SupportedReports;
class AbortReport;
class ApiVersion;
}

class ProtocolHandlerPrivate
{
public:
    using Item = AwaitingReplyQueue::ReportQueueItem;
    using Clock = std::chrono::steady_clock;
    using ReturnCode = Report::ReturnCode;

    // Most requests a reader of API version 3 or more may hold at once, and
    // the most credits a depth reply can give.
    static constexpr qsizetype MAX_AWAITED = 128;
    static constexpr qint32 MAX_QUEUE_DEPTH = 129;
    // Transmissions after the first before a request is given up.
    static constexpr qint32 MAX_RETRIES = 5;
    // Request-info ids and message ids: 7 bits each.
    static constexpr quint16 ID_COUNT = 128;
    // Reader API version from which request_info is echoed and credits are used.
    static constexpr unsigned int REQUEST_INFO_API_VERSION = 3;

    ProtocolHandlerPrivate(ProtocolHandler* owner, std::unique_ptr<ProtocolHandler::RequestReportHandler> requests,
                           std::unique_ptr<ProtocolHandler::ResponseReportHandler> responses);

    // Send side (protocolhandler.cpp)
    Item makeItem(quint32 requestId, hid_report_t frame, QList<quint16> expectedReplyIds, Report::Callback callback);
    void requestProcessing() const;
    bool maySendReport() const;
    void processOutgoingReports();
    bool canAssignRequestInfo(const Item& item) const;
    void processOutgoingRequest(Item item);
    void addToExternalSendQueue(const hid_report_t& frame, std::optional<qint32> replyId);
    void requestQueueDepth();
    void queueDepthRead(Report::ReturnCode code, const std::any& result);
    std::optional<quint16> freeRequestInfoId(quint32 requestId) const;
    std::optional<quint16> freeMessageId(quint16 requestInfoId) const;
    void setRequesterInfo(quint32 requestId, hid_report_t& frame);
    void callBusy(bool busy) const;

    // Receive side (protocolhandlerreceive.cpp)
    void runInternalActions();
    void appendAction(std::function<void()> action);
    void dispatchReceivedReports();
    bool isReplyBranch(const hid_report_t& frame) const;
    void dispatchReply(const hid_report_t& frame);
    void dispatchDeviceRequest(const hid_report_t& frame);
    void handleProcessedReply(const hid_report_t& frame, request::RequestReport::ProcessingResult& result);
    void checkTimeouts();
    // The error of an acknowledged request whose data did not come, when its
    // report ids are configured not to be sent again; empty otherwise.
    std::optional<std::pair<int, std::string>> dataMissingError(const Item& item) const;
    void clearState();
    void abortCommunication(bool sendAbortReports);
    void abortReportCommunication(quint16 reportId);
    void cancelRequestWithCallbacks(quint32 requestId);
    void eraseRequest(quint32 requestId);
    void removeIfObsoleteFromRequestMapping(quint32 requestId);
    bool isQueueDepthRead(const hid_report_t& frame) const;

    // Initialisation (protocolhandlerinit.cpp)
    void initialize(std::function<void(int)> done);
    void requestApiVersion(const std::shared_ptr<std::function<void(int)>>& done);
    void finishInitialization(const std::shared_ptr<std::function<void(int)>>& done);
    void failInitialization(int code, const std::shared_ptr<std::function<void(int)>>& done);

    ProtocolHandler* owner;
    std::unique_ptr<ProtocolHandler::RequestReportHandler> requestHandler;
    AwaitingReplyQueue awaitingQueue;
    std::deque<Item> sendQueue;
    QList<quint32> priorityRequestIds;
    std::deque<Item> prioritySendQueue;
    std::deque<std::pair<Clock::time_point, Item>> delayedSendQueue;
    std::deque<Item> responseQueue;
    std::deque<Item> bulkDataResponseQueue;
    mutable std::recursive_mutex sendQueueMutex;
    qint32 queueDepth = 0;
    bool queueDepthKnown = false;
    bool queueDepthRequested = false;
    bool queueSuspended = false;
    std::unique_ptr<ProtocolHandler::ResponseReportHandler> responseHandler;
    std::shared_ptr<request::SupportedReports> supportedReports;
    std::shared_ptr<request::AbortReport> abortReport;
    std::shared_ptr<request::ApiVersion> apiVersion;
    std::unique_ptr<request::BulkDataLog> bulkDataLog;
    std::unique_ptr<response::Diagnostics> diagnostics;
    QList<ProtocolHandler::SupportedReportsChangedCallback> supportedReportsChangedCallbacks;
    SupportedApiVersion supportedApiVersion = SupportedApiVersion::Version1;
    unsigned int deviceApiVersion = 1;
    bool initialized = false;
    ProtocolHandler::ErrorCallback errorCallback;
    std::function<void(bool)> busyCallback;
    mutable std::mutex receiveQueueMutex;
    std::queue<hid_report_t> externalReceiveQueue;
    std::function<void()> processingRequestedCallback;
    mutable std::recursive_mutex externalSendQueueMutex;
    std::deque<std::pair<hid_report_t, std::optional<qint32>>> externalSendQueue;
    std::function<void()> sendQueueNewEntryCallback;
    std::function<void()> sendQueueRemoveEntryCallback;
    std::atomic<quint32> nextRequestId{0};
    ProtocolHandler::RequesterType requesterType = ProtocolHandler::RequesterPc;
    QHash<quint32, quint16> requestInfoIds;
    // Per expected data reply id: the error that ends an acknowledged request
    // whose data did not come, instead of sending it again.
    QHash<quint16, std::pair<int, std::string>> dataMissingErrors;
    bool allowUninitializedCommunication = false;
    mutable std::mutex actionsMutex;
    std::queue<std::function<void()>> internalActions;
};

} // namespace orv::devices::orvane::hid::report
