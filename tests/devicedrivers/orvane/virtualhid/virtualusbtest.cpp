// The driver on the virtual USB bus of orv-reader-sim: the socket back end
// lists the simulated reader under its USB ids, the driver opens and measures
// it, follows its reboots into the bootloader and back through the
// reconnection, and takes a bus that goes away as a failed read and a
// disconnected device. The plug-in's switch to the bus depends on the
// environment variable alone.
#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/device/pimrosedevice.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"
#include "devicedrivers/orvane/hidapibackend.h"
#include "devicedrivers/orvane/hidbackend.h"
#include "devicedrivers/orvane/nodediscoveryhelper.h"
#include "devicedrivers/orvane/pimrosedriver.h"
#include "devicedrivers/orvane/virtualhid/sockethidbackend.h"
#include "tools/readersim/frame.h"
#include "tools/readersim/wire.h"

#include "logcapture.h"
#include "scopedenv.h"
#include "signalwait.h"
#include "tempdir.h"
#include "timeouts.h"
#include "virtualusbsimulator.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>
#include <cmath>

namespace {

using namespace std::chrono_literals;
using namespace orv::devices;
using orv::devices::orvane::NodeDiscoveryHelper;
using orv::devices::orvane::SocketHidBackend;
using orv::devices::orvane::hid::device::DeviceHandler;
using orv::devices::orvane::hid::device::PimroseDevice;
using orv::devices::orvane::hid::report::Report;
using orv::devices::orvane::hid::report::request::AbsMeasurementValue;
using orv::devices::orvane::hid::report::request::AbsTriggerMeasurement;
using orv::devices::orvane::hid::report::request::BootloaderReboot;
using orv::test::program_timeout;
using orv::test::wait_for;

constexpr int ERROR_DEVICE_DISCONNECTED = 0x8009;
// The serial of the reader while it runs its firmware. In the bootloader it lists itself as
// 000000000001, so a search for this serial finds nothing then.
constexpr auto USB_READER_SERIAL = "USB-0007";

// Runs the simulator as a child process and points the process-wide HID back end at its bus. Tests
// check `started` first and then either call openDevice() for the whole driver or talk to the bus
// through a SocketHidBackend of their own.
class VirtualUsb : public orv::test::TempDirTest
{
protected:
    VirtualUsb()
        : busPath(temp.file(QStringLiteral("usb.bus")))
        , simulator(QString::fromLatin1(USB_READER_SERIAL), busPath, temp.file(QStringLiteral("usb.control")))
    {
        started = simulator.started();
        // Installed before openDevice() creates the driver, so that its searches go to the
        // simulated bus from the start.
        orv::devices::orvane::setHidBackend(std::make_shared<SocketHidBackend>(busPath));
    }

    ~VirtualUsb() override
    {
        // The device goes first and the driver next, while the bus still exists, so that teardown
        // is not taken for a disconnection. The null back end brings the default one back for
        // later tests.
        device.reset();
        driver.reset();
        orv::devices::orvane::setHidBackend(nullptr);
        simulator.stop();
    }

    QString command(const QStringList& words) { return simulator.command(words); }

    // Needs `driver`. Polls because the reader may not be listed at once; the result of the wait
    // is ignored since an empty optional already tells of a timeout.
    std::optional<DeviceInfo> listedReader()
    {
        std::optional<DeviceInfo> found;
        wait_for([&] {
            for (const DeviceInfo& info : driver->availableDevices()) {
                if (info.interface() == DeviceInfo::UsbHid && info.serial() == USB_READER_SERIAL)
                    found = info;
            }
            return found.has_value();
        });
        return found;
    }

    // A failed ASSERT_* returns from this function alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    void openDevice()
    {
        driver = std::make_unique<orv::devices::orvane::PimroseDriver>(discovery);
        const auto info = listedReader();
        ASSERT_TRUE(info.has_value()) << "the simulated USB reader was not listed";
        device.reset(dynamic_cast<PimroseDevice*>(driver->createDevice(*info, false)));
        ASSERT_TRUE(device);
        // Short pauses keep the reboots quick. They are set before open(), so they hold for every
        // reconnection, and the 8 s deadline stays below the 20 s that reboot() waits.
        DeviceHandler::ReconnectTimings timings;
        timings.startPause = 300ms;
        timings.poll = 20ms;
        timings.alternativeAfter = 300ms;
        timings.deadline = 8000ms;
        timings.foundPause = 20ms;
        timings.reopenRetry = 100ms;
        timings.initializeDelay = 50ms;
        device->deviceHandler().setReconnectTimings(timings);
        ASSERT_TRUE(device->open());
        ASSERT_TRUE(waitUntilStarted());
    }

    // An open device is not yet a usable one: its supported report ids must have arrived too. Also
    // used after a reboot, once the device has reconnected.
    bool waitUntilStarted()
    {
        return wait_for([&] {
            return device->isOpen() && !device->supportedReportIds().isEmpty();
        });
    }

