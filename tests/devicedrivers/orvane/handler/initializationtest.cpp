/*
 * Checks the handler's start against readers of different API versions, the error codes of a
 * failed start, and what a state reset leaves behind. A start asks for the supported reports, then
 * for the API version if the reader lists that report, and reads the queue depth after reporting
 * success. The simulator outlives the handlers that create() builds, so loops over several cases
 * must set its state afresh in each pass.
 */
#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/payloads.h"
#include "devicedrivers/orvane/hid/report/request/supportedreports.h"

namespace orv::test::orvane {
namespace {

using InitializationTest = HandlerTest;

// In a data read the field id follows the report id, at byte offset 2.
bool isQueueDepthRead(const sim::Frame& frame)
{
    return frame.reportId() == sim::wire::DataRead && frame.u16(2) == sim::wire::QueueDepthField;
}

TEST_F(InitializationTest, InitialisesWithEachApiVersion)
{
    struct Case
    {
        std::uint32_t api;
        bool listsApiVersion;
        unsigned int expected;
    };
    for (const auto& c : {Case{1, false, 1}, Case{2, true, 2}, Case{3, true, 3}}) {
        SCOPED_TRACE(c.api);
        create();
        simulator.clearReceivedFrames();
        simulator.setApiVersion(c.api);
        // The list comes from a fresh simulator, because the shared one may still hold the list
        // shortened in the first pass.
        auto list = sim::ReaderSimulator().supportedReports();
        if (!c.listsApiVersion)
            list.removeAll(sim::wire::ApiVersion);
        simulator.setSupportedReports(list);
        QList<quint16> announced;
        // The callback belongs to the handler just created and must be added before the start,
        // which is when the list is announced.
        handler->addSupportedReportsChangedCallback([&](const QList<quint16>& ids) { announced = ids; });

        EXPECT_EQ(initialize(), 0);
        EXPECT_TRUE(handler->initialized());
        EXPECT_EQ(handler->deviceApiVersion(), c.expected);
        EXPECT_EQ(announced, QList<quint16>(list.begin(), list.end()));
        // A reader that does not list the version report is never asked for it and counts as
        // version 1.
        EXPECT_EQ(received(REP_API_VERSION_IN), c.listsApiVersion ? 1u : 0u);
        EXPECT_TRUE(dataFields->supported());
        // The queue depth is read right after, since the reader lists 0x200.
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
        const auto reads = simulator.receivedFrames(REP_DEVICE_DATA_READ_IN);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_TRUE(isQueueDepthRead(reads.front()));
        EXPECT_EQ(pump->errors(), QList<int>{});
    }
}

TEST_F(InitializationTest, JoinsSupportedReportPages)
{
    QList<std::uint16_t> list = simulator.supportedReports();
    // Ids from 0x0700 upwards fill the list to 70 entries, so that it has to arrive in parts. The
    // comparison below also requires the reader's order to survive the joining.
    for (std::uint16_t id = 0x0700; list.size() < 70; ++id)
        list.append(id);
    simulator.setSupportedReports(list);
    EXPECT_EQ(initialize(), 0);
    const auto& known = handler->requestHandler().report<request::SupportedReports>().supportedReports();
    EXPECT_EQ(known, QList<quint16>(list.begin(), list.end()));
}

TEST_F(InitializationTest, FailuresGiveTheirErrorCodes)
{
    struct Case
    {
        const char* name;
        std::function<void(sim::ReaderSimulator&)> setUp;
        int expected;
    };
    const std::vector<Case> cases = {
        {"supported reports refused",
         [](auto& s) { s.injectFault(sim::Fault::AckNotSupported, sim::wire::SupportedReports); }, 0x8002},
        {"api version failed", [](auto& s) { s.injectFault(sim::Fault::AckFailed, sim::wire::ApiVersion); }, 0x8002},
        {"api version too new", [](auto& s) { s.setApiVersion(4); }, 0x800b},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        create();
        // Faults and version left from the previous case are reset before setUp runs. The order
        // matters for the last case, whose setUp replaces version 3 with 4.
        simulator.clearFaults();
        simulator.setApiVersion(3);
        c.setUp(simulator);
        LogCapture log;
        EXPECT_EQ(initialize(), c.expected);
        // The code handed to the start callback is also raised as a device error, exactly once.
        EXPECT_EQ(pump->errors(), QList<int>{c.expected});
        EXPECT_FALSE(handler->initialized());
        EXPECT_EQ(log.qt_count(QtWarningMsg, "Init failed"), 1);
    }
}

TEST_F(InitializationTest, SilentReaderTimesOutThenFailsTheStart)
{
    setTimeouts(20ms, 20ms);
    simulator.injectFault(sim::Fault::NoAcknowledge, sim::wire::SupportedReports, -1);
    LogCapture log;
    EXPECT_EQ(initialize(), 0x8002);
    // Two errors in a fixed order: first the general time-out once all six transmissions have gone
    // unanswered, then the failed start that follows from it. The start callback gets only the
    // second.
    EXPECT_EQ(pump->errors(), (QList<int>{0x8004, 0x8002}));
    EXPECT_EQ(received(REP_SUPPORTED_REPORTS_IN), 6u);
    // Old readers never answer this report: its retries are only debug lines.
    EXPECT_EQ(log.qt_count(QtDebugMsg, "Retrying, attempt 5 of 5 for REP_SUPPORTED_REPORTS_IN"), 1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Retrying"), 0);
}

TEST_F(InitializationTest, StateResetLeavesOnlyTheQueueDepthField)
{
    ASSERT_EQ(initialize(), 0);
    ASSERT_TRUE(dataFields->has_field(DD_QUEUE_DEPTH));
    bool done = false;
    // The reset finishes through its callback, so the state may be examined only after that has
    // run.
    handler->clearState([&] { done = true; });
    ASSERT_TRUE(wait_for([&] { return done; }));
    EXPECT_EQ(handler->deviceApiVersion(), 1u);
    EXPECT_FALSE(handler->reportSupported(REP_STATUS_IN));
    // The queue-depth field must survive, or the next start would have no definition to read the
    // depth with. Its value is dropped, as the old depth may no longer hold.
    ASSERT_EQ(dataFields->dataFields().size(), 1);
    const auto depth = dataFields->dataField(DD_QUEUE_DEPTH);
    EXPECT_EQ(depth.type, 1);
    EXPECT_EQ(depth.wireType, 1);
    EXPECT_EQ(depth.access, request::DataFields::ACCESS_READABLE);
    EXPECT_FALSE(depth.value.has_value());

    // Only the supported-reports request passes until the next start.
    auto status = requestStatus();
    ASSERT_TRUE(settled(status));
    // The reset emptied the list of supported reports, so a status request that would have worked
    // before is turned down through its callback.
    EXPECT_EQ(status->code, ReturnCode::ReportNotSupported);
}

} // namespace
} // namespace orv::test::orvane
