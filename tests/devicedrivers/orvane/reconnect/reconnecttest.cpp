// Finding a reader again after it rebooted: each outcome the reboot report can
// receive, the log lines that tell the user what happened, the identities the
// handler remembers, and a handler destroyed while it searches.
#include "reconnectfixture.h"

#include "devicedrivers/orvane/hid/hidreport.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <utility>
#include <vector>

namespace orv::test::orvane {
namespace {

constexpr int DISCONNECTED = 0x8009;
constexpr int CANT_OPEN = 0x8002;

QJsonObject locationOf(const DeviceInfo& info)
{
    return QJsonDocument::fromJson(info.location().toUtf8()).object();
}

// The reader comes back under its own ids and serial number; with and without
// waiting for the acknowledgement of the reboot request (the single-sample
// reader's firmware never sends one).
class ReconnectFound : public ReconnectTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ReconnectFound, ReaderBackWithItsSerialIsReopenedWithoutAnyDisconnection)
{
    createHandler(listedReader("PMR-0001"));
    rebootReport->setNoAckWorkaround(GetParam());
    rebootReport->setNoAckDelay(30ms);
    QSignalSpy opened(handler.get(), &DeviceHandler::openChanged);

    const auto outcome = reboot();

    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    EXPECT_FALSE(outcome->result.has_value());
    EXPECT_EQ(reader.reboots(), 1);
    EXPECT_TRUE(handler->isOpen());
    EXPECT_EQ(handler->error(), 0);
    // Losing the transport on the way was expected: never reported.
    EXPECT_FALSE(errorCodes().contains(DISCONNECTED));
    EXPECT_FALSE(opened.contains(QVariantList{false}));
    EXPECT_EQ(qtLines(QtInfoMsg, "Waiting for device..."), 1);
    EXPECT_EQ(qtLines(QtDebugMsg, "with vid: 1155 pid: 43794 serial: \"PMR-0001\""), 1);
    EXPECT_EQ(qtLines(QtInfoMsg, "Device found."), 1);
    EXPECT_EQ(qtLines(QtInfoMsg, "Succesfully connected to device."), 1);
    EXPECT_EQ(qtLines(QtInfoMsg, "Ignoring serial number"), 0);
    ASSERT_EQ(identities->size(), 1);
    EXPECT_EQ(identities->first().at(0).value<DeviceInfo>(), listedReader("PMR-0001"));
    // The protocol started again on the reopened reader.
    EXPECT_TRUE(wait_for([&] { return protocolHandler->initialized(); }));
}

INSTANTIATE_TEST_SUITE_P(Acknowledged, ReconnectFound, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(NeverAcknowledged, ReconnectFound, ::testing::Values(true));

TEST_F(ReconnectTest, ReaderBackUnderItsOwnIdsWithAnotherSerialIsTakenAfterTheWait)
{
    // The driver's alternative search is a copy of its own: once it begins,
    // the one device under the same ids is taken whatever its serial number.
    reader.setRebootEntry(SimulatedHidReader::entry("/dev/hidraw-9", "PMR-0009"));
    createHandler(listedReader("PMR-0001"));
    QElapsedTimer clock;
    clock.start();

    const auto outcome = reboot();

    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::Ok);
    // Not before the alternative search may begin.
    EXPECT_GE(clock.elapsed(), (fastTimings().startPause + fastTimings().alternativeAfter).count());
    EXPECT_EQ(qtLines(QtInfoMsg, "Ignoring serial number for alternative reconnect workaround."), 1);
    ASSERT_FALSE(identities->isEmpty());
    const auto found = identities->last().at(0).value<DeviceInfo>();
    EXPECT_EQ(found.serial(), "PMR-0009");
    EXPECT_EQ(locationOf(found).value("vid").toInt(), SimulatedHidReader::FIRMWARE_VID);
    EXPECT_EQ(locationOf(found).value("path").toString(), "/dev/hidraw-9");
    EXPECT_TRUE(handler->isOpen());
}

TEST_F(ReconnectTest, ReaderBackOnlyUnderItsBootLoaderIdsIsNotFound)
{
    // The driver never searches other ids than those it listed the reader
    // under, so a reader that stays in its boot loader is given up.
    reader.setRebootEntry(SimulatedHidReader::entry("/dev/hidraw-boot", "000000000001",
                                                    SimulatedHidReader::BOOTLOADER_VID,
                                                    SimulatedHidReader::BOOTLOADER_PID));
    createHandler(listedReader("PMR-0001"));

    const auto outcome = reboot();

    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::ReconnectFailed);
    EXPECT_EQ(outcome->reconnectResult(), BootloaderReboot::DeviceNotFound);
    EXPECT_FALSE(handler->isOpen());
    EXPECT_EQ(identities->size(), 0);
}

