// A network reader end to end below the application: the driver's device on
// the TCP transport talks to a simulated reader behind the loopback front end,
// and a dropped connection becomes the device error with the socket's text.
#include "devices/errorcodes.h"
#include "devicedrivers/orvane/hid/device/pimrosedevice.h"
#include "devicedrivers/orvane/nodediscoveryhelper.h"
#include "devicedrivers/orvane/pimrosedriver.h"
#include "tools/readersim/loopback/loopbackreader.h"
#include "tools/readersim/program/simulatedreader.h"

#include "scopedenv.h"
#include "signalwait.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv::test::orvane {
namespace {

using devices::Device;
using devices::DeviceInfo;
using devices::orvane::NodeDiscoveryHelper;
using devices::orvane::PimroseDriver;
namespace sim = tools::readersim;

using devices::ERROR_DEVICE_DISCONNECTED;

class NetworkDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(reader.start()) << reader.errorString().toStdString(); }

    std::unique_ptr<Device> createDevice()
    {
        const DeviceInfo info(DeviceInfo::Network, driver.uri(), QStringLiteral("127.0.0.1:%1").arg(reader.tcpPort()),
                              QStringLiteral("Orvane GmbH"), QStringLiteral("Pimrose"), QStringLiteral("NET-1"));
        return std::unique_ptr<Device>(driver.createDevice(info, false));
    }

    ScopedEnv targets{"ORV_DISCOVERY_TARGETS", "127.0.0.1"};
    // A fresh simulated reader behind every accepted connection.
    sim::SimulatedReader reader{{QStringLiteral("PMR-000123")}};
    NodeDiscoveryHelper discovery;
    PimroseDriver driver{discovery};
};

TEST_F(NetworkDeviceTest, talksToTheReaderAndReportsTheDroppedConnection)
{
    auto device = createDevice();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->open());
    ASSERT_TRUE(wait_for([&] { return device->serial() == QStringLiteral("PMR-000123"); }))
        << device->serial().toStdString();
    EXPECT_EQ(device->errorCode(), 0);

    reader.loopback().dropConnections();

    ASSERT_TRUE(wait_for([&] {
        return device->errorCode() == ERROR_DEVICE_DISCONNECTED && !device->errorAdditionalInfoTrId().isEmpty();
    }));
    EXPECT_FALSE(device->isOpen());

    // A new connection works again.
    ASSERT_TRUE(device->open());
    EXPECT_EQ(device->errorCode(), 0);
    EXPECT_TRUE(wait_for([&] { return reader.loopback().connectionCount() == 1; }));
}

} // namespace
} // namespace orv::test::orvane
