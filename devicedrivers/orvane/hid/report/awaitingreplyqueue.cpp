#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/reporttext.h"
#include "devicedrivers/orvane/logcategories.h"

#include <QHash>

#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace orv::devices::orvane::hid::report {

using namespace std::chrono_literals;
using Item = AwaitingReplyQueue::ReportQueueItem;
using TimePoint = AwaitingReplyQueue::TimePoint;

class AwaitingReplyQueuePrivate
{
public:
    std::vector<Item> entries; // in order of append
    unsigned int apiVersion = 0;
    QHash<quint16, std::chrono::milliseconds> dataTimeouts;
    QHash<quint16, std::chrono::milliseconds> ackTimeouts;
    ReportTimeouts defaultTimeouts;
    quint32 nextReplyId = 0;
    // Every operation holds it; none calls another while holding it and no
    // outside code runs under it, so it need not be recursive.
    mutable std::mutex mutex;
    std::function<TimePoint()> clock = [] { return AwaitingReplyQueue::Clock::now(); };

    TimePoint now() const { return clock(); }

    Item* find(qint32 replyId)
    {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [replyId](const Item& item) { return item.replyId == replyId; });
        return it == entries.end() ? nullptr : &*it;
    }
    const Item* find(qint32 replyId) const { return const_cast<AwaitingReplyQueuePrivate*>(this)->find(replyId); }

    // The entry of a reply id a caller got from the queue itself. Not finding
    // it is a programming error of the caller; it is logged and the caller
    // gets a neutral answer rather than ending the process.
    Item* findKnown(qint32 replyId)
    {
        Item* item = find(replyId);
        if (!item)
            logUnknownReplyId(replyId);
        return item;
    }
    const Item* findKnown(qint32 replyId) const
    {
        return const_cast<AwaitingReplyQueuePrivate*>(this)->findKnown(replyId);
    }

    static void logUnknownReplyId(qint32 replyId)
    {
        qCCritical(LogCHidDevice, "%s", fmt::format("The replyId {} is no longer known.", replyId).c_str());
    }

    std::chrono::milliseconds ackTimeout(quint16 reportId) const
    {
        return ackTimeouts.value(reportId, defaultTimeouts.acknowledgement);
    }

    // The largest data time-out among the entry's own report id and the ids
    // it expects, so that the slowest expected reply has time to arrive.
    std::chrono::milliseconds dataTimeout(const Item& item) const
    {
        auto timeout = dataTimeouts.value(item.report.report_id, defaultTimeouts.data);
        for (const quint16 id : item.expectedReplyIds)
            timeout = std::max(timeout, dataTimeouts.value(id, defaultTimeouts.data));
        return timeout;
    }

    template <typename Predicate>
    QList<Item> takeIf(Predicate predicate)
    {
        QList<Item> taken;
        auto kept = std::stable_partition(entries.begin(), entries.end(),
                                          [&](const Item& item) { return !predicate(item); });
        for (auto it = kept; it != entries.end(); ++it)
            taken.append(std::move(*it));
        entries.erase(kept, entries.end());
        return taken;
    }
};

AwaitingReplyQueue::AwaitingReplyQueue()
    : d(std::make_unique<AwaitingReplyQueuePrivate>())
{
}

AwaitingReplyQueue::~AwaitingReplyQueue() = default;

void AwaitingReplyQueue::setApiVersion(unsigned int apiVersion)
{
    std::lock_guard lock(d->mutex);
    d->apiVersion = apiVersion;
}

unsigned int AwaitingReplyQueue::apiVersion() const
{
    std::lock_guard lock(d->mutex);
    return d->apiVersion;
}

void AwaitingReplyQueue::setDataTimeout(quint16 reportId, std::chrono::milliseconds timeout)
{
    std::lock_guard lock(d->mutex);
    d->dataTimeouts.insert(reportId, timeout);
}

void AwaitingReplyQueue::setAckTimeout(quint16 reportId, std::chrono::milliseconds timeout)
{
    std::lock_guard lock(d->mutex);
    d->ackTimeouts.insert(reportId, timeout);
}

