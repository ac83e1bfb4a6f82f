/*
 * Runs a protocol handler against a simulated reader that is told to misbehave, and checks what
 * the caller's callback, the pump's error list, the log and the reader's received frames show
 * afterwards. SetUp() brings the handler to an initialised, idle state, so a test begins with no
 * request awaited and no frames counted. A test then injects a fault or pauses the reader, sends
 * requests and waits on the event loop until they settle. Tests that need another API version or
 * no queue depth change the simulator first and then build and initialise a new handler, because
 * the handler learns both while starting.
 */
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/payloads.h"

namespace orv::test::orvane {
namespace {

class FaultTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        // The base class builds the handler, so it has to run before initialize(). The queue-depth
        // read is still under way when initialize() returns. Waiting for the awaiting queue to
        // empty, and only then clearing the frames, keeps that start-up traffic out of the counts
        // that received() gives the tests.
        HandlerTest::SetUp();
        ASSERT_EQ(initialize(), 0);
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
        simulator.clearReceivedFrames();
    }
};

TEST_F(FaultTest, AcknowledgementCodesBecomeReturnCodes)
{
    struct Case
    {
        sim::Fault fault;
        ReturnCode expected;
        int code;
    };
    // The number in each case is the raw code expected in the log, while the caller sees the
    // mapped one. A code with no mapping of its own ends as Failed: 9 gives the callback Failed,
    // yet the critical line still reads "with return code 9 (".
    for (const auto& c : {Case{sim::Fault::AckNotSupported, ReturnCode::NotSupported, 1},
                          Case{sim::Fault::AckAborted, ReturnCode::Aborted, 2},
                          Case{sim::Fault::AckFailed, ReturnCode::Failed, 3},
                          Case{sim::Fault::AckNoData, ReturnCode::NoData, 4},
                          Case{sim::Fault::AckUndefinedCode, ReturnCode::Failed, 9}}) {
        SCOPED_TRACE(c.code);
        LogCapture log;
        simulator.injectFault(c.fault, sim::wire::Status);
        auto status = requestStatus();
        ASSERT_TRUE(settled(status));
        EXPECT_EQ(status->code, c.expected);
        EXPECT_EQ(log.qt_count(QtCriticalMsg, fmt::format("with return code {} (", c.code)), 1);
        // The acknowledgement hands back the frame it settled.
        const auto* frame = std::any_cast<hid_report_t>(&status->result);
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so this
        // check has to come before the frame is read.
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->report_id, REP_STATUS_IN);
    }
    // A refusal by the reader goes to the caller alone; none of the five cases raises a device
    // error.
    EXPECT_EQ(pump->errors(), QList<int>{});
}

TEST_F(FaultTest, SilentReaderIsRetriedFiveTimesThenGivenUp)
{
    setTimeouts(20ms, 20ms);
    // With -1 the fault stays in force for every transmission. Left at its default it spoils a
    // single one, and the first retry would succeed.
    simulator.injectFault(sim::Fault::NoAcknowledge, sim::wire::Status, -1);
    LogCapture log;
    auto status = requestStatus();
    ASSERT_TRUE(settled(status));
    EXPECT_EQ(status->code, ReturnCode::Timeout);
    EXPECT_EQ(status->calls, 1);
    // Six time-outs pass, but the error is raised once, when the retries are used up. The callback
    // likewise runs once, not once per attempt.
    EXPECT_EQ(pump->errors(), QList<int>{0x8004});
    for (int attempt = 1; attempt <= 5; ++attempt)
        EXPECT_EQ(log.qt_count(QtWarningMsg, fmt::format("Retrying, attempt {} of 5 for REP_STATUS_IN", attempt)), 1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Giving up on: REP_STATUS_IN"), 1);

    // Six transmissions, all with the request_info of the first.
    const auto frames = simulator.receivedFrames(REP_STATUS_IN);
    ASSERT_EQ(frames.size(), 6u);
    for (const auto& frame : frames)
        EXPECT_EQ(frame.requestInfo(), frames.front().requestInfo());
    // 60 ms spans three of the 20 ms time-outs, long enough for a second error to show up if the
    // request were still being tracked.
    settle_quietly(60ms);
    EXPECT_EQ(pump->errors(), QList<int>{0x8004});
}

TEST_F(FaultTest, TwoRequestsGivenUpTogetherRaiseOneError)
{
    // Below API 3 with depth 8 both go out at once and time out together.
    simulator.setApiVersion(2);
    // The handler from SetUp() has already started against the earlier reader settings, so a new
    // one is needed to pick up version 2. The short time-outs must follow create(), which sets
    // every report id back to AnswerTimeout.
    create();
    setTimeouts(20ms, 20ms);
    ASSERT_EQ(initialize(), 0);
    ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    simulator.injectFault(sim::Fault::NoAcknowledge, sim::wire::Status, -1);
    auto first = requestStatus();
    auto second = requestStatus();
    ASSERT_TRUE(settled(first) && settled(second));
    EXPECT_EQ(first->code, ReturnCode::Timeout);
    EXPECT_EQ(second->code, ReturnCode::Timeout);
    // Both callbacks report Timeout, yet the list holds a single 0x8004: the error stands for the
    // silent reader, not for each request lost to it.
    EXPECT_EQ(pump->errors(), QList<int>{0x8004});
}

TEST_F(FaultTest, LateOrLostRepliesAreRecovered)
{
    struct Case
    {
        const char* name;
        sim::Fault fault;
        int retries;   // retry lines expected
    };
    const std::vector<Case> cases = {
        {"late data within the time-out", sim::Fault::DataLate, 0},
        {"missing data", sim::Fault::DataMissing, 1},
        {"extended time-out", sim::Fault::ExtendTimeout, 0},
        {"wrong request_info", sim::Fault::WrongRequestInfo, 1},
        {"legacy request_info", sim::Fault::LegacyRequestInfo, 1},
    };
    setTimeouts(150ms, 150ms);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The delays are chosen around the 150 ms time-out. 30 ms falls inside it, so late data
        // needs no retry. 400 ms falls well outside, so the extension case can only end with Ok
        // and no retry line if the handler really prolonged its wait.
        simulator.setDataDelay(c.fault == sim::Fault::ExtendTimeout ? 400ms : 30ms);
        simulator.injectFault(c.fault, sim::wire::Status);
        LogCapture log;
        auto status = requestStatus();
        ASSERT_TRUE(settled(status));
        EXPECT_EQ(status->code, ReturnCode::Ok);
        // The text stops before the attempt number, so retry lines of any attempt are counted. The
        // capture is created anew in each pass, which keeps earlier cases out of the count.
        EXPECT_EQ(log.qt_count(QtWarningMsg, "Retrying, attempt"), c.retries);
        if (c.fault == sim::Fault::ExtendTimeout) {
            EXPECT_EQ(log.qt_count(QtInfoMsg, "Extended timeout for REP_STATUS_IN"), 1);
        }
        // A case may settle while an entry is still awaited. Draining here keeps it from running
        // into the fault injected for the next case.
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    }
    EXPECT_EQ(pump->errors(), QList<int>{});
}

