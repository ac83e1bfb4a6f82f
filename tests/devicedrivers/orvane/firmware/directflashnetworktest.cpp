// The direct update path on a network reader: its reboot cannot be followed
// (a network reader is not searched for after a reboot), so the update ends
// before anything is transferred.
#include "directflashfixture.h"

#include "devicedrivers/orvane/tcptransport.h"
#include "tools/readersim/program/simulatedreader.h"

namespace orv::test::orvane {
namespace {

namespace wire = sim::wire;

TEST(DirectFlashNetworkTest, RebootOfANetworkReaderFailsAtOnce)
{
    LogCapture logs;
    // A discovery port of the system's choice: nothing here looks for it.
    sim::SimulatedReader reader{{QStringLiteral("NET-0052"), QStringLiteral("direct-flash-net"), 0}};
    QObject::connect(&reader, &sim::SimulatedReader::sessionStarted, [](sim::ReaderSimulator* simulator) {
        simulator->setSupportedReports(simulator->supportedReports() << wire::Reboot);
    });
    ASSERT_TRUE(reader.start()) << reader.errorString().toStdString();

    const QString location = QStringLiteral("127.0.0.1:%1").arg(reader.tcpPort());
    devices::orvane::hid::device::PimroseDevice device(
        new devices::orvane::TcpTransport(QStringLiteral("127.0.0.1"), reader.tcpPort()),
        devices::DeviceInfo(devices::DeviceInfo::Network, QStringLiteral("com.orvane.pimrose"), location,
                            QStringLiteral("Orvane GmbH"), QStringLiteral("Pimrose"), QStringLiteral("NET-0052")));
    device.requestHandler().report<devices::orvane::hid::report::request::BootloaderReboot>().setNoAckDelay(10ms);
    ASSERT_TRUE(device.open());
    ASSERT_TRUE(wait_for([&] { return device.serial() == QStringLiteral("NET-0052"); }));

    DirectFlash path(device.requestHandler(), devices::orvane::hid::DD_REVISION_NAME, std::nullopt);
    std::vector<FwError> errors;
    logs.clear();
    path.execute({directStmImage(200), std::nullopt}, "package.zip",
                 DirectFlash::Completion([&](FwError error) { errors.push_back(error); }), false, false, false, {});

    ASSERT_TRUE(wait_for([&] { return !errors.empty(); }));
    settle_quietly(50ms);
    EXPECT_EQ(errors, std::vector<FwError>{FwError::RebootToBootloaderFailed});
    EXPECT_EQ(logs.qt_count(QtCriticalMsg, "Failed to flash STM: Reboot to bootloader failed."), 1);
    EXPECT_EQ(logs.qt_count(QtCriticalMsg, "Flashing failed with error 7"), 1);
    EXPECT_EQ(logs.qt_count(QtCriticalMsg, "Device did not respond within timelimit."), 1);
    EXPECT_FALSE(device.isOpen());
}

} // namespace
} // namespace orv::test::orvane
