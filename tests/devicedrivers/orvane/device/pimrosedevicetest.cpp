// A Pimrose device over the simulated reader: start-up, identity, keeping the
// connection alive, the refresh order, and what the model adds to the HID
// device (reports under the general names, features, firmware update).
#include "devicefixture.h"

#include "devicedrivers/orvane/hid/feature/featurehandler.h"
#include "devicedrivers/orvane/hid/feature/firmwareupdate.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/environment.h"
#include "devicedrivers/orvane/hid/report/request/pmrstatus.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"

#include "logcapture.h"

#include <QSignalSpy>

#include <any>
#include <map>
#include <optional>

namespace orv::test::orvane {
namespace {

using namespace devices::orvane::hid;

TEST_F(PimroseDeviceTest, opensAndTakesTheReadersIdentity)
{
    // Both spies are connected before opening, so no signal sent during open() is missed.
    QSignalSpy supportedSpy(device.get(), &devices::orvane::hid::device::HidDevice::supportedReportIdsChanged);
    QSignalSpy openSpy(device.get(), &Device::openChanged);

    ASSERT_TRUE(device->open());
    EXPECT_TRUE(device->isOpen());
    EXPECT_FALSE(device->isBusy());
    EXPECT_EQ(device->errorCode(), 0);
    EXPECT_EQ(openSpy.size(), 1);

    // The list of reports is the reader's answer, so it can arrive after open() has returned.
    ASSERT_TRUE(wait_for_count(supportedSpy));
    QList<int> expected;
    // The ids are 16 bits wide, but the signal carries a QList<int>. The lists are compared
    // position by position, so the reader's order must be kept too.
    for (const auto id : pimroseReports())
        expected.append(id);
    EXPECT_EQ(supportedSpy.first().first().value<QList<int>>(), expected);
    EXPECT_EQ(device->supportedReportIds(), expected);

    // Serial number and name are fields of their own, so each has its own wait.
    ASSERT_TRUE(wait_for([&] { return device->serial() == QStringLiteral("ORV12345"); }));
    ASSERT_TRUE(wait_for([&] { return device->name() == QStringLiteral("Pimrose"); }));
    // The record's identity stays as it was.
    EXPECT_EQ(device->deviceInfo().serial(), QStringLiteral("USB-SERIAL"));
}

TEST_F(PimroseDeviceTest, aNewListReplacesTheSupportedReports)
{
    openAndInitialize();
    // Closed between two exchanges, so that no answer of this session
    // reaches the next one.
    handler().setContinuousStatusEnabled(false);
    // Puts the next beat far beyond the end of the test.
    handler().setHeartbeatInterval(1h);
    ASSERT_TRUE(wait_for([&] { return simulator.pendingRequests() == 0; }));
    // A beat or status request already due under the old intervals can still start after the count
    // has dropped to zero. Three poll intervals give it time to finish.
    settle_quietly(PollInterval * 3);
    device->close();

    // Shorter than the first list, so ids merged into the old list instead of replacing it would
    // fail the comparison.
    const QList<std::uint16_t> reports = {sim::wire::SupportedReports, sim::wire::Ack, sim::wire::ApiVersion,
                                          sim::wire::DataRead, sim::wire::DataFields, sim::wire::Status};
    // Must come before the device opens again, because the start-up asks for the list.
    simulator.setSupportedReports(reports);
    QSignalSpy supportedSpy(device.get(), &devices::orvane::hid::device::HidDevice::supportedReportIdsChanged);

    ASSERT_TRUE(device->open());
    const QList<int> expected(reports.begin(), reports.end());
    // Waits for the content, since the list of the closed session may still stand just after
    // opening.
    ASSERT_TRUE(wait_for([&] { return device->supportedReportIds() == expected; }));
    EXPECT_EQ(supportedSpy.last().first().value<QList<int>>(), expected);
}

TEST_F(PimroseDeviceTest, keepsTheReaderAliveAndPollsItsStatus)
{
    openAndInitialize();
    // Each beat and each status request follows the answer to the previous one.
    EXPECT_TRUE(wait_for([&] { return received(sim::wire::Heartbeat) >= 3; }));
    // A third request is sent only after two were answered, so three show a running cycle and not
    // just a start.
    EXPECT_TRUE(wait_for([&] { return received(sim::wire::Status) >= 3; }));
    EXPECT_EQ(device->errorCode(), 0);
    EXPECT_TRUE(device->isOpen());
}

TEST_F(PimroseDeviceTest, closingAndOpeningAtOnceKeepsTheDeviceWorking)
{
    openAndInitialize();
    // Makes sure the periodic traffic is running when the close cuts into it.
    ASSERT_TRUE(wait_for([&] { return received(sim::wire::Heartbeat) >= 2; }));
    device->close();
    ASSERT_TRUE(device->open());

    // The simulator's counts include the first session, so the new one is measured from here.
    const auto heartbeats = received(sim::wire::Heartbeat);
    const auto statusRequests = received(sim::wire::Status);
    // Two more, because the second beat needs an answer to the first. One alone would not show
    // that the new session works both ways.
    EXPECT_TRUE(wait_for([&] { return received(sim::wire::Heartbeat) >= heartbeats + 2; }));
    EXPECT_TRUE(wait_for([&] { return received(sim::wire::Status) >= statusRequests + 2; }));
    EXPECT_TRUE(device->isOpen());
    EXPECT_EQ(device->errorCode(), 0);
}

// Whether the reader lists the RPC report, and the request ids that update() must then send, in
// order of arrival.
struct UpdateCase
{
    const char* name;
    bool rpcsSupported;
    std::vector<std::uint16_t> expected;
};

// Lets GoogleTest show a failing case by its name.
void PrintTo(const UpdateCase& c, std::ostream* os)
{
    *os << c.name;
}


class PimroseDeviceUpdate : public PimroseDeviceTest, public ::testing::WithParamInterface<UpdateCase>
{
};

TEST_P(PimroseDeviceUpdate, queuesItsRequestsInOrder)
{
    using namespace sim::wire;
    // The id is taken out before opening, so the device learns from the reader's own list that it
    // must not ask for it.
    if (!GetParam().rpcsSupported) {
        auto reports = pimroseReports();
        reports.removeAll(RpcEndpoints);
        simulator.setSupportedReports(reports);
    }
    openAndInitialize();
    // Quiet the periodic traffic, so only the refresh's own requests count.
    handler().setContinuousStatusEnabled(false);
    handler().setHeartbeatInterval(1h);
    ASSERT_TRUE(wait_for([&] { return simulator.pendingRequests() == 0; }));
    settle_quietly(PollInterval * 3);
    // Drops the frames of the start-up, which asks for some of the same reports.
    simulator.clearReceivedFrames();

    device->update();

    // Status comes last in both expected lists, so once it has arrived the requests before it have
    // too.
    ASSERT_TRUE(wait_for([&] { return received(Status) >= 1; }));
    // Only the listed ids are compared, so other frames do not disturb the order. RpcEndpoints is
    // listed in both cases: sent to a reader without it, it would show up as an extra entry.
    EXPECT_EQ(receivedAmong({DataFields, RpcEndpoints, Environment, AbsWavelengths, Status}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rpcs, PimroseDeviceUpdate,
    ::testing::Values(
        UpdateCase{"supported", true,
                   {sim::wire::DataFields, sim::wire::RpcEndpoints, sim::wire::Environment, sim::wire::AbsWavelengths,
                    sim::wire::Status}},
        UpdateCase{"notSupported", false,
                   {sim::wire::DataFields, sim::wire::Environment, sim::wire::AbsWavelengths, sim::wire::Status}}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

TEST_F(PimroseDeviceTest, modelReportsSitUnderTheGeneralNames)
{
    // The device is not opened: the reports are registered when it is created.
    const auto& registry = device->requestHandler();
    // The cast gives null if nothing is registered under the name, and also if the report there is
    // not the Pimrose one.
    EXPECT_NE(dynamic_cast<report::request::PmrStatus*>(registry.reportByName(QStringLiteral("Status")).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<report::request::PmrTriggerMeasurement*>(
                  registry.reportByName(QStringLiteral("AbsTriggerMeasurement")).get()),
              nullptr);
}

TEST_F(PimroseDeviceTest, registersReportsInOrderAfterTheProtocolsOwn)
{
    const QStringList expected = {
        "DataFields",   "DeviceDiagnosticReport", "SupportedRpcs",  "Heartbeat",
        "BootloaderReboot", "BootloaderLock",     "BootloaderFlash", "AbsEnvironment",
        "EspStatus",    "Flash",                  "FlashLocations", "FlashPreparePartitionForReboot",
        "FileNotification", "Files",              "Progress",       "Versions",
        "AbsWavelength", "Status",                "AbsTriggerMeasurement",
    };
    const auto& registry = device->requestHandler();
    const auto& reports = registry.reports();
    // The protocol's own reports take the first places, so the 19 names above start at index 5 and
    // 24 reports are expected in all.
    constexpr qsizetype ProtocolOwn = 5;
    // Must be an ASSERT, since it keeps the index in the loop within the list.
    ASSERT_EQ(reports.size(), ProtocolOwn + expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected.at(i).toStdString());
        // Compares the pointers: the report at this place must be the very object found by name.
        // For i = 0 that is index 5 and "DataFields".
        EXPECT_EQ(reports.at(ProtocolOwn + i), registry.reportByName(expected.at(i)));
    }
}

TEST_F(PimroseDeviceTest, registersFeaturesInOrder)
{
    const QList<Device::DeviceFeature> expected = {
        Device::DF_FirmwareInfo,      Device::DF_ReferenceNumber,      Device::DF_AmbientTemperature,
        Device::DF_PlateDetection,    Device::DF_AbsorbanceMeasurement, Device::DF_Calibration,
        Device::DF_Diagnostics,       Device::DF_FirmwareUpdate,
    };
    QList<Device::DeviceFeature> types;
    // Collects the types in the order of registration, so that one comparison covers missing,
    // extra and misplaced features.
    for (const auto& feature : device->featureHandler().features())
        types.append(feature->type());
    EXPECT_EQ(types, expected);
}

TEST_F(PimroseDeviceTest, firmwareUpdateKnowsTheModel)
{
    const auto& features = device->featureHandler().features();
    const auto update = std::find_if(features.begin(), features.end(), [](const auto& feature) {
        return feature->type() == Device::DF_FirmwareUpdate;
    });
    // Must stop the test here, since the end iterator may not be dereferenced.
    ASSERT_NE(update, features.end());
    // The list holds features by their general type, and the defaults checked below need the
    // concrete class.
    const auto* firmwareUpdate = dynamic_cast<feature::FirmwareUpdate*>(update->get());
    ASSERT_NE(firmwareUpdate, nullptr);
    EXPECT_EQ(firmwareUpdate->defaultReferenceNumber(), "XR KTV 416");
    EXPECT_EQ(firmwareUpdate->defaultSTMRevisionNumber(), "STM32L412");
    EXPECT_FALSE(firmwareUpdate->hasEsp());
    // The model's firmware does not acknowledge a reboot request.
    EXPECT_TRUE(device->requestHandler().report<report::request::BootloaderReboot>().noAckWorkaround());
}

// Values the reader pushes by itself reach the data-field listeners of the
// device as the driver builds it, whether the reader sends them as replies
// (API 2) or as requests of its own (API 3).
class PimroseDevicePushedFields : public PimroseDeviceTest, public ::testing::WithParamInterface<std::uint32_t>
{
};

TEST_P(PimroseDevicePushedFields, reachTheDataFieldListenersOnce)
{
    using report::request::DataFields;
    // Set before opening, so the session starts under this version.
    simulator.setApiVersion(GetParam());
    openAndInitialize();
    auto& dataFields = device->requestHandler().report<DataFields>();
    // Both fields must have been read once. Otherwise a first read could arrive later and be mixed
    // up with the push.
    ASSERT_TRUE(wait_for([&] {
        return dataFields.dataField(sim::pimrose::ManualMode).value && dataFields.dataField(sim::pimrose::QueueDepth).value;
    }));
    // The push has to bring new values: a field that already held 9 or true would not change, and
    // the test would show nothing.
    ASSERT_NE(dataFields.dataField(sim::pimrose::QueueDepth).value, DataFields::Value(quint32(9)));
    ASSERT_EQ(dataFields.dataField(sim::pimrose::ManualMode).value, DataFields::Value(false));
    std::map<quint16, std::vector<DataFields::Value>> heard;
    dataFields.addDataFieldChangedCallback([&](quint16 id, const DataFields::Field& field) {
        // A field can be reported without a value, and only real values are collected.
        if (field.value)
            heard[id].push_back(*field.value);
    });
    LogCapture log;
    // The notification of a reader of the same API version, pushed without
    // changing the simulated reader's own table: the host's later reads of
    // these fields still give the old values, only the push gives the new.
    sim::ReaderSimulator source;
    // The second simulator needs the same field table, so that its notification describes the same
    // fields.
    sim::loadPimroseDataFields(source);
    source.setApiVersion(GetParam());
    // The 1 pushed for ManualMode must be heard as the boolean true, while QueueDepth stays a
    // number.
    source.notifyFields({{sim::pimrose::QueueDepth, 9}, {sim::pimrose::ManualMode, 1}});
    ASSERT_TRUE(source.hasOutput());
    simulator.pushFrame(source.takeOutput());
    // The index operator adds an empty list for an id not heard yet, so the count is then 0.
    const auto count = [&](quint16 id, const DataFields::Value& value) {
        return std::count(heard[id].begin(), heard[id].end(), value);
    };
    ASSERT_TRUE(wait_for([&] {
        return count(sim::pimrose::QueueDepth, quint32(9)) > 0 && count(sim::pimrose::ManualMode, true) > 0;
    }));
    // Exactly one: a push handled both as a reply and as a request would be heard twice. Later
    // reads that give the old values do not count here.
    EXPECT_EQ(count(sim::pimrose::QueueDepth, quint32(9)), 1);
    EXPECT_EQ(count(sim::pimrose::ManualMode, true), 1);
    // Whichever form the API version uses, the frame must find a report that takes it.
    EXPECT_EQ(log.qt_count(QtWarningMsg, "Unhandled report received"), 0);
}

INSTANTIATE_TEST_SUITE_P(ReaderApis, PimroseDevicePushedFields, ::testing::Values(2u, 3u),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                             // Makes the suffixes Api2 and Api3, so a failure names the reader's
                             // version.
                             return "Api" + std::to_string(info.param);
                         });

TEST_F(PimroseDeviceTest, readsTheSimulatedReadersHumidity)
{
    using report::request::Environment;
    openAndInitialize();
    std::optional<Environment::EnvValues> values;
    device->requestHandler().report<Environment>().request(
        report::Report::CompletionCallback([&](report::Report::ReturnCode code, const std::any& result, quint32) {
            // The result is unpacked only on success, because any_cast throws when the type does
            // not match.
            if (code == report::Report::ReturnCode::Ok)
                values = std::any_cast<Environment::EnvValues>(result);
        }));
    // A failed request leaves the optional empty, so the test ends here and the access below
    // always finds a value.
    ASSERT_TRUE(wait_for([&] { return values.has_value(); }));
    // The simulated reader's default, in per cent.
    EXPECT_FLOAT_EQ(values->humidity, 30.0f);
}

} // namespace
} // namespace orv::test::orvane
