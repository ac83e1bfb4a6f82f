#pragma once

// A HID back end without hardware: devices are plugged, unplugged and made to
// fail by the test, and a peer function plays the reader's side of each
// device's reports.

#include "devicedrivers/orvane/hidbackend.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace orv::test {

// One attached (or formerly attached) device. Shared between the back end, the
// handles opened on it and the test; safe to use from any thread.
class FakeHidDevice
{
public:
    // Called on the adapter's reader thread with each 65-byte output report.
    using Peer = std::function<void(FakeHidDevice& device, const QByteArray& report)>;

    explicit FakeHidDevice(orv::devices::orvane::HidDeviceEntry entry);

    orv::devices::orvane::HidDeviceEntry entry() const;
    void setPeer(Peer peer);

    // An input report the device sends (delivered to the next read).
    void pushInput(const QByteArray& report);
    // Every output report written to the device, in order.
    QList<QByteArray> written() const;
    qsizetype writtenCount() const;

    // The next read or write fails with this text (every one until cleared).
    void failReads(const QString& error);
    void failWrites(const QString& error);

    // Open handles fail from now on with "device disconnected"; an unplugged
    // device is neither enumerated nor opened.
    void unplug();
    bool isPlugged() const;
    void replug();
    int openHandles() const;
    // Unplugs once the host has read every input report already sent (or
    // closed its handle), as a reader that answers a request and then resets.
    void unplugWhenDrained();
    // Unplugs as soon as no handle is open any more (at once when none is).
    void unplugWhenClosed();
    // Input reports sent but not yet read.
    qsizetype pendingInput() const;

    // Used by the fake's handles.
    orv::devices::orvane::HidReadResult read(std::span<std::uint8_t> buffer,
                                             std::chrono::milliseconds timeout);
    QString write(std::span<const std::uint8_t> report);
    void handleOpened();
    void handleClosed();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_inputArrived;
    orv::devices::orvane::HidDeviceEntry m_entry;
    Peer m_peer;
    QList<QByteArray> m_input;
    QList<QByteArray> m_written;
    std::optional<QString> m_readFailure;
    std::optional<QString> m_writeFailure;
    bool m_plugged = true;
    bool m_unplugWhenDrained = false;
    bool m_unplugWhenClosed = false;
    int m_openHandles = 0;
};

class FakeHidBackend : public orv::devices::orvane::HidBackend
{
public:
    // A device that answers each output report with its 64-byte frame.
    static FakeHidDevice::Peer echoPeer();

    std::shared_ptr<FakeHidDevice> plug(orv::devices::orvane::HidDeviceEntry entry);
    // Detaches the device from enumeration and makes its handles fail.
    void unplug(const std::shared_ptr<FakeHidDevice>& device);
    // Attaches a device again (last in enumeration order), with no input
    // pending and no failures set.
    void replug(const std::shared_ptr<FakeHidDevice>& device);
    // Opens fail while set, as for a device that is listed but busy.
    void setFailOpens(bool fail);
    int openAttempts() const;
    // Calls of enumerate() so far.
    int enumerations() const;

    std::vector<orv::devices::orvane::HidDeviceEntry> enumerate(quint16 vendorId,
                                                                quint16 productId) override;
    std::unique_ptr<orv::devices::orvane::HidHandle> openPath(const QByteArray& path) override;
    std::unique_ptr<orv::devices::orvane::HidHandle> open(quint16 vendorId, quint16 productId,
                                                          const QString& serialNumber) override;

private:
    std::unique_ptr<orv::devices::orvane::HidHandle>
    openFirst(const std::function<bool(const orv::devices::orvane::HidDeviceEntry&)>& matches);

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<FakeHidDevice>> m_devices;
    bool m_failOpens = false;
    int m_openAttempts = 0;
    int m_enumerations = 0;
};

// Installs a fake back end for the life of the object, then restores hidapi.
class ScopedFakeHidBackend
{
public:
    ScopedFakeHidBackend();
    ~ScopedFakeHidBackend();
    ScopedFakeHidBackend(const ScopedFakeHidBackend&) = delete;
    ScopedFakeHidBackend& operator=(const ScopedFakeHidBackend&) = delete;

    FakeHidBackend& operator*() const { return *m_backend; }
    FakeHidBackend* operator->() const { return m_backend.get(); }

private:
    std::shared_ptr<FakeHidBackend> m_backend;
};

} // namespace orv::test
