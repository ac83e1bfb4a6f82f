#include "tests/devices/testplugin.h"

#include "devices/device.h"
#include "devices/devicebroker.h"
#include "devices/init.h"

#include "logcapture.h"
#include "tempdir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

using orv::devices::Device;
using orv::devices::DeviceBroker;
using orv::devices::DeviceInfo;
using orv::test::LogCapture;

// A driver registered by the tests themselves, beside the plug-in's.
class ListDriver : public orv::devices::DeviceDriver
{
public:
    ListDriver(QString uri, QList<DeviceInfo> devices)
        : m_uri(std::move(uri))
        , m_devices(std::move(devices))
    {
    }
    QString uri() const override { return m_uri; }
    Device* createDevice(const DeviceInfo&, bool) const override { return nullptr; }
    QList<DeviceInfo> availableDevices() override { return m_devices; }

private:
    QString m_uri;
    QList<DeviceInfo> m_devices;
};

int warningCount(const LogCapture& log)
{
    return log.qt_count(QtWarningMsg, "") + log.qt_count(QtCriticalMsg, "");
}

class DeviceBrokerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        orv::test::ensureDevicesInitialised();
        control = orv::test::testDriverControl();
        ASSERT_NE(control, nullptr);
        control->setAvailableDevices({});
        control->setCreationRefused(false);
    }

    orv::test::TestDriverControl* control = nullptr;
};

TEST(DeviceBrokerInitTest, InitLoadsTheTestPluginAndReportsIt)
{
    ASSERT_FALSE(orv::test::testPluginPath().isEmpty());
    LogCapture log;
    orv::devices::init();

    EXPECT_EQ(log.qt_count(QtInfoMsg, "orv.devices: Initializing device driver library v1.7.0 (db39d7ae)"), 1);
    EXPECT_EQ(log.qt_count(QtInfoMsg, "orv.devices: Loading device plugins from"), 2);
    const std::string loaded = "Loaded device plugin \""
        + QFileInfo(orv::test::testPluginPath()).canonicalFilePath().toStdString() + "\"";
    EXPECT_EQ(log.qt_count(QtInfoMsg, loaded), 1);
    EXPECT_EQ(log.qt_count(QtInfoMsg, "orv.devices: \tManufacturer: Orvane Test"), 1);
    EXPECT_EQ(log.qt_count(QtInfoMsg, "orv.devices: \tURL: https://www.orvane.example/test-driver"), 1);
    EXPECT_EQ(log.qt_count(QtInfoMsg, "orv.devices: \tResource ID: com.orvane.test"), 1);
    EXPECT_EQ(log.qt_count(QtInfoMsg, "orv.devices: \tVersion: 0.1.0"), 1);
    EXPECT_EQ(log.qt_count(QtInfoMsg, "Finished loading device plugins. Available drivers:\n\t"), 1);
    EXPECT_EQ(log.qt_count(QtInfoMsg, "\n\tcom.orvane.test"), 1);
    // The watcher loads the library's catalogue for the current locale.
    EXPECT_EQ(log.qt_count(QtInfoMsg, "Loading translations for locale"), 1);

    EXPECT_TRUE(DeviceBroker::availableDrivers().contains("com.orvane.test"));
    const auto plugins = DeviceBroker::loadedPlugins();
    ASSERT_FALSE(plugins.isEmpty());
    const auto& plugin = plugins.last();
    EXPECT_EQ(plugin.path, orv::test::testPluginPath());
    EXPECT_EQ(plugin.manufacturer, "Orvane Test");
    EXPECT_EQ(plugin.url, QUrl("https://www.orvane.example/test-driver"));
    EXPECT_EQ(plugin.resourceId, "com.orvane.test");
    EXPECT_EQ(plugin.version, "0.1.0");
}

TEST_F(DeviceBrokerTest, ListsTheDriversDevicesSortedAndCreatesThem)
{
    const auto second = orv::test::testDeviceInfo(QStringLiteral("ORV-2"), QStringLiteral("/dev/hidraw2"));
    const auto first = orv::test::testDeviceInfo(QStringLiteral("ORV-1"), QStringLiteral("/dev/hidraw1"));
    control->setAvailableDevices({second, first});

    const auto devices = DeviceBroker::availableDevices();
    const auto testDevices = std::count_if(devices.begin(), devices.end(),
                                           [](const DeviceInfo& info) { return info.driver() == "com.orvane.test"; });
    EXPECT_EQ(testDevices, 2);
    EXPECT_TRUE(std::is_sorted(devices.begin(), devices.end()));
    EXPECT_LT(devices.indexOf(first), devices.indexOf(second));

    LogCapture log;
    std::unique_ptr<Device> device(DeviceBroker::createDevice(first, false));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(log.qt_count(QtInfoMsg, "orv.devices: Creating device: \"Orvane\" \"Pimrose\" @"), 1);
    EXPECT_EQ(device->deviceInfo(), first);
    EXPECT_NE(qobject_cast<orv::test::ScriptableDevice*>(device.get()), nullptr);
    EXPECT_TRUE(device->open());
    EXPECT_TRUE(device->hasFeature(Device::DF_FirmwareUpdate));
    EXPECT_EQ(device->descriptor(Device::DF_FirmwareInfo).toString(), "1.0.0");
}

