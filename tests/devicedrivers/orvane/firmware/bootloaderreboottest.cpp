#include "handlerfixture.h"

#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"

#include <QElapsedTimer>
#include <QTimer>

#include <string>
#include <vector>

namespace orv::test::orvane {
namespace {

using request::BootloaderReboot;

// A protocol handler against a simulated reader that lists the reboot
// request, with the three reconnect hooks recorded the way the device handler
// would install them.
class BootloaderRebootTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        simulator.setSupportedReports(simulator.supportedReports() << REP_BOOTLOADER_REBOOT_OUT);
        reboot = registeredReport<BootloaderReboot>(*handler);
        ASSERT_TRUE(reboot);
        reboot->setNoAckDelay(50ms);
        installHooks();
        ASSERT_EQ(initialize(), 0);
        ASSERT_TRUE(wait_for([&] { return handler->awaitingReplyQueue().empty(); }));
        simulator.clearReceivedFrames();
    }

    // Records each hook; the trigger hook answers with `reconnectOutcome` from
    // the event loop, as the device handler answers after its search.
    void installHooks()
    {
        reboot->registerPrepareReconnectCallback([this] {
            events.push_back("prepare");
            rebootFramesAtPrepare = received(REP_BOOTLOADER_REBOOT_OUT);
        });
        reboot->registerAbortReconnectCallback([this] { events.push_back("abort"); });
        reboot->registerTriggerReconnectCallback([this](BootloaderReboot::ResultHandler&& done) {
            events.push_back("trigger");
            rebootFramesAtTrigger = received(REP_BOOTLOADER_REBOOT_OUT);
            QTimer::singleShot(0, [this, done = std::move(done)] { done(reconnectOutcome); });
        });
    }

    std::shared_ptr<Outcome> startReboot()
    {
        auto outcome = std::make_shared<Outcome>();
        reboot->reboot(recordInto(outcome));
        return outcome;
    }

    static BootloaderReboot::ReconnectResult reconnectResultOf(const Outcome& outcome)
    {
        return std::any_cast<BootloaderReboot::ReconnectResult>(outcome.result);
    }

    std::shared_ptr<BootloaderReboot> reboot;
    std::vector<std::string> events;
    std::size_t rebootFramesAtPrepare = 0;
    std::size_t rebootFramesAtTrigger = 0;
    BootloaderReboot::ReconnectResult reconnectOutcome = BootloaderReboot::Success;
};

TEST_F(BootloaderRebootTest, AcknowledgedRebootReconnectsAndCompletesWithOk)
{
    const auto outcome = startReboot();
    ASSERT_TRUE(settled(outcome));

    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_FALSE(outcome->result.has_value());
    EXPECT_NE(outcome->requestId, 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"prepare", "trigger"}));
    EXPECT_EQ(rebootFramesAtPrepare, 0u) << "the prepare hook runs before the frame goes out";
    EXPECT_EQ(rebootFramesAtTrigger, 1u);

    const auto frames = simulator.receivedFrames(REP_BOOTLOADER_REBOOT_OUT);
    ASSERT_EQ(frames.size(), 1u);
    for (std::size_t offset = 2; offset < 62; ++offset)
        EXPECT_EQ(frames.front().u8(offset), 0) << "payload byte " << offset;
    EXPECT_EQ(outcome->calls, 1);
}

TEST_F(BootloaderRebootTest, FailedReconnectCompletesWithTheReconnectResult)
{
    for (const auto result : {BootloaderReboot::AmbiguousDevice, BootloaderReboot::DeviceNotFound,
                              BootloaderReboot::CommunicationError}) {
        SCOPED_TRACE(static_cast<int>(result));
        reconnectOutcome = result;
        const auto outcome = startReboot();
        ASSERT_TRUE(settled(outcome));
        EXPECT_EQ(outcome->code, ReturnCode::ReconnectFailed);
        EXPECT_EQ(reconnectResultOf(*outcome), result);
    }
}

TEST_F(BootloaderRebootTest, AnyDeviceAcknowledgementCodeStartsTheReconnect)
{
    for (const auto fault : {sim::Fault::AckNotSupported, sim::Fault::AckAborted, sim::Fault::AckFailed,
                             sim::Fault::AckNoData}) {
        SCOPED_TRACE(static_cast<int>(fault));
        events.clear();
        simulator.injectFault(fault, REP_BOOTLOADER_REBOOT_OUT);
        const auto outcome = startReboot();
        ASSERT_TRUE(settled(outcome));
        EXPECT_EQ(events, (std::vector<std::string>{"prepare", "trigger"}));
        EXPECT_EQ(outcome->code, ReturnCode::Ok);
    }
}

