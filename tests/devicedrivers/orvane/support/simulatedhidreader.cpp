#include "simulatedhidreader.h"

#include "tools/readersim/frame.h"
#include "tools/readersim/fault.h"
#include "tools/readersim/readersimulator.h"
#include "tools/readersim/wire.h"

#include "devices/handoverreceiver.h"

#include <QMetaObject>
#include <QTimer>

#include <atomic>
#include <mutex>

namespace orv::test::orvane {

namespace {

// How often a reader due back checks whether it has left the bus yet.
constexpr std::chrono::milliseconds COME_BACK_CHECK{5};

} // namespace

using devices::orvane::HidDeviceEntry;
using tools::readersim::Frame;
using tools::readersim::ReaderSimulator;

// The devices' peers run on the adapter's reader thread and may outlive this
// object: they reach it only through the gate, which the destructor closes.
struct SimulatedHidReader::Gate
{
    std::mutex mutex;
    SimulatedHidReader* reader = nullptr;
    // The reader's child that runs the reports in the reader's thread.
    devices::HandOverReceiver* toReader = nullptr;
    // Whether the reader lists the reboot request, as last seen on the
    // reader's thread; read where the reports arrive.
    std::atomic_bool rebootListed{false};
};

HidDeviceEntry SimulatedHidReader::entry(const QByteArray& path, const QString& serial,
                                         quint16 vendorId, quint16 productId)
{
    return {path, vendorId, productId, serial, QStringLiteral("Orvane GmbH"),
            QStringLiteral("Pimrose")};
}

SimulatedHidReader::SimulatedHidReader(FakeHidBackend& backend, HidDeviceEntry entry,
                                       QObject* parent)
    : QObject(parent)
    , m_backend(backend)
    , m_simulator(std::make_unique<ReaderSimulator>())
    , m_gate(std::make_shared<Gate>())
{
    m_gate->reader = this;
    m_gate->toReader = new devices::HandOverReceiver(this);
    connect(m_simulator.get(), &ReaderSimulator::outputAvailable, this,
            &SimulatedHidReader::forwardOutput);
    m_firmwareEntry = entry;
    m_gate->rebootListed = m_simulator->supportedReports().contains(REBOOT_REPORT);
    m_device = m_backend.plug(std::move(entry));
    wire(m_device);
}

SimulatedHidReader::~SimulatedHidReader()
{
    {
        const std::lock_guard lock(m_gate->mutex);
        m_gate->reader = nullptr;
        m_gate->toReader = nullptr;
    }
    m_device->setPeer({});
}

ReaderSimulator& SimulatedHidReader::simulator() const
{
    return *m_simulator;
}

std::shared_ptr<FakeHidDevice> SimulatedHidReader::device() const
{
    return m_device;
}

void SimulatedHidReader::setLeaveDelay(std::chrono::milliseconds delay)
{
    m_leaveDelay = delay;
}

void SimulatedHidReader::setRebootPause(std::optional<std::chrono::milliseconds> pause)
{
    m_rebootPause = pause;
}

void SimulatedHidReader::setRebootEntry(std::optional<HidDeviceEntry> entry)
{
    m_rebootEntry = std::move(entry);
}

void SimulatedHidReader::scriptReboot(int number, RebootOutcome outcome)
{
    m_script[number] = outcome;
}

int SimulatedHidReader::reboots() const
{
    return m_reboots;
}

bool SimulatedHidReader::isAttached() const
{
    return m_attached;
}

void SimulatedHidReader::unplug()
{
    m_attached = false;
    m_backend.unplug(m_device);
}

void SimulatedHidReader::plugBack()
{
    m_backend.replug(m_device);
    m_attached = true;
    Q_EMIT attached();
}

void SimulatedHidReader::wire(const std::shared_ptr<FakeHidDevice>& device)
{
    std::weak_ptr<FakeHidDevice> weakDevice = device;
    device->setPeer([gate = m_gate, weakDevice](FakeHidDevice& target, const QByteArray& report) {
        // A reader that accepts a reboot request is gone once the host lets
        // go of it, even before the request reached the simulator: a search
        // after the reboot never finds the reader that is leaving.
        if (gate->rebootListed && Frame::fromBytes(report.mid(1)).reportId() == REBOOT_REPORT)
            target.unplugWhenClosed();
        const std::lock_guard lock(gate->mutex);
        if (!gate->reader)
            return;
        // The simulator answers from the event loop of its own thread; a call
        // handed over to a reader that is gone by then is dropped with it.
        gate->toReader->post([reader = gate->reader, weakDevice, report] {
            if (auto from = weakDevice.lock())
                reader->receive(from, report);
        });
    });
}

void SimulatedHidReader::receive(const std::shared_ptr<FakeHidDevice>& from,
                                 const QByteArray& report)
{
    // Reports written to the device the reader left behind went nowhere.
    if (from != m_device || !m_attached)
        return;
    // Output reports carry the report number first; the frame follows.
    const Frame frame = Frame::fromBytes(report.mid(1));
    m_simulator->write(frame);
    m_gate->rebootListed = m_simulator->supportedReports().contains(REBOOT_REPORT);
    if (frame.reportId() == REBOOT_REPORT && m_simulator->supportedReports().contains(REBOOT_REPORT)) {
        // Queued after the simulator's own processing of the request, so its
        // acknowledgement is sent before the reader leaves the bus.
        QMetaObject::invokeMethod(this, &SimulatedHidReader::reboot, Qt::QueuedConnection);
    }
}

void SimulatedHidReader::forwardOutput()
{
    while (m_simulator->hasOutput()) {
        const Frame frame = m_simulator->takeOutput();
        // A reader off the bus sends nothing; what it had to say is lost.
        if (m_attached)
            m_device->pushInput(frame.toByteArray());
    }
}

void SimulatedHidReader::reboot()
{
    if (!m_attached)
        return;
    // The simulator answers what it was sent first, the reboot request included.
    if (m_simulator->pendingRequests() > 0) {
        QMetaObject::invokeMethod(this, &SimulatedHidReader::reboot, Qt::QueuedConnection);
        return;
    }
    const int reboot = ++m_reboots;
    // What the last reboot left behind ends with this one.
    m_backend.setFailOpens(false);
    if (m_twin) {
        m_backend.unplug(m_twin);
        m_twin.reset();
    }
    // From now on the reader answers nothing. It resets when the host lets go
    // of it, or a moment later once the host has read what it was sent, so
    // that the host gets to handle the acknowledgement first, as with a real
    // reader.
    m_attached = false;
    m_device->unplugWhenClosed();
    Q_EMIT rebootStarted();
    QTimer::singleShot(m_leaveDelay, this, [this, reboot, device = m_device] {
        if (reboot == m_reboots && !m_attached)
            device->unplugWhenDrained();
    });
    const auto scripted = m_script.find(reboot);
    if (scripted != m_script.end() && scripted->second == RebootOutcome::NeverBack)
        return;
    if (m_rebootPause)
        QTimer::singleShot(*m_rebootPause, this, [this, reboot] { comeBack(reboot); });
}

devices::orvane::HidDeviceEntry SimulatedHidReader::entryAfterReboot() const
{
    if (m_rebootEntry)
        return *m_rebootEntry;
    if (m_simulator->mode() == tools::readersim::ReaderMode::Bootloader) {
        return entry(m_firmwareEntry.path + "-boot", QString::fromLatin1(BOOTLOADER_SERIAL), BOOTLOADER_VID,
                     BOOTLOADER_PID);
    }
    return m_firmwareEntry;
}

void SimulatedHidReader::applyOutcome(RebootOutcome outcome, const HidDeviceEntry& entry)
{
    switch (outcome) {
    case RebootOutcome::BackAsTwo: {
        HidDeviceEntry twin = entry;
        twin.path += "-twin";
        twin.serialNumber += QStringLiteral("-TWIN");
        m_twin = m_backend.plug(twin);
        break;
    }
    case RebootOutcome::RefusesOpen: m_backend.setFailOpens(true); break;
    case RebootOutcome::StartUpFails:
        m_simulator->injectFault(tools::readersim::Fault::AckFailed, tools::readersim::wire::SupportedReports);
        break;
    default: break;
    }
}

void SimulatedHidReader::comeBack(int reboot)
{
    if (reboot != m_reboots || m_attached)
        return;
    // Not before the reader has left: the host still reads from it.
    if (m_device->isPlugged()) {
        QTimer::singleShot(COME_BACK_CHECK, this, [this, reboot] { comeBack(reboot); });
        return;
    }
    // A re-enumerated device is a new device: what the host still holds of
    // the old one keeps failing.
    // The reader starts the other program, under that program's ids.
    m_simulator->reboot();
    const HidDeviceEntry entry = entryAfterReboot();
    m_backend.unplug(m_device);
    m_device->setPeer({});
    const auto scripted = m_script.find(reboot);
    if (scripted != m_script.end())
        applyOutcome(scripted->second, entry);
    m_device = m_backend.plug(entry);
    wire(m_device);
    m_attached = true;
    Q_EMIT attached();
}

} // namespace orv::test::orvane