void AwaitingReplyQueue::setDefaultTimeouts(const ReportTimeouts& timeouts)
{
    std::lock_guard lock(d->mutex);
    d->defaultTimeouts = timeouts;
}

ReportTimeouts AwaitingReplyQueue::defaultTimeouts() const
{
    std::lock_guard lock(d->mutex);
    return d->defaultTimeouts;
}

void AwaitingReplyQueue::setClock(std::function<TimePoint()> clock)
{
    std::lock_guard lock(d->mutex);
    d->clock = std::move(clock);
}

qint32 AwaitingReplyQueue::append(ReportQueueItem item)
{
    std::lock_guard lock(d->mutex);
    // The counter only grows, so reply ids are not reused before 2^32 appends.
    item.replyId = static_cast<qint32>(d->nextReplyId++);
    d->entries.push_back(std::move(item));
    return d->entries.back().replyId;
}

std::optional<AwaitingReplyQueue::ReportQueueItem> AwaitingReplyQueue::take(qint32 replyId)
{
    std::lock_guard lock(d->mutex);
    QList<Item> taken = d->takeIf([replyId](const Item& item) { return item.replyId == replyId; });
    if (taken.isEmpty()) {
        d->logUnknownReplyId(replyId);
        return std::nullopt;
    }
    return std::move(taken.front());
}

void AwaitingReplyQueue::remove(quint32 requestId)
{
    std::lock_guard lock(d->mutex);
    std::erase_if(d->entries, [requestId](const Item& item) { return item.requestId == requestId; });
}

QList<AwaitingReplyQueue::ReportQueueItem> AwaitingReplyQueue::takeAllForRequestId(quint32 requestId)
{
    std::lock_guard lock(d->mutex);
    return d->takeIf([requestId](const Item& item) { return item.requestId == requestId; });
}

QList<AwaitingReplyQueue::ReportQueueItem> AwaitingReplyQueue::takeAll()
{
    std::lock_guard lock(d->mutex);
    QList<Item> taken;
    for (Item& item : d->entries)
        taken.append(std::move(item));
    d->entries.clear();
    return taken;
}

void AwaitingReplyQueue::clear()
{
    std::lock_guard lock(d->mutex);
    d->entries.clear();
}

qsizetype AwaitingReplyQueue::size() const
{
    std::lock_guard lock(d->mutex);
    return qsizetype(d->entries.size());
}

bool AwaitingReplyQueue::empty() const
{
    std::lock_guard lock(d->mutex);
    return d->entries.empty();
}

bool AwaitingReplyQueue::contains(qint32 replyId) const
{
    std::lock_guard lock(d->mutex);
    return d->find(replyId) != nullptr;
}

bool AwaitingReplyQueue::containsRequestId(quint32 requestId) const
{
    std::lock_guard lock(d->mutex);
    return std::ranges::any_of(d->entries, [requestId](const Item& item) { return item.requestId == requestId; });
}

bool AwaitingReplyQueue::containsRequestInfoId(quint16 requestInfoId) const
{
    std::lock_guard lock(d->mutex);
    return std::ranges::any_of(d->entries, [requestInfoId](const Item& item) {
        return requestInfoIdOf(item.report.request_info) == requestInfoId;
    });
}

bool AwaitingReplyQueue::containsRequestInfoMessageId(quint16 requestInfoMessageId) const
{
    std::lock_guard lock(d->mutex);
    return std::ranges::any_of(d->entries, [requestInfoMessageId](const Item& item) {
        return requestInfoMessageIdOf(item.report.request_info) == requestInfoMessageId;
    });
}

QList<quint16> AwaitingReplyQueue::reportIds() const
{
    std::lock_guard lock(d->mutex);
    QList<quint16> ids;
    for (const Item& item : d->entries)
        ids.append(item.report.report_id);
    return ids;
}

QList<qint32> AwaitingReplyQueue::unacknowledgedReplyIds(quint16 reportId) const
{
    std::lock_guard lock(d->mutex);
    QList<qint32> ids;
    for (const Item& item : d->entries) {
        if (item.report.report_id == reportId && item.ackDeadline)
            ids.append(item.replyId);
    }
    return ids;
}