TEST_F(ReconnectTest, SecondReaderOfTheSameTypeMakesTheRebootedOneAmbiguous)
{
    SimulatedHidReader other{*fake, SimulatedHidReader::entry("/dev/hidraw-2", "PMR-0002")};
    createHandler(listedReader("PMR-0001"));

    const auto outcome = reboot();

    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::ReconnectFailed);
    EXPECT_EQ(outcome->reconnectResult(), BootloaderReboot::AmbiguousDevice);
    EXPECT_EQ(qtLines(QtCriticalMsg, "There are too many devices of the same special type connect to "
                                     "identify the correct one."),
              1);
    EXPECT_FALSE(handler->isOpen());
    EXPECT_EQ(handler->error(), DISCONNECTED);
    EXPECT_EQ(identities->size(), 0);
}

TEST_F(ReconnectTest, ReaderThatNeverComesBackIsGivenUpAtTheDeadline)
{
    reader.setRebootPause(std::nullopt);
    createHandler(listedReader("PMR-0001"));
    QElapsedTimer clock;
    clock.start();

    const auto outcome = reboot();

    ASSERT_TRUE(settled(outcome));
    EXPECT_GE(clock.elapsed(), (fastTimings().startPause + fastTimings().deadline).count());
    EXPECT_EQ(outcome->code, ReturnCode::ReconnectFailed);
    EXPECT_EQ(outcome->reconnectResult(), BootloaderReboot::DeviceNotFound);
    EXPECT_EQ(qtLines(QtCriticalMsg, "Device did not respond within timelimit."), 1);
    EXPECT_FALSE(handler->isOpen());
    EXPECT_EQ(handler->error(), DISCONNECTED);
    // Reported once, by the outcome, not by the loss of the transport before.
    EXPECT_EQ(errorCodes().count(DISCONNECTED), 1);
}

TEST_F(ReconnectTest, ReaderThatRefusesToOpenGetsFiveRetries)
{
    createHandler(listedReader("PMR-0001"));
    QObject::connect(&reader, &SimulatedHidReader::rebootStarted, [&] { fake->setFailOpens(true); });
    int attemptsBefore = 0;
    QObject::connect(&reader, &SimulatedHidReader::rebootStarted, [&] { attemptsBefore = fake->openAttempts(); });

    const auto outcome = reboot();

    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::ReconnectFailed);
    EXPECT_EQ(outcome->reconnectResult(), BootloaderReboot::CommunicationError);
    EXPECT_EQ(fake->openAttempts() - attemptsBefore, 6);
    for (int attempt = 1; attempt <= 5; ++attempt) {
        const auto line = "Connecting to enumerated hid device failed. Retrying: " + std::to_string(attempt) + " / 5";
        EXPECT_EQ(qtLines(QtDebugMsg, line), 1) << line;
    }
    EXPECT_EQ(qtLines(QtDebugMsg, "Retrying: 6"), 0);
    EXPECT_EQ(qtLines(QtCriticalMsg, "Error communicating with device."), 1);
    EXPECT_EQ(errorCodes(), (QList<int>{CANT_OPEN, DISCONNECTED}));
    EXPECT_FALSE(handler->isOpen());
}

TEST_F(ReconnectTest, ReaderWhoseProtocolStartFailsIsACommunicationError)
{
    createHandler(listedReader("PMR-0001"));
    // The reader comes back but does not list the reports the start-up needs.
    QObject::connect(&reader, &SimulatedHidReader::rebootStarted, [&] {
        reader.simulator().injectFault(tools::readersim::Fault::AckFailed, {}, -1);
    });

    const auto outcome = reboot();

    ASSERT_TRUE(settled(outcome));
    EXPECT_EQ(outcome->code, ReturnCode::ReconnectFailed);
    EXPECT_EQ(outcome->reconnectResult(), BootloaderReboot::CommunicationError);
    EXPECT_EQ(qtLines(QtInfoMsg, "Succesfully connected to device."), 1);
    EXPECT_FALSE(handler->isOpen());
    EXPECT_EQ(handler->error(), DISCONNECTED);
}

