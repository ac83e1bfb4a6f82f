#pragma once

#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/device/pimrosedevice.h"
#include "tools/readersim/inprocesstransport.h"
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include "signalwait.h"

#include <gtest/gtest.h>

#include <QList>

#include <algorithm>
#include <memory>
#include <vector>

namespace orv::test::orvane {

using namespace std::chrono_literals;
namespace sim = tools::readersim;
using devices::Device;
using devices::DeviceInfo;
using devices::orvane::hid::device::PimroseDevice;

// A Pimrose device on a simulated single-sample reader, reached through the
// simulator's in-process transport. The reader names itself "Pimrose" and
// reports the serial number "ORV12345" inside a longer text, as readers do.
class PimroseDeviceTest : public ::testing::Test
{
protected:
    // Heartbeat and status polling run this often, so tests see several
    // rounds quickly.
    static constexpr std::chrono::milliseconds PollInterval = 20ms;

    // What the record of the driver says; the reader's own fields replace
    // name and serial once they arrive.
    static DeviceInfo recordInfo()
    {
        return DeviceInfo(DeviceInfo::UsbHid, QStringLiteral("com.orvane.pimrose"), QStringLiteral("{}"),
                          QStringLiteral("Orvane GmbH"), QStringLiteral("USB product"), QStringLiteral("USB-SERIAL"));
    }

    // The reports a Pimrose reader lists: the protocol's own, data fields,
    // status, heartbeat, environment, RPCs and the single-sample measurement.
    static QList<std::uint16_t> pimroseReports()
    {
        using namespace sim::wire;
        return {SupportedReports, Ack,         ExtendTimeout, BulkData,     Heartbeat,      ApiVersion,
                AbortReport,      DataRead,    DataWrite,     DataFields,   DataNotification, Status,
                Versions,         RpcEndpoints, RpcExecute,   Environment,  AbsTrigger,     AbsWavelengths,
                PmrMeasurement,   Progress};
    }

    PimroseDeviceTest()
    {
        sim::loadPimroseDataFields(simulator);
        simulator.setDataField(sim::pimrose::SerialNumber,
                               sim::DataField::text("Device/Serial number", "Pimrose SN: ORV12345 rev C"));
        simulator.setSupportedReports(pimroseReports());
    }

    void SetUp() override { create(); }

    void create()
    {
        device.reset();
        transport = new sim::InProcessTransport(simulator);
        device = std::make_unique<PimroseDevice>(transport, recordInfo(), nullptr);
        handler().setHeartbeatInterval(PollInterval);
        handler().setStatusInterval(PollInterval);
    }

    devices::orvane::hid::device::DeviceHandler& handler() const { return device->deviceHandler(); }

    // Opens the device and waits until the reader's name arrived, the last
    // step of its start-up.
    void openAndInitialize()
    {
        ASSERT_TRUE(device->open());
        ASSERT_TRUE(wait_for([&] { return device->name() == QStringLiteral("Pimrose"); }));
    }

    // The same for a reader whose name cannot be taken: waits for the serial.
    void openAndInitializeBySerial()
    {
        ASSERT_TRUE(device->open());
        ASSERT_TRUE(wait_for([&] { return device->serial() == QStringLiteral("ORV12345"); }));
    }

    std::size_t received(std::uint16_t reportId) const { return simulator.receivedFrames(reportId).size(); }

    // The ids of the frames the reader received, in order, limited to `ids`.
    std::vector<std::uint16_t> receivedAmong(const std::vector<std::uint16_t>& ids) const
    {
        std::vector<std::uint16_t> order;
        for (const auto& frame : simulator.receivedFrames()) {
            if (std::find(ids.begin(), ids.end(), frame.reportId()) != ids.end())
                order.push_back(frame.reportId());
        }
        return order;
    }

    sim::ReaderSimulator simulator;
    sim::InProcessTransport* transport = nullptr; // owned by the device
    // Declared after the simulator: the device (with its transport) goes first.
    std::unique_ptr<PimroseDevice> device;
};

} // namespace orv::test::orvane
