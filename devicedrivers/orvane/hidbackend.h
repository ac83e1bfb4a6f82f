#pragma once

// The USB HID library as the driver sees it: enumeration, opening and the
// report reads and writes of one open device. The real back end is hidapi;
// tests install a fake one through setHidBackend(). Every search and every
// adapter takes the back end from hidBackend() when it needs it, so adapters
// created later (for example while reconnecting a reader) use the one
// installed at that time.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace orv::devices::orvane {

// One HID device as the enumeration reports it.
struct HidDeviceEntry
{
    QByteArray path;
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString serialNumber;
    QString manufacturer;
    QString product;
};

// The outcome of one report read. A time-out is the normal idle case; only a
// failure means the device is gone or broken, and it keeps the library's text.
struct HidReadResult
{
    enum class Status { Data, TimedOut, Failed };

    Status status = Status::TimedOut;
    qsizetype size = 0; // bytes read, for Status::Data
    QString error;      // the library's error text, for Status::Failed

    static HidReadResult data(qsizetype size) { return {Status::Data, size, {}}; }
    static HidReadResult timedOut() { return {Status::TimedOut, 0, {}}; }
    static HidReadResult failed(QString error) { return {Status::Failed, 0, std::move(error)}; }
};

// One open HID device. Used by one thread at a time (the adapter's reader
// thread); closed when destroyed.
class HidHandle
{
public:
    virtual ~HidHandle() = default;

    // Reads one input report into `buffer`, waiting at most `timeout`.
    virtual HidReadResult read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) = 0;
    // Writes one output report (report number first). Returns the error text
    // on failure, an empty text on success.
    virtual QString write(std::span<const std::uint8_t> report) = 0;
};

class HidBackend
{
public:
    virtual ~HidBackend() = default;

    // The attached devices with these ids (0 matches any), in the library's order.
    virtual std::vector<HidDeviceEntry> enumerate(quint16 vendorId, quint16 productId) = 0;
    // Opens a device by its platform path; null when that fails.
    virtual std::unique_ptr<HidHandle> openPath(const QByteArray& path) = 0;
    // Opens the first device with these ids and serial number; null when that fails.
    virtual std::unique_ptr<HidHandle> open(quint16 vendorId, quint16 productId,
                                            const QString& serialNumber) = 0;
};

// The back end of this process: the installed one, or hidapi when none is
// installed. Safe to call from any thread.
std::shared_ptr<HidBackend> hidBackend();
// Installs `backend` for every later search and open; null restores hidapi.
// Adapters that hold a device keep the back end they opened it with.
void setHidBackend(std::shared_ptr<HidBackend> backend);

} // namespace orv::devices::orvane