    // Takes one reading and waits for it. Gives nothing on a timeout, on an error code and on a
    // result that is not a plain number.
    std::optional<float> measure()
    {
        auto& trigger = device->requestHandler().report<AbsTriggerMeasurement>();
        // The outer optional tells whether the callback ran, the inner one whether it brought a
        // number: a failed measurement ends the wait at once with an empty inner value. Shared
        // ownership keeps the storage alive if the callback comes after the wait has timed out.
        auto settled = std::make_shared<std::optional<std::optional<float>>>();
        trigger.measure(405, 620, 0, [settled](Report::ReturnCode code, const std::any& result, quint32) {
            std::optional<float> od;
            // The pointer form of any_cast gives null for another type instead of throwing.
            if (const auto* value = std::any_cast<AbsMeasurementValue>(&result); value && code == Report::ReturnCode::Ok) {
                if (const auto* number = std::get_if<float>(value))
                    od = *number;
            }
            *settled = od;
        });
        wait_for([&] { return settled->has_value(); });
        return settled->value_or(std::nullopt);
    }

    // Reboots the reader through the driver and waits for the outcome.
    std::optional<Report::ReturnCode> reboot()
    {
        // Shared with the callback for the same reason as in measure(). Stays empty on a timeout,
        // which the callers' comparison with Ok then reports.
        auto outcome = std::make_shared<std::optional<Report::ReturnCode>>();
        device->requestHandler().report<BootloaderReboot>().reboot(
            [outcome](Report::ReturnCode code, const std::any&, quint32) { *outcome = code; });
        wait_for([&] { return outcome->has_value(); }, 20s);
        return *outcome;
    }

    // Declared before `simulator`, whose initializer uses it.
    QString busPath;
    orv::test::VirtualUsbSimulator simulator;
    bool started = false;
    // The driver is constructed with this helper, so it is declared before it and outlives it.
    NodeDiscoveryHelper discovery;
    std::unique_ptr<orv::devices::orvane::PimroseDriver> driver;
    std::unique_ptr<PimroseDevice> device;
};

TEST_F(VirtualUsb, DriverOpensMeasuresAndFollowsRebootsThroughTheBootloader)
{
    ASSERT_TRUE(started);
    ASSERT_NO_FATAL_FAILURE(openDevice());
    EXPECT_EQ(device->errorCode(), 0);

    EXPECT_TRUE(command({"queue", "0.5"}).startsWith("ok"));
    const std::optional<float> od = measure();
    ASSERT_TRUE(od.has_value());
    EXPECT_NEAR(*od, 0.5f, 0.01f);

    // Into the bootloader: the reader comes back under the bootloader's ids
    // and the device follows it there.
    EXPECT_EQ(reboot(), Report::ReturnCode::Ok);
    ASSERT_TRUE(waitUntilStarted());
    EXPECT_TRUE(command({"state"}).contains("program: bootloader"));
    EXPECT_EQ(device->errorCode(), 0);

    // And back into the firmware, which measures again.
    EXPECT_EQ(reboot(), Report::ReturnCode::Ok);
    ASSERT_TRUE(waitUntilStarted());
    EXPECT_TRUE(command({"state"}).contains("program: firmware"));
    // A value other than the first 0.5, so that a stale reading could not pass.
    EXPECT_TRUE(command({"queue", "1.25"}).startsWith("ok"));
    const std::optional<float> again = measure();
    ASSERT_TRUE(again.has_value());
    EXPECT_NEAR(*again, 1.25f, 0.01f);
}

TEST_F(VirtualUsb, ReaderThatAcceptedARebootIsNoLongerListedAndComesBackAsItsBootloader)
{
    ASSERT_TRUE(started);
    // A back end of its own and no driver, so nothing reconnects or sends heartbeats while the bus
    // is watched.
    SocketHidBackend bus(busPath);
    auto handle = bus.open(0x0483, 0xAB12, QString::fromLatin1(USB_READER_SERIAL));
    ASSERT_TRUE(handle);

    // The reboot request as an output report: the report number, then the frame.
    const QByteArray frame = orv::tools::readersim::Frame(orv::tools::readersim::wire::Reboot).toByteArray();
    std::vector<std::uint8_t> report(1, 0);
    report.insert(report.end(), frame.cbegin(), frame.cend());
    // write() returns its error text; an empty string is success.
    ASSERT_EQ(handle->write(report), QString());
    std::array<std::uint8_t, 64> answer{};
    ASSERT_TRUE(wait_for([&] {
        return handle->read(answer, 5ms).status == orv::devices::orvane::HidReadResult::Status::Data;
    })) << "the reader did not acknowledge the reboot request";

    // Acknowledged, and not yet off the bus: a search no longer finds it.
    EXPECT_TRUE(bus.enumerate(0x0483, 0xAB12).empty());
    EXPECT_FALSE(bus.open(0x0483, 0xAB12, QString::fromLatin1(USB_READER_SERIAL)));

    // The vendor and product ids are the same as before, so the serial is what tells the
    // bootloader from the firmware.
    EXPECT_TRUE(wait_for([&] {
        const auto entries = bus.enumerate(0x0483, 0xAB12);
        return entries.size() == 1 && entries.front().serialNumber == QStringLiteral("000000000001");
    })) << "the reader did not come back running its bootloader";
}

TEST_F(VirtualUsb, BusThatGoesAwayIsAFailedReadAndADisconnectedDevice)
{
    ASSERT_TRUE(started);
    ASSERT_NO_FATAL_FAILURE(openDevice());
    // Begun after the device is open, so that only messages from the loss onwards are counted.
    orv::test::LogCapture log;

    simulator.stop();

    EXPECT_TRUE(wait_for([&] { return device->errorCode() == ERROR_DEVICE_DISCONNECTED; }))
        << device->errorCode();
    // One failure, told once, with the socket's text: the reader thread meets
    // the closed bus on its read, or on a heartbeat's write when one was on
    // its way.
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Error while reading from USB device: ")
                  + log.qt_count(QtWarningMsg, "Error while writing to USB device: "),
              1);
    // Searching a bus whose simulator is gone gives an empty list.
    EXPECT_TRUE(orv::devices::orvane::hidBackend()->enumerate(0, 0).empty());
}

