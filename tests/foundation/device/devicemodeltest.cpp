// The device list model: rows, role values, change notifications, and how
// polled records become, open and reopen devices.
#include "devicefixtures.h"

#include "foundation/device/devicemodel.h"
#include "foundation/device/firmwareupdater.h"

#include "devices/devicesenums.h"
#include "devices/errorcodes.h"

#include "logcapture.h"
#include "signalwait.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using orv::devices::Device;
using orv::devices::DeviceInfo;
using orv::devices::SlotStatus;
using orv::foundation::device::DeviceModel;
using orv::foundation::device::FirmwareUpdater;
using orv::test::FakeDevice;

class DeviceModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        driver.offered.clear();
        driver.created->clear();
    }

    // Adds rows for `infos` and waits until their queued opens have run.
    void add(const std::vector<DeviceInfo>& infos)
    {
        const int before = model.rowCount();
        model.update_devices(infos);
        ASSERT_TRUE(orv::test::wait_for([&] {
            for (int row = before; row < model.rowCount(); ++row) {
                if (!value(row, "open").toBool())
                    return false;
            }
            return true;
        }));
    }

    QVariant value(int row, const char* role) const
    {
        return model.data(model.index(row), model.roleNames().key(role));
    }

    FakeDevice* device(int row) const { return driver.created->at(row); }

    orv::test::FakeDriver& driver = orv::test::fake_driver();
    DeviceModel model{QStringLiteral("ORV")};
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(DeviceModelTest, OffersItsSeventeenRoles)
{
    const auto names = model.roleNames();
    const QList<QByteArray> expected = {"display", "device", "open", "error", "serial", "name",
                                        "refNo", "initialized", "temperature", "occupied", "updater",
                                        "firmware", "corruptedFirmware", "similarOpenDevices", "driverName",
                                        "partsAligned", "connectionIcon"};
    ASSERT_EQ(names.size(), 17);
    EXPECT_EQ(names.value(0), "display");
    for (int role = 257; role <= 272; ++role)
        EXPECT_EQ(names.value(role), expected.at(role - 256)) << role;
}

TEST_F(DeviceModelTest, ANewRowIsListedClosedAndOpensOnTheEventLoop)
{
    model.update_devices({orv::test::fake_info(QStringLiteral("ORV-1"), QStringLiteral("usb-1"))});
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_FALSE(value(0, "open").toBool());
    ASSERT_TRUE(orv::test::wait_for([&] { return value(0, "open").toBool(); }));

    auto* device = value(0, "device").value<Device*>();
    EXPECT_EQ(device, driver.created->at(0));
    auto* updater = value(0, "updater").value<FirmwareUpdater*>();
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->status(), FirmwareUpdater::Status::Idle);
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(1), 258).isValid());
    EXPECT_FALSE(model.data(model.index(0), 273).isValid());
}

