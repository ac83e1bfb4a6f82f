// The awaiting-reply queue: matching replies to pending requests under the
// old and new protocol versions, deadlines and the hand-out of timed-out
// entries, and its answers to reply ids it no longer knows.
#include "framebytes.h"
#include "logcapture.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace orv::devices::orvane::hid;
using orv::devices::orvane::hid::report::AwaitingReplyQueue;
using Item = AwaitingReplyQueue::ReportQueueItem;
using AckStatus = AwaitingReplyQueue::AckStatus;

class AwaitingReplyQueueTest : public testing::Test
{
protected:
    AwaitingReplyQueueTest()
    {
        queue.setClock([this] { return now; });
    }

    qint32 append(quint16 reportId, quint16 requestInfo, QList<quint16> expected = {}, quint32 requestId = 1)
    {
        Item item;
        item.report = makeReport(reportId);
        item.report.request_info = requestInfo;
        item.expectedReplyIds = std::move(expected);
        item.requestId = requestId;
        return queue.append(std::move(item));
    }

    // Marks the entry as sent at `now`: it waits for its acknowledgement.
    void send(qint32 replyId) { queue.setAcknowledgeTimeoutStart(replyId, now); }

    static hid_report_t ackFor(quint16 reportId, quint16 requestInfo)
    {
        ack_inout_t ack{};
        ack.id = reportId;
        hid_report_t frame = makeReport(REP_ACK_INOUT, ack);
        frame.request_info = requestInfo;
        return frame;
    }

    static hid_report_t reply(quint16 reportId, quint16 requestInfo)
    {
        hid_report_t frame = makeReport(reportId);
        frame.request_info = requestInfo;
        return frame;
    }

    AwaitingReplyQueue::TimePoint now = AwaitingReplyQueue::TimePoint{} + 1h;
    AwaitingReplyQueue queue;
    orv::test::LogCapture log;
};

TEST_F(AwaitingReplyQueueTest, emptyQueueMatchesNothingAndHasNoDeadline)
{
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(queue.replyIdForRequestInfo(ackFor(REP_STATUS_IN, 0x4000)));
    EXPECT_FALSE(queue.replyIdForRequestInfoId(reply(REP_STATUS_IN, 0x4000), AckStatus::Acknowledged));
    EXPECT_FALSE(queue.nextTimeoutInterval());
    EXPECT_TRUE(queue.takeTimeoutedReports().isEmpty());
}

TEST_F(AwaitingReplyQueueTest, keepsEntriesInOrderUnderGrowingReplyIds)
{
    const qint32 first = append(REP_STATUS_IN, 0x4080, {}, 1);
    const qint32 second = append(REP_BULK_DATA_INOUT, 0x4101, {}, 2);
    const qint32 third = append(REP_BULK_DATA_INOUT, 0x4102, {}, 2);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
    EXPECT_EQ(queue.reportIds(), (QList<quint16>{REP_STATUS_IN, REP_BULK_DATA_INOUT, REP_BULK_DATA_INOUT}));
    EXPECT_TRUE(queue.containsRequestInfoId(0x0100));
    EXPECT_FALSE(queue.containsRequestInfoId(0x0180));
    EXPECT_TRUE(queue.containsRequestInfoMessageId(0x0102));
    EXPECT_FALSE(queue.containsRequestInfoMessageId(0x0103));

    const QList<Item> request2 = queue.takeAllForRequestId(2);
    ASSERT_EQ(request2.size(), 2);
    EXPECT_EQ(request2[0].replyId, second);
    EXPECT_EQ(request2[1].replyId, third);
    EXPECT_FALSE(queue.containsRequestId(2));

    const auto taken = queue.take(first);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->report.request_info, 0x4080);
    EXPECT_TRUE(queue.empty());
    // Reply ids are never reused.
    EXPECT_EQ(append(REP_STATUS_IN, 0x4080), first + 3);
}

