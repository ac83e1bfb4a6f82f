// The plug-in as the application meets it: liborvdevices loads liborvane from
// the "devicedrivers" folder beside this program, the broker lists the
// simulated network reader, and the device opens through the Device interface
// and takes the reader's name and serial. Without the virtual bus's variable
// the plug-in stays on hidapi and warns of no virtual bus.
#include "devices/device.h"
#include "devices/devicebroker.h"
#include "devices/init.h"
#include "tools/readersim/loopback/loopbackreader.h"
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/program/simulatedreader.h"

#include "logcapture.h"
#include "signalwait.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace orv::devices;
using orv::test::wait_for;
using orv::tools::readersim::DataField;
using orv::tools::readersim::ReaderSimulator;
using orv::tools::readersim::SimulatedReader;
namespace pimrose = orv::tools::readersim::pimrose;

constexpr auto PLUGIN_READER_SERIAL = "E2E-PLUGIN-7";

TEST(PluginEndToEnd, BrokerListsAndOpensTheSimulatedReader)
{
    SimulatedReader reader(SimulatedReader::Identity{PLUGIN_READER_SERIAL, QStringLiteral("e2e-plugin-reader"), 7311});
    // Name and serial in the reader's data fields differ from what the
    // listing says, so the device shows that it read them.
    QObject::connect(&reader, &SimulatedReader::sessionStarted, [](ReaderSimulator* simulator) {
        simulator->setDataField(pimrose::DeviceName, DataField::text("Device/Name", "Pimrose Bench 3"));
        simulator->setDataField(pimrose::SerialNumber, DataField::text("Device/Serial number", "Orvane SN: PLG42 rev C"));
    });
    ASSERT_TRUE(reader.start()) << reader.errorString().toStdString();

    const QString plugin = QCoreApplication::applicationDirPath() + "/devicedrivers/liborvane.so";
    ASSERT_TRUE(QFileInfo::exists(plugin)) << plugin.toStdString();
    // Without ORV_VIRTUAL_HID_SOCKET the plug-in keeps hidapi and says nothing of a virtual bus.
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("ORV_VIRTUAL_HID_SOCKET"));
    orv::test::LogCapture log;
    init();
    ASSERT_TRUE(DeviceBroker::availableDrivers().contains("com.orvane.pimrose"));
    EXPECT_EQ(log.qt_count(QtWarningMsg, "virtual USB bus"), 0);

    // Every listing starts a scan; the reader shows up once an answer is in.
    std::optional<DeviceInfo> listed;
    ASSERT_TRUE(wait_for([&] {
        for (const DeviceInfo& info : DeviceBroker::availableDevices()) {
            if (info.driver() == "com.orvane.pimrose" && info.serial() == PLUGIN_READER_SERIAL)
                listed = info;
        }
        return listed.has_value();
    }));
    EXPECT_EQ(listed->interface(), DeviceInfo::Network);
    EXPECT_EQ(listed->location(), QStringLiteral("127.0.0.1:%1").arg(reader.tcpPort()));

    std::unique_ptr<Device> device(DeviceBroker::createDevice(*listed, false));
    ASSERT_TRUE(device);
    EXPECT_EQ(device->driver(), "com.orvane.pimrose");
    ASSERT_TRUE(device->open());
    EXPECT_TRUE(wait_for([&] { return device->name() == "Pimrose Bench 3" && device->serial() == "PLG42"; }))
        << device->name().toStdString() << " " << device->serial().toStdString();
    EXPECT_TRUE(device->isOpen());
    EXPECT_EQ(device->errorCode(), 0);
    EXPECT_EQ(reader.loopback().connectionCount(), 1);

    device->close();
    EXPECT_FALSE(device->isOpen());
}

} // namespace
