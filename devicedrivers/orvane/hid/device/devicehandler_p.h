#pragma once

#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hid/report/request/bootloaderreboot.h"
#include "devices/device.h"
#include "devices/deviceinfo.h"
#include "devices/handoverreceiver.h"

#include <QIODevice>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace orv::devices::orvane::hid::device {

class DeviceHandlerPrivate
{
public:
    using ReconnectResult = report::request::BootloaderReboot::ReconnectResult;
    // Receives the outcome of a reconnection, exactly once, on the main thread.
    using ResultFunction = std::function<void(ReconnectResult)>;

    // Device error codes the handler raises itself.
    static constexpr int ERROR_DEVICE_CANT_OPEN = 0x8002;
    static constexpr int ERROR_DEVICE_TIMEOUT = 0x8004;
    static constexpr int ERROR_DEVICE_CANT_WRITE = 0x8005;
    static constexpr int ERROR_DEVICE_DISCONNECTED = 0x8009;
    static constexpr int ERROR_DEVICE_API_TOO_NEW = 0x800b;

    // The reader expects a sign of life about once a second.
    static constexpr std::chrono::milliseconds HEARTBEAT_INTERVAL{1000};
    // Often enough for the views to follow slot and error changes.
    static constexpr std::chrono::milliseconds STATUS_INTERVAL{1000};
    // Time-outs are checked at least this often while replies are awaited.
    static constexpr std::chrono::milliseconds MAXIMUM_TIMEOUT_WAIT{1000};
    // Merges the wake-ups of one moment into one pump pass.
    static constexpr std::chrono::milliseconds PROCESS_DELAY{1};
    // Every report is exactly this long on the wire.
    static constexpr qint64 REPORT_BYTES = 64;

    DeviceHandlerPrivate(DeviceHandler* owner, QIODevice* device,
                         std::unique_ptr<report::ProtocolHandler> handler);
    ~DeviceHandlerPrivate();

    // ---- Transport ----
    void setDevice(QIODevice* device);
    void clearDeviceConnections();
    bool openDevice();
    void close();
    void transportClosing();

    // ---- State ----
    void setStatus(Device::Status status);
    void setOpen(bool open);
    void setBusy(bool busy);
    void setError(int code, const QString& text);
    void clearState();

    // ---- The report pump ----
    void requestProcessReports();
    void processReports();
    void processIncomingReports();
    void processOutgoingReports();
    void checkTimeouts();
    void armTimeout();

    // ---- Heartbeat, status polling, data fields ----
    void setHeartbeatEnabled(bool enabled, bool force);
    void heartbeatTick();
    void heartbeatAnswered(report::Report::ReturnCode code, const char* failureText);
    bool heartbeatReportSupported() const;
    void wireUpKeepAlive();
    void abortCommunication();

    // ---- Reconnection after a reboot ----
    // Registers the prepare, abort and trigger hooks on the reboot report.
    void installRebootHooks();
    // Main thread: starts a reconnection that ends with one call of `result`.
    void reconnectWithThread(ResultFunction result);
    // The search; runs on reconnectThread.
    void reconnect(ResultFunction result);
    // Main thread: opens the found reader and starts its protocol.
    void reopenDevice(ResultFunction result);

    DeviceHandler* q;
    // Owned; replaced by setDevice. Declared first so it goes last.
    std::unique_ptr<QIODevice> transport;
    QList<QMetaObject::Connection> deviceConnections;
    QList<DeviceInfo> knownDeviceInfos;
    bool open = false;
    bool busy = false;
    int errorCode = 0;
    QString errorText;
    // Set by the main thread, read by the reconnect thread.
    std::atomic_bool abortReconnect{false};
    // Takes the reconnect thread's steps into the handler's thread.
    HandOverReceiver toHandler;
    std::thread reconnectThread;
    bool reconnecting = false;
    int reopenAttempts = 0;
    std::unique_ptr<report::ProtocolHandler> protocolHandler;
    QTimer timeoutTimer;
    QTimer processTimer;
    QTimer statusTimer;
    bool continuousStatus = false;
    QTimer heartbeatTimer;
    bool heartbeatEnabled = false;

    std::chrono::milliseconds maximumTimeoutWait = MAXIMUM_TIMEOUT_WAIT;
    DeviceHandler::ReconnectTimings reconnectTimings;
    QMetaObject::Connection statusRequestConnection;
    // While the transport's closing is handled: a write that no longer gets
    // through is part of the loss, not an error of its own.
    bool transportClosingUnderway = false;
    // Counts the transport's successful openings, so that the disconnection
    // queued when one connection closed never lands on a later one.
    quint64 transportSession = 0;
};

} // namespace orv::devices::orvane::hid::device