TEST_F(DeviceBrokerTest, DevicesOfSeveralDriversComeBackSorted)
{
    const DeviceInfo network(DeviceInfo::Network, QStringLiteral("com.orvane.aaa"), QStringLiteral("10.0.0.1:7311"),
                             QStringLiteral("Orvane"), QStringLiteral("Kelvant"), QStringLiteral("ORV-9"));
    const DeviceInfo usb(DeviceInfo::UsbHid, QStringLiteral("com.orvane.aaa"), QStringLiteral("usb"),
                         QStringLiteral("Orvane"), QStringLiteral("Kelvant"), QStringLiteral("ORV-8"));
    DeviceBroker::addDriver(std::make_shared<ListDriver>(QStringLiteral("com.orvane.aaa"), QList{network, usb}));
    control->setAvailableDevices({orv::test::testDeviceInfo(QStringLiteral("ORV-1"), QStringLiteral("p"))});

    const auto devices = DeviceBroker::availableDevices();
    ASSERT_EQ(devices.size(), 3);
    EXPECT_EQ(devices.at(0), usb);                     // USB HID, driver "com.orvane.aaa"
    EXPECT_EQ(devices.at(1).driver(), "com.orvane.test"); // USB HID, later driver
    EXPECT_EQ(devices.at(2), network);                 // network after every USB device
    DeviceBroker::addDriver(std::make_shared<ListDriver>(QStringLiteral("com.orvane.aaa"), QList<DeviceInfo>{}));
}

TEST_F(DeviceBrokerTest, ADriverOfTheSameIdReplacesTheEarlierOne)
{
    auto first = std::make_shared<ListDriver>(QStringLiteral("com.orvane.twice"), QList<DeviceInfo>{});
    std::weak_ptr<ListDriver> released = first;
    DeviceBroker::addDriver(std::move(first));
    DeviceBroker::addDriver(std::make_shared<ListDriver>(QStringLiteral("com.orvane.twice"), QList<DeviceInfo>{}));

    EXPECT_EQ(DeviceBroker::availableDrivers().count("com.orvane.twice"), 1);
    EXPECT_TRUE(released.expired());
}

TEST_F(DeviceBrokerTest, ANullDriverIsIgnored)
{
    const auto drivers = DeviceBroker::availableDrivers().size();
    DeviceBroker::addDriver(nullptr);
    EXPECT_EQ(DeviceBroker::availableDrivers().size(), drivers);
}

TEST_F(DeviceBrokerTest, LoadingThePluginAgainRegistersItsDriversAgain)
{
    const int registrations = control->registrationCount();
    const auto plugins = DeviceBroker::loadedPlugins().size();

    EXPECT_TRUE(DeviceBroker::loadPlugin(orv::test::testPluginPath()));

    EXPECT_EQ(control->registrationCount(), registrations + 1);
    EXPECT_EQ(DeviceBroker::loadedPlugins().size(), plugins + 1);
    EXPECT_EQ(DeviceBroker::availableDrivers().count("com.orvane.test"), 1);
}

TEST_F(DeviceBrokerTest, UncreatableDevicesGiveNullWithWarnings)
{
    struct Case
    {
        const char* driver;
        bool refused;
        int unknownWarnings;
    };
    for (const auto& [driver, refused, unknownWarnings] :
         {Case{"com.orvane.none", false, 1}, Case{"com.orvane.test", true, 0}}) {
        control->setCreationRefused(refused);
        const DeviceInfo info(DeviceInfo::UsbHid, QString::fromLatin1(driver), QStringLiteral("usb"),
                              QStringLiteral("Orvane"), QStringLiteral("Pimrose"), QStringLiteral("ORV-1"));
        LogCapture log;
        EXPECT_EQ(DeviceBroker::createDevice(info, false), nullptr);
        EXPECT_EQ(log.qt_count(QtWarningMsg, std::string("Unknown driver: \"") + driver + "\""), unknownWarnings);
        EXPECT_EQ(log.qt_count(QtWarningMsg, std::string("Driver \"") + driver + "\" failed to create a device."), 1);
        EXPECT_EQ(warningCount(log), unknownWarnings + 1);
    }
    control->setCreationRefused(false);
}

