#pragma once

// The direct update path on a device over the fake HID back end: a simulated
// reader that boots its bootloader and firmware in turn, the device's own
// report registry, images made in the test and every pause scaled down.

#include "esptestdevice.h"
#include "fwupdatefixture.h"
#include "simulatedhidreader.h"

#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/feature/fwupdatedirectflash.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devicedrivers/orvane/hidsearch.h"
#include "devicedrivers/orvane/hidserialadapter.h"
#include "tools/readersim/wire.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <numeric>

namespace orv::test::orvane {

using namespace std::chrono_literals;
using DirectFlash = fw::FwUpdateDirectFlash;
using StepType = fw::FwUpdate::UpdateStepType;
using StepStatus = fw::FwUpdate::UpdateStepStatus;
using FwProgress = fw::FwUpdate::Progress;
using devices::orvane::hid::device::DeviceHandler;
using devices::orvane::hid::device::HidDevice;
using ScriptedReboot = SimulatedHidReader::RebootOutcome;

// What one update delivered.
struct DirectRun
{
    int completions = 0;
    std::optional<FwError> error;
    int repeats = 0;
    DirectFlash::Completion handedOver; // what repeatRun received

    bool ended() const { return completions > 0 || repeats > 0; }
};

inline std::vector<quint8> directImageBytes(std::size_t size, quint8 seed = 1)
{
    std::vector<quint8> bytes(size);
    std::iota(bytes.begin(), bytes.end(), seed);
    return bytes;
}

// The version that the images below bring: the reader reports it once it
// runs one of them.
inline constexpr std::uint32_t DirectImageVersion = 7;

inline fw::FwUpdate::STMUpdate directStmImage(std::size_t size)
{
    fw::FwUpdate::STMUpdate image;
    image.file = "stm.bin";
    image.revision = "STM32F411CE";
    image.version = DirectImageVersion;
    image.content = versionedImage(DirectImageVersion, size);
    return image;
}

inline fw::FwUpdate::ESPUpdateFile directEspFile(std::string name, std::size_t size, quint32 address, quint8 seed)
{
    fw::FwUpdate::ESPUpdateFile file;
    file.file = std::move(name);
    file.address = address;
    file.content = directImageBytes(size, seed);
    return file;
}

// Public, so that the rows of a table can arrange the reader.
class DirectFlashTest : public ::testing::Test
{
public:
    static constexpr const char* Revision = "STM32F411CE";
    static constexpr const char* HidPrefix = "orv.devices.orvane.hiddevice: ";

    // The reconnection's pauses in milliseconds, in the order of the real
    // ones, with room for a loaded machine: the reader may be found while it
    // is still leaving the bus, and the retries of the open then outlast its
    // way back.
    static DeviceHandler::ReconnectTimings fastReconnect()
    {
        DeviceHandler::ReconnectTimings t;
        t.startPause = 40ms;
        t.poll = 5ms;
        t.alternativeAfter = 40ms;
        t.deadline = 500ms;
        t.foundPause = 5ms;
        t.reopenRetry = 100ms;
        t.initializeDelay = 5ms;
        return t;
    }

    DirectFlashTest()
    {
        auto& s = simulator();
        sim::loadPimroseDataFields(s);
        s.setDataField(sim::pimrose::RevisionName, sim::DataField::text("Firmware/Revision", Revision));
        s.setSupportedReports(sim::ReaderSimulator::pimroseFirmwareReports());
        s.setBootDoneFromStatusReply(1);
        reader.setRebootPause(20ms);
    }

    ~DirectFlashTest() override
    {
        path.reset();
        device.reset();
    }

    sim::ReaderSimulator& simulator() const { return reader.simulator(); }