TEST_F(FaultTest, AcknowledgedRequestWhoseDataMustNotBeResentEndsWithItsError)
{
    // Status replies are configured like readings: the reader would act on
    // the request twice. Other requests keep their retries.
    constexpr int MissingError = 0x8001;
    // The setting belongs to one report id. It replaces both the retries and the general 0x8004
    // error for a request that was acknowledged but got no data.
    handler->setDataMissingError(REP_STATUS_IN, MissingError, "data-missing");
    setTimeouts(150ms, 150ms);
    LogCapture log;
    simulator.injectFault(sim::Fault::DataMissing, sim::wire::Status);
    auto status = requestStatus();
    ASSERT_TRUE(settled(status));
    EXPECT_EQ(status->code, ReturnCode::Timeout);
    EXPECT_EQ(received(REP_STATUS_IN), 1u);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Retrying, attempt"), 0);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Not sending REP_STATUS_IN"), 1);
    EXPECT_EQ(pump->errors(), QList<int>{MissingError});
    EXPECT_EQ(pump->errorMessages(), QList<std::string>{"data-missing"});
    // Ending on this error must also release the pump, or it would go on showing as busy with a
    // request that no longer exists.
    EXPECT_FALSE(pump->busy());

    // Without an acknowledgement the request is still sent again.
    simulator.injectFault(sim::Fault::NoAcknowledge, sim::wire::Status);
    auto retried = requestStatus();
    ASSERT_TRUE(settled(retried));
    EXPECT_EQ(retried->code, ReturnCode::Ok);
    // Frames are not cleared in between: one from the request that was not resent, plus the first
    // transmission and the single retry of this one.
    EXPECT_EQ(received(REP_STATUS_IN), 3u);

    // A request expecting other data keeps its retries.
    simulator.injectFault(sim::Fault::DataMissing, sim::wire::Versions);
    auto versions = send(makeReport(REP_VERSIONS_IN), {REP_VERSIONS_IN});
    ASSERT_TRUE(settled(versions));
    EXPECT_EQ(versions->code, ReturnCode::Ok);
    EXPECT_EQ(received(REP_VERSIONS_IN), 2u);
    // The list still holds only the error of the first request, so neither recovered request added
    // one.
    EXPECT_EQ(pump->errors(), QList<int>{MissingError});
}

TEST_F(FaultTest, ExtensionForNoAwaitedRequestIsIgnored)
{
    LogCapture log;
    sim::Frame extend(sim::wire::ExtendTimeout);
    extend.setU16(2, sim::wire::Status);
    extend.setU16(4, 0x4123);
    extend.setU32(6, 3);
    // SetUp() left nothing awaited, so this frame has no request to match. It is pushed without a
    // request from the host, and the handler must log and drop it.
    simulator.pushFrame(extend);
    ASSERT_TRUE(wait_for([&] { return log.qt_count(QtInfoMsg, "Ignored timeout extension for") == 1; }));
}

