#pragma once

// A HID back end over a virtual USB bus: a Unix-domain socket at a file path
// where a simulated reader (orv-reader-sim --usb) serves itself as a HID
// device. The plug-in installs it in place of hidapi when the environment
// variable ORV_VIRTUAL_HID_SOCKET names such a socket, so that the driver's
// USB search, reconnection and bootloader code meet a reader a person can
// drive, on machines without reader hardware.
//
// Each call opens one connection with one request line: "enumerate" answers
// "device PATH VID PID SERIAL MANUFACTURER PRODUCT" lines (ids decimal, texts
// percent-encoded) and an empty line; "open-path PATH" and "open VID PID
// SERIAL" answer "ok" or "refused", and after "ok" the connection carries the
// device's reports: 65-byte output reports out, 64-byte input reports in.

#include "devicedrivers/orvane/hidbackend.h"

namespace orv::devices::orvane {

class SocketHidBackend final : public HidBackend
{
public:
    explicit SocketHidBackend(QString socketPath);

    QString socketPath() const;

    // An unreachable bus lists no device and opens none.
    std::vector<HidDeviceEntry> enumerate(quint16 vendorId, quint16 productId) override;
    std::unique_ptr<HidHandle> openPath(const QByteArray& path) override;
    std::unique_ptr<HidHandle> open(quint16 vendorId, quint16 productId,
                                    const QString& serialNumber) override;

private:
    std::unique_ptr<HidHandle> openWith(const QByteArray& request);

    QString m_socketPath;
};

// The environment variable that names the virtual bus's socket.
inline constexpr const char* VIRTUAL_HID_SOCKET_VARIABLE = "ORV_VIRTUAL_HID_SOCKET";

// Installs a SocketHidBackend through setHidBackend() when the variable names
// a socket path, with one warning naming it; returns whether it did. Without
// the variable nothing changes.
bool installVirtualHidBackendFromEnvironment();

} // namespace orv::devices::orvane
