// The firmware updater with the test driver's readers and an HTTPS service on
// 127.0.0.1: checks, availability, downloads, the update road and its failures.
#include "devicefixtures.h"
#include "httpsserver.h"

#include "foundation/device/firmwareupdatecache.h"
#include "foundation/device/firmwareupdater.h"
#include "devices/valuerecords.h"

#include "logcapture.h"
#include "signalwait.h"
#include "tempdir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using orv::devices::Device;
using orv::devices::DeviceBroker;
using orv::devices::DeviceInfo;
using orv::foundation::device::FirmwareUpdateCache;
using orv::foundation::device::FirmwareUpdater;
using Status = FirmwareUpdater::Status;

const QString index_path = QStringLiteral("/device-updates/info.json");
const QString package_path = QStringLiteral("/device-updates/pimrose/fw-1.2.4.bin");

class FirmwareUpdaterTest : public orv::test::TempDirTest
{
public: // the failure table's steps arrange the fixture
    void SetUp() override
    {
        ASSERT_TRUE(server.ready());
        orv::test::ensure_test_plugin_loaded();
        server.route(index_path, orv::test::index_json("1.2.4", "pimrose/fw-1.2.4.bin", "Better readings"));
        server.route(package_path, QByteArray("package"));
        device = create(QStringLiteral("/dev/hidraw1"));
        ASSERT_TRUE(device);
        script()->setFirmwareVersion(QStringLiteral("1.2.3"));
        ASSERT_TRUE(device->open());
        updater = std::make_unique<FirmwareUpdater>(cache, *device);
    }

    std::unique_ptr<Device> create(const QString& path, bool unique = true)
    {
        return std::unique_ptr<Device>(DeviceBroker::createDevice(
            orv::test::testDeviceInfo(QStringLiteral("ORV-1"), path, unique, orv::test::testPimroseDriverUri),
            false));
    }

    orv::test::ScriptableDevice* script() const { return qobject_cast<orv::test::ScriptableDevice*>(device.get()); }

    // Checks from Idle and waits until the check has ended.
    void check_and_wait()
    {
        updater->acknowledge();
        updater->check();
        EXPECT_EQ(updater->status(), Status::CheckInProgress);
        EXPECT_TRUE(orv::test::pump_until([&] { return updater->status() != Status::CheckInProgress; }));
    }

    bool wait_for_status(Status status)
    {
        return orv::test::pump_until([&] { return updater->status() == status; });
    }

    QStringList step_names() const
    {
        QStringList names;
        auto* steps = updater->steps_model_ptr();
        for (int row = 0; row < steps->rowCount(); ++row)
            names.append(steps->index(row).data(257).toString());
        return names;
    }

    orv::updateservice::HttpsServer server;
    FirmwareUpdateCache cache{server.origin()};
    std::unique_ptr<Device> device;
    std::unique_ptr<FirmwareUpdater> updater;
};

TEST_F(FirmwareUpdaterTest, AnyDifferenceFromTheCatalogueVersionIsANewVersion)
{
    struct Case
    {
        QVariant firmware;
        const char* offered;
        bool available;
    };
    const Case cases[] = {
        {QStringLiteral("1.2.3"), "1.2.3", false}, {QStringLiteral("1.2.3"), "1.2.2", true},
        {QStringLiteral("1.2.3"), "1.2.30", true}, {7, "7", false},
        {7, "7.0", true},
    };
    for (const auto& c : cases) {
        server.route(index_path, orv::test::index_json(c.offered, "fw.bin", ""));
        script()->setFirmwareVersion(c.firmware);
        check_and_wait();
        EXPECT_EQ(updater->status(), Status::CheckDone);
        EXPECT_EQ(updater->new_version_available(), c.available) << c.offered;
    }
}