TEST_F(FaultTest, AbortAndCancelSettleWithCancelled)
{
    // Without a queue depth the requests go one at a time.
    simulator.removeDataField(sim::wire::QueueDepthField);
    create();
    ASSERT_EQ(initialize(), 0);
    ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    simulator.clearReceivedFrames();
    simulator.setPaused(true);
    auto awaited = requestStatus();
    // Running the event loop here gets the first request written and awaited before the second is
    // queued. Without it both might still be queued, and the abort of an awaited report would go
    // untested.
    settle_quietly(20ms);
    auto queued = requestStatus();
    handler->sendPriorityReport(makeReport(REP_HEARTBEAT_IN), {});
    bool aborted = false;
    handler->abortCommunication(true, [&] { aborted = true; });
    ASSERT_TRUE(wait_for([&] { return aborted; }));
    // No further waiting is done here: by the time the abort callback runs, the awaited and the
    // queued request must both have been settled.
    EXPECT_EQ(awaited->code, ReturnCode::Cancelled);
    EXPECT_EQ(queued->code, ReturnCode::Cancelled);

    simulator.setPaused(false);
    // The awaited report is aborted on the reader; the priority one still goes.
    ASSERT_TRUE(wait_for([&] { return received(REP_HEARTBEAT_IN) == 1 && received(REP_ABORT_REPORT_OUT) == 1; }));
    EXPECT_EQ(simulator.receivedFrames(REP_ABORT_REPORT_OUT).front().u16(2), REP_STATUS_IN);
    // Only the awaited request ever reached the reader; the queued one was dropped before being
    // written.
    EXPECT_EQ(received(REP_STATUS_IN), 1u);

    // Requests go one at a time here, so the heartbeat and the abort must be finished first.
    // Otherwise the next status request would stay queued instead of becoming awaited.
    ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    simulator.setPaused(true);
    auto cancelled = std::make_shared<Outcome>();
    const quint32 id = handler->sendReport(makeReport(REP_STATUS_IN), {REP_STATUS_IN}, recordInto(cancelled));
    settle_quietly(20ms);
    ASSERT_FALSE(handler->awaitingReplyQueue().empty());
    handler->cancelRequest(id);
    // cancelRequest() settles the request before it returns, as the event loop does not run
    // between the call and this check. Callers must expect their callback from inside the call.
    EXPECT_EQ(cancelled->code, ReturnCode::Cancelled);
    EXPECT_EQ(cancelled->calls, 1);
    EXPECT_FALSE(handler->awaitingReplyQueue().containsRequestId(id));
}

TEST_F(FaultTest, DiscardOnTimeoutDropsThePriorityRequestQuietly)
{
    setTimeouts(20ms, 20ms);
    simulator.injectFault(sim::Fault::NoAcknowledge, sim::wire::Status, -1);
    auto dropped = std::make_shared<Outcome>();
    // The last argument asks for the discard on time-out; the one before it leaves the request off
    // the front of the priority queue.
    handler->sendPriorityReport(makeReport(REP_STATUS_IN), {REP_STATUS_IN}, recordInto(dropped), false, true);
    // The callback never runs for a discarded request, so settled() would wait in vain. The
    // received frame together with an empty awaiting queue marks the end instead.
    ASSERT_TRUE(wait_for([&] { return received(REP_STATUS_IN) == 1 && handler->awaitingReplyQueue().empty(); }));
    settle_quietly(60ms);
    // The same fault on an ordinary request leads to six transmissions and a 0x8004; here there is
    // one transmission and no error.
    EXPECT_EQ(received(REP_STATUS_IN), 1u);
    EXPECT_EQ(dropped->calls, 0);
    EXPECT_EQ(pump->errors(), QList<int>{});
}

TEST_F(FaultTest, AbortOfOneReportIdAndErase)
{
    simulator.removeDataField(sim::wire::QueueDepthField);
    create();
    ASSERT_EQ(initialize(), 0);
    ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
    simulator.clearReceivedFrames();
    simulator.setPaused(true);
    auto awaited = requestStatus();
    settle_quietly(20ms);
    auto queued = requestStatus();
    auto erased = std::make_shared<Outcome>();
    const quint32 erasedId = handler->sendReport(makeReport(REP_HEARTBEAT_IN), {}, recordInto(erased));
    // Erasing removes the queued heartbeat without calling back, unlike cancelRequest(), which
    // reports Cancelled.
    handler->eraseRequest(erasedId);
    // One call treats the two status requests differently: the queued one is dropped silently,
    // while the awaited one causes an abort frame to the reader and still settles through its
    // answer.
    handler->abortReport(REP_STATUS_IN);
    simulator.setPaused(false);
    // The awaited request stays until the reader answers it.
    ASSERT_TRUE(settled(awaited));
    ASSERT_TRUE(wait_for([&] { return received(REP_ABORT_REPORT_OUT) == 1; }));
    // Nothing signals that a dropped request stays away, so the loop runs a little longer to give
    // a stray frame or callback time to appear.
    settle_quietly(50ms);
    EXPECT_EQ(queued->calls, 0);
    EXPECT_EQ(erased->calls, 0);
    EXPECT_EQ(received(REP_STATUS_IN), 1u);
    EXPECT_EQ(received(REP_HEARTBEAT_IN), 0u);
}

} // namespace
} // namespace orv::test::orvane
