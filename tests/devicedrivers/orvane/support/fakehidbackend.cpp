/*
 * Simulates HID devices in memory, with blocking reads, recorded writes and scripted disconnects.
 * A handle forwards reads and writes to its shared device, which queues input, logs output and
 * hands each accepted write to the peer; the peer usually answers by queueing input, which wakes a
 * waiting read. Back end and device each have their own mutex. The back end may call into a device
 * while holding its lock, but a device never calls the back end under its own, so the two cannot
 * deadlock.
 */
#include "fakehidbackend.h"

#include <algorithm>

namespace orv::test {

using orv::devices::orvane::HidDeviceEntry;
using orv::devices::orvane::HidHandle;
using orv::devices::orvane::HidReadResult;

namespace {

// Ties the device's open count to the handle's lifetime. Shared ownership keeps the device valid
// after the back end drops it, so a stale handle gets errors instead of dangling.
class FakeHidHandle final : public HidHandle
{
public:
    explicit FakeHidHandle(std::shared_ptr<FakeHidDevice> device)
        : m_device(std::move(device))
    {
        m_device->handleOpened();
    }
    ~FakeHidHandle() override { m_device->handleClosed(); }

    HidReadResult read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override
    {
        return m_device->read(buffer, timeout);
    }
    QString write(std::span<const std::uint8_t> report) override { return m_device->write(report); }

private:
    std::shared_ptr<FakeHidDevice> m_device;
};

} // namespace

FakeHidDevice::FakeHidDevice(HidDeviceEntry entry)
    : m_entry(std::move(entry))
{
}

HidDeviceEntry FakeHidDevice::entry() const
{
    const std::lock_guard lock(m_mutex);
    return m_entry;
}

void FakeHidDevice::setPeer(Peer peer)
{
    const std::lock_guard lock(m_mutex);
    m_peer = std::move(peer);
}

// Input is queued even while the device is unplugged, but read() then fails before looking at the
// queue, and replug() clears it.
void FakeHidDevice::pushInput(const QByteArray& report)
{
    {
        const std::lock_guard lock(m_mutex);
        m_input.append(report);
    }
    m_inputArrived.notify_all();
}

QList<QByteArray> FakeHidDevice::written() const
{
    const std::lock_guard lock(m_mutex);
    return m_written;
}

qsizetype FakeHidDevice::writtenCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_written.size();
}

void FakeHidDevice::failReads(const QString& error)
{
    {
        const std::lock_guard lock(m_mutex);
        m_readFailure = error;
    }
    m_inputArrived.notify_all();
}

// Nothing has to be notified here, since a write never waits; the text is checked at the next
// call.
void FakeHidDevice::failWrites(const QString& error)
{
    const std::lock_guard lock(m_mutex);
    m_writeFailure = error;
}

void FakeHidDevice::unplug()
{
    {
        const std::lock_guard lock(m_mutex);
        m_plugged = false;
    }
    m_inputArrived.notify_all();
}

bool FakeHidDevice::isPlugged() const
{
    const std::lock_guard lock(m_mutex);
    return m_plugged;
}

// The peer, the log of written reports and the open count survive. A handle opened before the
// unplug shares this device, so it works again afterwards.
void FakeHidDevice::replug()
{
    const std::lock_guard lock(m_mutex);
    m_plugged = true;
    m_unplugWhenDrained = false;
    m_unplugWhenClosed = false;
    m_readFailure.reset();
    m_writeFailure.reset();
    m_input.clear();
}

int FakeHidDevice::openHandles() const
{
    const std::lock_guard lock(m_mutex);
    return m_openHandles;
}

void FakeHidDevice::unplugWhenDrained()
{
    {
        const std::lock_guard lock(m_mutex);
        m_unplugWhenDrained = true;
        // With nothing queued, or no handle to read it, no later read would complete the drain, so
        // the device goes at once.
        if (m_input.isEmpty() || m_openHandles == 0) {
            m_plugged = false;
            m_unplugWhenDrained = false;
        }
    }
    m_inputArrived.notify_all();
}

void FakeHidDevice::unplugWhenClosed()
{
    {
        const std::lock_guard lock(m_mutex);
        // While a handle is open this only arms the flag: reads and writes go on working until
        // handleClosed() sees the last one go.
        m_unplugWhenClosed = true;
        if (m_openHandles == 0) {
            m_plugged = false;
            m_unplugWhenClosed = false;
        }
    }
    m_inputArrived.notify_all();
}

qsizetype FakeHidDevice::pendingInput() const
{
    const std::lock_guard lock(m_mutex);
    return m_input.size();
}

HidReadResult FakeHidDevice::read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // The predicate is checked before waiting, so queued input returns at once, and spurious
    // wake-ups do not end the wait early.
    m_inputArrived.wait_for(lock, timeout, [this] {
        return !m_input.isEmpty() || m_readFailure || !m_plugged || m_unplugWhenDrained;
    });
    // The drain completes on the read after the last report. With two reports queued, two reads
    // return data and the third reports the disconnect without waiting for its timeout.
    if (m_unplugWhenDrained && m_input.isEmpty()) {
        m_plugged = false;
        m_unplugWhenDrained = false;
    }
    // The order matters: a disconnect wins over a set failure, and both win over queued input,
    // which stays unread.
    if (!m_plugged)
        return HidReadResult::failed(QStringLiteral("device disconnected"));
    if (m_readFailure)
        return HidReadResult::failed(*m_readFailure);
    if (m_input.isEmpty())
        return HidReadResult::timedOut();
    const QByteArray report = m_input.takeFirst();
    // A report longer than the buffer is cut and its rest is lost: 64 bytes read into a buffer of
    // 10 return 10, and the next read starts with the next report.
    const auto n = std::min<qsizetype>(report.size(), qsizetype(buffer.size()));
    std::copy_n(report.constData(), n, buffer.data());
    return HidReadResult::data(n);
}

