// The test driver's devices behave as the device manager and the firmware
// updater expect of a reader; later tests rely on that.
#include "tests/devices/testplugin.h"

#include "devices/devicebroker.h"

#include "signalwait.h"
#include "tempdir.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

using orv::devices::Device;
using orv::devices::DeviceBroker;
using orv::devices::FirmwareUpdate_config;
using orv::devices::FirmwareUpdate_transient;

class TestDriverDeviceTest : public orv::test::TempDirTest
{
protected:
    void SetUp() override
    {
        orv::test::ensureDevicesInitialised();
        orv::test::testDriverControl()->setCreationRefused(false);
        device.reset(DeviceBroker::createDevice(
            orv::test::testDeviceInfo(QStringLiteral("ORV-7"), QStringLiteral("/dev/hidraw7")), false));
        ASSERT_NE(device, nullptr);
        script = qobject_cast<orv::test::ScriptableDevice*>(device.get());
        ASSERT_NE(script, nullptr);
        ASSERT_TRUE(device->open());
    }

    void configurePackage(const QString& path)
    {
        device->setConfiguration(Device::DF_FirmwareUpdate,
                                 QVariant::fromValue(FirmwareUpdate_config{QUrl::fromLocalFile(path), false, false}));
    }

    QString writePackage()
    {
        const QString path = temp.file(QStringLiteral("firmware.zip"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("package");
        return path;
    }

    std::unique_ptr<Device> device;
    orv::test::ScriptableDevice* script = nullptr;
};

TEST_F(TestDriverDeviceTest, OpensWithTheFeaturesOfAReader)
{
    EXPECT_TRUE(device->isOpen());
    EXPECT_EQ(device->availableFeatures(), (QList<int>{1, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(device->descriptor(Device::DF_Calibration).toBool());
    EXPECT_EQ(device->descriptor(Device::DF_PlateDetection).value<orv::devices::SlotStatus>(),
              orv::devices::SlotStatus::Empty);
    EXPECT_EQ(script->openCount(), 1);
}

TEST_F(TestDriverDeviceTest, FeaturesEndOnTheEventLoop)
{
    script->setPlateStatus(orv::devices::SlotStatus::Occupied);
    QSignalSpy executed(device.get(), &Device::executed);
    for (auto feature : {Device::DF_FirmwareInfo, Device::DF_PlateDetection, Device::DF_Calibration}) {
        executed.clear();
        device->execute(feature);
        EXPECT_EQ(executed.size(), 0);
        ASSERT_TRUE(orv::test::wait_for_count(executed));
        EXPECT_EQ(executed.at(0).at(0).value<Device::DeviceFeature>(), feature);
        EXPECT_TRUE(executed.at(0).at(1).toBool());
    }
    EXPECT_EQ(device->descriptor(Device::DF_PlateDetection).value<orv::devices::SlotStatus>(),
              orv::devices::SlotStatus::Occupied);
    EXPECT_TRUE(device->descriptor(Device::DF_Calibration).toBool());
}

TEST_F(TestDriverDeviceTest, FirmwareUpdateReportsStepsThenEndsOnce)
{
    script->setFirmwareVersionAfterUpdate(QStringLiteral("1.1.0"));
    configurePackage(writePackage());
    QSignalSpy transients(device.get(), &Device::transientValue);
    QSignalSpy executed(device.get(), &Device::executed);

    device->execute(Device::DF_FirmwareUpdate);
    ASSERT_TRUE(orv::test::wait_for_count(executed));
    orv::test::settle_quietly();
    ASSERT_EQ(executed.size(), 1);
    EXPECT_TRUE(executed.at(0).at(1).toBool());
    EXPECT_EQ(executed.at(0).at(2).toInt(), 0);
    EXPECT_EQ(device->descriptor(Device::DF_FirmwareInfo).toString(), "1.1.0");
    EXPECT_FALSE(device->isBusy());

    QStringList names;
    QList<int> percents;
    for (const auto& arguments : transients) {
        EXPECT_EQ(arguments.at(0).value<Device::DeviceFeature>(), Device::DF_FirmwareUpdate);
        const auto transient = arguments.at(1).value<FirmwareUpdate_transient>();
        if (names.isEmpty() || names.last() != transient.stepName())
            names.append(transient.stepName());
        if (const auto progress = transient.progress())
            percents.append(int(progress->current * 100 / progress->maximum));
    }
    // Without a catalogue for the locale the names are the step ids.
    EXPECT_EQ(names.size(), 5);
    EXPECT_EQ(names.first(), qtTrId("device-update-step-preperation"));
    // Only changed whole percentages are reported, twice (two transfer steps).
    EXPECT_EQ(percents, (QList<int>{0, 1, 25, 50, 75, 100, 0, 1, 25, 50, 75, 100}));
}

TEST_F(TestDriverDeviceTest, FailingUpdatesEndOnceWithTheirErrorNumber)
{
    struct Case
    {
        const char* name;
        bool package;
        int scriptedError;
        int expectedResult;
    };
    for (const auto& [name, package, scriptedError, expected] :
         {Case{"update error", true, 17, 17}, Case{"missing package", false, 0, 2}}) {
        script->setFirmwareUpdateError(scriptedError);
        configurePackage(package ? writePackage() : temp.file(QStringLiteral("missing.zip")));
        QSignalSpy executed(device.get(), &Device::executed);
        device->execute(Device::DF_FirmwareUpdate);
        ASSERT_TRUE(orv::test::wait_for_count(executed)) << name;
        orv::test::settle_quietly();
        ASSERT_EQ(executed.size(), 1) << name;
        EXPECT_FALSE(executed.at(0).at(1).toBool()) << name;
        EXPECT_EQ(executed.at(0).at(2).toInt(), expected) << name;
    }
}

TEST_F(TestDriverDeviceTest, HeldExecutionsWaitForRelease)
{
    configurePackage(writePackage());
    script->setHoldExecutions(true);
    QSignalSpy transients(device.get(), &Device::transientValue);
    QSignalSpy executed(device.get(), &Device::executed);

    device->execute(Device::DF_FirmwareUpdate);
    ASSERT_TRUE(orv::test::wait_for_count(transients));
    orv::test::settle_quietly();
    EXPECT_EQ(transients.size(), 1);
    EXPECT_TRUE(device->isBusy());
    EXPECT_EQ(executed.size(), 0);

    script->releaseExecutions();
    ASSERT_TRUE(orv::test::wait_for_count(executed));
    EXPECT_TRUE(executed.at(0).at(1).toBool());
}

TEST_F(TestDriverDeviceTest, DisconnectClosesAndFailingOpenReportsTheError)
{
    script->simulateDisconnect();
    EXPECT_FALSE(device->isOpen());
    EXPECT_EQ(device->errorCode(), 0x8009);

    script->setOpenSucceeds(false);
    EXPECT_FALSE(device->open());
    EXPECT_EQ(device->errorCode(), 0x8002);
    script->setOpenSucceeds(true);
    EXPECT_TRUE(device->open());
    EXPECT_EQ(device->errorCode(), 0);
    EXPECT_EQ(script->openCount(), 3);
}

} // namespace
