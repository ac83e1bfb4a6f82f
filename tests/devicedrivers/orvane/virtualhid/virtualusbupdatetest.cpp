// A firmware update as a person would try it without hardware: orv-reader-sim
// writes a package for itself, orv-update-service offers it over HTTPS with a
// throwaway certificate that the catalogue trusts through
// ORV_FIRMWARE_UPDATE_CA, and the application's firmware updater checks,
// downloads and applies it to the simulated reader on the virtual USB bus,
// which then reports the package's version. A program of its own, since the
// plug-in reads ORV_VIRTUAL_HID_SOCKET once, when it is loaded.
#include "devices/device.h"
#include "devices/devicebroker.h"
#include "devices/init.h"
#include "foundation/device/firmwareupdatecache.h"
#include "foundation/device/firmwareupdater.h"

#include "childprocess.h"
#include "localhostcertificate.h"
#include "signalwait.h"
#include "tempdir.h"
#include "timeouts.h"
#include "updateserviceprocess.h"
#include "virtualusbsimulator.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace orv::devices;
using orv::foundation::device::FirmwareUpdateCache;
using orv::foundation::device::FirmwareUpdater;
using orv::test::program_timeout;
using orv::test::wait_for;
using Status = FirmwareUpdater::Status;

const QString ReleaseNote = QStringLiteral("Faster start-up");

// orv-reader-sim --write-firmware-package: whether it wrote `path`.
bool writeReaderPackage(const QString& path, const QString& version)
{
    QProcess writer;
    orv::test::end_child_with_test(writer);
    writer.start(QStringLiteral(ORV_READER_SIM_PATH),
                 {QStringLiteral("--write-firmware-package"), path, QStringLiteral("--firmware-version"), version});
    return writer.waitForFinished(static_cast<int>(program_timeout.count()))
        && writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
}

std::optional<DeviceInfo> listedReader(const QString& serial)
{
    for (const DeviceInfo& info : DeviceBroker::availableDevices()) {
        if (info.interface() == DeviceInfo::UsbHid && info.serial() == serial)
            return info;
    }
    return std::nullopt;
}

TEST(VirtualUsbUpdate, PackageOfTheSimulatorReachesTheUsbReaderThroughTheServiceAndTheUpdater)
{
    orv::test::TempDir temp;
    const auto certificate = orv::test::makeLocalhostCertificate(temp.path());
    ASSERT_TRUE(certificate) << "openssl could not make a certificate";
    const QString package = temp.file(QStringLiteral("reader-9.zip"));
    ASSERT_TRUE(writeReaderPackage(package, QStringLiteral("9")));

    orv::test::UpdateServiceProcess service(
        QStringLiteral(ORV_UPDATE_SERVICE_PATH),
        {QStringLiteral("--certificate"), certificate->certificatePath, QStringLiteral("--key"), certificate->keyPath,
         QStringLiteral("--package"), package, QStringLiteral("--firmware-version"), QStringLiteral("9"),
         QStringLiteral("--release-note"), ReleaseNote});
    ASSERT_FALSE(service.origin().isEmpty()) << service.errorOutput();

    const QString busPath = temp.file(QStringLiteral("update.bus"));
    orv::test::VirtualUsbSimulator simulator(QStringLiteral("USB-UPD-9"), busPath,
                                             temp.file(QStringLiteral("update.control")));
    ASSERT_TRUE(simulator.started()) << simulator.startError();
    EXPECT_TRUE(simulator.command({"state"}).contains("firmware version: 1"));

    qputenv("ORV_VIRTUAL_HID_SOCKET", busPath.toUtf8());
    qputenv("ORV_FIRMWARE_UPDATE_CA", certificate->certificatePath.toUtf8());
    init();
    std::optional<DeviceInfo> listed;
    ASSERT_TRUE(wait_for([&] { return (listed = listedReader(QStringLiteral("USB-UPD-9"))).has_value(); }));
    std::unique_ptr<Device> device(DeviceBroker::createDevice(*listed, false));
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->open());
    ASSERT_TRUE(wait_for([&] {
        return device->hasFeature(Device::DF_FirmwareUpdate) && device->descriptor(Device::DF_FirmwareInfo).isValid();
    }));
    EXPECT_EQ(device->descriptor(Device::DF_FirmwareInfo).toUInt(), 1u);

    {
        FirmwareUpdateCache cache(service.origin());
        FirmwareUpdater updater(cache, *device);
        updater.check();
        ASSERT_TRUE(wait_for([&] { return updater.status() != Status::CheckInProgress; }));
        ASSERT_EQ(updater.status(), Status::CheckDone);
        EXPECT_TRUE(updater.new_version_available());
        EXPECT_EQ(updater.version_no(), "9");
        EXPECT_EQ(updater.release_note(), ReleaseNote);

        updater.execute();
        ASSERT_TRUE(wait_for([&] { return updater.status() == Status::Success || updater.status() == Status::Error; },
                             program_timeout));
        EXPECT_EQ(updater.status(), Status::Success) << updater.error();

        // The reader runs the package's image and reports its version; the
        // updater sees that nothing newer is offered.
        EXPECT_TRUE(wait_for([&] {
            return device->isOpen() && device->descriptor(Device::DF_FirmwareInfo).toUInt() == 9u
                && !updater.new_version_available();
        }, program_timeout)) << device->descriptor(Device::DF_FirmwareInfo).toString().toStdString();
        EXPECT_TRUE(simulator.command({"state"}).contains("firmware version: 9"));
    }

    simulator.stop();
    device.reset();
    qunsetenv("ORV_FIRMWARE_UPDATE_CA");
    qunsetenv("ORV_VIRTUAL_HID_SOCKET");
}

} // namespace