QString FakeHidDevice::write(std::span<const std::uint8_t> report)
{
    const QByteArray bytes(reinterpret_cast<const char*>(report.data()), qsizetype(report.size()));
    Peer peer;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_plugged)
            return QStringLiteral("device disconnected");
        if (m_writeFailure)
            return *m_writeFailure;
        m_written.append(bytes);
        // The peer is copied so that it can run without the lock. It calls back into pushInput()
        // or unplugWhenClosed(), which take the same non-recursive mutex and would deadlock
        // otherwise.
        peer = m_peer;
    }
    if (peer)
        peer(*this, bytes);
    return {};
}

void FakeHidDevice::handleOpened()
{
    const std::lock_guard lock(m_mutex);
    ++m_openHandles;
}

void FakeHidDevice::handleClosed()
{
    const std::lock_guard lock(m_mutex);
    // Only the last close triggers a pending unplug: with two handles open, closing the first
    // leaves the device plugged.
    --m_openHandles;
    // Nobody is left to read what was pending: the reset happens now.
    if ((m_unplugWhenDrained || m_unplugWhenClosed) && m_openHandles == 0) {
        m_plugged = false;
        m_unplugWhenDrained = false;
        m_unplugWhenClosed = false;
    }
}

FakeHidDevice::Peer FakeHidBackend::echoPeer()
{
    // Drops the leading report number, so 65 bytes written come back as 64. The answer is already
    // queued when write() returns.
    return [](FakeHidDevice& device, const QByteArray& report) { device.pushInput(report.mid(1)); };
}

std::shared_ptr<FakeHidDevice> FakeHidBackend::plug(HidDeviceEntry entry)
{
    auto device = std::make_shared<FakeHidDevice>(std::move(entry));
    const std::lock_guard lock(m_mutex);
    m_devices.push_back(device);
    return device;
}

void FakeHidBackend::unplug(const std::shared_ptr<FakeHidDevice>& device)
{
    device->unplug();
    const std::lock_guard lock(m_mutex);
    std::erase(m_devices, device);
}

void FakeHidBackend::replug(const std::shared_ptr<FakeHidDevice>& device)
{
    device->replug();
    const std::lock_guard lock(m_mutex);
    // A device that unplugged itself after draining or closing is still listed. The check avoids a
    // second entry for it, and it keeps its old position.
    if (std::find(m_devices.begin(), m_devices.end(), device) == m_devices.end())
        m_devices.push_back(device);
}

void FakeHidBackend::setFailOpens(bool fail)
{
    const std::lock_guard lock(m_mutex);
    m_failOpens = fail;
}

int FakeHidBackend::openAttempts() const
{
    const std::lock_guard lock(m_mutex);
    return m_openAttempts;
}

int FakeHidBackend::enumerations() const
{
    const std::lock_guard lock(m_mutex);
    return m_enumerations;
}

std::vector<HidDeviceEntry> FakeHidBackend::enumerate(quint16 vendorId, quint16 productId)
{
    const std::lock_guard lock(m_mutex);
    ++m_enumerations;
    std::vector<HidDeviceEntry> entries;
    for (const auto& device : m_devices) {
        // Devices that unplugged themselves remain in the list, so being listed does not mean
        // being attached.
        if (!device->isPlugged())
            continue;
        const HidDeviceEntry entry = device->entry();
        // Zero matches any id: 0 and 0 list every plugged device, while a vendor id with product 0
        // lists all of that vendor's.
        if ((vendorId == 0 || entry.vendorId == vendorId)
            && (productId == 0 || entry.productId == productId))
            entries.push_back(entry);
    }
    return entries;
}

// Attempts count even when refused or unmatched. The predicate runs under the back end's lock, so
// it must not call the back end.
std::unique_ptr<HidHandle>
FakeHidBackend::openFirst(const std::function<bool(const HidDeviceEntry&)>& matches)
{
    const std::lock_guard lock(m_mutex);
    ++m_openAttempts;
    if (m_failOpens)
        return nullptr;
    for (const auto& device : m_devices) {
        if (device->isPlugged() && matches(device->entry()))
            return std::make_unique<FakeHidHandle>(device);
    }
    return nullptr;
}

std::unique_ptr<HidHandle> FakeHidBackend::openPath(const QByteArray& path)
{
    return openFirst([&](const HidDeviceEntry& entry) { return entry.path == path; });
}

std::unique_ptr<HidHandle> FakeHidBackend::open(quint16 vendorId, quint16 productId,
                                                const QString& serialNumber)
{
    return openFirst([&](const HidDeviceEntry& entry) {
        return entry.vendorId == vendorId && entry.productId == productId
            && entry.serialNumber == serialNumber;
    });
}

ScopedFakeHidBackend::ScopedFakeHidBackend()
    : m_backend(std::make_shared<FakeHidBackend>())
{
    orv::devices::orvane::setHidBackend(m_backend);
}

ScopedFakeHidBackend::~ScopedFakeHidBackend()
{
    // Passes null rather than whatever was installed before, so an inner scope that ends does not
    // bring back an outer fake.
    orv::devices::orvane::setHidBackend(nullptr);
}

} // namespace orv::test