TEST_F(AwaitingReplyQueueTest, tracksAcknowledgementState)
{
    const qint32 status = append(REP_STATUS_IN, 0x4080, {});
    const qint32 other = append(REP_STATUS_IN, 0x4100, {});
    send(status);
    send(other);
    EXPECT_EQ(queue.unacknowledgedReplyIds(REP_STATUS_IN), (QList<qint32>{status, other}));
    EXPECT_FALSE(queue.isReplyAcknowledged(status));

    queue.acknowledgeReply(status);
    EXPECT_EQ(queue.unacknowledgedReplyIds(REP_STATUS_IN), (QList<qint32>{other}));
    EXPECT_TRUE(queue.isReplyAcknowledged(status));
    EXPECT_EQ(log.qt_count(QtWarningMsg, "The replyId " + std::to_string(status)
                                             + " is already acked and doesn't have a data timeout. report: "
                                               "REP_STATUS_IN"),
              1);
}

struct AckMatchCase
{
    const char* name;
    unsigned int apiVersion;
    quint16 ackedReportId;
    quint16 ackRequestInfo;
    int expectedEntry; // index into the entries below, -1 for none
};

TEST_F(AwaitingReplyQueueTest, acknowledgementFindsItsEntry)
{
    const qint32 ids[] = {append(REP_STATUS_IN, 0x4080), append(REP_STATUS_IN, 0x4100),
                          append(REP_ENVIRONMENT_IN, 0x4180)};
    const AckMatchCase cases[] = {
        {"Api2MatchesFirstOfTheReportId", 2, REP_STATUS_IN, 0x4100, 0},
        {"Api2IgnoresLegacyRequestInfo", 2, REP_STATUS_IN, 0x0000, 0},
        {"Api3MatchesTheWholeRequestInfo", 3, REP_STATUS_IN, 0x4100, 1},
        {"Api3NoEntryWithThatRequestInfo", 3, REP_STATUS_IN, 0x4101, -1},
        {"Api3OtherReportId", 3, REP_ENVIRONMENT_IN, 0x4100, -1},
        {"UnknownReportId", 2, REP_VERSIONS_IN, 0x4080, -1},
    };
    for (const AckMatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        queue.setApiVersion(c.apiVersion);
        const auto found = queue.replyIdForRequestInfo(ackFor(c.ackedReportId, c.ackRequestInfo));
        if (c.expectedEntry < 0)
            EXPECT_FALSE(found);
        else
            EXPECT_EQ(found, ids[c.expectedEntry]);
    }
}

struct DataMatchCase
{
    const char* name;
    unsigned int apiVersion;
    quint16 replyReportId;
    quint16 replyRequestInfo;
    AckStatus status;
    int expectedEntry; // -1 for none
};

TEST_F(AwaitingReplyQueueTest, dataReplyFindsTheRequestItAnswers)
{
    // Entry 0 is acknowledged, entry 1 still waits for its acknowledgement.
    const qint32 ids[] = {append(REP_ABS_TRIGGER_MEASUREMENT_OUT, 0x4080, {REP_PMR_MEASUREMENT_IN}),
                          append(REP_ABS_TRIGGER_MEASUREMENT_OUT, 0x4100, {REP_PMR_MEASUREMENT_IN})};
    send(ids[1]);
    const DataMatchCase cases[] = {
        {"Api2AcknowledgedByReportIdAlone", 2, REP_PMR_MEASUREMENT_IN, 0x0000, AckStatus::Acknowledged, 0},
        {"Api2Unacknowledged", 2, REP_PMR_MEASUREMENT_IN, 0x0000, AckStatus::Unacknowledged, 1},
        {"Api2UnexpectedReportId", 2, REP_KVT_MEASUREMENT_IN, 0x0000, AckStatus::Acknowledged, -1},
        {"Api3SameRequestOtherMessage", 3, REP_PMR_MEASUREMENT_IN, 0x4085, AckStatus::Acknowledged, 0},
        {"Api3StateMustFit", 3, REP_PMR_MEASUREMENT_IN, 0x4085, AckStatus::Unacknowledged, -1},
        {"Api3Unacknowledged", 3, REP_PMR_MEASUREMENT_IN, 0x4101, AckStatus::Unacknowledged, 1},
        {"Api3UnknownRequest", 3, REP_PMR_MEASUREMENT_IN, 0x4180, AckStatus::Acknowledged, -1},
        // A reply from a legacy requester cannot name a request of this driver.
        {"Api3LegacyRequestInfo", 3, REP_PMR_MEASUREMENT_IN, 0x0080, AckStatus::Acknowledged, -1},
        {"Api3BelowPcRequester", 3, REP_PMR_MEASUREMENT_IN, 0x3F80, AckStatus::Acknowledged, -1},
    };
    for (const DataMatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        queue.setApiVersion(c.apiVersion);
        const auto found = queue.replyIdForRequestInfoId(reply(c.replyReportId, c.replyRequestInfo), c.status);
        if (c.expectedEntry < 0)
            EXPECT_FALSE(found);
        else
            EXPECT_EQ(found, ids[c.expectedEntry]);
    }
}

