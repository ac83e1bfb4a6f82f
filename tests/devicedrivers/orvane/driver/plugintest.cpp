// The built plug-in loaded the way the application loads it, through
// liborvdevices' init() from the "devicedrivers" folder beside this program:
// it lists its interfaces, registers the Pimrose driver, describes itself in
// its metadata, answers the interface casts and brings its catalogue.
#include "devices/devicebroker.h"
#include "devices/init.h"

#include "discoverynode.h"
#include "logcapture.h"
#include "signalwait.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QPluginLoader>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace orv::test::orvane {
namespace {

using devices::DeviceBroker;

// Built from the program's own folder, so it does not depend on the working directory.
QString pluginFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/devicedrivers/liborvane.so");
}

// The tests share one loaded plug-in, one node and one log, and they read what the load left
// behind. A test added here must not start another scan or clear the log, or the others' counts
// and lines no longer hold.
class OrvanePlugin : public ::testing::Test
{
protected:
    // One load per process, as in the application: the node and the log
    // capture are in place before it, so they see the registration.
    static void SetUpTestSuite()
    {
        // Queries go to the test's node on 127.0.0.1 only.
        qputenv("ORV_DISCOVERY_TARGETS", "127.0.0.1");
        // Bound before init(), because a query sent during registration would otherwise find no
        // socket and go uncounted.
        node = std::make_unique<DiscoveryNode>();
        logs = std::make_unique<LogCapture>();
        // Set before the load, so that the German texts expected in bringsItsCatalogue can be
        // selected.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        devices::init();
    }

    static void TearDownTestSuite()
    {
        // Released here rather than left to static destruction, which runs only after main() has
        // returned.
        logs.reset();
        node.reset();
    }

    static inline std::unique_ptr<DiscoveryNode> node;
    static inline std::unique_ptr<LogCapture> logs;
};

TEST_F(OrvanePlugin, listsItsInterfaces)
{
    const std::vector<std::string> expected = {
        "orv.devices.driver: Available Orvane device interfaces:",
        "orv.devices.driver: \t [ ] Kvt Serial",
        "orv.devices.driver: \t [ ] Kvt Hid",
        "orv.devices.driver: \t [x] Pimrose",
        "orv.devices.driver: \t [ ] Development",
        "orv.devices.driver: \t [ ] Fdx",
        "orv.devices.driver: \t [ ] Brn",
        "orv.devices.driver: \t [ ] Svk",
        "orv.devices.driver: \t [x] Network",
    };
    std::vector<std::string> lines;
    // Keeps only the driver category, so other messages do not matter, while the order and exact
    // text of these lines do.
    for (const std::string& message : logs->qt_messages()) {
        if (message.starts_with("orv.devices.driver: "))
            lines.push_back(message);
    }
    EXPECT_EQ(lines, expected);
}

TEST_F(OrvanePlugin, registersThePimroseDriverAndScansOnce)
{
    EXPECT_TRUE(DeviceBroker::availableDrivers().contains(QStringLiteral("com.orvane.pimrose")));
    ASSERT_TRUE(wait_for([] { return node->queries() >= 1; }));
    // Gives a surplus second query time to show up; waiting for the first alone could not prove
    // that there was just one.
    settle_quietly();
    EXPECT_EQ(node->queries(), 1);
}

TEST_F(OrvanePlugin, describesItselfInItsMetadata)
{
    const auto plugins = DeviceBroker::loadedPlugins();
    const auto plugin = std::find_if(plugins.begin(), plugins.end(), [](const devices::PluginInfo& info) {
        return info.resourceId == QStringLiteral("com.orvane");
    });
    ASSERT_NE(plugin, plugins.end());
    EXPECT_EQ(plugin->manufacturer, QStringLiteral("Orvane GmbH"));
    EXPECT_EQ(plugin->version, QStringLiteral("1.8.0"));
    EXPECT_EQ(plugin->url.scheme(), QStringLiteral("https"));

    // The metadata is read from the file without needing an instance of the plug-in.
    QPluginLoader loader(pluginFile());
    EXPECT_EQ(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("com.orvane.DevicePlugin"));
    EXPECT_EQ(loader.metaData().value(QStringLiteral("className")).toString(), QStringLiteral("OrvaneDevicePlugin"));
}

TEST_F(OrvanePlugin, answersCastsByItsInterfaceOnly)
{
    QPluginLoader loader(pluginFile());
    // Loaders for the same file share one root object, so this is the instance that init() already
    // created, if it loaded this file.
    QObject* root = loader.instance();
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->qt_metacast("com.orvane.DevicePlugin/1.0"), nullptr);
    EXPECT_NE(root->qt_metacast("DevicePlugin"), nullptr);
    // The bare identifier is the IID in the metadata; the cast needs the one with "/1.0", so the
    // two strings are not interchangeable.
    EXPECT_EQ(root->qt_metacast("com.orvane.DevicePlugin"), nullptr);
    EXPECT_EQ(root->qt_metacast("orv::devices::orvane::OrvaneDevicePlugin"), root);
}

TEST_F(OrvanePlugin, bringsItsCatalogue)
{
    // qtTrId() returns the id itself when it finds no translation, so a missing catalogue fails
    // here. Ids are matched character for character, including their spelling.
    EXPECT_EQ(qtTrId("com.orvane-Kvt-ERROR_CALIB"), QStringLiteral("Kalibrierung fehlgeschlagen"));
    EXPECT_EQ(qtTrId("device-update-step-further-preperation"), QStringLiteral("Neustart"));
}

// The same load with the driver category's info lines switched off.
class QuietOrvanePlugin : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qputenv("ORV_DISCOVERY_TARGETS", "127.0.0.1");
        logs = std::make_unique<LogCapture>();
        // Has to precede init(), since the lines in question are written during the load.
        QLoggingCategory::setFilterRules(QStringLiteral("orv.devices.driver.info=false"));
        devices::init();
    }

    static void TearDownTestSuite()
    {
        // Filter rules apply to the whole process and would otherwise outlast this suite.
        QLoggingCategory::setFilterRules(QString());
        logs.reset();
    }

    static inline std::unique_ptr<LogCapture> logs;
};

TEST_F(QuietOrvanePlugin, registersWithoutLogging)
{
    // Shows that the driver did register, so the silence checked below does not come from a load
    // that failed.
    EXPECT_TRUE(DeviceBroker::availableDrivers().contains(QStringLiteral("com.orvane.pimrose")));
    for (const std::string& message : logs->qt_messages())
        EXPECT_FALSE(message.starts_with("orv.devices.driver: ")) << message;
}

} // namespace
} // namespace orv::test::orvane