TEST_F(DeviceModelTest, RoleValuesFollowTheDevice)
{
    add({orv::test::fake_info(QStringLiteral("ORV-1"), QStringLiteral("usb-1")),
         orv::test::fake_info(QStringLiteral("ORV-2"), QStringLiteral("10.0.0.2"), true)});
    FakeDevice* usb = device(0);

    // Without the features, "initialized" and "partsAligned" are empty, never false.
    EXPECT_FALSE(value(0, "initialized").isValid());
    EXPECT_FALSE(value(0, "partsAligned").isValid());
    EXPECT_EQ(value(0, "occupied").value<DeviceModel::OccupiedValue>(), DeviceModel::OccupiedValue::Empty);
    EXPECT_FALSE(value(0, "firmware").isValid());
    EXPECT_FALSE(value(0, "temperature").isValid());
    EXPECT_FALSE(value(0, "corruptedFirmware").toBool());
    EXPECT_EQ(value(0, "refNo").toString(), "");
    EXPECT_EQ(value(0, "connectionIcon").toString(), "usb");
    EXPECT_EQ(value(1, "connectionIcon").toString(), "wifi-high");
    EXPECT_EQ(value(0, "driverName").toString(), "com.orvane.fake");
    EXPECT_EQ(value(0, "name").toString(), "Pimrose");

    usb->addFeature({Device::DF_Calibration, Device::DF_PartsAligned});
    usb->setDescriptor(Device::DF_Calibration, false);
    EXPECT_EQ(value(0, "initialized"), QVariant(false));
    EXPECT_EQ(value(0, "partsAligned"), QVariant(false));
    usb->setDescriptor(Device::DF_ReferenceNumber, QStringLiteral("REF-9"));
    EXPECT_EQ(value(0, "refNo").toString(), "REF-9");
    usb->setDescriptor(Device::DF_AmbientTemperature, 21.5f);
    EXPECT_FLOAT_EQ(value(0, "temperature").toFloat(), 21.5f);
    usb->setDescriptor(Device::DF_AmbientTemperature, QStringLiteral("warm"));
    EXPECT_FALSE(value(0, "temperature").isValid());
    usb->setError(orv::devices::ERROR_DEVICE_DISCONNECTED, QString());
    EXPECT_EQ(value(0, "error").toInt(), orv::devices::ERROR_DEVICE_DISCONNECTED);

    struct FirmwareCase
    {
        QVariant descriptor;
        QVariant shown;
    };
    const FirmwareCase firmware[] = {
        {7, QStringLiteral("7")},
        {QStringLiteral("1.2.3"), QStringLiteral("1.2.3")},
        {QVariantList{1, 2}, QVariant()},
    };
    for (const auto& c : firmware) {
        usb->setDescriptor(Device::DF_FirmwareInfo, c.descriptor);
        EXPECT_EQ(value(0, "firmware"), c.shown);
    }

    struct SlotCase
    {
        QVariant descriptor;
        DeviceModel::OccupiedValue shown;
    };
    const SlotCase slot_cases[] = {
        {QVariant::fromValue(SlotStatus::Occupied), DeviceModel::OccupiedValue::Occupied},
        {QVariant::fromValue(SlotStatus::Empty), DeviceModel::OccupiedValue::Empty},
        {QVariant::fromValue(SlotStatus::Unknown), DeviceModel::OccupiedValue::Unknown},
        {5, DeviceModel::OccupiedValue::Unknown},
        {1, DeviceModel::OccupiedValue::Occupied},
        {QStringLiteral("full"), DeviceModel::OccupiedValue::Empty},
    };
    for (const auto& c : slot_cases) {
        usb->setDescriptor(Device::DF_PlateDetection, c.descriptor);
        EXPECT_EQ(value(0, "occupied").value<DeviceModel::OccupiedValue>(), c.shown);
    }
}

TEST_F(DeviceModelTest, SerialNumbersMustStartWithThePrefix)
{
    struct Case
    {
        QString prefix;
        QString serial;
        QVariant shown;
    };
    const Case cases[] = {
        {QStringLiteral("ORV"), QStringLiteral("ORV-1"), QStringLiteral("ORV-1")},
        {QStringLiteral("ORV"), QStringLiteral("orv-2"), QStringLiteral("orv-2")},
        {QStringLiteral("ORV"), QStringLiteral("XYZ-3"), QVariant()},
        {QString(), QStringLiteral("XYZ-4"), QStringLiteral("XYZ-4")},
    };
    const auto level = spdlog::default_logger()->level();
    spdlog::default_logger()->set_level(spdlog::level::debug);
    for (const auto& c : cases) {
        DeviceModel prefixed(c.prefix);
        prefixed.update_devices({orv::test::fake_info(c.serial, c.serial)});
        orv::test::LogCapture log;
        for (int read = 0; read < 2; ++read)
            EXPECT_EQ(prefixed.data(prefixed.index(0), 260), c.shown);
        EXPECT_EQ(log.count(spdlog::level::debug, "but reporting as empty"), c.shown.isValid() ? 0 : 2);
    }
    spdlog::default_logger()->set_level(level);
}