TEST_F(AwaitingReplyQueueTest, dataTimeoutIsTheLargestOfTheEntrysIds)
{
    queue.setDataTimeout(REP_KVT_MEASUREMENT_IN, 30000ms);
    const qint32 id = append(REP_ABS_TRIGGER_MEASUREMENT_OUT, 0x4080, {REP_PMR_MEASUREMENT_IN, REP_KVT_MEASUREMENT_IN});
    queue.startDataTimeout(id);
    EXPECT_EQ(queue.nextTimeoutInterval(), 30001ms);
    EXPECT_EQ(log.qt_count(QtDebugMsg, "Got ACK or expected reply, now waiting for REP_PMR_MEASUREMENT_IN "
                                       "[0x0400]REP_KVT_MEASUREMENT_IN [0x0500] to arrive within 30000ms"),
              1);
}

TEST_F(AwaitingReplyQueueTest, defaultTimeoutsApplyToReportIdsWithoutTheirOwn)
{
    EXPECT_EQ(queue.defaultTimeouts(), (orv::devices::orvane::hid::report::ReportTimeouts{5000ms, 5000ms}));
    queue.setDefaultTimeouts({200ms, 300ms});
    queue.setAckTimeout(REP_STATUS_IN, 50ms);
    queue.setDataTimeout(REP_STATUS_IN, 60ms);
    const qint32 configured = append(REP_STATUS_IN, 0x4080, {REP_STATUS_IN});
    const qint32 unconfigured = append(REP_VERSIONS_IN, 0x4100, {REP_VERSIONS_IN});

    send(unconfigured);
    EXPECT_EQ(queue.nextTimeoutInterval(), 201ms);
    send(configured);
    EXPECT_EQ(queue.nextTimeoutInterval(), 51ms);
    queue.acknowledgeReply(configured);
    queue.startDataTimeout(configured);
    EXPECT_EQ(queue.nextTimeoutInterval(), 61ms);
    ASSERT_TRUE(queue.take(configured));
    queue.acknowledgeReply(unconfigured);
    queue.startDataTimeout(unconfigured);
    EXPECT_EQ(queue.nextTimeoutInterval(), 301ms);
}

TEST_F(AwaitingReplyQueueTest, ackDeadlineCountsFromTheSendTime)
{
    queue.setAckTimeout(REP_STATUS_IN, 200ms);
    const qint32 configured = append(REP_STATUS_IN, 0x4080);
    const qint32 unconfigured = append(REP_VERSIONS_IN, 0x4100);
    queue.setAcknowledgeTimeoutStart(configured, now - 50ms);
    send(unconfigured);
    EXPECT_EQ(queue.nextTimeoutInterval(), 151ms);
    queue.acknowledgeReply(configured);
    EXPECT_EQ(queue.nextTimeoutInterval(), AwaitingReplyQueue::DEFAULT_TIMEOUT + 1ms);
    // An entry that already settled is not an error here.
    queue.setAcknowledgeTimeoutStart(9999, now);
    EXPECT_EQ(log.qt_count(QtCriticalMsg, "is no longer known"), 0);
}

