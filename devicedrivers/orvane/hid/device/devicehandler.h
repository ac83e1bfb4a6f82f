#pragma once

#include "devices/deviceinfo.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace orv::devices::orvane::hid::report {
class ProtocolHandler;
}

namespace orv::devices::orvane::hid::device {

class DeviceHandlerPrivate;

// Connects one reader's transport with its protocol handler: opens and closes
// the transport, pumps 64-byte reports both ways, keeps the reader alive with
// a heartbeat, polls its status, reads its data fields once it lists them and
// finds the reader again after it rebooted. It owns the transport and the
// protocol handler and publishes the open, busy and error state.
//
// Everything runs on the thread that owns the handler (the Qt main thread).
class DeviceHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int error READ error NOTIFY errorChanged)

public:
    // Pauses and limits of the reconnection after a reboot; tests shorten them.
    struct ReconnectTimings
    {
        // Before the first search: the reader needs time to leave the bus.
        std::chrono::milliseconds startPause{1000};
        // Between two searches.
        std::chrono::milliseconds poll{200};
        // After this, the alternative ids are searched as well (bootloader ids).
        std::chrono::milliseconds alternativeAfter{3000};
        // The search gives up this long after it started.
        std::chrono::milliseconds deadline{15000};
        // After the reader was found: it needs time to accept an open.
        std::chrono::milliseconds foundPause{500};
        // Between two attempts to open the found reader.
        std::chrono::milliseconds reopenRetry{500};
        // After the reopen, before the protocol start-up.
        std::chrono::milliseconds initializeDelay{500};
    };

    // Takes over `transport` and `protocolHandler` for good; `transport` must
    // not have a parent of its own (any parent is dropped).
    DeviceHandler(QIODevice* transport, const DeviceInfo& deviceInfo,
                  std::unique_ptr<report::ProtocolHandler> protocolHandler, QObject* parent = nullptr);
    ~DeviceHandler() override;

    // Opens the transport and, unless the protocol handler allows
    // uninitialised communication, starts the protocol start-up. False and
    // error 0x8002 when the transport does not open.
    bool open();
    void close();
    // Aborts every pending request (with abort reports), then restarts the
    // queue, the heartbeat and the status request.
    void abortCommunication();

    // The owned protocol handler.
    report::ProtocolHandler* protocolHandler() const;

    int error() const;
    QString errorText() const;
    bool isOpen() const;
    bool isBusy() const;
    bool continuousStatusEnabled() const;

    // Stores a device error and its additional text (as a rule a translation
    // id); 0x8002, 0x8004 and 0x800B close the transport first. An error
    // equal in code and text to the stored one changes nothing.
    void setError(int code, const QString& additionalText);
    void setContinuousStatusEnabled(bool enabled);

    // ---- Intervals (defaults: 1000 ms each) ----
    // From an answered heartbeat to the next one.
    void setHeartbeatInterval(std::chrono::milliseconds interval);
    std::chrono::milliseconds heartbeatInterval() const;
    // From a Status answer to the next Status request.
    void setStatusInterval(std::chrono::milliseconds interval);
    std::chrono::milliseconds statusInterval() const;
    // The longest wait between two time-out checks while replies are awaited.
    void setMaximumTimeoutWait(std::chrono::milliseconds wait);
    std::chrono::milliseconds maximumTimeoutWait() const;
    void setReconnectTimings(const ReconnectTimings& timings);
    ReconnectTimings reconnectTimings() const;

Q_SIGNALS:
    void openChanged(bool open);
    void busyChanged(bool busy);
    void errorChanged(int error, const QString& additionalText);
    // The identity under which the reader came back after a reboot.
    void currentDeviceInfoChanged(const orv::devices::DeviceInfo& location);

private:
    friend class DeviceHandlerPrivate;
    std::unique_ptr<DeviceHandlerPrivate> d;
};

} // namespace orv::devices::orvane::hid::device
