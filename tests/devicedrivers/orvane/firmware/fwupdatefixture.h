#pragma once

// The image selection of the firmware update engine against a Pimrose device
// over the reader simulator: the device's data fields come from the
// simulator, the running versions are passed in, and each package is written
// into a temporary folder.

#include "devicedrivers/orvane/hid/device/pimrosedevice.h"
#include "devicedrivers/orvane/hid/enums.h"
#include "devicedrivers/orvane/hid/feature/fwupdate.h"
#include "devicedrivers/orvane/hid/feature/fwupdate_p.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "tools/readersim/inprocesstransport.h"
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/readersimulator.h"

#include "firmwarepackage.h"
#include "logcapture.h"
#include "signalwait.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orv::test::orvane {

namespace fw = devices::orvane::hid::feature;
namespace sim = tools::readersim;
using FwError = fw::FwUpdate::Error;
using VersionsResult = fw::FwUpdatePrivate::VersionsResult;

// What the reader reports and how the selection is asked.
struct DeviceState
{
    // A field that is empty here is not in the reader's list at all.
    std::optional<sim::DataField> referenceNumber = sim::DataField::text("Device/Reference number", "REF-A1");
    std::optional<sim::DataField> stmRevision = sim::DataField::text("Firmware/Revision", "STM32F411CE");
    std::optional<sim::DataField> espRevision = sim::DataField::text("Network/Revision", "ESP32S3");
    VersionsResult versions{.sys = 1, .stm = 1, .stmDev = 0, .esp = 1, .espDev = 0, .stmBoot = 1};
    bool espFieldId = false; // the engine knows the ESP revision field
    std::string defaultReferenceNumber;
    std::optional<std::string> defaultStmRevision;
    bool forceEspUpdate = false;
    bool acceptMissingRefNumber = false;
    bool repeatedRun = false;
    bool abLayout = false;
};

// One expected log line of the driver; a text ending in '*' matches every
// line that starts with the text before it.
struct LogLine
{
    QtMsgType type;
    std::string text;

    bool matches(QtMsgType actualType, const std::string& actual) const
    {
        if (type != actualType)
            return false;
        if (!text.empty() && text.back() == '*')
            return actual.starts_with(text.substr(0, text.size() - 1));
        return actual == text;
    }
};

inline LogLine infoLine(std::string text) { return {QtInfoMsg, std::move(text)}; }
inline LogLine warningLine(std::string text) { return {QtWarningMsg, std::move(text)}; }
inline LogLine criticalLine(std::string text) { return {QtCriticalMsg, std::move(text)}; }

inline std::string describe(const std::vector<std::pair<QtMsgType, std::string>>& lines)
{
    std::string text;
    for (const auto& [type, line] : lines)
        text += "  [" + std::to_string(int(type)) + "] " + line + "\n";
    return text;
}

class FwUpdateSelectionTest : public ::testing::Test
{
protected:
    static constexpr const char* HidCategoryPrefix = "orv.devices.orvane.hiddevice: ";

    ~FwUpdateSelectionTest() override { device.reset(); }

    // Opens a Pimrose device whose reader reports `state`'s fields and waits
    // until the device has read every value.
    void openDevice(const DeviceState& state)
    {
        device.reset();
        simulator = std::make_unique<sim::ReaderSimulator>();
        sim::loadPimroseDataFields(*simulator);
        setOrRemove(devices::orvane::hid::DD_REF_NUMBER, state.referenceNumber);
        setOrRemove(devices::orvane::hid::DD_REVISION_NAME, state.stmRevision);
        setOrRemove(devices::orvane::hid::DD_ESP_REVISION_NAME, state.espRevision);
        const qsizetype fieldCount = countFields();
        device = std::make_unique<devices::orvane::hid::device::PimroseDevice>(
            new sim::InProcessTransport(*simulator),
            devices::DeviceInfo(devices::DeviceInfo::UsbHid, QStringLiteral("com.orvane.pimrose"),
                                QStringLiteral("{}"), QStringLiteral("Orvane GmbH"), QStringLiteral("Pimrose"),
                                QStringLiteral("ORV12345")),
            nullptr);
        ASSERT_TRUE(device->open());
        auto& handler = device->requestHandler();
        ASSERT_TRUE(wait_for([&] {
            using devices::orvane::hid::report::request::DataFields;
            if (!handler.reportAvailable<DataFields>() || !handler.report<DataFields>().enumerated())
                return false;
            const auto& fields = handler.report<DataFields>().dataFields();
            return fields.size() == fieldCount
                && std::all_of(fields.cbegin(), fields.cend(), [](const DataFields::Field& field) {
                       return field.value.has_value() || !(field.access & DataFields::ACCESS_READABLE);
                   });
        }));
    }

    // The engine for `state` on the open device.
    std::unique_ptr<fw::FwUpdate> engine(const DeviceState& state) const
    {
        auto update = std::make_unique<fw::FwUpdate>(
            device->requestHandler(), devices::orvane::hid::DD_REVISION_NAME,
            state.espFieldId ? std::optional<quint16>(devices::orvane::hid::DD_ESP_REVISION_NAME) : std::nullopt);
        update->setDefaultReferenceNumber(state.defaultReferenceNumber);
        if (state.defaultStmRevision)
            update->setDefaultSTMRevisionNumber(*state.defaultStmRevision);
        return update;
    }

    // Runs the whole selection and keeps the driver's log lines of it.
    std::pair<FwError, fw::FwUpdatePrivate::ValidUpdates> select(const DeviceState& state,
                                                                 const std::filesystem::path& package)
    {
        const auto update = engine(state);
        LogCapture capture;
        auto result = fw::FwUpdatePrivate::get(*update).extractValidUpdates(
            package.string(), state.versions, state.forceEspUpdate, state.acceptMissingRefNumber, state.repeatedRun,
            state.abLayout);
        logLines.clear();
        for (const auto& [type, text] : capture.qt_typed_messages()) {
            if (text.starts_with(HidCategoryPrefix))
                logLines.emplace_back(type, text.substr(std::string(HidCategoryPrefix).size()));
        }
        return result;
    }

    void expectLog(const std::vector<LogLine>& expected, const std::filesystem::path& package) const
    {
        std::vector<LogLine> withPath = expected;
        withPath.insert(withPath.begin(), infoLine("Extracting update package " + package.string()));
        bool same = withPath.size() == logLines.size();
        for (std::size_t i = 0; same && i < withPath.size(); ++i)
            same = withPath[i].matches(logLines[i].first, logLines[i].second);
        EXPECT_TRUE(same) << "log lines:\n" << describe(logLines);
    }

    // The names in the folder, to show that a selection writes nothing.
    static std::set<std::string> listing(const std::filesystem::path& folder)
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            names.insert(entry.path().lexically_relative(folder).string());
        return names;
    }

    TempDir temp;
    std::unique_ptr<sim::ReaderSimulator> simulator;
    std::unique_ptr<devices::orvane::hid::device::PimroseDevice> device;
    std::vector<std::pair<QtMsgType, std::string>> logLines;

private:
    void setOrRemove(quint16 id, const std::optional<sim::DataField>& field)
    {
        if (field)
            simulator->setDataField(id, *field);
        else
            simulator->removeDataField(id);
    }

    qsizetype countFields() const
    {
        qsizetype count = 0;
        for (quint16 id = 0; id < 0x2000; ++id) // the single-sample reader's ids lie below
            count += simulator->dataField(id) ? 1 : 0;
        return count;
    }
};

} // namespace orv::test::orvane