TEST_F(FirmwareUpdaterTest, ACheckFindsTheNewVersionAndTheUpdateRunsToSuccess)
{
    EXPECT_FALSE(updater->new_version_available()); // no index read yet
    QSignalSpy status_changes(updater.get(), &FirmwareUpdater::status_changed);
    check_and_wait();
    EXPECT_EQ(updater->status(), Status::CheckDone);
    EXPECT_TRUE(updater->new_version_available());
    EXPECT_EQ(updater->version_no(), "1.2.4");
    EXPECT_EQ(updater->release_note(), "Better readings");
    EXPECT_EQ(status_changes.size(), 2);

    script()->setFirmwareVersionAfterUpdate(QStringLiteral("1.2.4"));
    updater->execute();
    EXPECT_EQ(updater->status(), Status::UpdateInProgress);
    ASSERT_TRUE(wait_for_status(Status::Success));
    EXPECT_EQ(updater->error(), FirmwareUpdater::NoError);
    EXPECT_EQ(server.requests(), (QStringList{index_path, package_path}));
    EXPECT_EQ(std::get<0>(device->configuration(Device::DF_FirmwareUpdate).value<orv::devices::FirmwareUpdate_config>()),
              cache.update_file(device->deviceInfo()));

    EXPECT_EQ(step_names(), (QStringList{"device-update-step-preperation", "device-update-step-data-transfer",
                                         "device-update-step-further-preperation", "device-update-step-data-transfer",
                                         "device-update-step-init-device"}));
    auto* steps = updater->steps_model_ptr();
    EXPECT_TRUE(steps->index(steps->rowCount() - 1).data(258).toBool());
    // The device reported its new firmware.
    EXPECT_FALSE(updater->new_version_available());

    updater->acknowledge();
    EXPECT_EQ(updater->status(), Status::Idle);
    EXPECT_EQ(updater->version_no(), "");
    EXPECT_EQ(updater->release_note(), "");
    EXPECT_EQ(steps->rowCount(), 0);
}

TEST_F(FirmwareUpdaterTest, AFailedIndexFetchIsACheckErrorUnlessAnIndexIsHeld)
{
    server.route(index_path, orv::updateservice::HttpsServer::Response{404, "gone", -1});
    check_and_wait();
    EXPECT_EQ(updater->status(), Status::CheckError);
    EXPECT_EQ(updater->error(), FirmwareUpdater::NoError);
    EXPECT_FALSE(updater->new_version_available());

    updater->execute(); // nothing to do in CheckError
    EXPECT_EQ(updater->status(), Status::CheckError);

    server.route(index_path, orv::test::index_json("1.2.4", "fw.bin", ""));
    check_and_wait();
    ASSERT_EQ(updater->status(), Status::CheckDone);
    server.route(index_path, orv::updateservice::HttpsServer::Response{404, "gone", -1});
    check_and_wait();
    EXPECT_EQ(updater->status(), Status::CheckDone);
    EXPECT_TRUE(updater->new_version_available());
}

