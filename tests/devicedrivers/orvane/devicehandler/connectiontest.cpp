// Opening, closing, the report pump and the errors of a broken connection.

#include "devicehandlerfixture.h"

#include "devicedrivers/orvane/hid/report/response/diagnostics.h"

#include <QCoreApplication>

namespace orv::test::orvane {
namespace {

constexpr int CantOpen = 0x8002;
constexpr int Timeout = 0x8004;
constexpr int CantWrite = 0x8005;
constexpr int Disconnected = 0x8009;

TEST_F(DeviceHandlerTest, OpensAndStartsTheProtocol)
{
    openAndInitialize();
    EXPECT_TRUE(handler->isOpen());
    EXPECT_EQ(handler->error(), 0);
    ASSERT_EQ(opened->size(), 1);
    EXPECT_TRUE(opened->at(0).at(0).toBool());
    // The start-up asked for the supported reports before anything else.
    ASSERT_FALSE(simulator.receivedFrames().empty());
    EXPECT_EQ(simulator.receivedFrames().front().reportId(), sim::wire::SupportedReports);
    // An open without error changes no error: there was none.
    EXPECT_EQ(errors->size(), 0);
}

TEST_F(DeviceHandlerTest, RefusedOpenRaisesCantOpenOnceAndSendsNothing)
{
    transport->setRefuseOpen(true);
    EXPECT_FALSE(handler->open());
    EXPECT_FALSE(handler->open());

    EXPECT_EQ(errorCodes(), QList<int>{CantOpen});
    EXPECT_EQ(errors->at(0).at(1).toString(), QString());
    EXPECT_FALSE(handler->isOpen());
    EXPECT_FALSE(handler->isBusy());
    EXPECT_EQ(opened->size(), 0);
    settle_quietly();
    EXPECT_TRUE(simulator.receivedFrames().empty());
}

TEST_F(DeviceHandlerTest, OpenAfterFailureClearsTheError)
{
    transport->setRefuseOpen(true);
    ASSERT_FALSE(handler->open());
    transport->setRefuseOpen(false);

    openAndInitialize();
    ASSERT_EQ(errors->size(), 2);
    EXPECT_EQ(errors->at(1).at(0).toInt(), 0);
    EXPECT_EQ(errors->at(1).at(1).toString(), QString());
    ASSERT_EQ(opened->size(), 1);
    EXPECT_TRUE(opened->at(0).at(0).toBool());
}

TEST_F(DeviceHandlerTest, WholeReportsAreTakenAndARemainderWaits)
{
    // Without start-up and keep-alive, only the delivered bytes arrive.
    create(true);
    ASSERT_TRUE(handler->open());
    std::vector<std::string> lines;
    protocolHandler->diagnostics().addDiagnosticsReceivedCallback(
        this, [&](quint8, const std::string& text) { lines.push_back(text); });

    // A log line of 80 bytes travels in two diagnostic chunks.
    const QByteArray text(80, 'x');
    sim::ReaderSimulator source;
    source.pushLogLine(1, text);
    QByteArray bytes;
    while (source.hasOutput())
        bytes += source.takeOutput().toByteArray();
    ASSERT_EQ(bytes.size(), 128);

    transport->deliverBytes(bytes + QByteArray(2, '\0'));
    ASSERT_TRUE(wait_for([&] { return !lines.empty(); }));
    EXPECT_EQ(lines.front(), text.toStdString());
    EXPECT_EQ(transport->bytesAvailable(), 2);
    EXPECT_EQ(handler->error(), 0);
}

TEST_F(DeviceHandlerTest, ReaderThatStopsAnsweringEndsDisconnected)
{
    openAndInitialize();
    setTimeouts(30ms, 30ms);
    simulator.injectFault(sim::Fault::NoAcknowledge, std::nullopt, -1);

    // The protocol handler gives up with a time-out, which closes the
    // transport; the closing then reports the disconnection.
    ASSERT_TRUE(wait_for([&] { return handler->error() == Disconnected; }));
    const auto codes = errorCodes();
    ASSERT_GE(codes.size(), 2);
    EXPECT_EQ(codes.at(codes.size() - 2), Timeout);
    EXPECT_EQ(handler->errorText(), QString());
    EXPECT_FALSE(handler->isOpen());
    EXPECT_FALSE(transport->isOpen());
}

TEST_F(DeviceHandlerTest, ReaderSideCloseReportsDisconnected)
{
    openAndInitialize();
    QSignalSpy closedSpy(handler.get(), &DeviceHandler::openChanged);

    transport->unplug();
    ASSERT_TRUE(wait_for([&] { return handler->error() == Disconnected; }));
    EXPECT_FALSE(handler->isOpen());
    EXPECT_FALSE(handler->isBusy());
    ASSERT_FALSE(closedSpy.isEmpty());
    EXPECT_FALSE(closedSpy.last().at(0).toBool());
    // The farewell heartbeat that no longer gets through is no error of its own.
    EXPECT_FALSE(errorCodes().contains(CantWrite));

    // The heartbeat stopped with the connection.
    const auto heartbeats = received(REP_HEARTBEAT_IN);
    settle_quietly();
    EXPECT_EQ(received(REP_HEARTBEAT_IN), heartbeats);
}

TEST_F(DeviceHandlerTest, ShortWriteRaisesCantWriteAndCloses)
{
    openAndInitialize();
    LogCapture log;
    transport->setShortWrite(10);

    ASSERT_TRUE(wait_for([&] { return errorCodes().contains(CantWrite); }));
    EXPECT_FALSE(handler->isOpen());
    EXPECT_FALSE(handler->isBusy());
    EXPECT_EQ(log.qt_count(QtCriticalMsg, "Tried to write 64 bytes, but only 10 bytes were actually written."), 1);
}

TEST_F(DeviceHandlerTest, CloseStopsTheTrafficAndReportsNoError)
{
    openAndInitialize();
    handler->close();
    EXPECT_FALSE(handler->isOpen());
    EXPECT_FALSE(transport->isOpen());
    // A close asked for by the host is still a lost connection to the views.
    ASSERT_TRUE(wait_for([&] { return handler->error() == Disconnected; }));

    const auto frames = simulator.receivedFrames().size();
    settle_quietly();
    EXPECT_EQ(simulator.receivedFrames().size(), frames);
    // Polling that is still due tries no write on the closed transport.
    EXPECT_EQ(handler->error(), Disconnected);
}

TEST_F(DeviceHandlerTest, OpenRightAfterCloseStaysOpenAndStartsAgain)
{
    openAndInitialize();
    ASSERT_TRUE(receivedAtLeast(REP_HEARTBEAT_IN, 1));
    handler->close();
    ASSERT_TRUE(handler->open());

    // The disconnection of the closed session must not land on the new one,
    // and the new session's start-up must come through.
    ASSERT_TRUE(wait_for([&] { return protocolHandler->initialized(); }));
    settle_quietly();
    EXPECT_TRUE(handler->isOpen());
    EXPECT_TRUE(transport->isOpen());
    EXPECT_EQ(handler->error(), 0);
    const auto heartbeats = received(REP_HEARTBEAT_IN);
    EXPECT_TRUE(receivedAtLeast(REP_HEARTBEAT_IN, heartbeats + 1));
}

TEST_F(DeviceHandlerTest, FailedWriteDuringARebootRaisesNoError)
{
    // The reboot request stays unanswered, so the handler stays in its
    // reconnecting state; the long time-outs keep retries out of the way.
    simulator.setSupportedReports(simulator.supportedReports() << REP_BOOTLOADER_REBOOT_OUT);
    openAndInitialize();
    setTimeouts(5s, 5s);
    simulator.injectFault(sim::Fault::NoAcknowledge, REP_BOOTLOADER_REBOOT_OUT, -1);
    errors->clear();

    reboot->reboot();
    ASSERT_TRUE(receivedAtLeast(REP_BOOTLOADER_REBOOT_OUT, 1));

    // The reader is going away: a write that does not get through is no error.
    transport->setShortWrite(10, true);
    dataFields->readDataFieldValue(0x0001);
    ASSERT_TRUE(wait_for([&] { return !handler->isOpen(); }));
    QCoreApplication::sendPostedEvents(handler.get());
    EXPECT_TRUE(errorCodes().isEmpty()) << errorCodes().first();
}

// The reboot first aborts all traffic, which cancels a heartbeat still on its
// way. That heartbeat was never refused by the reader: stopping it must send
// no frame of its own, or that frame would take the one slot the handler has
// after an abort and hold the reboot request back behind an answer that a
// reader about to reboot never gives.
TEST_F(DeviceHandlerTest, HeartbeatCancelledByARebootSendsNothingAheadOfTheRebootRequest)
{
    simulator.setSupportedReports(simulator.supportedReports() << REP_BOOTLOADER_REBOOT_OUT);
    openAndInitialize();
    handler->setContinuousStatusEnabled(false);
    setTimeouts(5s, 5s);
    simulator.injectFault(sim::Fault::NoAcknowledge, REP_BOOTLOADER_REBOOT_OUT, -1);
    // From now on the reader leaves heartbeats unanswered: the next one is
    // still on its way when the reboot begins.
    simulator.injectFault(sim::Fault::NoAcknowledge, REP_HEARTBEAT_IN, -1);
    const auto answered = received(REP_HEARTBEAT_IN);
    ASSERT_TRUE(receivedAtLeast(REP_HEARTBEAT_IN, answered + 1));
    const auto heartbeats = received(REP_HEARTBEAT_IN);

    reboot->reboot();
    EXPECT_TRUE(receivedAtLeast(REP_BOOTLOADER_REBOOT_OUT, 1));
    EXPECT_EQ(received(REP_HEARTBEAT_IN), heartbeats);
}

} // namespace
} // namespace orv::test::orvane