class RejectedFileTest : public orv::test::TempDirTest
{
protected:
    // Loads `folder` and checks that it cost exactly one warning and no
    // loaded plug-in; returns the warning.
    std::string loadExpectingOneRefusal(const QString& folder)
    {
        const auto plugins = DeviceBroker::loadedPlugins().size();
        const auto loaders = DeviceBroker::LOADERS.size();
        LogCapture log;
        DeviceBroker::loadAllDevicePlugins(folder);
        EXPECT_EQ(warningCount(log), 1);
        EXPECT_EQ(log.qt_count(QtWarningMsg, "orv.devices: Failed to load device plugin"), 1);
        EXPECT_EQ(log.qt_count(QtWarningMsg, "\n\tReason:"), 1);
        EXPECT_EQ(DeviceBroker::loadedPlugins().size(), plugins);
        // The refused file's loader is kept like every other.
        EXPECT_EQ(DeviceBroker::LOADERS.size(), loaders + 1);
        const auto messages = log.qt_messages();
        for (const auto& message : messages) {
            if (message.find("Failed to load device plugin") != std::string::npos)
                return message;
        }
        return {};
    }
};

TEST_F(RejectedFileTest, APlainTextFileCostsExactlyOneWarning)
{
    QFile text(temp.file(QStringLiteral("readme.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a plug-in\n");
    text.close();
    // Hidden files are not tried at all.
    QFile hidden(temp.file(QStringLiteral(".hidden.so")));
    ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    hidden.close();

    const std::string warning = loadExpectingOneRefusal(temp.path());
    EXPECT_NE(warning.find("readme.txt"), std::string::npos);
    EXPECT_NE(warning.find("not a Qt plug-in"), std::string::npos);
}

TEST_F(RejectedFileTest, ALibraryWithAnotherIidIsRefusedWithoutRunningIt)
{
    const std::string warning = loadExpectingOneRefusal(QStringLiteral(ORV_REJECTED_PLUGIN_DIR));
    EXPECT_NE(warning.find("com.orvane.SomethingElse"), std::string::npos);
    // Neither the library's initialisers nor its plug-in ran.
    EXPECT_FALSE(qEnvironmentVariableIsSet("ORV_WRONG_IID_PLUGIN_LOADED"));
    EXPECT_FALSE(DeviceBroker::availableDrivers().contains("com.orvane.stray"));
}

TEST(OtherPluginsTest, MissingOrNonTextMetadataReadsAsEmpty)
{
    const QString path = QStringLiteral(ORV_OTHER_PLUGIN_DIR "/liborvdevices_minimal.so");
    LogCapture log;
    ASSERT_TRUE(DeviceBroker::loadPlugin(path));

    const auto plugin = DeviceBroker::loadedPlugins().last();
    EXPECT_EQ(plugin.path, path);
    EXPECT_EQ(plugin.manufacturer, "Orvane Minimal");
    EXPECT_EQ(plugin.resourceId, "com.orvane.minimal");
    EXPECT_TRUE(plugin.url.isEmpty());
    EXPECT_TRUE(plugin.version.isEmpty()); // a number, not a text
    EXPECT_EQ(log.qt_count(QtInfoMsg, "orv.devices: \tURL: "), 1);
    EXPECT_EQ(warningCount(log), 0);
}

TEST(OtherPluginsTest, ARootObjectThatIsNoDevicePluginIsRefused)
{
    const auto plugins = DeviceBroker::loadedPlugins().size();
    LogCapture log;
    EXPECT_FALSE(DeviceBroker::loadPlugin(QStringLiteral(ORV_OTHER_PLUGIN_DIR "/liborvdevices_notadevice.so")));
    EXPECT_EQ(warningCount(log), 1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Failed to load device plugin"), 1);
    EXPECT_EQ(DeviceBroker::loadedPlugins().size(), plugins);
}

TEST_F(RejectedFileTest, AMissingFolderYieldsNoFiles)
{
    const auto loaders = DeviceBroker::LOADERS.size();
    LogCapture log;
    DeviceBroker::loadAllDevicePlugins(temp.file(QStringLiteral("missing")));
    EXPECT_EQ(warningCount(log), 0);
    EXPECT_EQ(DeviceBroker::LOADERS.size(), loaders);
}

} // namespace
