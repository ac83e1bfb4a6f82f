// The Pimrose driver: its USB listing on a fake HID back end, its network
// listing from the discovery helper's known hosts, and the devices it creates
// for both (network devices report a lost connection with the socket's text).
#include "devices/errorcodes.h"
#include "devicedrivers/orvane/hid/device/pimrosedevice.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/nodediscoveryhelper.h"
#include "devicedrivers/orvane/pimrosedriver.h"

#include "discoverynode.h"
#include "fakehidbackend.h"
#include "scopedenv.h"
#include "signalwait.h"

#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace orv::test::orvane {
namespace {

using namespace std::chrono_literals;
using devices::Device;
using devices::DeviceInfo;
using devices::orvane::HidDeviceEntry;
using devices::orvane::NodeDiscoveryHelper;
using devices::orvane::PimroseDriver;
using devices::orvane::hid::device::PimroseDevice;
using devices::orvane::hid::report::ReportTimeouts;

using devices::ERROR_DEVICE_DISCONNECTED;
// Serves both as the expected driver.uri() and as the driver field of each hand-made record, so
// the records are addressed to this driver.
const QString URI = QStringLiteral("com.orvane.pimrose");

// Common ground for the driver tests. Each test builds its own PimroseDriver on the shared
// discovery helper, because construction already sends a query: nodes, spies and plugged readers
// that should be seen from the start must be in place before it. The environment variable is
// declared ahead of the helper, so it is set before the helper exists and restored after it is
// gone.
class PimroseDriverTest : public ::testing::Test
{
protected:
    // Runs before a test body can construct a driver, so the first scan already uses the short
    // time-out.
    PimroseDriverTest() { discovery.setDiscoveryTimeout(50ms); }

