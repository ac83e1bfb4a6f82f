/*
 * Puts a Pimrose device on the reader simulator and takes it through its start-up. The constructor
 * only prepares the simulator; create() has to run before handler() or either open function,
 * because device is null until then. The open functions process events until a value read from the
 * reader shows on the device, and the counting functions look through the frames the simulator has
 * kept.
 */
#include "readerrig.h"

#include "signalwait.h"
#include "tools/readersim/pimrosefields.h"
#include "tools/readersim/wire.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv::test {

namespace readerrig_sim = tools::readersim;

devices::DeviceInfo ReaderRig::recordInfo()
{
    // Name and serial here differ from what the simulated reader reports, so the waits for
    // "Pimrose" and "ORV12345" cannot be met by this record alone.
    return devices::DeviceInfo(devices::DeviceInfo::UsbHid, QStringLiteral("com.orvane.pimrose"), QStringLiteral("{}"),
                               QStringLiteral("Orvane GmbH"), QStringLiteral("USB product"),
                               QStringLiteral("USB-SERIAL"));
}

QList<std::uint16_t> ReaderRig::pimroseReports()
{
    namespace wire = readerrig_sim::wire;
    return {wire::SupportedReports, wire::Ack,          wire::ExtendTimeout, wire::BulkData,
            wire::Heartbeat,        wire::ApiVersion,   wire::AbortReport,   wire::DataRead,
            wire::DataWrite,        wire::DataFields,   wire::DataNotification, wire::Status,
            wire::Versions,         wire::RpcEndpoints, wire::RpcExecute,    wire::Environment,
            wire::AbsTrigger,       wire::AbsWavelengths, wire::PmrMeasurement, wire::Progress};
}

ReaderRig::ReaderRig()
{
    readerrig_sim::loadPimroseDataFields(simulator);
    // Set after the bulk load so that this text is the one that stands. The device has to pick
    // "ORV12345" out of it, which openAndInitializeBySerial() waits for.
    simulator.setDataField(readerrig_sim::pimrose::SerialNumber,
                           readerrig_sim::DataField::text("Device/Serial number", "Pimrose SN: ORV12345 rev C"));
    simulator.setSupportedReports(pimroseReports());
}

ReaderRig::~ReaderRig() = default;

void ReaderRig::create()
{
    // Lets go of the old device first: unless someone else holds it, it is gone with its transport
    // before a new transport is put on the same simulator.
    device.reset();
    transport = new readerrig_sim::InProcessTransport(simulator);
    device = std::make_shared<devices::orvane::hid::device::PimroseDevice>(transport, recordInfo(), nullptr);
    handler().setHeartbeatInterval(PollInterval);
    handler().setStatusInterval(PollInterval);
}

devices::orvane::hid::device::DeviceHandler& ReaderRig::handler() const
{
    return device->deviceHandler();
}

void ReaderRig::openAndInitialize()
{
    // A failed ASSERT leaves only this function, so a caller that must not go on has to check
    // HasFatalFailure().
    ASSERT_TRUE(device->open());
    ASSERT_TRUE(wait_for([&] { return device->name() == QStringLiteral("Pimrose"); }));
}

void ReaderRig::openAndInitializeBySerial()
{
    ASSERT_TRUE(device->open());
    ASSERT_TRUE(wait_for([&] { return device->serial() == QStringLiteral("ORV12345"); }));
}

std::size_t ReaderRig::received(std::uint16_t reportId) const
{
    return simulator.receivedFrames(reportId).size();
}

std::vector<std::uint16_t> ReaderRig::receivedAmong(const std::vector<std::uint16_t>& ids) const
{
    std::vector<std::uint16_t> order;
    // Repeats are kept: with ids {A, B}, received frames A, C, B, A give A, B, A.
    for (const auto& frame : simulator.receivedFrames()) {
        if (std::find(ids.begin(), ids.end(), frame.reportId()) != ids.end())
            order.push_back(frame.reportId());
    }
    return order;
}

} // namespace orv::test
