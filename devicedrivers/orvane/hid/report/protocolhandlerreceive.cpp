// The receive side of the protocol handler: dispatch of received frames,
// settling of requests, time-outs with retries, state resets and aborts.
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/protocolhandler_p.h"
#include "devicedrivers/orvane/hid/report/protocollog.h"
#include "devicedrivers/orvane/hid/report/request/abortreport.h"
#include "devicedrivers/orvane/hid/report/response/acknowledge.h"
#include "devicedrivers/orvane/hid/reporttext.h"

namespace orv::devices::orvane::hid::report {

namespace {

// Measurement reports whose state an abort resets, by interface name; their
// classes come with the measurement features.
const char* const MEASUREMENT_INTERFACES[] = {"AbsTriggerMeasurement", "BrnTriggerMeasurement",
                                              "SvkTriggerMeasurement", "FdxTriggerMeasurement"};

void callAll(std::vector<std::pair<Report::Callback, quint32>>& callbacks, Report::ReturnCode code)
{
    for (auto& [callback, requestId] : callbacks)
        request::RequestReport::callIfValid(callback, code, {}, requestId);
}

} // namespace

void ProtocolHandlerPrivate::appendAction(std::function<void()> action)
{
    {
        std::lock_guard lock(actionsMutex);
        internalActions.push(std::move(action));
    }
    requestProcessing();
}

void ProtocolHandlerPrivate::runInternalActions()
{
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(actionsMutex);
            if (internalActions.empty())
                return;
            action = std::move(internalActions.front());
            internalActions.pop();
        }
        action();
    }
}

void ProtocolHandlerPrivate::dispatchReceivedReports()
{
    for (;;) {
        hid_report_t frame;
        {
            std::lock_guard lock(receiveQueueMutex);
            if (externalReceiveQueue.empty())
                return;
            frame = externalReceiveQueue.front();
            externalReceiveQueue.pop();
        }
        detail::debug(" --in--> {}", frame);
        if (isReplyBranch(frame))
            dispatchReply(frame);
        else
            dispatchDeviceRequest(frame);
    }
}

bool ProtocolHandlerPrivate::isReplyBranch(const hid_report_t& frame) const
{
    const quint16 requester = requesterOf(frame.request_info);
    return frame.report_id == REP_ACK_INOUT || requester == FLAG_REQUEST_DEVICE_LEGACY || requester == requesterType
        || deviceApiVersion < REQUEST_INFO_API_VERSION;
}

void ProtocolHandlerPrivate::dispatchReply(const hid_report_t& frame)
{
    using Result = request::RequestReport::ProcessingResult;
    Result result;
    const auto reports = requestHandler->reports();
    for (const auto& report : reports) {
        result = report->processIncomingReply(frame);
        if (result.state != Result::NotHandled)
            break;
    }
    if (result.state == Result::NotHandled) {
        result = bulkDataLog->processIncomingReply(frame);
        if (result.state == Result::NotHandled)
            result.state = diagnostics->processIncomingRequest(frame);
    }
    if (result.replyId && awaitingQueue.contains(*result.replyId))
        handleProcessedReply(frame, result);
    if (result.state == Result::NotHandled)
        detail::warning("Unhandled report received: {}", reportToString(frame));
}

void ProtocolHandlerPrivate::dispatchDeviceRequest(const hid_report_t& frame)
{
    const auto reports = responseHandler->reports();
    for (const auto& report : reports) {
        if (report->processIncomingRequest(frame) != request::RequestReport::ProcessingResult::NotHandled)
            return;
    }
    detail::warning("Unhandled report received: {}", reportToString(frame));
    if (responseHandler->reportAvailable<response::Acknowledge>())
        responseHandler->report<response::Acknowledge>().nack(frame, ACK_CODE_NOT_SUPPORTED, std::string());
}

void ProtocolHandlerPrivate::handleProcessedReply(const hid_report_t& frame,
                                                  request::RequestReport::ProcessingResult& result)
{
    using Result = request::RequestReport::ProcessingResult;
    const qint32 replyId = *result.replyId;
    switch (result.state) {
    case Result::AwaitMoreReplies:
        if (result.furtherExpectedIds)
            awaitingQueue.addExpectedReplyIds(replyId, *result.furtherExpectedIds);
        awaitingQueue.startDataTimeout(replyId);
        break;
    case Result::Finished: {
        auto item = awaitingQueue.take(replyId);
        if (!item)
            break;
        {
            std::lock_guard lock(sendQueueMutex);
            if (prioritySendQueue.empty())
                priorityRequestIds.clear();
        }
        if (awaitingQueue.empty())
            callBusy(false);
        request::RequestReport::callIfValid(item->callback, result.code, result.result, item->requestId);
        removeIfObsoleteFromRequestMapping(item->requestId);
        break;
    }
    case Result::SendAgain: {
        auto item = awaitingQueue.take(replyId);
        if (!item)
            break;
        std::lock_guard lock(sendQueueMutex);
        sendQueue.push_front(std::move(*item));
        break;
    }
    default:
        detail::debug("Something weird happend. We got a expected reply that was not processed.\n\tRequested ID: "
                      "{}\n\tUnproccessed ID: {}",
                      enumToString(static_cast<report_id>(quint16(awaitingQueue.report(replyId).report_id))),
                      enumToString(static_cast<report_id>(quint16(frame.report_id))));
        break;
    }
}

