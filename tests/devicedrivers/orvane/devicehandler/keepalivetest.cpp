// Heartbeat, status polling, the data-field read after start-up, aborting the
// traffic, and the mode in which the handler only carries frames.

#include "devicehandlerfixture.h"

namespace orv::test::orvane {
namespace {

// Heartbeats that say the host is alive (not the one that says it stops).
std::size_t beats(const sim::ReaderSimulator& simulator)
{
    std::size_t count = 0;
    for (const auto& frame : simulator.receivedFrames(REP_HEARTBEAT_IN))
        count += frame.u8(2) != 0 ? 1 : 0;
    return count;
}

// Data-field read requests for one field id.
std::size_t fieldReads(const sim::ReaderSimulator& simulator, quint16 id)
{
    std::size_t count = 0;
    for (const auto& frame : simulator.receivedFrames(sim::wire::DataRead))
        count += frame.u16(2) == id ? 1 : 0;
    return count;
}

TEST_F(DeviceHandlerTest, HeartbeatFollowsEachAcknowledgement)
{
    openAndInitialize();
    handler->setContinuousStatusEnabled(false);
    ASSERT_TRUE(wait_for([&] { return beats(simulator) >= 3; }));
    EXPECT_EQ(handler->error(), 0);

    // While the reader holds its answer back, no further beat goes out (the
    // time-outs are long enough that no retry happens meanwhile).
    setTimeouts(5s, 5s);
    simulator.setPaused(true);
    ASSERT_TRUE(wait_for([&] {
        return simulator.pendingRequests() > 0 && simulator.receivedFrames().back().reportId() == REP_HEARTBEAT_IN;
    }));
    const auto held = beats(simulator);
    settle_quietly(100ms);
    EXPECT_EQ(beats(simulator), held);

    simulator.setPaused(false);
    EXPECT_TRUE(wait_for([&] { return beats(simulator) >= held + 2; }));
}

TEST_F(DeviceHandlerTest, RefusedHeartbeatStopsItUntilTheTrafficIsAborted)
{
    LogCapture log;
    simulator.injectFault(sim::Fault::AckFailed, REP_HEARTBEAT_IN);
    openAndInitialize();

    ASSERT_TRUE(wait_for([&] { return log.qt_count(QtWarningMsg, "Heartbeat NACK..?") > 0; }));
    const auto refused = beats(simulator);
    settle_quietly();
    EXPECT_EQ(beats(simulator), refused);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Heartbeat NACK..?"), 1);
    // A refused heartbeat is no connection error.
    EXPECT_EQ(handler->error(), 0);

    handler->abortCommunication();
    EXPECT_TRUE(wait_for([&] { return beats(simulator) >= refused + 2; }));
}

TEST_F(DeviceHandlerTest, BootloaderGetsItsHeartbeatByReadingTheReferenceNumber)
{
    // A reader in its bootloader: data fields and the flash report, no heartbeat.
    simulator.setSupportedReports({sim::wire::SupportedReports, sim::wire::Ack, sim::wire::ApiVersion,
                                   sim::wire::DataRead, sim::wire::DataFields, REP_BOOTLOADER_FIRMWARE_FLASH_OUT});
    openAndInitialize();

    ASSERT_TRUE(wait_for([&] { return fieldReads(simulator, DD_REF_NUMBER) >= 4; }));
    EXPECT_EQ(received(REP_HEARTBEAT_IN), 0u);
    EXPECT_EQ(handler->error(), 0);
}

TEST_F(DeviceHandlerTest, ReadsTheDataFieldsOnceTheReaderListsThem)
{
    openAndInitialize();
    const auto serial = [&]() -> std::string {
        const auto fields = dataFields->dataFields();
        const auto it = fields.find(0x0003);
        if (it == fields.end() || !it->value || !std::holds_alternative<std::string>(*it->value))
            return {};
        return std::get<std::string>(*it->value);
    };
    ASSERT_TRUE(wait_for([&] { return !serial().empty(); }));
    EXPECT_EQ(serial(), "SIM-0001");
    EXPECT_GE(received(REP_DEVICE_DATA_FIELDS_IN), 1u);
}

TEST_F(DeviceHandlerTest, StatusPollingFollowsEachAnswerAndCanBePaused)
{
    EXPECT_TRUE(handler->continuousStatusEnabled());
    openAndInitialize();
    ASSERT_TRUE(receivedAtLeast(REP_STATUS_IN, 3));

    handler->setContinuousStatusEnabled(false);
    EXPECT_FALSE(handler->continuousStatusEnabled());
    // One request may still be on its way; after its answer polling stays off.
    settle_quietly(100ms);
    const auto paused = received(REP_STATUS_IN);
    settle_quietly();
    EXPECT_EQ(received(REP_STATUS_IN), paused);

    handler->setContinuousStatusEnabled(true);
    EXPECT_TRUE(receivedAtLeast(REP_STATUS_IN, paused + 2));
}

TEST_F(DeviceHandlerTest, AbortRefusesPendingRequestsAndRestartsTheKeepAlive)
{
    openAndInitialize();
    handler->setContinuousStatusEnabled(false);
    simulator.setPaused(true);

    std::optional<report::Report::ReturnCode> outcome;
    dataFields->readDataFieldValue(0x0001, report::Report::CompletionCallback([&](auto code, const std::any&, quint32) {
                                       outcome = code;
                                   }));
    ASSERT_TRUE(receivedAtLeast(REP_DEVICE_DATA_READ_IN, 1));

    handler->abortCommunication();
    ASSERT_TRUE(wait_for([&] { return outcome.has_value(); }));
    EXPECT_NE(*outcome, report::Report::ReturnCode::Ok);

    simulator.setPaused(false);
    const auto heartbeats = beats(simulator);
    const auto statuses = received(REP_STATUS_IN);
    EXPECT_TRUE(wait_for([&] { return beats(simulator) >= heartbeats + 2; }));
    // The status request is sent again even with polling off.
    EXPECT_TRUE(receivedAtLeast(REP_STATUS_IN, statuses + 1));
    EXPECT_EQ(handler->error(), 0);
}

TEST_F(DeviceHandlerTest, UninitialisedCommunicationOnlyCarriesFrames)
{
    create(true);
    ASSERT_TRUE(handler->open());
    settle_quietly();
    EXPECT_TRUE(simulator.receivedFrames().empty());

    // What a caller sends still goes both ways.
    std::optional<report::Report::ReturnCode> outcome;
    dataFields->readDataFieldValue(0x0001, report::Report::CompletionCallback([&](auto code, const std::any&, quint32) {
                                       outcome = code;
                                   }));
    ASSERT_TRUE(wait_for([&] { return outcome.has_value(); }));
    EXPECT_EQ(*outcome, report::Report::ReturnCode::Ok);
    settle_quietly();
    EXPECT_EQ(simulator.receivedFrames().size(), 1u);
}

} // namespace
} // namespace orv::test::orvane