    // Queries go to the test's node on 127.0.0.1 only.
    ScopedEnv targets{"ORV_DISCOVERY_TARGETS", "127.0.0.1"};
    ScopedFakeHidBackend hid;
    NodeDiscoveryHelper discovery;
};

TEST_F(PimroseDriverTest, namesItself)
{
    PimroseDriver driver(discovery);
    EXPECT_EQ(driver.uri(), URI);
}

TEST_F(PimroseDriverTest, listsUsbReadersWithTheirReconnectInformation)
{
    // The trailing blank in the product name is deliberate input: the record below is expected to
    // carry the trimmed "Pimrose Reader", while partialProductName is just "Pimrose".
    hid->plug({"/dev/hidraw3", 0x0483, 0xAB12, "S-ONE", "Orvane GmbH", "Pimrose Reader "});
    // The same ids, but another product: not a reader.
    hid->plug({"/dev/hidraw4", 0x0483, 0xAB12, "S-TWO", "Someone", "Sensor Hub"});
    // A second accepted id pair. The location shows ids in decimal: 0x16D0 is 5840 and 0x106A is
    // 4202, as 0x0483 is 1155 and 0xAB12 is 43794 for the first reader.
    hid->plug({"/dev/hidraw5", 0x16D0, 0x106A, "S-THREE", "Orvane GmbH", "Pimrose"});
    // Vendor id and product name fit, but the product id does not, so the name alone does not make
    // a reader.
    hid->plug({"/dev/hidraw6", 0x16D0, 0x1234, "S-FOUR", "Orvane GmbH", "Pimrose"});
    PimroseDriver driver(discovery);

    const QList<DeviceInfo> devices = driver.availableDevices();

    // The location is compact JSON compared as text, so key order and spacing count. The
    // reconnectAlternative part leaves out the path, which may differ once a reader is plugged in
    // again.
    const QList<DeviceInfo> expected = {
        DeviceInfo(DeviceInfo::UsbHid, URI,
                   QStringLiteral(R"({"partialProductName":"Pimrose","path":"/dev/hidraw3","pid":43794,)"
                                  R"("reconnectAlternative":{"partialProductName":"Pimrose","pid":43794,"vid":1155},)"
                                  R"("uniqueForReconnect":true,"vid":1155})"),
                   QStringLiteral("Orvane GmbH"), QStringLiteral("Pimrose Reader"), QStringLiteral("S-ONE")),
        DeviceInfo(DeviceInfo::UsbHid, URI,
                   QStringLiteral(R"({"partialProductName":"Pimrose","path":"/dev/hidraw5","pid":4202,)"
                                  R"("reconnectAlternative":{"partialProductName":"Pimrose","pid":4202,"vid":5840},)"
                                  R"("uniqueForReconnect":true,"vid":5840})"),
                   QStringLiteral("Orvane GmbH"), QStringLiteral("Pimrose"), QStringLiteral("S-THREE")),
    };
    // Has to be fatal, since the loop indexes both lists by the expected size.
    ASSERT_EQ(devices.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Compared as plain text first, so a failure shows the two JSON strings instead of only
        // two unequal records.
        EXPECT_EQ(devices.at(i).location().toStdString(), expected.at(i).location().toStdString());
        EXPECT_EQ(devices.at(i), expected.at(i)) << i;
    }
}

TEST_F(PimroseDriverTest, listsNetworkReadersThatAnswered)
{
    // One answer per rule: "a" is complete, "b" names another service, "c" names none, "d" has no
    // port, and "e" has its port as a string and no serial. Only "a", "d" and "e" are to be
    // listed.
    DiscoveryNode node({
        R"({"id":"a","service":"device:com.orvane.pimrose","port":5000,"serial":"NET-A"})",
        R"({"id":"b","service":"device:com.orvane.other","port":5001,"serial":"NET-B"})",
        R"({"id":"c","port":5002,"serial":"NET-C"})",
        R"({"id":"d","service":"device:com.orvane.pimrose","serial":"NET-D"})",
        R"({"id":"e","service":"device:com.orvane.pimrose","port":"5004"})",
    });
    // Must exist before the driver, whose first scan triggers the answers it counts.
    QSignalSpy answers(&discovery, &NodeDiscoveryHelper::discoveredMachine);
    PimroseDriver driver(discovery); // its construction scans
    // Waits for all five answers, including the two that are not listed. Otherwise "b" and "c"
    // could be absent merely because their datagrams were still on the way.
    ASSERT_TRUE(wait_for_count(answers, 5));

    const QList<DeviceInfo> devices = driver.availableDevices();

    const auto network = [](const char* location, const char* serial) {
        return DeviceInfo(DeviceInfo::Network, URI, QString::fromLatin1(location), QStringLiteral("Orvane GmbH"),
                          QStringLiteral("Pimrose"), QString::fromLatin1(serial));
    };
    // By node id; a missing or non-numeric port reads as 0, a missing serial as empty.
    const QList<DeviceInfo> expected = {network("127.0.0.1:5000", "NET-A"), network("127.0.0.1:0", "NET-D"),
                                        network("127.0.0.1:0", "")};
    EXPECT_EQ(devices, expected);
    // Listing starts another scan.
    EXPECT_TRUE(wait_for([&] { return node.queries() >= 2; }));
}

TEST_F(PimroseDriverTest, listsNothingBeforeAnyAnswer)
{
    // No node is started and no reader plugged in, so neither source has anything to offer.
    PimroseDriver driver(discovery);
    EXPECT_TRUE(driver.availableDevices().isEmpty());
}

// A record the driver must turn down. The name becomes the test's suffix, so it has to be unique
// and made of letters, digits or underscores.
struct NoDeviceCase
{
    const char* name;
    DeviceInfo::Interface interface;
    const char* location;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const NoDeviceCase& c, std::ostream* os)
{
    *os << c.name;
}


class PimroseDriverNoDevice : public PimroseDriverTest, public ::testing::WithParamInterface<NoDeviceCase>
{
};

TEST_P(PimroseDriverNoDevice, createsNothing)
{
    PimroseDriver driver(discovery);
    const DeviceInfo info(GetParam().interface, URI, QString::fromLatin1(GetParam().location),
                          QStringLiteral("Orvane GmbH"), QStringLiteral("Pimrose"), QStringLiteral("S"));
    EXPECT_EQ(driver.createDevice(info, false), nullptr);
}

// Network locations need an IPv4 host and a port, so "::1:5000" is refused despite its port. The
// last case has a location that would suit a network reader, which shows that the interface
// decides as well.
INSTANTIATE_TEST_SUITE_P(
    Records, PimroseDriverNoDevice,
    ::testing::Values(NoDeviceCase{"networkWithoutPort", DeviceInfo::Network, "127.0.0.1"},
                      NoDeviceCase{"networkIpv6", DeviceInfo::Network, "::1:5000"},
                      NoDeviceCase{"networkEmpty", DeviceInfo::Network, ""},
                      NoDeviceCase{"serial", DeviceInfo::Serial, "/dev/ttyS0"},
                      NoDeviceCase{"simulator", DeviceInfo::Simulator, "sim"},
                      NoDeviceCase{"unknown", DeviceInfo::Unknown, "127.0.0.1:5000"}),
    [](const ::testing::TestParamInfo<NoDeviceCase>& info) { return std::string(info.param.name); });

TEST_F(PimroseDriverTest, createsAnUnopenedUsbDeviceOnTheRecordsPath)
{
    // The returned handle lets the test count how often the path is open.
    auto reader = hid->plug({"/dev/hidraw7", 0x0483, 0xAB12, "S-ONE", "Orvane GmbH", "Pimrose"});
    PimroseDriver driver(discovery);
    const QList<DeviceInfo> devices = driver.availableDevices();
    ASSERT_EQ(devices.size(), 1);

    std::unique_ptr<Device> device(driver.createDevice(devices.first(), false));
    // Also fails when createDevice() gave nullptr, because qobject_cast passes null through.
    ASSERT_NE(qobject_cast<PimroseDevice*>(device.get()), nullptr);
    EXPECT_FALSE(device->isOpen());
    // Creating the device must not touch the path; the count becomes 1 only through open().
    EXPECT_EQ(reader->openHandles(), 0);
    EXPECT_EQ(device->deviceInfo(), devices.first());

    ASSERT_TRUE(device->open());
    EXPECT_EQ(reader->openHandles(), 1);
    device->close();
}

// Every device the driver creates, over USB or the network, waits the
// driver's report time-outs; the product's driver keeps the protocol's.
TEST_F(PimroseDriverTest, devicesWaitTheDriversReportTimeouts)
{
    hid->plug({"/dev/hidraw7", 0x0483, 0xAB12, "S-ONE", "Orvane GmbH", "Pimrose"});
    // Nothing has to listen on this port, as the devices are created here but not opened.
    const DeviceInfo network(DeviceInfo::Network, URI, QStringLiteral("127.0.0.1:5000"), QStringLiteral("Orvane GmbH"),
                             QStringLiteral("Pimrose"), QStringLiteral("S-TWO"));
    // Without given time-outs both values are expected to be 5000 ms. The second case uses two
    // different values, 7000 and 9000 ms, so swapping them would be noticed.
    const struct
    {
        std::optional<ReportTimeouts> given;
        ReportTimeouts expected;
    } cases[] = {{std::nullopt, {5000ms, 5000ms}}, {ReportTimeouts{7000ms, 9000ms}, {7000ms, 9000ms}}};
    for (const auto& [given, expected] : cases) {
        const auto driver = given ? std::make_unique<PimroseDriver>(discovery, *given)
                                  : std::make_unique<PimroseDriver>(discovery);
        const QList<DeviceInfo> usb = driver->availableDevices();
        ASSERT_EQ(usb.size(), 1);
        for (const DeviceInfo& info : {usb.first(), network}) {
            std::unique_ptr<Device> device(driver->createDevice(info, false));
            auto* pimrose = qobject_cast<PimroseDevice*>(device.get());
            ASSERT_NE(pimrose, nullptr);
            EXPECT_EQ(pimrose->protocolHandler().awaitingReplyQueue().defaultTimeouts(), expected)
                << info.location().toStdString();
        }
    }
}

TEST_F(PimroseDriverTest, networkDeviceReportsEachLostConnectionWithTheSocketsText)
{
    // A port nobody listens on: every connection attempt is refused.
    quint16 port = 0;
    {
        // Listening without a port number lets the system pick a free one. The server closes at
        // the end of the block, and its number remains as a port that refuses connections.
        QTcpServer server;
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        port = server.serverPort();
    }
    PimroseDriver driver(discovery);
    const DeviceInfo info(DeviceInfo::Network, URI, QStringLiteral("127.0.0.1:%1").arg(port),
                          QStringLiteral("Orvane GmbH"), QStringLiteral("Pimrose"), QStringLiteral("S"));
    std::unique_ptr<Device> device(driver.createDevice(info, false));
    ASSERT_NE(qobject_cast<PimroseDevice*>(device.get()), nullptr);

    // The second round uses the same device, to show that opening clears the previous error and
    // that a new failure is reported again.
    for (int connection = 0; connection < 2; ++connection) {
        SCOPED_TRACE(connection);
        // Opening succeeds although the connection will be refused: the attempt is only started
        // here, and its failure arrives later through the event loop as the device error.
        ASSERT_TRUE(device->open());
        EXPECT_EQ(device->errorCode(), 0);
        // Waits for code and text together, since seeing the code alone would not prove that the
        // text has arrived.
        ASSERT_TRUE(wait_for([&] {
            return device->errorCode() == ERROR_DEVICE_DISCONNECTED && !device->errorAdditionalInfoTrId().isEmpty();
        })) << device->errorCode();
        EXPECT_FALSE(device->isOpen());
        // The text is settled: nothing replaces it afterwards.
        settle_quietly();
        EXPECT_FALSE(device->errorAdditionalInfoTrId().isEmpty());
    }
}

} // namespace
} // namespace orv::test::orvane
