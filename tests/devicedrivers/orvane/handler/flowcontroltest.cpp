/*
 * Checks how many requests the handler lets out before the reader answers, and in which order its
 * queues are emptied. Most tests go through startPaused(), which starts the handler with a chosen
 * API version and queue depth and then holds the reader's answers. Whatever reaches the simulator
 * while it is paused shows the handler's own limit. Releasing the pause lets the remaining
 * requests follow, and the recorded frames then give the order of sending.
 */
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/response/acknowledge.h"

namespace orv::test::orvane {
namespace {

class FlowControlTest : public HandlerTest
{
protected:
    // Starts with the given reader, waits until the depth read settled, then
    // holds the reader's answers.
    void startPaused(std::uint32_t api, std::optional<std::uint32_t> depth)
    {
        // Version and depth must be in place before initialize(), since the handler asks for them
        // while starting. The pause comes last: set earlier, it would leave the start or the depth
        // read without an answer.
        simulator.setApiVersion(api);
        if (depth)
            simulator.setQueueDepth(*depth);
        else
            simulator.removeDataField(sim::wire::QueueDepthField);
        ASSERT_EQ(initialize(), 0);
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
        simulator.clearReceivedFrames();
        simulator.setPaused(true);
    }

    std::vector<std::shared_ptr<Outcome>> queueStatusRequests(int count)
    {
        std::vector<std::shared_ptr<Outcome>> outcomes;
        for (int i = 0; i < count; ++i)
            outcomes.push_back(requestStatus());
        return outcomes;
    }