TEST_F(FirmwareUpdaterTest, ChecksStartOnlyFromIdleAndReachEveryUpdaterOfTheFamily)
{
    auto other_device = create(QStringLiteral("/dev/hidraw2"));
    ASSERT_TRUE(other_device->open());
    FirmwareUpdater other(cache, *other_device);

    updater->execute(); // nothing to do in Idle
    EXPECT_EQ(updater->status(), Status::Idle);
    check_and_wait();
    ASSERT_EQ(updater->status(), Status::CheckDone);
    EXPECT_TRUE(other.new_version_available());
    EXPECT_EQ(other.status(), Status::Idle);
    EXPECT_EQ(other.version_no(), "");

    updater->check();
    orv::test::settle_quietly();
    EXPECT_EQ(updater->status(), Status::CheckDone);
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(FirmwareUpdaterTest, EachFailureOfAnUpdateEndsInErrorWithItsCause)
{
    struct Case
    {
        const char* name;
        std::function<void(FirmwareUpdaterTest&)> arrange;
        FirmwareUpdater::UpdateError error;
        bool steps;
    };
    const QByteArray oversized(4097, 'x'); // over the limit set below
    const Case cases[] = {
        {"package not found", [](FirmwareUpdaterTest& t) { t.server.route(package_path, orv::updateservice::HttpsServer::Response{404, "gone", -1}); },
         FirmwareUpdater::Network, false},
        {"oversized package",
         [&oversized](FirmwareUpdaterTest& t) { t.server.route(package_path, orv::updateservice::HttpsServer::Response{200, oversized, -2}); },
         FirmwareUpdater::Storage, false},
        {"closed device", [](FirmwareUpdaterTest& t) { t.device->close(); }, FirmwareUpdater::DeviceNotOpen, false},
        {"failed update", [](FirmwareUpdaterTest& t) { t.script()->setFirmwareUpdateError(9); },
         FirmwareUpdater::UpdateFailed, true},
        {"package without firmware for the device",
         [](FirmwareUpdaterTest& t) {
             t.script()->setFirmwareUpdateError(orv::devices::FIRMWARE_UPDATE_NO_FIRMWARE_FOR_DEVICE);
         },
         FirmwareUpdater::NoFirmwareForDevice, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        updater.reset();
        FirmwareUpdateCache fresh_cache(server.origin());
        auto fresh_device = create(QStringLiteral("/dev/hidraw3"));
        ASSERT_TRUE(fresh_device->open());
        device = std::move(fresh_device);
        fresh_cache.set_package_size_limit(4096);
        updater = std::make_unique<FirmwareUpdater>(fresh_cache, *device);
        server.route(package_path, QByteArray("package"));
        check_and_wait();
        ASSERT_EQ(updater->status(), Status::CheckDone);
        c.arrange(*this);

        orv::test::LogCapture log;
        updater->execute();
        ASSERT_TRUE(wait_for_status(Status::Error));
        EXPECT_EQ(updater->error(), c.error);
        EXPECT_EQ(updater->steps_model_ptr()->rowCount() > 0, c.steps);
        EXPECT_EQ(log.count(spdlog::level::warn, "Updating the device failed."),
                  c.error == FirmwareUpdater::UpdateFailed ? 1 : 0);
        EXPECT_EQ(log.count(spdlog::level::warn, "The update package holds no firmware for the device."),
                  c.error == FirmwareUpdater::NoFirmwareForDevice ? 1 : 0);
        updater.reset();
    }
}

TEST_F(FirmwareUpdaterTest, ANetworkReaderIsUnsupportedBeforeExecuteReturns)
{
    auto reader = std::unique_ptr<Device>(DeviceBroker::createDevice(
        DeviceInfo(DeviceInfo::Network, QString::fromLatin1(orv::test::testPimroseDriverUri),
                   QStringLiteral("10.0.0.2:7311"), QStringLiteral("Orvane"), QStringLiteral("Pimrose"),
                   QStringLiteral("ORV-5")),
        false));
    ASSERT_TRUE(reader->open());
    FirmwareUpdater network(cache, *reader);
    check_and_wait(); // reaches the network reader's updater as well
    EXPECT_FALSE(network.new_version_available());

    // A reader with no entry can still be in CheckDone after its own check.
    network.check();
    ASSERT_TRUE(orv::test::pump_until([&] { return network.status() == Status::CheckDone; }));
    network.execute();
    EXPECT_EQ(network.status(), Status::Error);
    EXPECT_EQ(network.error(), FirmwareUpdater::Unsupported);
}

TEST_F(FirmwareUpdaterTest, ARetryAfterAFailedUpdateReusesTheDownloadedPackage)
{
    check_and_wait();
    script()->setFirmwareUpdateError(9);
    updater->execute();
    ASSERT_TRUE(wait_for_status(Status::Error));
    script()->setFirmwareUpdateError(0);
    updater->execute();
    ASSERT_TRUE(wait_for_status(Status::Success));
    EXPECT_EQ(server.requests().count(package_path), 1);
    EXPECT_EQ(script()->executionCount(Device::DF_FirmwareUpdate), 2);
}

TEST_F(FirmwareUpdaterTest, TheLocationTellsWhetherTheDeviceMustBeUnique)
{
    struct Case
    {
        QString location;
        bool unique;
    };
    const Case cases[] = {
        {orv::test::usbLocation(QStringLiteral("p"), true), true},
        {orv::test::usbLocation(QStringLiteral("p"), false), false},
        {QStringLiteral(R"({"path":"p"})"), false},
        {QStringLiteral(R"({"uniqueForReconnect":"yes"})"), false},
        {QStringLiteral("usb-1"), false},
    };
    for (const auto& c : cases) {
        orv::test::FakeDevice fake(DeviceInfo(DeviceInfo::UsbHid, QStringLiteral("com.orvane.pimrose"), c.location,
                                              QStringLiteral("Orvane"), QStringLiteral("Pimrose"), QStringLiteral("ORV-1")));
        EXPECT_EQ(FirmwareUpdater(cache, fake).need_unique_device(), c.unique) << c.location.toStdString();
    }
}

} // namespace
