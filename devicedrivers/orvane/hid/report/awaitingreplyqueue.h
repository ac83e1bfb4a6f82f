#pragma once

#include "devicedrivers/orvane/hid/hidreport.h"
#include "devicedrivers/orvane/hid/report/report.h"
#include "devicedrivers/orvane/hid/report/reporttimeouts.h"

#include <QList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace orv::devices::orvane::hid::report {

class AwaitingReplyQueuePrivate;

// The request frames handed to the transport that are not settled yet: each
// waits for the reader's acknowledgement, for the data replies its request
// expects, or for its time-out. The queue finds the entry an incoming frame
// answers, keeps each entry's deadlines and hands out the entries whose
// deadlines passed. It never calls back; the protocol handler owns it.
//
// Reply ids are the queue's own keys. An operation given a reply id the
// queue no longer knows logs a critical line and returns a neutral result.
class AwaitingReplyQueue
{
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    // One pending request frame. Copies are deep.
    struct ReportQueueItem
    {
        hid_report_t report;                  // the frame as sent, with its request_info
        quint32 requestId = 0;                // the protocol handler's request id
        QList<quint16> expectedReplyIds;      // data replies expected; empty: the ACK settles it
        Report::Callback callback;            // completion callback
        std::function<void()> sent;           // called once a response frame went to the transport
        bool discardOnTimeout = false;        // dropped without retry when it times out
        std::optional<TimePoint> ackDeadline; // set while waiting for the acknowledgement
        std::optional<TimePoint> dataDeadline; // set while waiting for data replies
        qint32 attempts = 0;                  // transmissions so far
        quint64 receivedMessages = 0;         // data replies counted
        qint32 replyId = 0;                   // given by append
    };

    // The acknowledgement state an entry must be in to match a data reply.
    enum class AckStatus : int {
        Unacknowledged = 0,
        Acknowledged = 1,
    };

    // Time-out of a report id without a configured one, unless
    // setDefaultTimeouts() gave others.
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT = ReportTimeouts::DEFAULT_TIMEOUT;

    AwaitingReplyQueue();
    ~AwaitingReplyQueue();
    AwaitingReplyQueue(const AwaitingReplyQueue&) = delete;
    AwaitingReplyQueue& operator=(const AwaitingReplyQueue&) = delete;

    // Configuration.
    void setApiVersion(unsigned int apiVersion);
    unsigned int apiVersion() const;
    void setDataTimeout(quint16 reportId, std::chrono::milliseconds timeout);
    void setAckTimeout(quint16 reportId, std::chrono::milliseconds timeout);
    // The time-outs of the report ids without a configured one.
    void setDefaultTimeouts(const ReportTimeouts& timeouts);
    ReportTimeouts defaultTimeouts() const;
    // The clock deadlines are measured with; the steady clock unless a test
    // or a simulator sets its own.
    void setClock(std::function<TimePoint()> clock);

    // Adding and removing.
    qint32 append(ReportQueueItem item);
    std::optional<ReportQueueItem> take(qint32 replyId);
    void remove(quint32 requestId);
    QList<ReportQueueItem> takeAllForRequestId(quint32 requestId);
    QList<ReportQueueItem> takeAll();
    void clear();

    // Queries.
    qsizetype size() const;
    bool empty() const;
    bool contains(qint32 replyId) const;
    bool containsRequestId(quint32 requestId) const;
    // Whether an entry's request_info AND 0x3F80 equals `requestInfoId`.
    bool containsRequestInfoId(quint16 requestInfoId) const;
    // Whether an entry's request_info AND 0x3FFF equals `requestInfoMessageId`.
    bool containsRequestInfoMessageId(quint16 requestInfoMessageId) const;
    QList<quint16> reportIds() const;
    QList<qint32> unacknowledgedReplyIds(quint16 reportId) const;
    hid_report_t report(qint32 replyId) const;
    bool isAcknowledgmentOnly(qint32 replyId) const;

    // Per-entry updates.
    void acknowledgeReply(qint32 replyId);
    bool isReplyAcknowledged(qint32 replyId) const;
    void addExpectedReplyIds(qint32 replyId, const QList<quint16>& ids);
    void updateReport(qint32 replyId, const hid_report_t& frame);
    bool incReceivedMessagesAndCheckExpectation(std::optional<qint32> replyId, quint16 expected);

    // Deadlines.
    void setAcknowledgeTimeoutStart(qint32 replyId, TimePoint start);
    void startDataTimeout(qint32 replyId);
    bool extendTimeout(quint16 reportId, quint16 requestInfo, std::chrono::seconds timeout);
    void timeoutEntry(qint32 replyId);
    std::optional<std::chrono::milliseconds> nextTimeoutInterval() const;
    QList<ReportQueueItem> takeTimeoutedReports();

    // Matching incoming frames.
    // For frames naming the report they answer at byte 2 (acknowledgements).
    std::optional<qint32> replyIdForRequestInfo(const hid_report_t& frame) const;
    // For data replies.
    std::optional<qint32> replyIdForRequestInfoId(const hid_report_t& frame, AckStatus status) const;

private:
    std::unique_ptr<AwaitingReplyQueuePrivate> d;
};

} // namespace orv::devices::orvane::hid::report
