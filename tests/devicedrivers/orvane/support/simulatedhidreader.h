#pragma once

// A reader attached over the fake HID back end: each output report the host
// writes reaches a ReaderSimulator, and each frame the simulator sends comes
// back as an input report. The reader reboots when it accepts a reboot
// request: it answers, drops off the bus, and after a settable pause comes
// back running the other program (firmware or bootloader), its bootloader
// under the bootloader's ids, if asked under other ids or without its serial
// number. Each reboot can be scripted to go wrong.

#include "fakehidbackend.h"

#include <QObject>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace orv::tools::readersim {
class ReaderSimulator;
}

namespace orv::test::orvane {

class SimulatedHidReader : public QObject
{
    Q_OBJECT

public:
    // The ids under which a Pimrose reader runs its firmware and its boot loader.
    static constexpr quint16 FIRMWARE_VID = 0x0483;
    static constexpr quint16 FIRMWARE_PID = 0xAB12;
    static constexpr quint16 BOOTLOADER_VID = 0x16D0;
    static constexpr quint16 BOOTLOADER_PID = 0x106A;
    // The report that makes a reader reboot.
    static constexpr std::uint16_t REBOOT_REPORT = 0x0100;
    // The serial number the bootloader reports.
    static constexpr const char* BOOTLOADER_SERIAL = "000000000001";

    // How one reboot ends.
    enum class RebootOutcome {
        Back,          // back on the bus, running the other program
        NeverBack,     // stays away
        BackAsTwo,     // back, with a second reader of the same ids beside it
        RefusesOpen,   // back, but every open fails
        StartUpFails,  // back, but refuses the protocol start-up's first request
    };

    // An enumeration entry of a Pimrose reader (product string "Pimrose").
    static devices::orvane::HidDeviceEntry entry(const QByteArray& path, const QString& serial,
                                                 quint16 vendorId = FIRMWARE_VID,
                                                 quint16 productId = FIRMWARE_PID);

    // Plugs a device with `entry` into `backend` (which must outlive this
    // object) and answers it from a simulator owned by this object.
    SimulatedHidReader(FakeHidBackend& backend, devices::orvane::HidDeviceEntry entry,
                       QObject* parent = nullptr);
    ~SimulatedHidReader() override;

    tools::readersim::ReaderSimulator& simulator() const;
    // The device the reader is attached as now (a new one after each reboot).
    std::shared_ptr<FakeHidDevice> device() const;

    // After it accepted a reboot request the reader leaves the bus when the
    // host closes its handle (as the host does once it has the answer), at
    // the latest after this delay, when the host has read what it was sent.
    void setLeaveDelay(std::chrono::milliseconds delay);
    // How long after accepting a reboot request the reader is back on the
    // bus (never before it has left); none keeps it away.
    void setRebootPause(std::optional<std::chrono::milliseconds> pause);
    // The entry the reader comes back under (other ids, another path, an empty
    // serial number); by default the one it had.
    void setRebootEntry(std::optional<devices::orvane::HidDeviceEntry> entry);
    // How reboot `number` (counted from 1) ends; unscripted reboots come back.
    void scriptReboot(int number, RebootOutcome outcome);
    // Accepted reboot requests so far.
    int reboots() const;
    bool isAttached() const;

    // Pulls the reader off the bus at once, or plugs it back in.
    void unplug();
    void plugBack();

Q_SIGNALS:
    // The reader accepted a reboot request and is leaving the bus.
    void rebootStarted();
    // The reader is on the bus again (after a reboot or plugBack()).
    void attached();

private:
    void wire(const std::shared_ptr<FakeHidDevice>& device);
    void receive(const std::shared_ptr<FakeHidDevice>& from, const QByteArray& report);
    void forwardOutput();
    void reboot();
    void comeBack(int reboot);
    devices::orvane::HidDeviceEntry entryAfterReboot() const;
    void applyOutcome(RebootOutcome outcome, const devices::orvane::HidDeviceEntry& entry);

    struct Gate;
    FakeHidBackend& m_backend;
    std::unique_ptr<tools::readersim::ReaderSimulator> m_simulator;
    std::shared_ptr<Gate> m_gate;
    std::shared_ptr<FakeHidDevice> m_device;
    std::chrono::milliseconds m_leaveDelay{100};
    std::optional<std::chrono::milliseconds> m_rebootPause{std::chrono::milliseconds(50)};
    std::optional<devices::orvane::HidDeviceEntry> m_rebootEntry;
    devices::orvane::HidDeviceEntry m_firmwareEntry;
    std::map<int, RebootOutcome> m_script;
    std::shared_ptr<FakeHidDevice> m_twin; // the second reader of BackAsTwo
    int m_reboots = 0;
    bool m_attached = true;
};

} // namespace orv::test::orvane