bool ProtocolHandlerPrivate::isQueueDepthRead(const hid_report_t& frame) const
{
    return frame.report_id == REP_DEVICE_DATA_READ_IN
        && payloadOf<device_data_read_in_t>(frame).index == DD_QUEUE_DEPTH;
}

std::optional<std::pair<int, std::string>> ProtocolHandlerPrivate::dataMissingError(const Item& item) const
{
    const bool acknowledged = !item.ackDeadline && item.dataDeadline;
    if (!acknowledged)
        return std::nullopt;
    for (const quint16 id : item.expectedReplyIds) {
        const auto error = dataMissingErrors.constFind(id);
        if (error != dataMissingErrors.cend())
            return *error;
    }
    return std::nullopt;
}

void ProtocolHandlerPrivate::checkTimeouts()
{
    auto timedOut = awaitingQueue.takeTimeoutedReports();
    std::vector<quint32> givenUp;
    std::vector<std::pair<Report::Callback, quint32>> failed;
    std::vector<std::pair<int, std::string>> missingErrors;
    bool retryQueued = false;
    for (auto& item : timedOut) {
        if (item.discardOnTimeout) {
            removeIfObsoleteFromRequestMapping(item.requestId);
            continue;
        }
        if (auto missing = dataMissingError(item)) {
            detail::warning("Not sending {} again: it was acknowledged, but its data did not arrive.",
                            reportToString(item.report));
            removeIfObsoleteFromRequestMapping(item.requestId);
            missingErrors.push_back(std::move(*missing));
            if (item.callback)
                failed.emplace_back(std::move(item.callback), item.requestId);
            continue;
        }
        if (item.attempts < MAX_RETRIES) {
            ++item.attempts;
            item.ackDeadline.reset();
            item.dataDeadline.reset();
            const auto type = item.report.report_id == REP_SUPPORTED_REPORTS_IN ? QtDebugMsg : QtWarningMsg;
            detail::logAt(type, &LogCHidDevice, "Retrying, attempt {} of {} for {}.", item.attempts, MAX_RETRIES,
                          reportToString(item.report));
            std::lock_guard lock(sendQueueMutex);
            if (isQueueDepthRead(item.report) && deviceApiVersion > 2) {
                if (queueDepthKnown)
                    ++queueDepth;
                processOutgoingRequest(std::move(item));
            } else if (priorityRequestIds.contains(item.requestId)) {
                prioritySendQueue.push_front(std::move(item));
                retryQueued = true;
            } else {
                sendQueue.push_front(std::move(item));
                retryQueued = true;
            }
            continue;
        }
        detail::warning("Giving up on: {}", reportToString(item.report));
        givenUp.push_back(item.requestId);
        if (item.callback)
            failed.emplace_back(std::move(item.callback), item.requestId);
    }
    for (const auto requestId : givenUp)
        removeIfObsoleteFromRequestMapping(requestId);
    if (!givenUp.empty())
        owner->setError(ProtocolHandler::ERROR_TIMEOUT, std::string());
    for (const auto& [code, text] : missingErrors)
        owner->setError(code, text);
    if (!missingErrors.empty() && awaitingQueue.empty())
        callBusy(false);
    if (retryQueued)
        owner->processReports();
    for (auto& [callback, requestId] : failed) {
        {
            std::lock_guard lock(sendQueueMutex);
            priorityRequestIds.removeAll(requestId);
        }
        request::RequestReport::callIfValid(callback, ReturnCode::Timeout, {}, requestId);
    }
}

void ProtocolHandlerPrivate::clearState()
{
    const auto requests = requestHandler->reports();
    for (const auto& report : requests)
        report->clearState();
    const auto responses = responseHandler->reports();
    for (const auto& report : responses)
        report->clearState();
    // Not registered, but a reset must not keep half-received reader texts.
    bulkDataLog->clearState();
    diagnostics->clearState();
    processOutgoingReports();
    abortCommunication(true);
    deviceApiVersion = 1;
    awaitingQueue.setApiVersion(1);
    queueSuspended = false;
}

