// The device manager polling the broker with the test driver plug-in: the
// two-sightings rule, the driver filter, opening, reopening and keeping rows,
// and no changes while a firmware update runs.
#include "devicefixtures.h"
#include "httpsserver.h"

#include "foundation/device/devicemanager.h"
#include "foundation/device/firmwareupdatecache.h"
#include "foundation/device/firmwareupdater.h"

#include "devices/errorcodes.h"

#include "logcapture.h"
#include "signalwait.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using orv::devices::Device;
using orv::devices::DeviceInfo;
using orv::foundation::device::DeviceManager;
using orv::foundation::device::DeviceModel;
using orv::foundation::device::FirmwareUpdater;

// The test driver's control and the fake driver live as long as the process, so SetUp resets them
// before each test, while managers belong to the test that makes them. Roles are written as plain
// numbers, which makes a renumbering in the model fail here: 257 gives the Device pointer and 258
// tells whether it is open.
class DeviceManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The plug-in is loaded before its control is asked for. If the control is null, the fatal
        // assertion ends SetUp and GoogleTest skips the test body.
        orv::test::ensure_test_plugin_loaded();
        control = orv::test::testDriverControl();
        ASSERT_NE(control, nullptr);
        control->setAvailableDevices({});
        control->setCreationRefused(false);
        // The first call also registers the fake driver with the broker, so it is emptied to keep
        // its records out of these tests.
        orv::test::fake_driver().offered.clear();
    }

    // Constructing the manager already polls once, so devices offered before this call have had
    // their first sighting and are listed by a single start_polling. An empty `accepted` list
    // admits all drivers, and an empty `service` URL is used by the tests that need no updates.
    std::unique_ptr<DeviceManager> make_manager(QStringList accepted = {}, const QUrl& service = QUrl())
    {
        auto manager = std::make_unique<DeviceManager>(
            DeviceManager::Configuration{2, std::move(accepted), QStringLiteral("ORV"), service});
        // Checks the model's signals and indexes on each change and aborts at the first
        // inconsistency. A new manager replaces the tester of the previous one.
        tester = std::make_unique<QAbstractItemModelTester>(manager->device_model(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        return manager;
    }

    static QVariant value(DeviceModel* model, int row, int role) { return model->data(model->index(row), role); }

    static Device* device_at(DeviceModel* model, int row) { return value(model, row, 257).value<Device*>(); }

    static orv::test::ScriptableDevice* script_at(DeviceModel* model, int row)
    {
        // The cast gives null for a device that is not scriptable, and callers use the result
        // unchecked, so this is only for rows that come from the test driver.
        return qobject_cast<orv::test::ScriptableDevice*>(device_at(model, row));
    }

    // A newly listed device opens while the event loop runs, so the loop is pumped here; the
    // result is false if the timeout passes first.
    static bool wait_open(DeviceModel* model, int row)
    {
        return orv::test::pump_until([&] { return value(model, row, 258).toBool(); });
    }

    orv::test::TestDriverControl* control = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
    const DeviceInfo first = orv::test::testDeviceInfo(QStringLiteral("ORV-1"), QStringLiteral("/dev/hidraw1"));
    const DeviceInfo second = orv::test::testDeviceInfo(QStringLiteral("ORV-2"), QStringLiteral("/dev/hidraw2"));
};

TEST_F(DeviceManagerTest, ADeviceIsListedFromItsSecondSightingAndOpens)
{
    control->setAvailableDevices({first});
    orv::test::LogCapture log;
    auto manager = make_manager();
    DeviceModel* model = manager->device_model();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(log.count(spdlog::level::info,
                        "Ignoring device once, because it was not seen previously Pimrose:ORV-1 @ 3:"),
              1);
    EXPECT_EQ(manager->property("device_model").value<DeviceModel*>(), model);

    manager->start_polling();
    ASSERT_EQ(model->rowCount(), 1);
    // The row appears before its device has opened, so views must cope with a closed device in a
    // new row.
    EXPECT_FALSE(value(model, 0, 258).toBool());
    ASSERT_TRUE(wait_open(model, 0));
    EXPECT_EQ(value(model, 0, 260).toString(), "ORV-1");
    EXPECT_EQ(value(model, 0, 262).toString(), "REF-0001");
    // Comparing with QVariant(false) rather than calling toBool tells a real false from a missing
    // value, which would convert to false as well.
    EXPECT_EQ(value(model, 0, 263), QVariant(false));
    EXPECT_FLOAT_EQ(value(model, 0, 264).toFloat(), 21.5f);
    EXPECT_EQ(value(model, 0, 265).value<DeviceModel::OccupiedValue>(), DeviceModel::OccupiedValue::Empty);
    EXPECT_EQ(value(model, 0, 267).toString(), "1.0.0");
    EXPECT_EQ(value(model, 0, 268), QVariant(false));
    EXPECT_EQ(value(model, 0, 270).toString(), "com.orvane.test");
    EXPECT_FALSE(value(model, 0, 271).isValid());
    EXPECT_EQ(value(model, 0, 272).toString(), "usb");
    // Still one after the second poll: the line is logged for the first sighting only.
    EXPECT_EQ(log.count("Ignoring device once"), 1);
}

// The sightings must be consecutive. The device is seen, missing, then seen again, and that last
// poll counts as a first sighting, so no row appears after three polls.
TEST_F(DeviceManagerTest, OneSightingIsNotEnoughAndAChangedRecordStartsAgain)
{
    auto manager = make_manager();
    DeviceModel* model = manager->device_model();
    control->setAvailableDevices({first});
    manager->start_polling();
    control->setAvailableDevices({});
    manager->start_polling();
    control->setAvailableDevices({first});
    manager->start_polling();
    EXPECT_EQ(model->rowCount(), 0);

    // The serial number is the same but the path differs, so sightings are matched on more than
    // the serial and the count starts again.
    const auto moved = orv::test::testDeviceInfo(QStringLiteral("ORV-1"), QStringLiteral("/dev/hidraw9"));
    control->setAvailableDevices({moved});
    manager->start_polling();
    EXPECT_EQ(model->rowCount(), 0);
    manager->start_polling();
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(device_at(model, 0)->location(), moved.location());
}

TEST_F(DeviceManagerTest, OnlyAcceptedDriverPrefixesAreAdmitted)
{
    const auto pimrose = orv::test::testDeviceInfo(QStringLiteral("ORV-3"), QStringLiteral("/dev/hidraw3"), true,
                                                   orv::test::testPimroseDriverUri);
    struct Case
    {
        QStringList accepted;
        QStringList drivers;
    };
    // Entries match as case-sensitive prefixes, so "com.orvane.Pimrose" admits nothing. The
    // pimrose driver comes first in the rows although `first` is offered before it and the last
    // case names com.orvane.test first, so neither of those orders decides the rows.
    const Case cases[] = {
        {{}, {"com.orvane.pimrose.test", "com.orvane.test"}},
        {{"com.orvane.pimrose"}, {"com.orvane.pimrose.test"}},
        {{"com.orvane.Pimrose"}, {}},
        {{"com.orvane.test", "com.orvane.pimrose.test"}, {"com.orvane.pimrose.test", "com.orvane.test"}},
    };
    for (const auto& c : cases) {
        control->setAvailableDevices({first, pimrose});
        // Has to exist before the manager, because the lines counted below are logged by the poll
        // during construction.
        orv::test::LogCapture log;
        auto manager = make_manager(c.accepted);
        manager->start_polling();
        DeviceModel* model = manager->device_model();
        QStringList drivers;
        for (int row = 0; row < model->rowCount(); ++row)
            drivers.append(value(model, row, 270).toString());
        EXPECT_EQ(drivers, c.drivers) << c.accepted.join(',').toStdString();
        // Filtered devices are skipped without a line.
        EXPECT_EQ(log.count("Ignoring device once"), int(c.drivers.size()));
    }
}

TEST_F(DeviceManagerTest, ClosedDevicesAreReopenedAndVanishedOnesKeepTheirRow)
{
    control->setAvailableDevices({first, second});
    auto manager = make_manager();
    manager->start_polling();
    DeviceModel* model = manager->device_model();
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_TRUE(wait_open(model, 0) && wait_open(model, 1));
    // Role 269 counts the other open devices: with both open each row shows 1; once row 1
    // disconnects, row 0 drops to 0 while row 1 still shows 1.
    EXPECT_EQ(value(model, 0, 269).toInt(), 1);
    EXPECT_EQ(value(model, 1, 269).toInt(), 1);

    Device* lost = device_at(model, 1);
    script_at(model, 1)->simulateDisconnect();
    EXPECT_EQ(value(model, 0, 269).toInt(), 0);
    EXPECT_EQ(value(model, 1, 269).toInt(), 1);
    // A refused open leaves the device in its row with an error code, and the next poll tries
    // again.
    script_at(model, 1)->setOpenSucceeds(false);
    manager->start_polling();
    EXPECT_FALSE(value(model, 1, 258).toBool());
    EXPECT_EQ(value(model, 1, 259).toInt(), orv::devices::ERROR_DEVICE_CANT_OPEN);
    script_at(model, 1)->setOpenSucceeds(true);
    manager->start_polling();
    EXPECT_TRUE(value(model, 1, 258).toBool());
    // One open at listing, one refused and one that succeeded.
    EXPECT_EQ(script_at(model, 1)->openCount(), 3);

    // Gone from the broker: the row stays; back at the same place: the same object.
    control->setAvailableDevices({first});
    manager->start_polling();
    // Closed by hand so that a later reopening can be observed. Being absent for a poll also
    // resets the sightings, which is why the returning device takes two polls to open again.
    lost->close();
    EXPECT_EQ(model->rowCount(), 2);
    control->setAvailableDevices({first, second});
    manager->start_polling();
    EXPECT_FALSE(lost->isOpen()); // first sighting again
    manager->start_polling();
    EXPECT_EQ(model->rowCount(), 2);
    // Comparing pointers shows that the row kept its device object instead of getting a new one
    // for the same record.
    EXPECT_EQ(device_at(model, 1), lost);
    EXPECT_TRUE(lost->isOpen());
}

TEST_F(DeviceManagerTest, TheTimerPollsAtTheInterval)
{
    auto manager = make_manager();
    manager->set_poll_interval(std::chrono::milliseconds(5));
    manager->start_polling();
    // Offered only after the immediate poll, so both sightings needed for the row have to come
    // from the timer.
    control->setAvailableDevices({first});
    ASSERT_TRUE(orv::test::pump_until([&] { return manager->device_model()->rowCount() == 1; }));
    // A second start gives another immediate poll and still one timer.
    const int calls = control->availableDevicesCalls();
    // No events are processed between reading the count and checking it, so the timer cannot add a
    // poll and the difference is the immediate one alone.
    manager->start_polling();
    EXPECT_EQ(control->availableDevicesCalls(), calls + 1);
}

TEST_F(DeviceManagerTest, WhileAnUpdateRunsPollsNeitherAddNorReopen)
{
    orv::updateservice::HttpsServer server;
    ASSERT_TRUE(server.ready());
    server.route(QStringLiteral("/device-updates/info.json"), orv::test::index_json("2.0.0", "fw.bin", ""));
    server.route(QStringLiteral("/device-updates/fw.bin"), QByteArray("package"));
    const auto updating = orv::test::testDeviceInfo(QStringLiteral("ORV-5"), QStringLiteral("/dev/hidraw5"), true,
                                                    orv::test::testPimroseDriverUri);
    control->setAvailableDevices({updating, first});
    auto manager = make_manager({}, server.origin());
    manager->start_polling();
    DeviceModel* model = manager->device_model();
    ASSERT_EQ(model->rowCount(), 2);
    ASSERT_TRUE(wait_open(model, 0) && wait_open(model, 1));
    // The steps below address rows by number, so this makes sure that row 0 is the device being
    // updated.
    ASSERT_EQ(device_at(model, 0)->deviceInfo(), updating);

    auto* updater = value(model, 0, 266).value<FirmwareUpdater*>();
    updater->check();
    ASSERT_TRUE(orv::test::pump_until([&] { return updater->status() == FirmwareUpdater::Status::CheckDone; }));
    // Holds the update open at the device, so that the polls below surely run while it is in
    // progress.
    script_at(model, 0)->setHoldExecutions(true);
    updater->execute();
    ASSERT_TRUE(orv::test::pump_until([&] { return updater->steps_model_ptr()->rowCount() == 1; }));
    ASSERT_EQ(updater->status(), FirmwareUpdater::Status::UpdateInProgress);

    // Sets up both things a poll would normally act on: a closed device in row 1 and a new one at
    // the broker.
    script_at(model, 1)->simulateDisconnect();
    control->setAvailableDevices({updating, first, second});
    manager->start_polling();
    // Two polls are needed for the check to mean anything, since one sighting would not list
    // `second` in any case.
    manager->start_polling();
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_FALSE(value(model, 1, 258).toBool());

    script_at(model, 0)->releaseExecutions();
    ASSERT_TRUE(orv::test::pump_until([&] { return updater->status() == FirmwareUpdater::Status::Success; }));
    // Once the update is over, polling adds the new device and reopens row 1, so the changes were
    // only held back.
    manager->start_polling();
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_TRUE(value(model, 1, 258).toBool());
}

} // namespace
