/*
 * Keeps track of whether the reader supports a report class and gives subclasses a common way to
 * the protocol handler for replies, time-outs and bulk data. Support is computed at construction
 * and again when the handler announces a changed report list, and listeners hear only real
 * changes. The bulk overloads bring their data into shared ownership and end in the same transfer
 * function, so the bytes can outlive the caller's own buffer.
 */
#include "devicedrivers/orvane/hid/report/request/requestreport.h"

#include "devicedrivers/orvane/hid/report/bulktransfer.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"

namespace orv::devices::orvane::hid::report::request {

RequestReport::RequestReport(ProtocolHandler& protocolHandler, QList<quint16> handledReportIds)
    : Report(protocolHandler)
    , m_handledReportIds(std::move(handledReportIds))
    , m_self(std::make_shared<RequestReport*>(this))
{
    // Without report ids nothing depends on the reader's list, so support starts as true and no
    // subscription is made.
    if (m_handledReportIds.isEmpty()) {
        m_supported = true;
        return;
    }
    m_supported = computeSupported();
    // Only m_self owns the holder for long, so its destruction with the report makes lock() fail
    // and the callback do nothing. Capturing m_self itself would keep the holder alive with a
    // dangling pointer in it.
    std::weak_ptr<RequestReport*> self = m_self;
    protocolHandler.addSupportedReportsChangedCallback([self](const QList<quint16>&) {
        if (const auto report = self.lock()) {
            RequestReport* r = *report;
            r->setSupported(r->computeSupported());
        }
    });
}

RequestReport::~RequestReport() = default;

bool RequestReport::computeSupported() const
{
    for (const auto id : m_handledReportIds) {
        if (!protocolHandler().reportSupported(id))
            return false;
    }
    return true;
}

bool RequestReport::supported() const
{
    return m_supported;
}

void RequestReport::setSupported(bool supported)
{
    if (supported == m_supported)
        return;
    // The new value is stored before the callbacks run, so one that reads m_supported through
    // supported() gets it. The copy by index allows a callback to add another.
    m_supported = supported;
    for (qsizetype i = 0; i < m_supportedChangedCallbacks.size(); ++i) {
        const auto callback = m_supportedChangedCallbacks.at(i);
        callback(supported);
    }
}

void RequestReport::addSupportedChangedCallback(std::function<void(bool)> callback)
{
    m_supportedChangedCallbacks.append(std::move(callback));
}

AwaitingReplyQueue& RequestReport::awaitingReplyQueue() const
{
    return protocolHandler().awaitingReplyQueue();
}

void RequestReport::acknowledgeReply(qint32 replyId)
{
    protocolHandler().acknowledgeReply(replyId);
}

bool RequestReport::incReceivedMessagesAndCheckExpectation(std::optional<qint32> replyId, quint16 expected)
{
    return protocolHandler().incReceivedMessagesAndCheckExpectation(replyId, expected);
}

void RequestReport::setAckTimeout(quint16 reportId, int seconds)
{
    // Widening before the multiplication keeps large values exact: 3000000 s is 3000000000 ms,
    // more than a 32-bit int holds.
    protocolHandler().setAckTimeout(reportId, std::chrono::milliseconds(qint64(seconds) * 1000));
}

void RequestReport::setDataTimeout(quint16 reportId, int seconds)
{
    protocolHandler().setDataTimeout(reportId, std::chrono::milliseconds(qint64(seconds) * 1000));
}

void RequestReport::callIfValid(const Callback& callback, ReturnCode code, const std::any& result, quint32 requestId)
{
    // Both the pointer-like Callback and the function behind it may be empty.
    if (callback && *callback)
        (*callback)(code, result, requestId);
}

void RequestReport::OnceCallback::finish(ReturnCode code, const std::any& result, quint32 requestId)
{
    if (done)
        return;
    // Set before the call so that a callback leading back into finish does not run twice.
    // Continuations have to share one object, because a copy carries its own flag.
    done = true;
    callIfValid(callback, code, result, requestId);
}

void RequestReport::sendBulkData(quint32 requestId, const std::vector<quint8>& data, Callback callback,
                                 std::optional<quint64> offset, QList<quint16> expectedReplyIds) const
{
    sendBulkData(requestId, std::make_shared<std::vector<quint8>>(data), std::move(callback), offset,
                 std::move(expectedReplyIds));
}

void RequestReport::sendBulkData(quint32 requestId, std::vector<quint8>&& data, Callback callback,
                                 std::optional<quint64> offset, QList<quint16> expectedReplyIds) const
{
    sendBulkData(requestId, std::make_shared<std::vector<quint8>>(std::move(data)), std::move(callback), offset,
                 std::move(expectedReplyIds));
}

void RequestReport::sendBulkData(quint32 requestId, std::string&& data, Callback callback,
                                 std::optional<quint64> offset, QList<quint16> expectedReplyIds) const
{
    sendBulkData(requestId, std::make_shared<std::string>(std::move(data)), std::move(callback), offset,
                 std::move(expectedReplyIds));
}

void RequestReport::sendBulkData(quint32 requestId, std::shared_ptr<std::vector<quint8>> data, Callback callback,
                                 std::optional<quint64> offset, QList<quint16> expectedReplyIds) const
{
    // A null pointer becomes a source of size 0. Address and size are taken once here, so other
    // owners must not resize the vector during the transfer; data goes along in BulkSource to keep
    // the bytes alive.
    const auto bytes = data ? data->data() : nullptr;
    const auto size = data ? data->size() : 0;
    detail::startRequestBulkTransfer(protocolHandler(), requestId, detail::BulkSource{data, bytes, size},
                                     std::move(callback), offset.value_or(0), std::move(expectedReplyIds));
}

void RequestReport::sendBulkData(quint32 requestId, std::shared_ptr<std::string> data, Callback callback,
                                 std::optional<quint64> offset, QList<quint16> expectedReplyIds) const
{
    const auto bytes = data ? reinterpret_cast<const quint8*>(data->data()) : nullptr;
    const auto size = data ? data->size() : 0;
    detail::startRequestBulkTransfer(protocolHandler(), requestId, detail::BulkSource{data, bytes, size},
                                     std::move(callback), offset.value_or(0), std::move(expectedReplyIds));
}

} // namespace orv::devices::orvane::hid::report::request
