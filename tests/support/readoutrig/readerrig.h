#pragma once

// A real Pimrose device on the reader simulator, reached through the
// simulator's in-process transport, with heartbeat and status polling
// shortened so that tests see several rounds quickly. The reader names itself
// "Pimrose" and reports the serial number "ORV12345" inside a longer text, as
// readers do.
#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/device/pimrosedevice.h"
#include "devices/deviceinfo.h"
#include "tools/readersim/inprocesstransport.h"
#include "tools/readersim/readersimulator.h"

#include <QList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv::test {

class ReaderRig
{
public:
    // Heartbeat and status polling run this often.
    static constexpr std::chrono::milliseconds PollInterval{20};

    // What the record of the driver says; the reader's own fields replace
    // name and serial once they arrive.
    static devices::DeviceInfo recordInfo();
    // The reports a Pimrose reader lists: the protocol's own, data fields,
    // status, heartbeat, environment, RPCs and the single-sample measurement.
    static QList<std::uint16_t> pimroseReports();

    ReaderRig();
    virtual ~ReaderRig();
    ReaderRig(const ReaderRig&) = delete;
    ReaderRig& operator=(const ReaderRig&) = delete;

    // A new device (and transport) on the simulator, replacing the old one.
    void create();
    devices::orvane::hid::device::DeviceHandler& handler() const;

    // Opens the device and waits until the reader's name arrived, the last
    // step of its start-up.
    void openAndInitialize();
    // The same for a reader whose name cannot be taken: waits for the serial.
    void openAndInitializeBySerial();

    std::size_t received(std::uint16_t reportId) const;
    // The ids of the frames the reader received, in order, limited to `ids`.
    std::vector<std::uint16_t> receivedAmong(const std::vector<std::uint16_t>& ids) const;

    tools::readersim::ReaderSimulator simulator;
    tools::readersim::InProcessTransport* transport = nullptr; // owned by the device
    // Declared after the simulator: the device (with its transport) goes first
    // unless someone else still holds it.
    std::shared_ptr<devices::orvane::hid::device::PimroseDevice> device;
};

} // namespace orv::test
