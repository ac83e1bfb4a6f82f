// The plug-in as the application loads it, started with ORV_VIRTUAL_HID_SOCKET
// naming the bus of orv-reader-sim --usb: one warning names the socket, the
// broker lists the simulated reader as a USB device, and the device opens on
// it, reads the reader's serial and measures what the control socket queued.
// A firmware update, the one way the Device interface reboots a reader, takes
// it into its bootloader and back through the driver's reconnection. Runs in a program of its own, since the
// plug-in reads the variable once, when it is loaded.
#include "devices/device.h"
#include "devices/devicebroker.h"
#include "devices/init.h"
#include "devices/valuerecords.h"

#include "firmwarepackage.h"

#include "logcapture.h"
#include "signalwait.h"
#include "tempdir.h"
#include "timeouts.h"
#include "virtualusbsimulator.h"

#include <QCoreApplication>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using namespace orv::devices;
using orv::test::program_timeout;
using orv::test::wait_for;

// Executes `feature` and waits for its end: whether it succeeded, and its result.
std::pair<bool, QVariant> runFeature(Device& device, Device::DeviceFeature feature,
                                     std::chrono::milliseconds timeout = orv::test::signal_timeout)
{
    std::optional<std::pair<bool, QVariant>> outcome;
    const auto connection = QObject::connect(
        &device, &Device::executed, &device, [&](Device::DeviceFeature executed, bool ok, const QVariant& result) {
            if (executed == feature)
                outcome.emplace(ok, result);
        });
    device.execute(feature);
    wait_for([&] { return outcome.has_value(); }, timeout);
    QObject::disconnect(connection);
    return outcome.value_or(std::pair<bool, QVariant>{false, QVariant()});
}

// A package for the simulated reader (reference number and revision as it
// reports them) with one main controller image.
QString writeReaderPackage(const orv::test::TempDir& temp)
{
    namespace pkg = orv::test::orvane;
    const pkg::PackageBytes image(900, 0x5A);
    pkg::FirmwarePackage package;
    package.manifest({{"productName", "Pimrose"},
                      {"supportedRefNumbers", {"PMR-100-200"}},
                      {"version", 7},
                      {"releaseDate", "2026-03-01"},
                      {"images", {pkg::stmImage("STM", "rev-C", 7, "stm.bin", pkg::packageCrc32(image))}}});
    package.file("stm.bin", image);
    const QString path = temp.file(QStringLiteral("update.zip"));
    EXPECT_TRUE(package.write(path.toStdString()));
    return path;
}

TEST(VirtualUsbPlugin, PluginLoadedWithTheVariableReachesTheSimulatedUsbReader)
{
    orv::test::TempDir temp;
    const QString busPath = temp.file(QStringLiteral("plugin.bus"));
    orv::test::VirtualUsbSimulator simulator(QStringLiteral("USB-PLG-3"), busPath,
                                             temp.file(QStringLiteral("plugin.control")));
    ASSERT_TRUE(simulator.started()) << simulator.startError();

    qputenv("ORV_VIRTUAL_HID_SOCKET", busPath.toUtf8());
    orv::test::LogCapture log;
    init();
    ASSERT_TRUE(DeviceBroker::availableDrivers().contains("com.orvane.pimrose"));
    EXPECT_EQ(log.qt_count(QtWarningMsg, "virtual USB bus"), 1);
    EXPECT_EQ(log.qt_count(QtWarningMsg, busPath.toStdString()), 1);

    std::optional<DeviceInfo> listed;
    ASSERT_TRUE(wait_for([&] {
        for (const DeviceInfo& info : DeviceBroker::availableDevices()) {
            if (info.interface() == DeviceInfo::UsbHid && info.serial() == "USB-PLG-3")
                listed = info;
        }
        return listed.has_value();
    }));
    EXPECT_TRUE(listed->location().contains("virtual-usb/USB-PLG-3"));

    std::unique_ptr<Device> device(DeviceBroker::createDevice(*listed, false));
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->open());
    EXPECT_TRUE(wait_for([&] { return device->serial() == "USB-PLG-3"; })) << device->serial().toStdString();
    EXPECT_EQ(device->errorCode(), 0);

    // A reading through the Device interface: the one the control socket queued.
    ASSERT_TRUE(wait_for([&] {
        return device->hasFeature(Device::DF_AbsorbanceMeasurement)
            && device->descriptor(Device::DF_Calibration).isValid();
    }));
    if (!device->descriptor(Device::DF_Calibration).toBool())
        ASSERT_TRUE(runFeature(*device, Device::DF_Calibration).first);
    AbsorbanceMeasurement_config configuration;
    configuration.setWavelengths({405, 620});
    device->setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(configuration));
    EXPECT_TRUE(simulator.command({"queue", "0.75"}).startsWith("ok"));
    const auto [measuredOk, measured] = runFeature(*device, Device::DF_AbsorbanceMeasurement);
    EXPECT_TRUE(measuredOk);
    EXPECT_NEAR(measured.toFloat(), 0.75f, 0.01f);

    // The update reboots the reader into its bootloader, flashes it there and
    // reboots it into the firmware; each time the device reconnects.
    ASSERT_TRUE(wait_for([&] { return device->hasFeature(Device::DF_FirmwareUpdate); }));
    const int foundBefore = log.qt_count(QtInfoMsg, "Device found.");
    const QString package = writeReaderPackage(temp);
    device->setConfiguration(Device::DF_FirmwareUpdate,
                             QVariant::fromValue(FirmwareUpdate_config{QUrl::fromLocalFile(package), false, false}));
    const auto [updatedOk, updateResult] = runFeature(*device, Device::DF_FirmwareUpdate, program_timeout);
    EXPECT_TRUE(updatedOk) << updateResult.toString().toStdString();
    EXPECT_TRUE(simulator.command({"state"}).contains("program: firmware"));
    // Into the bootloader and back: the reconnection found the reader after each reboot.
    EXPECT_GE(log.qt_count(QtInfoMsg, "Device found.") - foundBefore, 2);
    ASSERT_TRUE(wait_for([&] { return device->isOpen() && device->hasFeature(Device::DF_AbsorbanceMeasurement); }));
    EXPECT_EQ(device->errorCode(), 0);
    device->setConfiguration(Device::DF_AbsorbanceMeasurement, QVariant::fromValue(configuration));
    EXPECT_TRUE(simulator.command({"queue", "1.25"}).startsWith("ok"));
    const auto [againOk, again] = runFeature(*device, Device::DF_AbsorbanceMeasurement);
    EXPECT_TRUE(againOk);
    EXPECT_NEAR(again.toFloat(), 1.25f, 0.01f);

    // The bus going away is the reader's disconnection.
    simulator.stop();
    EXPECT_TRUE(wait_for([&] { return device->errorCode() == 0x8009; })) << device->errorCode();
    device.reset();
    qunsetenv("ORV_VIRTUAL_HID_SOCKET");
}

} // namespace
