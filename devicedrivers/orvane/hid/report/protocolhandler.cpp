// Construction, the send side and flow control of the protocol handler.
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler_p.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/abortreport.h"
#include "devicedrivers/orvane/hid/report/request/acknowledge.h"
#include "devicedrivers/orvane/hid/report/request/apiversion.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/extendtimeout.h"
#include "devicedrivers/orvane/hid/report/request/supportedreports.h"
#include "devicedrivers/orvane/hid/report/response/acknowledge.h"
#include "devicedrivers/orvane/hid/reporttext.h"

#include <algorithm>

namespace orv::devices::orvane::hid::report {

using ReturnCode = Report::ReturnCode;

ProtocolHandlerPrivate::ProtocolHandlerPrivate(ProtocolHandler* handler,
                                               std::unique_ptr<ProtocolHandler::RequestReportHandler> requests,
                                               std::unique_ptr<ProtocolHandler::ResponseReportHandler> responses)
    : owner(handler)
    , requestHandler(requests ? std::move(requests) : std::make_unique<ProtocolHandler::RequestReportHandler>())
    , responseHandler(responses ? std::move(responses) : std::make_unique<ProtocolHandler::ResponseReportHandler>())
    , bulkDataLog(std::make_unique<request::BulkDataLog>(*handler))
    , diagnostics(std::make_unique<response::Diagnostics>(*handler))
{
    requestHandler->callWhenAvailable<request::SupportedReports>([this](request::SupportedReports& report) {
        report.addSupportedReportsChangedCallback([this](const QList<quint16>& reportIds) {
            if (!initialized)
                return;
            for (qsizetype i = 0; i < supportedReportsChangedCallbacks.size(); ++i) {
                const auto callback = supportedReportsChangedCallbacks.at(i);
                callback(reportIds);
            }
        });
    });
}

ProtocolHandlerPrivate::Item ProtocolHandlerPrivate::makeItem(quint32 requestId, hid_report_t frame,
                                                              QList<quint16> expectedReplyIds,
                                                              Report::Callback callback)
{
    Item item;
    item.report = frame;
    item.requestId = requestId;
    item.expectedReplyIds = std::move(expectedReplyIds);
    item.callback = std::move(callback);
    return item;
}

void ProtocolHandlerPrivate::requestProcessing() const
{
    if (processingRequestedCallback)
        processingRequestedCallback();
}

void ProtocolHandlerPrivate::callBusy(bool busy) const
{
    if (busyCallback)
        busyCallback(busy);
}

bool ProtocolHandlerPrivate::maySendReport() const
{
    if (!queueDepthKnown)
        return awaitingQueue.empty();
    if (deviceApiVersion < REQUEST_INFO_API_VERSION) {
        if (awaitingQueue.empty())
            return true;
        return !queueSuspended && awaitingQueue.size() < queueDepth;
    }
    return queueDepth > 0 && awaitingQueue.size() < MAX_AWAITED;
}

void ProtocolHandlerPrivate::processOutgoingReports()
{
    std::lock_guard lock(sendQueueMutex);
    while (!responseQueue.empty() && maySendReport()) {
        Item item = std::move(responseQueue.front());
        responseQueue.pop_front();
        addToExternalSendQueue(item.report, std::nullopt);
        if (item.sent)
            item.sent();
    }
    while (responseQueue.empty() && !prioritySendQueue.empty() && maySendReport()
           && canAssignRequestInfo(prioritySendQueue.front())) {
        Item item = std::move(prioritySendQueue.front());
        prioritySendQueue.pop_front();
        processOutgoingRequest(std::move(item));
    }
    while (responseQueue.empty() && prioritySendQueue.empty() && maySendReport()) {
        const auto now = Clock::now();
        const auto due = std::find_if(delayedSendQueue.begin(), delayedSendQueue.end(),
                                      [&](const auto& entry) { return entry.first <= now; });
        if (due == delayedSendQueue.end() || !canAssignRequestInfo(due->second))
            break;
        Item item = std::move(due->second);
        delayedSendQueue.erase(due);
        processOutgoingRequest(std::move(item));
    }
    while (responseQueue.empty() && prioritySendQueue.empty() && !sendQueue.empty() && maySendReport()
           && canAssignRequestInfo(sendQueue.front())) {
        Item item = std::move(sendQueue.front());
        sendQueue.pop_front();
        processOutgoingRequest(std::move(item));
    }
    while (responseQueue.empty() && prioritySendQueue.empty() && !bulkDataResponseQueue.empty() && maySendReport()) {
        Item item = std::move(bulkDataResponseQueue.front());
        bulkDataResponseQueue.pop_front();
        addToExternalSendQueue(item.report, std::nullopt);
        if (item.sent)
            item.sent();
    }
}

// A request goes out only once it can get a request-info id and a message id
// that no other frame in flight holds; until then it stays queued.
bool ProtocolHandlerPrivate::canAssignRequestInfo(const Item& item) const
{
    if (item.attempts >= 1)
        return true;
    const auto id = freeRequestInfoId(item.requestId);
    return id && freeMessageId(*id);
}

void ProtocolHandlerPrivate::processOutgoingRequest(Item item)
{
    const quint16 reportId = item.report.report_id;
    const bool listed = supportedReports && supportedReports->reportSupported(reportId);
    if (!listed && reportId != REP_SUPPORTED_REPORTS_IN && !allowUninitializedCommunication) {
        detail::warning("Sadly the requested report is not supported by the device. Requested reportid: {}",
                        enumToString(static_cast<report_id>(reportId)));
        request::RequestReport::callIfValid(item.callback, ReturnCode::ReportNotSupported, {}, item.requestId);
        return;
    }
    callBusy(true);
    if (item.attempts < 1)
        setRequesterInfo(item.requestId, item.report);
    item.receivedMessages = 0;
    const hid_report_t frame = item.report;
    const qint32 replyId = awaitingQueue.append(std::move(item));
    addToExternalSendQueue(frame, replyId);
}

void ProtocolHandlerPrivate::addToExternalSendQueue(const hid_report_t& frame, std::optional<qint32> replyId)
{
    {
        std::lock_guard lock(externalSendQueueMutex);
        detail::debug(" <-out--  {}", frame);
        externalSendQueue.emplace_back(frame, replyId);
    }
    if (deviceApiVersion >= REQUEST_INFO_API_VERSION) {
        if (queueDepthKnown) {
            --queueDepth;
            // Down to the last credit: ask for fresh ones. A single credit
            // (depth 2) drops straight to 0, which would stall the queue.
            if (queueDepth <= 1)
                requestQueueDepth();
        } else {
            requestQueueDepth();
        }
    }
    if (sendQueueNewEntryCallback)
        sendQueueNewEntryCallback();
}

void ProtocolHandlerPrivate::requestQueueDepth()
{
    if (queueDepthRequested)
        return;
    queueDepthRequested = true;
    device_data_read_in_t payload;
    payload.index = DD_QUEUE_DEPTH;
    Item item = makeItem(nextRequestId.fetch_add(1), makeReport(REP_DEVICE_DATA_READ_IN, payload),
                         {REP_DEVICE_DATA_READ_IN},
                         Report::CompletionCallback([this](ReturnCode code, const std::any& result, quint32) {
                             queueDepthRead(code, result);
                         }));
    std::lock_guard lock(sendQueueMutex);
    processOutgoingRequest(std::move(item));
}

void ProtocolHandlerPrivate::queueDepthRead(ReturnCode code, const std::any& result)
{
    queueDepthRequested = false;
    queueDepthKnown = false;
    if (code != ReturnCode::Ok)
        return;
    // A depth that is not an unsigned integer leaves the depth unknown.
    const auto* field = std::any_cast<request::DataFields::Field>(&result);
    if (!field || !field->value || !std::holds_alternative<quint32>(*field->value))
        return;
    const auto depth = static_cast<qint32>(std::get<quint32>(*field->value));
    if (depth < 2)
        return;
    queueDepth = std::min(depth, MAX_QUEUE_DEPTH) - 1;
    queueDepthKnown = true;
}

std::optional<quint16> ProtocolHandlerPrivate::freeRequestInfoId(quint32 requestId) const
{
    if (const auto it = requestInfoIds.constFind(requestId); it != requestInfoIds.cend())
        return *it;
    const auto inResponses = [](const std::deque<Item>& queue, quint16 id) {
        return std::any_of(queue.begin(), queue.end(),
                           [id](const Item& item) { return requestInfoIdOf(item.report.request_info) == id; });
    };
    const auto held = requestInfoIds.values();
    for (quint16 i = 0; i < ID_COUNT; ++i) {
        const auto id = quint16(i << 7);
        if (awaitingQueue.containsRequestInfoId(id) || inResponses(responseQueue, id)
            || inResponses(bulkDataResponseQueue, id) || held.contains(id))
            continue;
        return id;
    }
    return std::nullopt;
}

std::optional<quint16> ProtocolHandlerPrivate::freeMessageId(quint16 requestInfoId) const
{
    for (quint16 m = 0; m < ID_COUNT; ++m) {
        if (!awaitingQueue.containsRequestInfoMessageId(quint16(requestInfoId + m)))
            return m;
    }
    return std::nullopt;
}

void ProtocolHandlerPrivate::setRequesterInfo(quint32 requestId, hid_report_t& frame)
{
    // canAssignRequestInfo() made sure both ids exist.
    const quint16 id = freeRequestInfoId(requestId).value_or(0);
    requestInfoIds.insert(requestId, id);
    frame.request_info = quint16(requesterType | id | freeMessageId(id).value_or(0));
}

// ---- ProtocolHandler ----

ProtocolHandler::ProtocolHandler(std::unique_ptr<RequestReportHandler> requestHandler,
                                 std::unique_ptr<ResponseReportHandler> responseHandler, RequesterType requesterType,
                                 SupportedApiVersion supportedApiVersion, bool allowUninitializedCommunication)
    : d(std::make_unique<ProtocolHandlerPrivate>(this, std::move(requestHandler), std::move(responseHandler)))
{
    d->supportedApiVersion = supportedApiVersion;
    d->requesterType = requesterType;
    d->allowUninitializedCommunication = allowUninitializedCommunication;
    d->requestHandler->registerReport<request::Acknowledge>(*this);
    d->requestHandler->registerReport<request::ExtendTimeout>(*this);
    d->supportedReports = d->requestHandler->registerReport<request::SupportedReports>(*this);
    d->apiVersion = d->requestHandler->registerReport<request::ApiVersion>(*this);
    d->abortReport = d->requestHandler->registerReport<request::AbortReport>(*this);
    d->responseHandler->registerReport<response::Acknowledge>(*this);
}

ProtocolHandler::~ProtocolHandler() = default;

void ProtocolHandler::registerErrorCallback(ErrorCallback callback)
{
    d->errorCallback = std::move(callback);
}

void ProtocolHandler::registerBusyCallback(std::function<void(bool)> callback)
{
    d->busyCallback = std::move(callback);
}

void ProtocolHandler::registerProcessingRequestedCallback(std::function<void()> callback)
{
    d->processingRequestedCallback = std::move(callback);
}

void ProtocolHandler::registerSendQueueNewEntryCallback(std::function<void()> callback)
{
    d->sendQueueNewEntryCallback = std::move(callback);
}

void ProtocolHandler::registerSendQueueRemoveEntryCallback(std::function<void()> callback)
{
    d->sendQueueRemoveEntryCallback = std::move(callback);
}

void ProtocolHandler::addSupportedReportsChangedCallback(SupportedReportsChangedCallback callback)
{
    d->supportedReportsChangedCallbacks.append(std::move(callback));
}

void ProtocolHandler::setError(int code, const std::string& message)
{
    if (d->errorCallback)
        d->errorCallback(code, message);
}

quint32 ProtocolHandler::sendReport(hid_report_t frame, QList<quint16> expectedReplyIds, Report::Callback callback,
                                    std::chrono::milliseconds delay)
{
    const quint32 requestId = d->nextRequestId.fetch_add(1);
    sendReport(requestId, frame, std::move(expectedReplyIds), std::move(callback), delay);
    return requestId;
}

void ProtocolHandler::sendReport(quint32 requestId, hid_report_t frame, QList<quint16> expectedReplyIds,
                                 Report::Callback callback, std::chrono::milliseconds delay)
{
    {
        std::lock_guard lock(d->sendQueueMutex);
        auto item = d->makeItem(requestId, frame, std::move(expectedReplyIds), std::move(callback));
        if (delay.count() == 0)
            d->sendQueue.push_back(std::move(item));
        else
            d->delayedSendQueue.emplace_back(ProtocolHandlerPrivate::Clock::now() + delay, std::move(item));
    }
    d->requestProcessing();
}

quint32 ProtocolHandler::sendPriorityReport(hid_report_t frame, QList<quint16> expectedReplyIds,
                                            Report::Callback callback, bool atFront, bool discardOnTimeout)
{
    const quint32 requestId = d->nextRequestId.fetch_add(1);
    sendPriorityReport(requestId, frame, std::move(expectedReplyIds), std::move(callback), atFront, discardOnTimeout);
    return requestId;
}

void ProtocolHandler::sendPriorityReport(quint32 requestId, hid_report_t frame, QList<quint16> expectedReplyIds,
                                         Report::Callback callback, bool atFront, bool discardOnTimeout)
{
    {
        std::lock_guard lock(d->sendQueueMutex);
        d->priorityRequestIds.append(requestId);
        auto item = d->makeItem(requestId, frame, std::move(expectedReplyIds), std::move(callback));
        item.discardOnTimeout = discardOnTimeout;
        if (atFront)
            d->prioritySendQueue.push_front(std::move(item));
        else
            d->prioritySendQueue.push_back(std::move(item));
    }
    d->requestProcessing();
}

void ProtocolHandler::sendResponse(hid_report_t frame, std::function<void()> sent)
{
    {
        std::lock_guard lock(d->sendQueueMutex);
        auto item = d->makeItem(0, frame, {}, {});
        item.sent = std::move(sent);
        if (frame.report_id == REP_BULK_DATA_INOUT)
            d->bulkDataResponseQueue.push_back(std::move(item));
        else
            d->responseQueue.push_back(std::move(item));
    }
    d->requestProcessing();
}

bool ProtocolHandler::sendQueueEmpty() const
{
    std::lock_guard lock(d->externalSendQueueMutex);
    return d->externalSendQueue.empty();
}

hid_report_t ProtocolHandler::takeFromSendQueue()
{
    hid_report_t frame;
    {
        std::lock_guard lock(d->externalSendQueueMutex);
        if (d->externalSendQueue.empty())
            return frame;
        auto [taken, replyId] = d->externalSendQueue.front();
        d->externalSendQueue.pop_front();
        frame = taken;
        if (replyId)
            d->awaitingQueue.setAcknowledgeTimeoutStart(*replyId, AwaitingReplyQueue::Clock::now());
    }
    if (d->sendQueueRemoveEntryCallback)
        d->sendQueueRemoveEntryCallback();
    return frame;
}

std::optional<std::chrono::milliseconds> ProtocolHandler::nextReportTimeout() const
{
    using namespace std::chrono;
    auto result = d->awaitingQueue.nextTimeoutInterval();
    {
        std::lock_guard lock(d->sendQueueMutex);
        const auto now = ProtocolHandlerPrivate::Clock::now();
        for (const auto& [due, item] : d->delayedSendQueue) {
            const auto wait = std::max(duration_cast<milliseconds>(due - now), milliseconds(1));
            result = result ? std::min(*result, wait) : wait;
        }
    }
    std::lock_guard lock(d->actionsMutex);
    if (!d->internalActions.empty() && (!result || *result > milliseconds(1)))
        result = milliseconds(1);
    return result;
}

unsigned int ProtocolHandler::deviceApiVersion() const
{
    return d->deviceApiVersion;
}

bool ProtocolHandler::allowUninitializedCommunication() const
{
    return d->allowUninitializedCommunication;
}

bool ProtocolHandler::initialized() const
{
    return d->initialized;
}

bool ProtocolHandler::reportSupported(quint16 reportId) const
{
    return d->supportedReports && d->supportedReports->reportSupported(reportId);
}

void ProtocolHandler::setQueueSuspended(bool suspended)
{
    d->queueSuspended = suspended;
}

void ProtocolHandler::restartQueue()
{
    d->requestQueueDepth();
}

ProtocolHandler::RequestReportHandler& ProtocolHandler::requestHandler() const
{
    return *d->requestHandler;
}

ProtocolHandler::ResponseReportHandler& ProtocolHandler::responseHandler() const
{
    return *d->responseHandler;
}

AwaitingReplyQueue& ProtocolHandler::awaitingReplyQueue() const
{
    return d->awaitingQueue;
}

request::BulkDataLog& ProtocolHandler::bulkDataLog() const
{
    return *d->bulkDataLog;
}

response::Diagnostics& ProtocolHandler::diagnostics() const
{
    return *d->diagnostics;
}

void ProtocolHandler::setDataTimeout(quint16 reportId, std::chrono::milliseconds timeout)
{
    d->awaitingQueue.setDataTimeout(reportId, timeout);
}

void ProtocolHandler::setDataMissingError(quint16 replyId, int code, std::string additionalText)
{
    d->dataMissingErrors.insert(replyId, {code, std::move(additionalText)});
}

void ProtocolHandler::setAckTimeout(quint16 reportId, std::chrono::milliseconds timeout)
{
    d->awaitingQueue.setAckTimeout(reportId, timeout);
}

bool ProtocolHandler::extendTimeout(quint16 reportId, quint16 requestInfo, std::chrono::seconds timeout)
{
    return d->awaitingQueue.extendTimeout(reportId, requestInfo, timeout);
}

void ProtocolHandler::acknowledgeReply(qint32 replyId)
{
    d->awaitingQueue.acknowledgeReply(replyId);
}

void ProtocolHandler::timeoutReply(qint32 replyId)
{
    d->awaitingQueue.timeoutEntry(replyId);
}

bool ProtocolHandler::incReceivedMessagesAndCheckExpectation(std::optional<qint32> replyId, quint16 expected)
{
    return d->awaitingQueue.incReceivedMessagesAndCheckExpectation(replyId, expected);
}

void ProtocolHandler::updateReplyQueueReport(qint32 replyId, const hid_report_t& frame)
{
    d->awaitingQueue.updateReport(replyId, frame);
}

} // namespace orv::devices::orvane::hid::report
