// The driver against a simulated Pimrose reader on loopback, the whole road
// over TCP: discovery lists the reader, the driver creates its device, the
// device opens and initialises from the reader's answers, a measurement
// report gives the final optical density, a dropped connection shows as
// error 0x8009, and a closed device opens again.
#include "devicedrivers/orvane/hid/device/pimrosedevice.h"
#include "devicedrivers/orvane/hid/report/request/pmrtriggermeasurement.h"
#include "devicedrivers/orvane/nodediscoveryhelper.h"
#include "devicedrivers/orvane/pimrosedriver.h"
#include "tools/readersim/loopback/loopbackreader.h"
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/program/simulatedreader.h"

#include "signalwait.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace orv::devices;
using orv::devices::orvane::NodeDiscoveryHelper;
using orv::devices::orvane::PimroseDriver;
using orv::devices::orvane::hid::device::PimroseDevice;
using orv::devices::orvane::hid::report::Report;
using orv::devices::orvane::hid::report::request::AbsMeasurementValue;
using orv::devices::orvane::hid::report::request::AbsTriggerMeasurement;
using orv::devices::orvane::hid::report::request::PmrTriggerMeasurement;
using orv::test::wait_for;
using orv::tools::readersim::DataField;
using orv::tools::readersim::ReaderSimulator;
using orv::tools::readersim::SimulatedReader;
namespace pimrose = orv::tools::readersim::pimrose;

constexpr int ERROR_DEVICE_DISCONNECTED = 0x8009;
constexpr auto DRIVER_READER_SERIAL = "E2E-0042";

// What one measurement through the registry's trigger report gave.
struct MeasurementOutcome
{
    bool settled = false;
    Report::ReturnCode code = Report::ReturnCode::Cancelled;
    std::optional<float> od;
    int transientReadings = 0;
};

// A simulated reader answering discovery on 127.0.0.1:7311 (the driver's
// queries go to 127.0.0.1 only: ORV_DISCOVERY_TARGETS, set by CTest) and the
// driver on its own discovery helper.
class DriverEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reader names itself in its data fields differently from what
        // the listing says, so the device shows that it read them.
        QObject::connect(&reader, &SimulatedReader::sessionStarted, [](ReaderSimulator* simulator) {
            simulator->setDataField(pimrose::DeviceName, DataField::text("Device/Name", "Pimrose Bench 1"));
            simulator->setDataField(pimrose::SerialNumber, DataField::text("Device/Serial number", "SN: DF0042"));
        });
        ASSERT_TRUE(reader.start()) << reader.errorString().toStdString();
        driver = std::make_unique<PimroseDriver>(discovery);
    }

    // The reader's record, once the driver lists it.
    std::optional<DeviceInfo> listedReader()
    {
        std::optional<DeviceInfo> found;
        wait_for([&] {
            for (const DeviceInfo& info : driver->availableDevices()) {
                if (info.interface() == DeviceInfo::Network && info.serial() == DRIVER_READER_SERIAL)
                    found = info;
            }
            return found.has_value();
        });
        return found;
    }

    // A device for the listed reader, opened and initialised: name and
    // serial taken from the reader's data fields.
    std::unique_ptr<PimroseDevice> openedDevice()
    {
        const auto info = listedReader();
        if (!info) {
            ADD_FAILURE() << "the simulated reader was not listed";
            return nullptr;
        }
        std::unique_ptr<PimroseDevice> device(dynamic_cast<PimroseDevice*>(driver->createDevice(*info, false)));
        if (!device) {
            ADD_FAILURE() << "no Pimrose device for the listed reader";
            return nullptr;
        }
        EXPECT_TRUE(device->open());
        EXPECT_TRUE(waitUntilInitialised(*device));
        return device;
    }

    // The reader is initialised once it has listed its reports (the start-up
    // ended) and its name and serial have been read from the data fields.
    static bool waitUntilInitialised(PimroseDevice& device)
    {
        return wait_for([&] {
            return device.isOpen() && device.supportedReportIds().contains(0x0320) && device.serial() == "DF0042"
                && device.name() == "Pimrose Bench 1";
        });
    }

    static MeasurementOutcome measure(PimroseDevice& device)
    {
        auto& requests = device.requestHandler();
        EXPECT_TRUE(requests.reportAvailable<PmrTriggerMeasurement>());
        auto& trigger = requests.report<AbsTriggerMeasurement>();
        auto outcome = std::make_shared<MeasurementOutcome>();
        if (auto* pmr = dynamic_cast<PmrTriggerMeasurement*>(&trigger)) {
            pmr->addMeasurementReceivedCallback([outcome](const PmrTriggerMeasurement::PmrMeasuremetResult&, bool final) {
                if (!final)
                    ++outcome->transientReadings;
            });
        }
        trigger.measure(405, 620, 0, [outcome](Report::ReturnCode code, const std::any& result, quint32) {
            outcome->settled = true;
            outcome->code = code;
            if (const auto* value = std::any_cast<AbsMeasurementValue>(&result)) {
                if (const auto* od = std::get_if<float>(value))
                    outcome->od = *od;
            }
        });
        wait_for([&] { return outcome->settled; });
        return *outcome;
    }

    SimulatedReader reader{SimulatedReader::Identity{DRIVER_READER_SERIAL, QStringLiteral("e2e-reader"), 7311}};
    NodeDiscoveryHelper discovery;
    std::unique_ptr<PimroseDriver> driver;
};

