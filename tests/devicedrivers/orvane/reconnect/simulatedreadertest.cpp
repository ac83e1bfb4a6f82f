// The simulated reader on the fake HID back end that the reconnection tests
// stand on: reports reach the simulator and its answers come back through the
// USB adapter; a reboot request is acknowledged, the reader drops off the bus
// and comes back, under other ids if asked.
#include "simulatedhidreader.h"

#include "devicedrivers/orvane/hidsearch.h"
#include "devicedrivers/orvane/hidserialadapter.h"
#include "tools/readersim/frame.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include "signalwait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using orv::devices::orvane::HidSearchInfo;
using orv::devices::orvane::HidSerialAdapter;
using orv::devices::orvane::availableHidDevices;
using orv::test::orvane::SimulatedHidReader;
using orv::tools::readersim::Frame;
namespace wire = orv::tools::readersim::wire;

QList<orv::devices::DeviceInfo> listed(quint16 vid = SimulatedHidReader::FIRMWARE_VID,
                                       quint16 pid = SimulatedHidReader::FIRMWARE_PID)
{
    return availableHidDevices(HidSearchInfo{vid, pid, "com.orvane.pimrose", QStringLiteral("Pimrose")},
                               true);
}

class SimulatedReaderTest : public ::testing::Test
{
protected:
    SimulatedReaderTest()
    {
        auto supported = reader.simulator().supportedReports();
        supported.append(SimulatedHidReader::REBOOT_REPORT);
        reader.simulator().setSupportedReports(supported);
        adapter.setUsbDevice(QString::fromLatin1("/dev/hidraw-sim"));
    }

    // The next whole frame the adapter received.
    Frame nextFrame()
    {
        EXPECT_TRUE(orv::test::wait_for([&] { return adapter.bytesAvailable() >= 64; }));
        return Frame::fromBytes(adapter.read(64));
    }

    orv::test::ScopedFakeHidBackend fake;
    SimulatedHidReader reader{*fake, SimulatedHidReader::entry("/dev/hidraw-sim", "PMR-0007")};
    HidSerialAdapter adapter;
};

TEST_F(SimulatedReaderTest, RequestsReachTheSimulatorAndItsAnswersComeBack)
{
    ASSERT_TRUE(adapter.open(QIODevice::ReadWrite));

    adapter.write(Frame(wire::ApiVersion).toByteArray());

    const Frame ack = nextFrame();
    EXPECT_EQ(ack.reportId(), wire::Ack);
    EXPECT_EQ(ack.u16(2), wire::ApiVersion);
    EXPECT_EQ(nextFrame().reportId(), wire::ApiVersion);
    // On the wire each frame is a 65-byte output report, report number first.
    ASSERT_EQ(reader.device()->writtenCount(), 1);
    const QByteArray report = reader.device()->written().first();
    EXPECT_EQ(report.size(), 65);
    EXPECT_EQ(report.at(0), '\0');
    EXPECT_EQ(report.mid(1), Frame(wire::ApiVersion).toByteArray());
}

TEST_F(SimulatedReaderTest, RebootAnswersThenLeavesTheBusAndComesBackUnderOtherIds)
{
    reader.setRebootPause(20ms);
    reader.setRebootEntry(SimulatedHidReader::entry("/dev/hidraw-boot", "",
                                                    SimulatedHidReader::BOOTLOADER_VID,
                                                    SimulatedHidReader::BOOTLOADER_PID));
    QSignalSpy closing(&adapter, &QIODevice::aboutToClose);
    QSignalSpy back(&reader, &SimulatedHidReader::attached);
    ASSERT_TRUE(adapter.open(QIODevice::ReadWrite));

    adapter.write(Frame(SimulatedHidReader::REBOOT_REPORT).toByteArray());

    // The acknowledgement still arrives; then the reader is gone.
    const Frame ack = nextFrame();
    EXPECT_EQ(ack.reportId(), wire::Ack);
    EXPECT_EQ(ack.u16(2), SimulatedHidReader::REBOOT_REPORT);
    ASSERT_TRUE(orv::test::wait_for_count(closing));
    EXPECT_EQ(reader.reboots(), 1);

    ASSERT_TRUE(orv::test::wait_for_count(back));
    EXPECT_TRUE(listed().isEmpty());
    // Back in the boot loader without a serial number: enumerated, not listed.
    ASSERT_EQ(fake->enumerate(SimulatedHidReader::BOOTLOADER_VID, 0).size(), 1u);
    EXPECT_TRUE(listed(SimulatedHidReader::BOOTLOADER_VID, SimulatedHidReader::BOOTLOADER_PID).isEmpty());

    // The reader under its new entry answers as before.
    adapter.setUsbDevice(QString::fromLatin1("/dev/hidraw-boot"));
    ASSERT_TRUE(adapter.open(QIODevice::ReadWrite));
    adapter.write(Frame(wire::ApiVersion).toByteArray());
    EXPECT_EQ(nextFrame().u16(2), wire::ApiVersion);
}

TEST_F(SimulatedReaderTest, ReaderThatDoesNotListRebootStaysOnTheBus)
{
    reader.simulator().setSupportedReports({wire::SupportedReports, wire::Ack});
    ASSERT_TRUE(adapter.open(QIODevice::ReadWrite));

    adapter.write(Frame(SimulatedHidReader::REBOOT_REPORT).toByteArray());

    EXPECT_EQ(nextFrame().u16(4), wire::AckNotSupported);
    orv::test::settle_quietly(50ms);
    EXPECT_TRUE(adapter.isOpen());
    EXPECT_EQ(reader.reboots(), 0);
    EXPECT_EQ(listed().size(), 1);
}

TEST_F(SimulatedReaderTest, ReaderThatStaysAwayIsNotListedAgain)
{
    reader.setRebootPause(std::nullopt);
    QSignalSpy closing(&adapter, &QIODevice::aboutToClose);
    ASSERT_TRUE(adapter.open(QIODevice::ReadWrite));

    adapter.write(Frame(SimulatedHidReader::REBOOT_REPORT).toByteArray());

    ASSERT_TRUE(orv::test::wait_for_count(closing));
    orv::test::settle_quietly(50ms);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(reader.isAttached());
}

} // namespace