TEST_F(VirtualUsb, IdleDeviceTimesOutAndALostOneFailsWithItsText)
{
    ASSERT_TRUE(started);
    SocketHidBackend bus(busPath);
    const auto entries = bus.enumerate(0x0483, 0xAB12);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().serialNumber, USB_READER_SERIAL);
    EXPECT_EQ(entries.front().product, "Pimrose");
    EXPECT_TRUE(bus.enumerate(0x16D0, 0).empty());
    EXPECT_FALSE(bus.openPath("virtual-usb/elsewhere"));
    EXPECT_FALSE(bus.open(0x0483, 0xAB12, QStringLiteral("OTHER")));

    auto handle = bus.open(0x0483, 0xAB12, QString::fromLatin1(USB_READER_SERIAL));
    ASSERT_TRUE(handle);
    std::array<std::uint8_t, 64> buffer{};
    // An idle reader sends nothing, and a read that runs out of time must be told apart from a
    // failed one.
    EXPECT_EQ(handle->read(buffer, 5ms).status, orv::devices::orvane::HidReadResult::Status::TimedOut);

    simulator.stop();
    orv::devices::orvane::HidReadResult result;
    // Reads may still time out before the loss is noticed. The first other status ends the loop
    // and stays in `result` for the checks below.
    ASSERT_TRUE(wait_for([&] {
        result = handle->read(buffer, 5ms);
        return result.status != orv::devices::orvane::HidReadResult::Status::TimedOut;
    }));
    EXPECT_EQ(result.status, orv::devices::orvane::HidReadResult::Status::Failed);
    EXPECT_EQ(result.error, "the virtual USB device is disconnected");
}

TEST(VirtualUsbEnvironment, OnlyTheVariableSwitchesTheBackEnd)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> value;
        bool installed;
    };
    // An empty variable counts as unset. No simulator serves the path of the last case: installing
    // the back end does not need a bus that answers.
    for (const Case& c : {Case{"unset", std::nullopt, false}, Case{"empty", std::string(), false},
                          Case{"set", std::string("/tmp/orv-test-bus/usb.bus"), true}}) {
        SCOPED_TRACE(c.name);
        orv::test::ScopedEnv env("ORV_VIRTUAL_HID_SOCKET", c.value);
        // Begun before the installation, whose warning is counted below.
        orv::test::LogCapture log;

        EXPECT_EQ(orv::devices::orvane::installVirtualHidBackendFromEnvironment(), c.installed);

        // Holding the shared pointer keeps the object alive for the raw `socketBackend` used
        // below.
        const auto backend = orv::devices::orvane::hidBackend();
        const auto* socketBackend = dynamic_cast<SocketHidBackend*>(backend.get());
        EXPECT_EQ(socketBackend != nullptr, c.installed);
        EXPECT_EQ(dynamic_cast<orv::devices::orvane::HidapiBackend*>(backend.get()) != nullptr, !c.installed);
        EXPECT_EQ(log.qt_count(QtWarningMsg, "virtual USB bus"), c.installed ? 1 : 0);
        if (c.installed) {
            EXPECT_EQ(socketBackend->socketPath(), "/tmp/orv-test-bus/usb.bus");
            EXPECT_EQ(log.qt_count(QtWarningMsg, "/tmp/orv-test-bus/usb.bus"), 1);
        }
        // Puts the default back end back, so that one case cannot decide the next.
        orv::devices::orvane::setHidBackend(nullptr);
    }
}

} // namespace