    // Lets the event loop run until the handler has nothing more to write.
    void settle() { settle_quietly(30ms); }
};

TEST_F(FlowControlTest, CreditsFromTheQueueDepth)
{
    struct Case
    {
        std::uint32_t api;
        std::optional<std::uint32_t> depth;
        std::size_t statusOut;   // status requests out before any answer
        std::size_t depthReads;  // queue-depth reads among them
        // Ten requests exceed the limits of up to seven, so some have to stay back. The capped
        // cases need 130 to exceed 128.
        int requests = 10;
    };
    // The limit is the depth less one, at most 128: 8 gives 7, and 200 gives 128 rather than 199.
    // From API 3 on, a request uses up a credit and the handler asks for the depth again when one
    // is left, hence 7 - 6 = 1 and 128 - 127 = 1. Below API 3 no read is sent and the full limit
    // goes out.
    const std::vector<Case> cases = {
        {3, 0, 1, 1},     // unusable depth: one request at a time, each asks again
        {3, 1, 1, 1},
        {3, 2, 1, 1},     // one credit; the last one asks for more
        {3, 8, 6, 1},     // seven credits: the sixth brings them to 1 and asks
        {3, 200, 127, 1, 130}, // capped at 128 credits
        {2, 8, 7, 0},     // below API 3 the depth limits the requests awaited
        {2, 200, 128, 0, 130},
        {2, std::nullopt, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "api " << c.api << " depth " << c.depth.value_or(9999));
        // Each case needs a new handler, since depth and credits learned in one pass would carry
        // over to the next.
        create();
        startPaused(c.api, c.depth);
        auto outcomes = queueStatusRequests(c.requests);
        settle();
        EXPECT_EQ(received(REP_STATUS_IN), c.statusOut);
        EXPECT_EQ(received(REP_DEVICE_DATA_READ_IN), c.depthReads);

        // Once answered, every request completes.
        simulator.setPaused(false);
        EXPECT_TRUE(wait_for([&] {
            return std::all_of(outcomes.begin(), outcomes.end(), [](const auto& o) { return o->calls == 1; });
        }));
        for (const auto& outcome : outcomes)
            EXPECT_EQ(outcome->code, ReturnCode::Ok);
        // The total equals the number of requests, so holding some back led neither to a lost one
        // nor to one sent twice.
        EXPECT_EQ(received(REP_STATUS_IN), std::size_t(c.requests));
    }
}

TEST_F(FlowControlTest, DepthThatIsNoIntegerLeavesItUnknown)
{
    simulator.setDataField(sim::wire::QueueDepthField, sim::DataField::text("queue depth", "8"));
    startPaused(3, std::nullopt);
    // startPaused() removes the field when it is given no depth, so the text value has to be put
    // in place after it for later reads to find.
    simulator.setDataField(sim::wire::QueueDepthField, sim::DataField::text("queue depth", "8"));
    auto outcomes = queueStatusRequests(3);
    settle();
    // A text "8" is not converted to a number. The handler goes on as if the depth were unknown,
    // with one request out at a time.
    EXPECT_EQ(received(REP_STATUS_IN), 1u);
    simulator.setPaused(false);
    EXPECT_TRUE(wait_for([&] { return outcomes.back()->calls == 1; }));
}

TEST_F(FlowControlTest, SuspendedQueueSendsOneAtATimeBelowApiThree)
{
    startPaused(2, 8);
    // Depth 8 alone would let all three requests out at once, as the limit is seven; suspending
    // the queue overrides it.
    handler->setQueueSuspended(true);
    queueStatusRequests(3);
    settle();
    EXPECT_EQ(received(REP_STATUS_IN), 1u);
}

TEST_F(FlowControlTest, QueuesAreServedInTheirOrder)
{
    // Without a known depth every request waits for the one before.
    startPaused(2, std::nullopt);
    auto first = requestStatus();
    settle();
    // The status request must be in flight before the queues are filled. It blocks all that
    // follows, so the sending order depends on the queues and not on when each call was made.
    ASSERT_EQ(simulator.receivedFrames().size(), 1u);

    hid_report_t deviceRequest = makeReport(REP_DIAGNOSTIC_DATA_IN);
    // A made-up request from the reader's side. Its request_info comes back in the
    // acknowledgement, and its top bits differ from the 0x4000 that the handler's own requests
    // carry.
    deviceRequest.request_info = 0x8080;
    auto normal = send(makeReport(REP_HEARTBEAT_IN), {});
    handler->sendPriorityReport(makeReport(REP_API_VERSION_IN), {REP_API_VERSION_IN});
    handler->sendPriorityReport(makeReport(REP_ABORT_REPORT_OUT), {}, {}, true);
    // The 1 ms delay runs out during settle(), so this request is already due when the reader
    // resumes and competes with the others.
    handler->sendReport(makeReport(REP_SUPPORTED_REPORTS_IN), {REP_SUPPORTED_REPORTS_IN}, {}, 1ms);
    handler->sendResponse(makeReport(REP_BULK_DATA_INOUT));
    // Queued last but sent first among the waiting frames, which shows that responses overtake all
    // requests.
    handler->responseHandler().report<response::Acknowledge>().ack(deviceRequest);
    settle();
    simulator.setPaused(false);
    // Seven frames are the one in flight and the six queued behind it.
    ASSERT_TRUE(wait_for([&] { return simulator.receivedFrames().size() == 7 && handler->awaitingReplyQueue().empty(); }));

    std::vector<std::uint16_t> order;
    for (const auto& frame : simulator.receivedFrames())
        order.push_back(frame.reportId());
    // Responses first, then priority (the one put at the front leading),
    // delayed, normal, and bulk responses last.
    EXPECT_EQ(order, (std::vector<std::uint16_t>{REP_STATUS_IN, REP_ACK_INOUT, REP_ABORT_REPORT_OUT,
                                                 REP_API_VERSION_IN, REP_SUPPORTED_REPORTS_IN, REP_HEARTBEAT_IN,
                                                 REP_BULK_DATA_INOUT}));
    EXPECT_EQ(simulator.receivedFrames()[1].requestInfo(), 0x8080);
}

TEST_F(FlowControlTest, FramesOfOneRequestShareTheRequestInfoId)
{
    startPaused(2, 8);
    const quint32 id = handler->sendReport(makeReport(REP_STATUS_IN), {REP_STATUS_IN});
    // Passing an existing id adds a frame to that request instead of opening a new one.
    handler->sendReport(id, makeReport(REP_STATUS_IN), {REP_STATUS_IN});
    handler->sendReport(makeReport(REP_STATUS_IN), {REP_STATUS_IN});
    settle();
    const auto frames = simulator.receivedFrames(REP_STATUS_IN);
    ASSERT_EQ(frames.size(), 3u);
    // Bits 7 to 13 number the request and the low seven bits count its frames. For instance 0x4080
    // and 0x4081 belong together, while 0x4100 starts another request. The two top bits stay 01
    // for all three.
    EXPECT_EQ(frames[0].requestInfo() & 0x3F80, frames[1].requestInfo() & 0x3F80);
    EXPECT_EQ(frames[1].requestInfo() & 0x7F, (frames[0].requestInfo() & 0x7F) + 1);
    EXPECT_NE(frames[2].requestInfo() & 0x3F80, frames[0].requestInfo() & 0x3F80);
    for (const auto& frame : frames)
        EXPECT_EQ(frame.requestInfo() & 0xC000, 0x4000);
}

TEST_F(FlowControlTest, NextTimeoutReportsPendingWork)
{
    // Nothing has been sent and the handler is not even initialised, so there is no time-out to
    // report. The delayed request below counts as pending work before it is written.
    EXPECT_FALSE(handler->nextReportTimeout().has_value());
    handler->sendReport(makeReport(REP_STATUS_IN), {REP_STATUS_IN}, {}, 5000ms);
    const auto delayed = handler->nextReportTimeout();
    ASSERT_TRUE(delayed.has_value());
    // The remaining time shrinks as the test runs, so a range is checked rather than exactly 5000
    // ms.
    EXPECT_GT(*delayed, 4000ms);
    EXPECT_LE(*delayed, 5000ms);
}

TEST_F(FlowControlTest, PriorityRetryGoesBackToTheFrontOfItsQueue)
{
    startPaused(2, std::nullopt);
    handler->setAckTimeout(REP_API_VERSION_IN, 30ms);
    // Injected after the start on purpose: initialisation at API 2 asks for the version too and
    // would use up the fault.
    simulator.injectFault(sim::Fault::NoAcknowledge, sim::wire::ApiVersion);
    auto retried = std::make_shared<Outcome>();
    handler->sendPriorityReport(makeReport(REP_API_VERSION_IN), {REP_API_VERSION_IN}, recordInto(retried));
    settle();
    handler->sendPriorityReport(makeReport(REP_HEARTBEAT_IN), {});
    auto normal = requestStatus();
    simulator.setPaused(false);
    ASSERT_TRUE(settled(normal));
    EXPECT_EQ(retried->code, ReturnCode::Ok);
    std::vector<std::uint16_t> order;
    for (const auto& frame : simulator.receivedFrames())
        order.push_back(frame.reportId());
    // The heartbeat is in the same priority queue, yet the repeated version request goes out
    // before it. A retry placed at the back would swap the second and third entries.
    EXPECT_EQ(order, (std::vector<std::uint16_t>{REP_API_VERSION_IN, REP_API_VERSION_IN, REP_HEARTBEAT_IN,
                                                 REP_STATUS_IN}));
}

} // namespace
} // namespace orv::test::orvane