TEST_F(BootloaderRebootTest, HostSideFailureAbortsTheReconnect)
{
    struct Case
    {
        const char* name;
        std::function<void()> provoke;
        ReturnCode expected;
    };
    const std::vector<Case> cases = {
        {"no acknowledgement", [&] { simulator.injectFault(sim::Fault::NoAcknowledge, REP_BOOTLOADER_REBOOT_OUT, -1); },
         ReturnCode::Timeout},
        {"report not listed",
         [&] {
             simulator.setSupportedReports({});
             handler->initialize();
             ASSERT_TRUE(wait_for([&] { return !reboot->supported(); }));
         },
         ReturnCode::ReportNotSupported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.provoke();
        const auto outcome = startReboot();
        ASSERT_TRUE(settled(outcome));
        EXPECT_EQ(events, (std::vector<std::string>{"prepare", "abort"}));
        EXPECT_EQ(outcome->code, c.expected);
        EXPECT_EQ(reconnectResultOf(*outcome), BootloaderReboot::RebootFailed);
    }
}

TEST_F(BootloaderRebootTest, PendingRequestsAreCancelledBeforeTheRebootFrame)
{
    simulator.setPaused(true);
    const auto status = requestStatus();
    ASSERT_TRUE(wait_for([&] { return received(REP_STATUS_IN) == 1; }));

    reboot->registerPrepareReconnectCallback([&] {
        events.push_back(status->calls == 1 && status->code == ReturnCode::Cancelled ? "prepare after cancel"
                                                                                      : "prepare too early");
    });
    const auto outcome = startReboot();
    ASSERT_TRUE(wait_for([&] { return !events.empty(); }));
    EXPECT_EQ(events.front(), "prepare after cancel");
    EXPECT_EQ(status->code, ReturnCode::Cancelled);

    simulator.setPaused(false);
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
}

TEST_F(BootloaderRebootTest, NoAckModeStartsTheReconnectAfterTheDelayWithoutAnAcknowledgement)
{
    reboot->setNoAckWorkaround(true);
    reboot->setNoAckDelay(120ms);
    simulator.injectFault(sim::Fault::NoAcknowledge, REP_BOOTLOADER_REBOOT_OUT, -1);

    QElapsedTimer clock;
    clock.start();
    const auto outcome = startReboot();
    ASSERT_TRUE(settled(outcome));

    EXPECT_GE(clock.elapsed(), 120);
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_NE(outcome->requestId, 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"prepare", "trigger"}));
    EXPECT_EQ(rebootFramesAtTrigger, 1u) << "the frame is handed out before the wait";
}

TEST_F(BootloaderRebootTest, NoAckModeReportsOnlyTheReconnectOutcome)
{
    reboot->setNoAckWorkaround(true);
    reconnectOutcome = BootloaderReboot::DeviceNotFound;
    simulator.injectFault(sim::Fault::NoAcknowledge, REP_BOOTLOADER_REBOOT_OUT, -1);

    const auto outcome = startReboot();
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::ReconnectFailed);
    EXPECT_EQ(reconnectResultOf(*outcome), BootloaderReboot::DeviceNotFound);
    EXPECT_EQ(std::count(events.begin(), events.end(), "abort"), 0);
}

TEST_F(BootloaderRebootTest, LaterHookRegistrationsReplaceEarlierOnes)
{
    int firstPrepare = 0, secondPrepare = 0, firstTrigger = 0, secondTrigger = 0;
    reboot->registerPrepareReconnectCallback([&] { ++firstPrepare; });
    reboot->registerPrepareReconnectCallback([&] { ++secondPrepare; });
    reboot->registerTriggerReconnectCallback([&](BootloaderReboot::ResultHandler&& done) {
        ++firstTrigger;
        done(BootloaderReboot::Success);
    });
    reboot->registerTriggerReconnectCallback([&](BootloaderReboot::ResultHandler&& done) {
        ++secondTrigger;
        done(BootloaderReboot::Success);
    });

    const auto outcome = startReboot();
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(firstPrepare, 0);
    EXPECT_EQ(secondPrepare, 1);
    EXPECT_EQ(firstTrigger, 0);
    EXPECT_EQ(secondTrigger, 1);
}

TEST_F(BootloaderRebootTest, WithoutReconnectHookTheRebootFailsInsteadOfHanging)
{
    reboot->registerTriggerReconnectCallback({});
    const auto outcome = startReboot();
    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::ReconnectFailed);
    EXPECT_EQ(reconnectResultOf(*outcome), BootloaderReboot::CommunicationError);
    EXPECT_EQ(received(REP_BOOTLOADER_REBOOT_OUT), 1u);
}

TEST_F(BootloaderRebootTest, RebootWithoutCallbackStillReconnects)
{
    reboot->reboot();
    ASSERT_TRUE(wait_for([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"prepare", "trigger"}));
}

} // namespace
} // namespace orv::test::orvane