    // Opens a device of type D on the reader, waits for its revision field
    // and builds the path on its report registry.
    template <typename D>
    void openDevice(bool withEsp = false)
    {
        using devices::orvane::HidSearchInfo;
        const HidSearchInfo firmware{SimulatedHidReader::FIRMWARE_VID, SimulatedHidReader::FIRMWARE_PID,
                                     QStringLiteral("com.orvane.pimrose"), QStringLiteral("Pimrose")};
        const HidSearchInfo bootloader{SimulatedHidReader::BOOTLOADER_VID, SimulatedHidReader::BOOTLOADER_PID,
                                       QStringLiteral("com.orvane.pimrose"), QStringLiteral("Pimrose")};
        const auto found = devices::orvane::availableHidDevices(firmware, true, bootloader);
        ASSERT_EQ(found.size(), 1);
        auto* adapter = new devices::orvane::HidSerialAdapter();
        adapter->setUsbDevice(
            QJsonDocument::fromJson(found.first().location().toUtf8()).object().value("path").toString());
        device = std::make_unique<D>(adapter, found.first(), nullptr);
        device->deviceHandler().setReconnectTimings(fastReconnect());

        // Long enough for the adapter to hand the unacknowledged reboot
        // request to the reader before the reconnect closes it.
        device->requestHandler().template report<devices::orvane::hid::report::request::BootloaderReboot>().setNoAckDelay(
            100ms);
        ASSERT_TRUE(device->open());
        ASSERT_TRUE(wait_for([&] { return knownRevision().has_value(); }));

        path = std::make_unique<DirectFlash>(
            device->requestHandler(), devices::orvane::hid::DD_REVISION_NAME,
            withEsp ? std::optional<quint16>(devices::orvane::hid::DD_ESP_REVISION_NAME) : std::nullopt);
        path->setFinishingPause(1ms);
        path->setBootPollInterval(5ms);
        path->addFlashProgressChangedCallback([this](const FwProgress& p) { progress.push_back(p); });
        path->addFlashStepStatusChangedCallback([this](const StepStatus& s) { steps.push_back(s); });
    }

    std::optional<std::string> knownRevision() const
    {
        using devices::orvane::hid::report::request::DataFields;
        const auto& reports = device->requestHandler();
        if (!reports.reportAvailable<DataFields>())
            return std::nullopt;
        const auto field = reports.report<DataFields>().dataField(devices::orvane::hid::DD_REVISION_NAME);
        if (!field.value)
            return std::nullopt;
        if (const auto* text = std::get_if<std::string>(&*field.value))
            return *text;
        return std::nullopt;
    }

    // Starts an update; `withRepeat` hands a repeatRun that keeps the completion.
    std::shared_ptr<DirectRun> execute(DirectFlash::ValidUpdates updates, bool forceEsp = false,
                                       bool withRepeat = false)
    {
        logs.clear();
        auto run = std::make_shared<DirectRun>();
        DirectFlash::RepeatRun repeat;
        if (withRepeat) {
            repeat = [run](DirectFlash::Completion completion) {
                ++run->repeats;
                run->handedOver = std::move(completion);
            };
        }
        // The completion holds the run weakly: a repeat keeps the completion
        // inside the run, and a strong hold would keep both alive forever.
        path->execute(std::move(updates), "package.zip",
                      DirectFlash::Completion([weakRun = std::weak_ptr<DirectRun>(run)](FwError error) {
                          if (const auto ended = weakRun.lock()) {
                              ++ended->completions;
                              ended->error = error;
                          }
                      }),
                      forceEsp, false, false, std::move(repeat));
        return run;
    }

    // Waits for the end and a quiet moment after it, so a second call shows.
    static bool ended(const std::shared_ptr<DirectRun>& run)
    {
        const bool done = wait_for([&] { return run->ended(); }, 30s);
        settle_quietly(50ms);
        return done;
    }

    // The step types announced, each once per run of equal ones.
    std::vector<StepType> stepTypes() const
    {
        std::vector<StepType> types;
        for (const auto& step : steps) {
            if (types.empty() || types.back() != step.type)
                types.push_back(step.type);
        }
        return types;
    }

    // The critical lines of the path itself.
    std::vector<std::string> pathFailureLines() const
    {
        std::vector<std::string> lines;
        for (const auto& [type, text] : logs.qt_typed_messages()) {
            if (type != QtCriticalMsg || !text.starts_with(HidPrefix))
                continue;
            const std::string line = text.substr(std::string(HidPrefix).size());
            if (line.starts_with("Failed to flash STM") || line.starts_with("Flashing failed with error")
                || line.starts_with("Can't open file"))
                lines.push_back(line);
        }
        return lines;
    }

    int infoLines(const std::string& start) const
    {
        int count = 0;
        for (const auto& [type, text] : logs.qt_typed_messages())
            count += type == QtInfoMsg && text.starts_with(HidPrefix + start) ? 1 : 0;
        return count;
    }

    LogCapture logs;
    ScopedFakeHidBackend fake;
    SimulatedHidReader reader{*fake, SimulatedHidReader::entry("/dev/hidraw-pmr", "PMR-0001")};
    std::unique_ptr<HidDevice> device;
    std::unique_ptr<DirectFlash> path;
    std::vector<FwProgress> progress;
    std::vector<StepStatus> steps;
};

} // namespace orv::test::orvane
