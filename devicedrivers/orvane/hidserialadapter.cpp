#include "devicedrivers/orvane/hidserialadapter.h"

#include "devicedrivers/orvane/hidserialadapter_p.h"
#include "devicedrivers/orvane/logcategories.h"
#include "devices/threadsanitizer.h"

#include <QMetaObject>

#include <algorithm>

namespace orv::devices::orvane {

HidSerialAdapterPrivate::HidSerialAdapterPrivate(HidSerialAdapter* owner)
    : q(owner)
    , toAdapter(owner)
{
}

void HidSerialAdapterPrivate::stopReader()
{
    running = false;
    if (reader.joinable())
        reader.join();
}

void HidSerialAdapterPrivate::setDevice(std::unique_ptr<HidHandle> newHandle,
                                        std::shared_ptr<HidBackend> newBackend)
{
    stopReader();
    handle.reset();
    backend.reset();
    clearInput();
    ++generation;
    if (!newHandle) {
        qCWarning(LogCHidSerial) << "HidSerialAdapter::setDevice called with nullptr.";
        return;
    }
    handle = std::move(newHandle);
    backend = std::move(newBackend);
    running = true;
    reader = std::thread([this] { processData(); });
}

void HidSerialAdapterPrivate::clearInput()
{
    const std::lock_guard lock(inputMutex);
    input.clear();
}

void HidSerialAdapterPrivate::clearOutput()
{
    const std::lock_guard lock(outputMutex);
    output.clear();
}

void HidSerialAdapterPrivate::fail(const QString& text)
{
    qCWarning(LogCHidSerial).noquote() << text;
    running = false;
    // The error string and the close belong to the adapter's own thread; a
    // later open has its own generation, and the queued call is dropped when
    // the adapter is destroyed first.
    const quint64 failedGeneration = generation;
    toAdapter.post([adapter = q, text, failedGeneration] {
        if (adapter->d->generation != failedGeneration)
            return;
        adapter->setErrorString(text);
        adapter->close();
    });
}

void HidSerialAdapterPrivate::processData()
{
    while (running) {
        readArea.fill(0);
        const HidReadResult result = handle->read(readArea, READ_TIMEOUT);
        if (result.status == HidReadResult::Status::Failed) {
            fail(QStringLiteral("Error while reading from USB device: %1").arg(result.error));
            return;
        }
        if (result.status == HidReadResult::Status::Data && result.size > 0) {
            const std::lock_guard lock(inputMutex);
            input.append(reinterpret_cast<const char*>(readArea.data()),
                         std::min(result.size, REPORT_SIZE));
            // Its receivers live in the adapter's thread and get it as a
            // queued call, so the emission runs only Qt's code, which makes
            // and posts that call out of ThreadSanitizer's sight
            // (devices/threadsanitizer.h).
            if (deviceOpen) {
                ORV_TSAN_IGNORE_ACCESSES_BEGIN();
                Q_EMIT q->readyRead();
                ORV_TSAN_IGNORE_ACCESSES_END();
            }
        }

        QByteArray report;
        {
            const std::lock_guard lock(outputMutex);
            if (!output.empty()) {
                report = std::move(output.front());
                output.pop_front();
            }
        }
        // Written outside the lock, so that writers never wait on the device.
        if (!report.isEmpty()) {
            const QString error = handle->write(std::span(
                reinterpret_cast<const std::uint8_t*>(report.constData()), std::size_t(report.size())));
            if (!error.isEmpty()) {
                fail(QStringLiteral("Error while writing to USB device: %1").arg(error));
                return;
            }
        }
    }
}

HidSerialAdapter::HidSerialAdapter(QObject* parent)
    : QIODevice(parent)
    , d(std::make_unique<HidSerialAdapterPrivate>(this))
{
}

HidSerialAdapter::~HidSerialAdapter()
{
    d->stopReader();
    d->handle.reset();
    d->clearInput();
}

bool HidSerialAdapter::isSequential() const
{
    return true;
}

void HidSerialAdapter::setUsbDevice(ushort vendorId, ushort productId, const wchar_t* serialNumber)
{
    d->target = HidSerialAdapterPrivate::Target::ByIds;
    d->vendorId = vendorId;
    d->productId = productId;
    d->serialNumber = serialNumber ? QString::fromWCharArray(serialNumber) : QString();
}

void HidSerialAdapter::setUsbDevice(const QString& path)
{
    d->target = HidSerialAdapterPrivate::Target::ByPath;
    d->path = path;
}

void HidSerialAdapter::setUsbDevice(const char* path)
{
    setUsbDevice(QString::fromLatin1(path));
}

bool HidSerialAdapter::open(OpenMode mode)
{
    auto backend = hidBackend();
    std::unique_ptr<HidHandle> handle =
        d->target == HidSerialAdapterPrivate::Target::ByPath
            ? backend->openPath(d->path.toLatin1())
            : backend->open(d->vendorId, d->productId, d->serialNumber);
    // Reports still queued for an earlier connection would reach the reader
    // out of context (stale sequence numbers), so a new connection starts
    // with an empty output queue.
    d->clearOutput();
    d->setDevice(std::move(handle), std::move(backend));
    if (!d->handle) {
        qCWarning(LogCHidSerial) << "HidSerialAdapter::open called without a valid USB device";
        return false;
    }
    if (!QIODevice::open(mode))
        return false;
    d->deviceOpen = true;
    // Input that arrived between starting the reader thread and the open
    // above was buffered without a notification.
    const std::lock_guard lock(d->inputMutex);
    if (!d->input.isEmpty())
        QMetaObject::invokeMethod(this, &QIODevice::readyRead, Qt::QueuedConnection);
    return true;
}

void HidSerialAdapter::close()
{
    d->deviceOpen = false;
    // The reader thread finishes its current turn and sends nothing more,
    // also while aboutToClose is being handled.
    d->running = false;
    QIODevice::close();
    d->stopReader();
    d->handle.reset();
    d->backend.reset();
    d->clearInput();
    d->clearOutput();
}

qint64 HidSerialAdapter::bytesAvailable() const
{
    qint64 buffered = 0;
    {
        const std::lock_guard lock(d->inputMutex);
        buffered = d->input.size();
    }
    return buffered + QIODevice::bytesAvailable();
}

qint64 HidSerialAdapter::readData(char* data, qint64 maxSize)
{
    if (!d->handle) {
        const QString text = QStringLiteral("HidSerialAdapter::readData called without a valid USB device");
        qCWarning(LogCHidSerial).noquote() << text;
        setErrorString(text);
        return -1;
    }
    const std::lock_guard lock(d->inputMutex);
    const qint64 n = std::min<qint64>(maxSize, d->input.size());
    std::copy_n(d->input.constData(), n, data);
    d->input.remove(0, n);
    return n;
}

qint64 HidSerialAdapter::writeData(const char* data, qint64 size)
{
    if (!d->handle) {
        qCWarning(LogCHidSerial) << "HidSerialAdapter::writeData called without a valid USB device";
        return -1;
    }
    const std::lock_guard lock(d->outputMutex);
    for (qint64 offset = 0; offset < size; offset += HidSerialAdapterPrivate::REPORT_SIZE) {
        QByteArray report(HidSerialAdapterPrivate::OUTPUT_REPORT_SIZE, '\0');
        const qint64 n = std::min<qint64>(HidSerialAdapterPrivate::REPORT_SIZE, size - offset);
        std::copy_n(data + offset, n, report.data() + 1);
        d->output.push_back(std::move(report));
    }
    return size;
}

} // namespace orv::devices::orvane
