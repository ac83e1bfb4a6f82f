#pragma once

#include <QIODevice>

#include <memory>

namespace orv::devices::orvane {

class HidSerialAdapterPrivate;

// A byte stream over one USB HID reader. A reader thread of its own reads one
// input report per turn (1 ms time-out) into an input buffer and emits
// readyRead from there; writes are cut into 64-byte reports and queued, and
// the same thread sends them as 65-byte output reports (report number 0x00
// first). A failing read or write (the reader was unplugged or reset) closes
// the adapter in its own thread, which emits aboutToClose.
class HidSerialAdapter : public QIODevice
{
    Q_OBJECT

public:
    explicit HidSerialAdapter(QObject* parent = nullptr);
    ~HidSerialAdapter() override;

    bool isSequential() const override;
    bool open(OpenMode mode) override;
    Q_INVOKABLE void close() override;
    qint64 bytesAvailable() const override;

public Q_SLOTS:
    // Targets for the next open(): by ids and serial number, or by path.
    void setUsbDevice(ushort vendorId, ushort productId, const wchar_t* serialNumber);
    void setUsbDevice(const QString& path);
    // The path as Latin-1 bytes.
    void setUsbDevice(const char* path);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    friend class HidSerialAdapterPrivate;
    std::unique_ptr<HidSerialAdapterPrivate> d;
};

} // namespace orv::devices::orvane