TEST_F(AwaitingReplyQueueTest, nextTimeoutRoundsUpAndSkipsPassedDeadlines)
{
    queue.setAckTimeout(REP_STATUS_IN, 0ms);
    const qint32 id = append(REP_STATUS_IN, 0x4080);
    queue.setAcknowledgeTimeoutStart(id, now + 2500us);
    EXPECT_EQ(queue.nextTimeoutInterval(), 3ms);
    now += 2500us;
    EXPECT_FALSE(queue.nextTimeoutInterval()); // due now, not in the future
    now += 1ms;
    EXPECT_FALSE(queue.nextTimeoutInterval());
}

TEST_F(AwaitingReplyQueueTest, handsOutTimedOutEntriesOnce)
{
    queue.setDataTimeout(REP_PMR_MEASUREMENT_IN, 100ms);
    const qint32 bothPassed = append(REP_STATUS_IN, 0x4080);
    const qint32 dataPassed = append(REP_ABS_TRIGGER_MEASUREMENT_OUT, 0x4100, {REP_PMR_MEASUREMENT_IN});
    const qint32 waiting = append(REP_VERSIONS_IN, 0x4180);
    send(bothPassed);
    queue.startDataTimeout(bothPassed);
    queue.startDataTimeout(dataPassed);
    send(waiting);
    now += 4999ms;
    send(waiting); // resent: waits anew

    now += 2ms;
    const QList<Item> timedOut = queue.takeTimeoutedReports();
    ASSERT_EQ(timedOut.size(), 2);
    EXPECT_EQ(timedOut[0].replyId, bothPassed);
    EXPECT_EQ(timedOut[1].replyId, dataPassed);
    EXPECT_EQ(queue.size(), 1);
    EXPECT_TRUE(queue.contains(waiting));
    EXPECT_EQ(log.qt_count(QtWarningMsg, "No acknowledgment of REP_STATUS_IN [0x0300] (initialized=no; occupied=no; "
                                         "measuring=no; error=0x0; uptime=0; boot_completed=no) "
                                         "[requester=FLAG_REQUEST_DEVICE_PC [0x4000], requestNo=1, messageNo=0, "
                                         "rq=16512] after 5000ms."),
              1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "No data received for REP_ABS_TRIGGER_MEASUREMENT_OUT"), 1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "after 5000ms."), 2); // own id's default outweighs 100 ms
    EXPECT_TRUE(queue.takeTimeoutedReports().isEmpty());
}

TEST_F(AwaitingReplyQueueTest, supportedReportsTimeoutIsOnlyDebug)
{
    send(append(REP_SUPPORTED_REPORTS_IN, 0x4000));
    now += 6s;
    ASSERT_EQ(queue.takeTimeoutedReports().size(), 1);
    EXPECT_EQ(log.qt_count(QtDebugMsg, "No acknowledgment of REP_SUPPORTED_REPORTS_IN"), 1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "No acknowledgment of"), 0);
}

TEST_F(AwaitingReplyQueueTest, timeoutEntryForcesAnAcknowledgementTimeout)
{
    const qint32 id = append(REP_VERSIONS_IN, 0x4080, {REP_VERSIONS_IN});
    queue.startDataTimeout(id);
    queue.timeoutEntry(id);
    EXPECT_FALSE(queue.nextTimeoutInterval());
    ASSERT_EQ(queue.takeTimeoutedReports().size(), 1);
    EXPECT_EQ(log.qt_count(QtDebugMsg, "Timeouting report: REP_VERSIONS_IN"), 1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "No acknowledgment of REP_VERSIONS_IN"), 1);
}