TEST_F(ReconnectTest, HandlerDestroyedWhileSearchingNeverReportsAnOutcome)
{
    reader.setRebootPause(std::nullopt);
    auto timings = fastTimings();
    timings.deadline = 60s;
    createHandler(listedReader("PMR-0001"));
    handler->setReconnectTimings(timings);

    const auto outcome = reboot();
    ASSERT_TRUE(wait_for([&] { return qtLines(QtInfoMsg, "Waiting for device...") == 1; }));
    QElapsedTimer clock;
    clock.start();
    errors.reset();
    identities.reset();
    handler.reset();

    EXPECT_LT(clock.elapsed(), 2000);
    settle_quietly();
    EXPECT_EQ(outcome->calls, 0);
}

TEST_F(ReconnectTest, SecondRebootDuringTheSearchFailsWithoutDisturbingTheFirst)
{
    reader.setRebootPause(150ms);
    createHandler(listedReader("PMR-0001"));
    // Without waiting for an acknowledgement the second request reaches the
    // reconnect hook although the reader is gone.
    rebootReport->setNoAckWorkaround(true);
    // Long enough for the request to leave before the handler lets go of the
    // reader.
    rebootReport->setNoAckDelay(30ms);

    const auto first = reboot();
    ASSERT_TRUE(wait_for([&] { return qtLines(QtInfoMsg, "Waiting for device...") == 1; }));
    const auto second = reboot();

    ASSERT_TRUE(settled(second));
    EXPECT_EQ(second->code, ReturnCode::ReconnectFailed);
    EXPECT_EQ(second->reconnectResult(), BootloaderReboot::CommunicationError);
    EXPECT_EQ(first->calls, 0);
    ASSERT_TRUE(settled(first));
    EXPECT_EQ(first->code, ReturnCode::Ok);
    EXPECT_EQ(reader.reboots(), 1);
    EXPECT_TRUE(handler->isOpen());
    EXPECT_EQ(handler->error(), 0);
    EXPECT_EQ(qtLines(QtInfoMsg, "Waiting for device..."), 1);
}

TEST_F(ReconnectTest, NetworkReaderIsNotSearchedAmongUsbDevices)
{
    auto timings = fastTimings();
    timings.startPause = 60s;
    createHandler(DeviceInfo(DeviceInfo::Network, "com.orvane.pimrose", "127.0.0.1:7312", "Orvane GmbH",
                             "Pimrose", "PMR-0001"));
    handler->setReconnectTimings(timings);
    const int enumerationsBefore = fake->enumerations();
    QElapsedTimer clock;
    clock.start();

    const auto outcome = reboot();

    ASSERT_TRUE(settled(outcome));
    EXPECT_LT(clock.elapsed(), 5000); // long before the start pause would end
    EXPECT_EQ(outcome->code, ReturnCode::ReconnectFailed);
    EXPECT_EQ(outcome->reconnectResult(), BootloaderReboot::DeviceNotFound);
    EXPECT_EQ(qtLines(QtCriticalMsg, "Device did not respond within timelimit."), 1);
    EXPECT_EQ(fake->enumerations(), enumerationsBefore);
    EXPECT_FALSE(handler->isOpen());
    EXPECT_EQ(handler->error(), DISCONNECTED);
}

// Outside a reboot, losing the reader is a disconnection however it shows.
TEST_F(ReconnectTest, LostReaderIsReportedDisconnected)
{
    const std::vector<std::pair<const char*, std::function<void(SimulatedHidReader&)>>> cases{
        {"unplugged", [](SimulatedHidReader& r) { r.unplug(); }},
        {"reads fail", [](SimulatedHidReader& r) { r.device()->failReads("bus error"); }},
        {"writes fail",
         [](SimulatedHidReader& r) { r.device()->failWrites("pipe broken"); }},
    };
    int n = 0;
    for (const auto& [name, loseReader] : cases) {
        SCOPED_TRACE(name);
        const QString serial = QStringLiteral("PMR-10%1").arg(++n);
        SimulatedHidReader lost{*fake, SimulatedHidReader::entry("/dev/hidraw-lost" + QByteArray::number(n), serial)};
        createHandler(listedReader(serial));

        loseReader(lost);
        // Something to write, so that a failing write shows.
        protocolHandler->sendReport(devices::orvane::hid::makeReport(devices::orvane::hid::REP_STATUS_IN), {});

        ASSERT_TRUE(wait_for([&] { return handler->error() == DISCONNECTED; }));
        EXPECT_FALSE(handler->isOpen());
        EXPECT_EQ(errorCodes(), QList<int>{DISCONNECTED});
        handler.reset();
    }
}

} // namespace
} // namespace orv::test::orvane