void ProtocolHandlerPrivate::abortCommunication(bool sendAbortReports)
{
    std::deque<Item> queued;
    {
        std::lock_guard lock(sendQueueMutex);
        queued.swap(sendQueue);
        responseQueue.clear();
    }
    for (auto& item : queued)
        request::RequestReport::callIfValid(item.callback, ReturnCode::Cancelled, {}, item.requestId);

    if (sendAbortReports && abortReport && abortReport->supported()) {
        for (const auto reportId : awaitingQueue.reportIds())
            abortReport->abort(reportId);
    }
    auto awaited = awaitingQueue.takeAll();
    for (auto& item : awaited)
        request::RequestReport::callIfValid(item.callback, ReturnCode::Cancelled, {}, item.requestId);
    {
        std::lock_guard lock(sendQueueMutex);
        requestInfoIds.clear();
        priorityRequestIds.clear();
    }
    for (const char* name : MEASUREMENT_INTERFACES) {
        if (const auto report = requestHandler->reportByName(QString::fromLatin1(name)))
            report->clearState();
    }
    queueDepthKnown = false;
}

void ProtocolHandlerPrivate::abortReportCommunication(quint16 reportId)
{
    std::lock_guard lock(sendQueueMutex);
    if (awaitingQueue.reportIds().contains(reportId) && abortReport && abortReport->supported())
        abortReport->abort(reportId);
    std::erase_if(sendQueue, [reportId](const Item& item) { return item.report.report_id == reportId; });
}

void ProtocolHandlerPrivate::cancelRequestWithCallbacks(quint32 requestId)
{
    std::vector<std::pair<Report::Callback, quint32>> callbacks;
    {
        std::lock_guard lock(sendQueueMutex);
        for (auto& item : awaitingQueue.takeAllForRequestId(requestId))
            callbacks.emplace_back(std::move(item.callback), requestId);
        const auto collect = [&](auto& queue, auto&& itemOf) {
            for (auto it = queue.begin(); it != queue.end();) {
                Item& item = itemOf(*it);
                if (item.requestId != requestId) {
                    ++it;
                    continue;
                }
                callbacks.emplace_back(std::move(item.callback), requestId);
                it = queue.erase(it);
            }
        };
        const auto plain = [](Item& item) -> Item& { return item; };
        collect(sendQueue, plain);
        collect(prioritySendQueue, plain);
        collect(delayedSendQueue, [](auto& entry) -> Item& { return entry.second; });
        priorityRequestIds.removeAll(requestId);
        removeIfObsoleteFromRequestMapping(requestId);
    }
    if (awaitingQueue.empty())
        callBusy(false);
    callAll(callbacks, ReturnCode::Cancelled);
}

void ProtocolHandlerPrivate::eraseRequest(quint32 requestId)
{
    std::lock_guard lock(sendQueueMutex);
    std::erase_if(sendQueue, [requestId](const Item& item) { return item.requestId == requestId; });
    awaitingQueue.remove(requestId);
}

void ProtocolHandlerPrivate::removeIfObsoleteFromRequestMapping(quint32 requestId)
{
    std::lock_guard lock(sendQueueMutex);
    if (!requestInfoIds.contains(requestId) || awaitingQueue.containsRequestId(requestId))
        return;
    const bool queued = std::any_of(sendQueue.begin(), sendQueue.end(),
                                    [requestId](const Item& item) { return item.requestId == requestId; });
    if (!queued)
        requestInfoIds.remove(requestId);
}

// ---- ProtocolHandler ----

void ProtocolHandler::addToRecieveQueue(const hid_report_t& frame)
{
    {
        std::lock_guard lock(d->receiveQueueMutex);
        d->externalReceiveQueue.push(frame);
    }
    d->requestProcessing();
}

void ProtocolHandler::processReports()
{
    d->runInternalActions();
    d->dispatchReceivedReports();
    d->processOutgoingReports();
    d->checkTimeouts();
}

void ProtocolHandler::checkForTimeouts()
{
    d->checkTimeouts();
}

void ProtocolHandler::clearState(std::function<void()> done)
{
    d->appendAction([this, done = std::move(done)] {
        d->clearState();
        if (done)
            done();
    });
}

void ProtocolHandler::abortCommunication(bool sendAbortReports, std::function<void()> done)
{
    d->appendAction([this, sendAbortReports, done = std::move(done)] {
        d->abortCommunication(sendAbortReports);
        if (done)
            done();
    });
}

void ProtocolHandler::abortReport(quint16 reportId)
{
    d->appendAction([this, reportId] { d->abortReportCommunication(reportId); });
}

void ProtocolHandler::cancelRequest(quint32 requestId)
{
    d->cancelRequestWithCallbacks(requestId);
}

void ProtocolHandler::eraseRequest(quint32 requestId)
{
    d->eraseRequest(requestId);
}

} // namespace orv::devices::orvane::hid::report