TEST_F(AwaitingReplyQueueTest, extendTimeoutMovesTheDeadlineTheEntryWaitsFor)
{
    const qint32 unacked = append(REP_ABS_TRIGGER_MEASUREMENT_OUT, 0x4080, {REP_PMR_MEASUREMENT_IN});
    const qint32 acked = append(REP_ABS_TRIGGER_MEASUREMENT_OUT, 0x4100, {REP_PMR_MEASUREMENT_IN});
    send(unacked);
    send(acked);
    queue.acknowledgeReply(acked);
    queue.startDataTimeout(acked);

    EXPECT_TRUE(queue.extendTimeout(REP_ABS_TRIGGER_MEASUREMENT_OUT, 0x4100, 60s));
    EXPECT_FALSE(queue.isReplyAcknowledged(unacked));
    EXPECT_TRUE(queue.isReplyAcknowledged(acked)); // only its data deadline moved
    EXPECT_TRUE(queue.extendTimeout(REP_ABS_TRIGGER_MEASUREMENT_OUT, 0x4080, 30s));
    EXPECT_FALSE(queue.extendTimeout(REP_ABS_TRIGGER_MEASUREMENT_OUT, 0x4081, 30s));
    EXPECT_FALSE(queue.extendTimeout(REP_STATUS_IN, 0x4080, 30s));

    now += 29s;
    EXPECT_EQ(queue.nextTimeoutInterval(), 1001ms);
    now += 2s;
    const QList<Item> timedOut = queue.takeTimeoutedReports();
    ASSERT_EQ(timedOut.size(), 1);
    EXPECT_EQ(timedOut[0].replyId, unacked);
    EXPECT_EQ(queue.nextTimeoutInterval(), 29001ms);
}

TEST_F(AwaitingReplyQueueTest, countsReceivedMessagesAgainstTheExpectation)
{
    const qint32 id = append(REP_DEVICE_DATA_FIELDS_IN, 0x4080, {REP_DEVICE_DATA_FIELDS_IN});
    EXPECT_TRUE(queue.incReceivedMessagesAndCheckExpectation(std::nullopt, 3));
    EXPECT_FALSE(queue.incReceivedMessagesAndCheckExpectation(id, 3));
    EXPECT_FALSE(queue.incReceivedMessagesAndCheckExpectation(id, 3));
    EXPECT_TRUE(queue.incReceivedMessagesAndCheckExpectation(id, 3));
}

TEST_F(AwaitingReplyQueueTest, entriesCanBeUpdated)
{
    const qint32 id = append(REP_DEVICE_DATA_FIELDS_IN, 0x4080);
    EXPECT_TRUE(queue.isAcknowledgmentOnly(id));
    queue.addExpectedReplyIds(id, {REP_BULK_DATA_INOUT});
    EXPECT_FALSE(queue.isAcknowledgmentOnly(id));
    hid_report_t frame = makeReport(REP_DEVICE_DATA_FIELDS_IN);
    frame.request_info = 0x4081;
    queue.updateReport(id, frame);
    EXPECT_EQ(queue.report(id), frame);
}

TEST_F(AwaitingReplyQueueTest, unknownReplyIdIsLoggedAndAnsweredNeutrally)
{
    const qint32 known = append(REP_STATUS_IN, 0x4080);
    const qint32 unknown = known + 41;
    const std::string line = "The replyId " + std::to_string(unknown) + " is no longer known.";

    EXPECT_FALSE(queue.take(unknown));
    EXPECT_EQ(queue.report(unknown), hid_report_t{});
    EXPECT_FALSE(queue.isReplyAcknowledged(unknown));
    EXPECT_FALSE(queue.isAcknowledgmentOnly(unknown));
    EXPECT_FALSE(queue.incReceivedMessagesAndCheckExpectation(unknown, 1));
    queue.acknowledgeReply(unknown);
    queue.addExpectedReplyIds(unknown, {REP_STATUS_IN});
    queue.updateReport(unknown, makeReport(REP_VERSIONS_IN));
    queue.startDataTimeout(unknown);
    queue.timeoutEntry(unknown);

    EXPECT_EQ(log.qt_count(QtCriticalMsg, line), 10);
    EXPECT_EQ(log.qt_count(QtCriticalMsg, "aborting"), 0);
    // The known entry is untouched.
    EXPECT_EQ(queue.size(), 1);
    EXPECT_EQ(queue.report(known).report_id, REP_STATUS_IN);
    EXPECT_FALSE(queue.nextTimeoutInterval());
}

} // namespace