TEST_F(DeviceModelTest, EachDeviceSignalAnnouncesOneRole)
{
    add({orv::test::fake_info(QStringLiteral("ORV-1"), QStringLiteral("usb-1")),
         orv::test::fake_info(QStringLiteral("ORV-2"), QStringLiteral("usb-2"))});
    FakeDevice* second = device(1);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    struct Case
    {
        std::function<void()> change;
        int role;
    };
    const Case cases[] = {
        {[&] { second->setName(QStringLiteral("Renamed")); }, 261},
        {[&] { second->setSerial(QStringLiteral("ORV-22")); }, 260},
        {[&] { second->setOpen(false); }, 258},
        {[&] { second->setError(orv::devices::ERROR_DEVICE_CANT_OPEN, QString()); }, 259},
        {[&] { second->setDescriptor(Device::DF_AmbientTemperature, 20.0f); }, 264},
        {[&] { second->addFeature(Device::DF_Calibration); }, 263},
        {[&] { second->setDescriptor(Device::DF_PlateDetection, 1); }, 265},
        {[&] { second->setDescriptor(Device::DF_FirmwareInfo, 3); }, 267},
        {[&] { second->setDescriptor(Device::DF_FirmwareUpdate, true); }, 268},
        {[&] { second->setDescriptor(Device::DF_ReferenceNumber, QStringLiteral("R")); }, 262},
        {[&] { second->addFeature(Device::DF_PartsAligned); }, 271},
    };
    for (const auto& c : cases) {
        changed.clear();
        c.change();
        ASSERT_GE(changed.size(), 1) << c.role;
        for (const auto& emission : changed) {
            EXPECT_EQ(emission.at(0).toModelIndex().row(), 1);
            EXPECT_EQ(emission.at(1).toModelIndex().row(), 1);
            EXPECT_EQ(emission.at(2).value<QList<int>>(), QList<int>{c.role});
        }
    }

    changed.clear();
    second->setDescriptor(Device::DF_Orientation, 1);
    second->addFeature(Device::DF_Diagnostics);
    EXPECT_EQ(changed.size(), 0);
}

TEST_F(DeviceModelTest, OpenDevicesOfOneDriverCountEachOther)
{
    add({orv::test::fake_info(QStringLiteral("ORV-1"), QStringLiteral("usb-1")),
         orv::test::fake_info(QStringLiteral("ORV-2"), QStringLiteral("usb-2"))});
    EXPECT_EQ(value(0, "similarOpenDevices").toInt(), 1);
    EXPECT_EQ(value(1, "similarOpenDevices").toInt(), 1);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    device(1)->close();
    EXPECT_EQ(value(0, "similarOpenDevices").toInt(), 0);
    EXPECT_EQ(value(1, "similarOpenDevices").toInt(), 1);
    // Only the closed row's "open" is announced.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{258});
}

TEST_F(DeviceModelTest, LocationsDecideWhichRowARecordBelongsTo)
{
    add({orv::test::fake_info(QStringLiteral("ORV-1"), QStringLiteral("usb-1"))});
    device(0)->close();

    // Same location, other serial number: the known device, reopened.
    model.update_devices({orv::test::fake_info(QStringLiteral("ORV-9"), QStringLiteral("usb-1"))});
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_TRUE(device(0)->isOpen());

    // The same reader at another location: a new row, the old one stays.
    orv::test::LogCapture log;
    add({orv::test::fake_info(QStringLiteral("ORV-1"), QStringLiteral("usb-7"))});
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(log.count(spdlog::level::info, "Device was found at a different location."), 1);
    EXPECT_EQ(log.count(spdlog::level::info, "Creating a new entry for now."), 1);
}

TEST_F(DeviceModelTest, DevicesTheBrokerCannotCreateGetNoRowAndAreTriedAgain)
{
    orv::test::ensure_test_plugin_loaded();
    auto* control = orv::test::testDriverControl();
    control->setCreationRefused(true);
    const auto info = orv::test::testDeviceInfo(QStringLiteral("ORV-1"), QStringLiteral("/dev/hidraw1"));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.update_devices({info});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(inserted.size(), 0);

    control->setCreationRefused(false);
    model.update_devices({info, orv::test::fake_info(QStringLiteral("ORV-2"), QStringLiteral("usb-2"))});
    EXPECT_EQ(model.rowCount(), 2);
    ASSERT_EQ(inserted.size(), 1); // one insertion covering both rows
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 1);
}

} // namespace