TEST_F(DriverEndToEnd, DiscoveredReaderIsListedAsANetworkReader)
{
    const auto info = listedReader();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->driver(), "com.orvane.pimrose");
    EXPECT_EQ(info->location(), QStringLiteral("127.0.0.1:%1").arg(reader.tcpPort()));
    EXPECT_EQ(info->manufacturer(), "Orvane GmbH");
    EXPECT_EQ(info->name(), "Pimrose");
}

TEST_F(DriverEndToEnd, OpenedDeviceInitialisesAndMeasuresOverTcp)
{
    const auto device = openedDevice();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->errorCode(), 0);
    EXPECT_EQ(reader.loopback().connectionCount(), 1);

    const MeasurementOutcome outcome = measure(*device);
    ASSERT_TRUE(outcome.settled);
    EXPECT_EQ(outcome.code, Report::ReturnCode::Ok);
    // The simulator's final reading: sig 100 / ref 2000 against sig0 1000 /
    // ref0 2000, an optical density of -log10(0.05 / 0.5) = 1.
    ASSERT_TRUE(outcome.od.has_value());
    EXPECT_NEAR(*outcome.od, 1.0f, 1e-4f);
    EXPECT_EQ(outcome.transientReadings, 1);

    // The trigger reached the reader over the connection.
    ReaderSimulator* simulator = reader.currentSimulator();
    ASSERT_NE(simulator, nullptr);
    EXPECT_EQ(simulator->receivedFrames(0x0320).size(), 1u);
}

TEST_F(DriverEndToEnd, DroppedConnectionIsErrorDisconnected)
{
    const auto device = openedDevice();
    ASSERT_TRUE(device);
    QSignalSpy errors(device.get(), &Device::errorChanged);

    reader.loopback().dropConnections();

    ASSERT_TRUE(wait_for([&] { return device->errorCode() == ERROR_DEVICE_DISCONNECTED; }));
    EXPECT_TRUE(wait_for([&] { return !device->isOpen(); }));
    EXPECT_GE(errors.size(), 1);
}

TEST_F(DriverEndToEnd, ClosedDeviceOpensAgainOnAFreshConnection)
{
    const auto device = openedDevice();
    ASSERT_TRUE(device);
    QSignalSpy sessions(&reader, &SimulatedReader::sessionStarted);

    device->close();
    EXPECT_FALSE(device->isOpen());
    ASSERT_TRUE(wait_for([&] { return reader.loopback().connectionCount() == 0; }));

    ASSERT_TRUE(device->open());
    ASSERT_TRUE(orv::test::wait_for_count(sessions));
    // The new reader has been started up once the device reads its data
    // fields (the name and serial stay from the first connection).
    const QPointer<ReaderSimulator> simulator = reader.currentSimulator();
    ASSERT_TRUE(wait_for([&] { return simulator && !simulator->receivedFrames(0x0200).empty(); }));
    EXPECT_TRUE(device->isOpen());
    EXPECT_EQ(device->errorCode(), 0);

    const MeasurementOutcome outcome = measure(*device);
    EXPECT_EQ(outcome.code, Report::ReturnCode::Ok);
    ASSERT_TRUE(outcome.od.has_value());
    EXPECT_NEAR(*outcome.od, 1.0f, 1e-4f);
}

} // namespace