hid_report_t AwaitingReplyQueue::report(qint32 replyId) const
{
    std::lock_guard lock(d->mutex);
    const Item* item = d->findKnown(replyId);
    return item ? item->report : hid_report_t{};
}

bool AwaitingReplyQueue::isAcknowledgmentOnly(qint32 replyId) const
{
    std::lock_guard lock(d->mutex);
    const Item* item = d->findKnown(replyId);
    return item && item->expectedReplyIds.isEmpty();
}

void AwaitingReplyQueue::acknowledgeReply(qint32 replyId)
{
    std::lock_guard lock(d->mutex);
    if (Item* item = d->findKnown(replyId))
        item->ackDeadline.reset();
}

bool AwaitingReplyQueue::isReplyAcknowledged(qint32 replyId) const
{
    std::lock_guard lock(d->mutex);
    const Item* item = d->findKnown(replyId);
    if (!item || item->ackDeadline)
        return false;
    qCWarning(LogCHidDevice, "%s",
              fmt::format("The replyId {} is already acked and {} a data timeout. report: {}", replyId,
                          item->dataDeadline ? "has" : "doesn't have", reportToString(item->report))
                  .c_str());
    return true;
}

void AwaitingReplyQueue::addExpectedReplyIds(qint32 replyId, const QList<quint16>& ids)
{
    std::lock_guard lock(d->mutex);
    if (Item* item = d->findKnown(replyId))
        item->expectedReplyIds.append(ids);
}

void AwaitingReplyQueue::updateReport(qint32 replyId, const hid_report_t& frame)
{
    std::lock_guard lock(d->mutex);
    if (Item* item = d->findKnown(replyId))
        item->report = frame;
}

bool AwaitingReplyQueue::incReceivedMessagesAndCheckExpectation(std::optional<qint32> replyId, quint16 expected)
{
    if (!replyId)
        return true;
    std::lock_guard lock(d->mutex);
    Item* item = d->findKnown(*replyId);
    if (!item)
        return false;
    ++item->receivedMessages;
    return item->receivedMessages >= expected;
}

void AwaitingReplyQueue::setAcknowledgeTimeoutStart(qint32 replyId, TimePoint start)
{
    std::lock_guard lock(d->mutex);
    // The frame may have settled while it was on its way to the transport.
    if (Item* item = d->find(replyId))
        item->ackDeadline = start + d->ackTimeout(item->report.report_id);
}

void AwaitingReplyQueue::startDataTimeout(qint32 replyId)
{
    std::lock_guard lock(d->mutex);
    Item* item = d->findKnown(replyId);
    if (!item)
        return;
    const auto timeout = d->dataTimeout(*item);
    std::string expected;
    for (const quint16 id : item->expectedReplyIds)
        expected += enumToString(report_id(id));
    qCDebug(LogCHidDevice, "%s",
            fmt::format("Got ACK or expected reply, now waiting for {} to arrive within {}ms", expected,
                        timeout.count())
                .c_str());
    item->dataDeadline = d->now() + timeout;
}

bool AwaitingReplyQueue::extendTimeout(quint16 reportId, quint16 requestInfo, std::chrono::seconds timeout)
{
    std::lock_guard lock(d->mutex);
    const auto it = std::ranges::find_if(d->entries, [&](const Item& item) {
        return item.report.report_id == reportId && item.report.request_info == requestInfo;
    });
    if (it == d->entries.end())
        return false;
    const TimePoint deadline = d->now() + timeout;
    if (it->ackDeadline)
        it->ackDeadline = deadline;
    else
        it->dataDeadline = deadline;
    return true;
}

void AwaitingReplyQueue::timeoutEntry(qint32 replyId)
{
    std::lock_guard lock(d->mutex);
    Item* item = d->findKnown(replyId);
    if (!item)
        return;
    qCDebug(LogCHidDevice, "%s", fmt::format("Timeouting report: {}", reportToString(item->report)).c_str());
    // Both deadlines in the past: the next hand-out reports it as an
    // acknowledgement time-out.
    const TimePoint past = d->now() - 1s;
    item->ackDeadline = past;
    item->dataDeadline = past;
}

