#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace orv::tools::readersim {

class SimulatedReader;

// The simulated reader as a USB HID device on a virtual bus: a Unix-domain
// socket at a file path that the driver's socket back end reaches. Each
// connection carries one request line:
//
//   "enumerate"              -> one line per device on the bus,
//                               "device PATH VID PID SERIAL MANUFACTURER PRODUCT"
//                               (ids decimal, texts percent-encoded), then an
//                               empty line; the bus then closes the connection
//   "open-path PATH"         -> "ok" or "refused"
//   "open VID PID SERIAL"    -> "ok" or "refused"
//
// After "ok" the connection is the open device: the host writes 65-byte output
// reports (report number first, as hidapi frames them) and reads 64-byte input
// reports. When the reader leaves the bus its device connections close.
//
// The reader reboots when it accepts a reboot request: it answers, leaves the
// bus, and after a pause comes back running the other program. Its bootloader
// reports the bootloader's serial number under the ids the reader was listed
// with, so the driver's reconnection (which searches those ids again) follows
// it; with bootloader ids on it comes back under the bootloader's own ids
// instead. One reader state lasts across reboots and connections; only the
// newest open device is answered.
class VirtualUsbBus : public QObject
{
    Q_OBJECT

public:
    // The ids under which a Pimrose reader runs its firmware and its bootloader.
    static constexpr quint16 FIRMWARE_VID = 0x0483;
    static constexpr quint16 FIRMWARE_PID = 0xAB12;
    static constexpr quint16 BOOTLOADER_VID = 0x16D0;
    static constexpr quint16 BOOTLOADER_PID = 0x106A;
    static constexpr const char* BOOTLOADER_SERIAL = "000000000001";

    // `reader` must have a lasting state and outlive the bus.
    explicit VirtualUsbBus(SimulatedReader& reader, QObject* parent = nullptr);
    ~VirtualUsbBus() override;

    // Listens at `path` (only this user may connect); an old socket file there
    // is replaced, any other file is left alone. On failure returns false with
    // the reason in errorString().
    bool listen(const QString& path);
    QString errorString() const;

    // How long the reader stays off the bus when it reboots.
    void setRebootPause(std::chrono::milliseconds pause);
    // Whether the bootloader enumerates under its own ids (off by default).
    void setBootloaderIds(bool own);
    bool isAttached() const;
    // Pulls the reader off the bus at once, as a cable pull does: it is no
    // longer listed or opened, and its open devices close. plugIn() puts it
    // back, running the program it ran.
    void unplug();
    void plugIn();
    // The device path the reader is listed under now.
    QByteArray devicePath() const;

Q_SIGNALS:
    // The reader accepted a reboot request and left the bus.
    void left();
    // The reader is back on the bus after a reboot.
    void attached();
    void deviceOpened();
    void deviceClosed();
    // An output report (65 bytes, report number first) that reached the
    // reader from an open device.
    void reportReceived(const QByteArray& report);

private:
    struct Connection;
    void serve(QLocalSocket* socket);
    void handleRequest(QLocalSocket* socket, const std::shared_ptr<Connection>& connection);
    void openDevice(QLocalSocket* socket, const std::shared_ptr<Connection>& connection);
    void receiveReports(QLocalSocket* socket, const std::shared_ptr<Connection>& connection);
    void leaveWhenAnswered();
    void comeBack();
    QByteArray enumerationLine() const;
    bool matchesIds(quint16 vendorId, quint16 productId, const QString& serial) const;
    bool isListed() const;
    bool inBootloader() const;
    quint16 vendorId() const;
    quint16 productId() const;
    QString serial() const;

    SimulatedReader& m_reader;
    std::unique_ptr<QLocalServer> m_server;
    QString m_error;
    std::chrono::milliseconds m_rebootPause{200};
    bool m_bootloaderIds = false;
    bool m_attached = true;
    bool m_leaving = false;
};

} // namespace orv::tools::readersim