std::optional<std::chrono::milliseconds> AwaitingReplyQueue::nextTimeoutInterval() const
{
    std::lock_guard lock(d->mutex);
    const TimePoint now = d->now();
    std::optional<AwaitingReplyQueue::Clock::duration> nearest;
    auto consider = [&](const std::optional<TimePoint>& deadline) {
        if (deadline && *deadline > now && (!nearest || *deadline - now < *nearest))
            nearest = *deadline - now;
    };
    for (const Item& item : d->entries) {
        consider(item.ackDeadline);
        consider(item.dataDeadline);
    }
    if (!nearest)
        return std::nullopt;
    // Truncated, plus one, so that the check runs after the deadline, not on it.
    return std::chrono::duration_cast<std::chrono::milliseconds>(*nearest) + 1ms;
}

QList<AwaitingReplyQueue::ReportQueueItem> AwaitingReplyQueue::takeTimeoutedReports()
{
    std::lock_guard lock(d->mutex);
    QList<Item> timedOut;
    for (const Item& item : d->entries) {
        const TimePoint now = d->now();
        const char* text = nullptr;
        std::chrono::milliseconds timeout{};
        if (item.ackDeadline && *item.ackDeadline < now) {
            text = "No acknowledgment of";
            timeout = d->ackTimeout(item.report.report_id);
        } else if (item.dataDeadline && *item.dataDeadline < now) {
            text = "No data received for";
            timeout = d->dataTimeout(item);
        } else {
            continue;
        }
        const std::string message =
            fmt::format("{} {} after {}ms.", text, reportToString(item.report), timeout.count());
        // Old readers do not answer the supported-reports request; that is expected.
        if (item.report.report_id == REP_SUPPORTED_REPORTS_IN)
            qCDebug(LogCHidDevice, "%s", message.c_str());
        else
            qCWarning(LogCHidDevice, "%s", message.c_str());
        timedOut.append(item);
    }
    std::erase_if(d->entries, [&timedOut](const Item& item) {
        return std::ranges::any_of(timedOut, [&item](const Item& out) { return out.replyId == item.replyId; });
    });
    return timedOut;
}

std::optional<qint32> AwaitingReplyQueue::replyIdForRequestInfo(const hid_report_t& frame) const
{
    std::lock_guard lock(d->mutex);
    // The report id the frame answers.
    const quint16 answered = payloadOf<ack_inout_t>(frame).id;
    const quint16 requestInfo = frame.request_info;
    // Before API version 3 readers may not echo request_info: match by id alone.
    const bool byIdOnly = d->apiVersion < 3;
    for (const Item& item : d->entries) {
        if (item.report.report_id == answered && (byIdOnly || item.report.request_info == requestInfo))
            return item.replyId;
    }
    return std::nullopt;
}

std::optional<qint32> AwaitingReplyQueue::replyIdForRequestInfoId(const hid_report_t& frame, AckStatus status) const
{
    std::lock_guard lock(d->mutex);
    const quint16 reportId = frame.report_id;
    const quint16 requestInfo = frame.request_info;
    const bool wantAcknowledged = status == AckStatus::Acknowledged;
    const bool byIdOnly = d->apiVersion < 3;
    // From API version 3 on a reply names its request; one from a legacy
    // requester cannot answer anything this driver sent.
    if (!byIdOnly && requestInfo < FLAG_REQUEST_DEVICE_PC)
        return std::nullopt;
    for (const Item& item : d->entries) {
        const bool acknowledged = !item.ackDeadline;
        if (acknowledged != wantAcknowledged || !item.expectedReplyIds.contains(reportId))
            continue;
        if (byIdOnly || requestInfoIdOf(requestInfo ^ item.report.request_info) == 0)
            return item.replyId;
    }
    return std::nullopt;
}

} // namespace orv::devices::orvane::hid::report
