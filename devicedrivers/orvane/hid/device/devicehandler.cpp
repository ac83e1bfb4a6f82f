/*
 * Moves fixed-size reports between a QIODevice and a protocol handler, and derives the open, busy
 * and error state from what happens on the way. Incoming data and due time-outs only schedule a
 * short timer, whose pass reads, writes and then checks time-outs; a new entry in the send queue
 * is written at once. Heartbeat and status polling are chains of single-shot timers in which each
 * answer starts the next wait. A closing transport reaches the same clean-up whether the host
 * closed it or the reader went away. While a reboot is expected, the reconnecting flag keeps that
 * loss from being reported as an error.
 */
#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/device/devicehandler_p.h"

#include "devicedrivers/orvane/hid/enums.h"
#include "devicedrivers/orvane/hid/hidreport.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/request/datafields.h"
#include "devicedrivers/orvane/hid/report/request/heartbeat.h"
#include "devicedrivers/orvane/hid/report/request/status.h"
#include "devicedrivers/orvane/logcategories.h"

#include <QDebug>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <array>

namespace orv::devices::orvane::hid::device {

using namespace std::chrono_literals;
using report::Report;
using report::request::DataFields;
using report::request::Heartbeat;
using report::request::Status;
using ReturnCode = Report::ReturnCode;

namespace {

// Errors reach the handler with these ids as their additional text; passing
// them through qtTrId once gives them entries in the plug-in's catalogues.
const QStringList ERROR_TRANSLATION_IDS = [] {
    // The size is spelled out and has to match the list: one id too many does not compile, while a
    // size larger than the list leaves null pointers at the end that the loop below would pass to
    // qtTrId.
    const std::array<const char*, 17> ids{
        "com.orvane-UNKNOWN_ERROR",
        "com.orvane-Kvt-ERROR_CALIB",
        "com.orvane-Kvt-ERROR_AMBIENT",
        "com.orvane-Kvt-ERROR_USB",
        "com.orvane-Kvt-ERROR_HARDWARE",
        "com.orvane-Kvt-ERROR_TEMPERATURE",
        "com.orvane-Kvt-ERROR_NO_MEASUREMENTUNIT",
        "com.orvane-Kvt-mismatched-absorbance-measurement-report",
        "com.orvane-Pimrose-AMBIENT_LIGHT_ERROR",
        "com.orvane-Pimrose-MIN_LIGHT_ERROR",
        "com.orvane-Pimrose-HARDWARE_ERROR",
        "com.orvane-Pimrose-TIMEOUT_ERROR",
        "com.orvane-Pimrose-NOISE_LIMIT_ERROR",
        "com.orvane-Pimrose-UNRECOVERABLE_ERROR",
        "com.orvane-Pimrose-INVALID_READING_ERROR",
        "com.orvane-Pimrose-READING_MISSING_ERROR",
        "com.orvane-Brn-mismatched-luminescence-measurement-report",
    };
    QStringList list;
    for (const char* id : ids)
        list.append(qtTrId(id));
    return list;
}();

bool contains(const QList<quint16>& ids, report_id id)
{
    return ids.contains(quint16(id));
}

} // namespace

// ---------------------------------------------------------------------------
// DeviceHandlerPrivate

DeviceHandlerPrivate::DeviceHandlerPrivate(DeviceHandler* owner, QIODevice* device,
                                           std::unique_ptr<report::ProtocolHandler> handler)
    : q(owner)
    , toHandler(owner)
    , protocolHandler(std::move(handler))
{
    // Fires when the next reply is due and runs a whole pump pass instead of a bare time-out
    // check, so reports already waiting in the transport are read first. The pass arms the timer
    // again if replies are still awaited.
    timeoutTimer.setSingleShot(true);
    timeoutTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timeoutTimer, &QTimer::timeout, q, [this] { requestProcessReports(); });

    // Precise because Qt's default coarse timers may be off by several percent, and this delay is
    // a single millisecond.
    processTimer.setSingleShot(true);
    processTimer.setInterval(PROCESS_DELAY);
    processTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&processTimer, &QTimer::timeout, q, [this] { processReports(); });

    // Both are single-shot on purpose: the next wait begins only once an answer has come in, so
    // requests do not pile up in front of a slow reader.
    heartbeatTimer.setSingleShot(true);
    heartbeatTimer.setInterval(HEARTBEAT_INTERVAL);
    statusTimer.setSingleShot(true);
    statusTimer.setInterval(STATUS_INTERVAL);

    // In uninitialised-communication mode the handler only carries frames:
    // no heartbeat, no status polling, no data-field reading.
    if (!protocolHandler->allowUninitializedCommunication())
        wireUpKeepAlive();

    protocolHandler->registerErrorCallback(
        [this](int code, const std::string& text) { setError(code, QString::fromStdString(text)); });
    protocolHandler->registerBusyCallback([this](bool isBusy) { setBusy(isBusy); });
    // Outgoing frames do not wait for the process timer; queuing one writes it within the same
    // call.
    protocolHandler->registerSendQueueNewEntryCallback([this] { processOutgoingReports(); });
    protocolHandler->registerProcessingRequestedCallback([this] { protocolHandler->processReports(); });

    installRebootHooks();
    // Comes last, so that the timers and protocol callbacks are in place before the transport's
    // signals can arrive.
    setDevice(device);
}

DeviceHandlerPrivate::~DeviceHandlerPrivate()
{
    // Nothing the protocol handler does while it goes may reach this object.
    protocolHandler->registerErrorCallback({});
    protocolHandler->registerBusyCallback({});
    protocolHandler->registerSendQueueNewEntryCallback({});
    protocolHandler->registerProcessingRequestedCallback({});
}

void DeviceHandlerPrivate::wireUpKeepAlive()
{
    QObject::connect(&heartbeatTimer, &QTimer::timeout, q, [this] { heartbeatTick(); });
    protocolHandler->addSupportedReportsChangedCallback([this](const QList<quint16>& ids) {
        // A reader in its bootloader has no heartbeat report; reading a data
        // field keeps it alive instead.
        if (contains(ids, REP_HEARTBEAT_IN)
            || (contains(ids, REP_DEVICE_DATA_FIELDS_IN) && contains(ids, REP_BOOTLOADER_FIRMWARE_FLASH_OUT)))
            setHeartbeatEnabled(true, false);
    });

    auto& requests = protocolHandler->requestHandler();
    requests.callWhenAvailable<Status>([this](Status& status) {
        // The lambda connected below holds a reference to this particular Status object. If the
        // report becomes available again, the old connection has to go first, or each timeout
        // would also call the earlier object.
        QObject::disconnect(statusRequestConnection);
        statusRequestConnection = QObject::connect(&statusTimer, &QTimer::timeout, q,
                                                   [&status] { status.request({}, 0ms); });
        // Every Status answer carries the up time: the next request follows
        // one interval after each answer.
        status.addUpTimeReceivedCallback([this](quint32) {
            if (continuousStatus)
                statusTimer.start();
        });
        // Polling is switched on whenever the report becomes available, which overrides an earlier
        // setContinuousStatusEnabled(false). The timer itself is started by the supported-reports
        // callback below.
        continuousStatus = true;
    });
    protocolHandler->addSupportedReportsChangedCallback([this](const QList<quint16>& ids) {
        if (contains(ids, REP_STATUS_IN) && continuousStatus)
            statusTimer.start();
    });
    protocolHandler->addSupportedReportsChangedCallback([this](const QList<quint16>& ids) {
        if (!contains(ids, REP_DEVICE_DATA_FIELDS_IN))
            return;
        auto& fieldReports = protocolHandler->requestHandler();
        if (!fieldReports.reportAvailable<DataFields>())
            return;
        // Two steps: the reader first says which field ids it has, and the values are read only
        // after that list arrived with Ok. Any other code ends the sequence without an error from
        // here.
        fieldReports.report<DataFields>().readDataFieldIds(
            Report::CompletionCallback([this](ReturnCode code, const std::any&, quint32) {
                // The report is looked up again instead of captured, so the callback does not
                // depend on the object still being there when the answer arrives.
                auto& reports = protocolHandler->requestHandler();
                if (code == ReturnCode::Ok && reports.reportAvailable<DataFields>())
                    reports.report<DataFields>().readDataFieldValues();
            }));
    });
}

void DeviceHandlerPrivate::setDevice(QIODevice* device)
{
    // Done before the old transport is replaced, so nothing it emits while being deleted is taken
    // for the loss of the new connection.
    clearDeviceConnections();
    if (device != transport.get()) {
        // A QObject parent would delete the transport as well; without one, the unique_ptr is its
        // only owner. Passing the transport already held skips this block and only renews the
        // connections.
        if (device && device->parent())
            device->setParent(nullptr);
        transport.reset(device);
    }
    if (!transport)
        return;
    deviceConnections.append(
        QObject::connect(transport.get(), &QIODevice::readyRead, q, [this] { requestProcessReports(); }));
    deviceConnections.append(
        QObject::connect(transport.get(), &QIODevice::aboutToClose, q, [this] { transportClosing(); }));
}

void DeviceHandlerPrivate::clearDeviceConnections()
{
    if (deviceConnections.isEmpty())
        return;
    for (const auto& connection : std::as_const(deviceConnections))
        QObject::disconnect(connection);
    qCInfo(LogCHidDevice) << "Disconnected" << deviceConnections.size() << "device connections.";
    deviceConnections.clear();
}

bool DeviceHandlerPrivate::openDevice()
{
    if (!transport || !transport->open(QIODevice::ReadWrite)) {
        setError(ERROR_DEVICE_CANT_OPEN, {});
        setOpen(false);
        setBusy(false);
        return false;
    }
    // Makes a disconnection still queued from an earlier connection void. Example: a connection
    // closes in session 3 and queues its notice, a reopen raises the count to 4, and the notice
    // finds 3 != 4 and returns without touching the new connection.
    ++transportSession;
    setError(0, {});
    // Has to precede initialize(): the heartbeat code reads this flag and would stop itself if the
    // start-up reached it while the handler still counted as closed.
    setOpen(true);
    setBusy(false);
    if (!protocolHandler->allowUninitializedCommunication())
        protocolHandler->initialize();
    return true;
}

void DeviceHandlerPrivate::close()
{
    // With a transport, clearing is left to its aboutToClose signal, which leads to
    // transportClosing(). Without one no signal will come, so the state is cleared directly.
    if (!transport) {
        clearState();
        return;
    }
    transport->close();
    setOpen(false);
    setBusy(false);
}

void DeviceHandlerPrivate::transportClosing()
{
    // Stopping the heartbeat below may still queue a frame, because the open flag can be true at
    // this point. The flag set here keeps the failed write of such a frame from raising an error;
    // the scope guard resets it on every way out.
    transportClosingUnderway = true;
    const auto done = qScopeGuard([this] { transportClosingUnderway = false; });
    protocolHandler->abortCommunication(false, [this] {
        // Forced, so the timer is stopped even if the heartbeat already counts as disabled.
        setHeartbeatEnabled(false, true);
        clearState();
        if (reconnecting)
            return;
        // Later, from the event loop: the closing is still under way here. A
        // connection opened meanwhile is not the one that was lost.
        QMetaObject::invokeMethod(
            q,
            [this, session = transportSession] {
                if (session != transportSession)
                    return;
                setError(ERROR_DEVICE_DISCONNECTED, {});
                setOpen(false);
                setBusy(false);
            },
            Qt::QueuedConnection);
    });
}

void DeviceHandlerPrivate::setStatus(Device::Status status)
{
    setOpen(status.testFlag(Device::StatusFlag::Open));
    setBusy(status.testFlag(Device::StatusFlag::Busy));
}

void DeviceHandlerPrivate::setOpen(bool value)
{
    if (open == value)
        return;
    open = value;
    Q_EMIT q->openChanged(open);
}

void DeviceHandlerPrivate::setBusy(bool value)
{
    if (busy == value)
        return;
    busy = value;
    Q_EMIT q->busyChanged(busy);
}

void DeviceHandlerPrivate::setError(int code, const QString& text)
{
    // Also keeps a repeated fatal error from closing the transport a second time.
    if (code == errorCode && text == errorText)
        return;
    // Closing comes before storing, so an error raised during the close is overwritten by the one
    // that caused it. Listeners therefore get openChanged(false) before the errorChanged of the
    // fatal code.
    if (code == ERROR_DEVICE_CANT_OPEN || code == ERROR_DEVICE_TIMEOUT || code == ERROR_DEVICE_API_TOO_NEW)
        close();
    errorCode = code;
    errorText = text;
    Q_EMIT q->errorChanged(code, text);
}

void DeviceHandlerPrivate::clearState()
{
    protocolHandler->clearState();
    timeoutTimer.stop();
    // A lost or closed connection asks for no status: the next start-up that
    // lists the status report starts the polling again.
    statusTimer.stop();
}

// ---- The report pump ------------------------------------------------------

void DeviceHandlerPrivate::requestProcessReports()
{
    // A running timer is left alone: restarting it on every signal would let a steady stream of
    // data push the pass back again and again.
    if (!processTimer.isActive())
        processTimer.start();
}

void DeviceHandlerPrivate::processReports()
{
    processTimer.stop();
    // Reading comes first, so replies already in the transport reach the protocol handler before
    // it looks for overdue requests.
    processIncomingReports();
    processOutgoingReports();
    checkTimeouts();
}

void DeviceHandlerPrivate::checkTimeouts()
{
    protocolHandler->checkForTimeouts();
    if (!protocolHandler->awaitingReplyQueue().empty())
        armTimeout();
}

void DeviceHandlerPrivate::armTimeout()
{
    // The cap only shortens the wait. With the default of 1000 ms, a reply due in 3000 ms gives a
    // check after 1000 ms that arms the timer anew, and one due in 250 ms gives a check after 250
    // ms. With no deadline at all, the timer stays as it is.
    if (const auto next = protocolHandler->nextReportTimeout())
        timeoutTimer.start(std::min(*next, maximumTimeoutWait));
}

void DeviceHandlerPrivate::processIncomingReports()
{
    // Takes whole reports only. With 150 bytes available, two reports of 64 are read and the
    // remaining 22 stay in the transport until more data completes them.
    while (transport && transport->bytesAvailable() >= REPORT_BYTES) {
        // The pending check is dropped because data has arrived; checkTimeouts() at the end of the
        // pass arms it again if replies are still awaited.
        timeoutTimer.stop();
        std::array<quint8, REPORT_SIZE> bytes{};
        const qint64 read = transport->read(reinterpret_cast<char*>(bytes.data()), REPORT_BYTES);
        if (read < REPORT_BYTES) {
            qCCritical(LogCHidDevice) << "Tried to read" << REPORT_BYTES << "bytes, but only" << read
                                      << "bytes were actually read.";
            if (!reconnecting)
                setError(ERROR_DEVICE_CANT_WRITE, {});
            return;
        }
        protocolHandler->addToRecieveQueue(hid_report_t::fromBytes(std::span<const quint8, REPORT_SIZE>(bytes)));
    }
}

void DeviceHandlerPrivate::processOutgoingReports()
{
    while (transport && !protocolHandler->sendQueueEmpty()) {
        setBusy(true);
        const hid_report_t frame = protocolHandler->takeFromSendQueue();
        const auto bytes = frame.bytes();
        const qint64 written = transport->write(reinterpret_cast<const char*>(bytes.data()), REPORT_BYTES);
        if (written < REPORT_BYTES) {
            qCCritical(LogCHidDevice) << "Tried to write" << REPORT_BYTES << "bytes, but only" << written
                                      << "bytes were actually written.";
            // During an expected reboot or while the transport is closing, a failed write belongs
            // to the loss. The state is still reset below, only the error is left out.
            if (!reconnecting && !transportClosingUnderway)
                setError(ERROR_DEVICE_CANT_WRITE, {});
            setOpen(false);
            setBusy(false);
            clearState();
            return;
        }
        // The frame just written may be waiting for a reply, so the wait is recalculated after
        // each one.
        armTimeout();
    }
}

// ---- Heartbeat ------------------------------------------------------------

bool DeviceHandlerPrivate::heartbeatReportSupported() const
{
    // Two conditions: the reader lists the report, and the request object that sends it exists.
    return protocolHandler->reportSupported(REP_HEARTBEAT_IN)
        && protocolHandler->requestHandler().reportAvailable<Heartbeat>();
}

void DeviceHandlerPrivate::setHeartbeatEnabled(bool enabled, bool force)
{
    if (!force && enabled == heartbeatEnabled)
        return;
    heartbeatEnabled = enabled;
    if (enabled) {
        if (force)
            qCInfo(LogCHidDevice) << "Starting heartbeat." << "... by force";
        else
            qCInfo(LogCHidDevice) << "Starting heartbeat.";
        heartbeatTimer.start();
        return;
    }
    if (force)
        qCInfo(LogCHidDevice) << "Stopping heartbeat." << "... by force";
    else
        qCInfo(LogCHidDevice) << "Stopping heartbeat.";
    heartbeatTimer.stop();
    // The reader is told that the heartbeat ends only while the connection is open and it knows
    // the report; otherwise stopping stays local.
    if (open && heartbeatReportSupported())
        protocolHandler->requestHandler().report<Heartbeat>().trigger(false);
}

void DeviceHandlerPrivate::heartbeatTick()
{
    // Not every path that closes the connection stops this timer, a failed write for one. The next
    // tick then finds the handler closed and ends the heartbeat here.
    if (!open) {
        setHeartbeatEnabled(false, false);
        return;
    }
    auto& requests = protocolHandler->requestHandler();
    if (heartbeatReportSupported()) {
        requests.report<Heartbeat>().trigger(
            true, Report::CompletionCallback([this](ReturnCode code, const std::any&, quint32) {
                heartbeatAnswered(code, "Heartbeat NACK..?");
            }));
    } else if (protocolHandler->reportSupported(REP_DEVICE_DATA_FIELDS_IN) && requests.reportAvailable<DataFields>()) {
        // The value read is ignored; only the return code matters, as a sign that the reader still
        // answers.
        requests.report<DataFields>().readDataFieldValue(
            DD_REF_NUMBER, Report::CompletionCallback([this](ReturnCode code, const std::any&, quint32) {
                heartbeatAnswered(code, "Heartbeat via refno NACK..?");
            }));
    } else {
        setHeartbeatEnabled(false, false);
    }
}

void DeviceHandlerPrivate::heartbeatAnswered(ReturnCode code, const char* failureText)
{
    if (code == ReturnCode::Ok) {
        // The interval counts from the answer, not from the request: with 1000 ms and a reader
        // that answers after 40 ms, beats go out about 1040 ms apart.
        heartbeatTimer.start();
        return;
    }
    // Not retried and no error of its own: a lost reader shows as time-outs
    // of the protocol handler or as a transport failure.
    qCWarning(LogCHidDevice) << failureText;
    if (code == ReturnCode::Cancelled) {
        // This host dropped it (traffic aborted, before a reboot for one):
        // the reader refused nothing, and a frame telling it that the
        // heartbeat stops would go out ahead of whatever the abort was for.
        qCInfo(LogCHidDevice) << "Stopping heartbeat.";
        heartbeatEnabled = false;
        heartbeatTimer.stop();
        return;
    }
    setHeartbeatEnabled(false, false);
}

void DeviceHandlerPrivate::abortCommunication()
{
    protocolHandler->abortCommunication(true, [this] {
        // The queue has to run again before the heartbeat and the status request are restarted.
        protocolHandler->restartQueue();
        if (protocolHandler->allowUninitializedCommunication())
            return;
        // A beat cancelled by the abort has cleared heartbeatEnabled in heartbeatAnswered(), so
        // this call starts the timer anew. If no beat was pending, the flag is still set, the call
        // does nothing and the running timer carries on.
        if (protocolHandler->reportSupported(REP_HEARTBEAT_IN))
            setHeartbeatEnabled(true, false);
        if (protocolHandler->reportSupported(REP_STATUS_IN))
            statusTimer.start();
    });
}

// ---- Reboot hooks ---------------------------------------------------------

void DeviceHandlerPrivate::installRebootHooks()
{
    using report::request::BootloaderReboot;
    protocolHandler->requestHandler().callWhenAvailable<BootloaderReboot>([this](BootloaderReboot& reboot) {
        reboot.registerTriggerReconnectCallback([this](ResultFunction result) {
            // The reconnection starts only from the completion of clearState(), so the old
            // session's protocol state is gone first. The lambdas are mutable because `result` is
            // moved on from one to the next; a const capture would be copied instead.
            protocolHandler->clearState([this, result = std::move(result)]() mutable {
                QMetaObject::invokeMethod(
                    q, [this, result = std::move(result)]() mutable { reconnectWithThread(std::move(result)); },
                    Qt::AutoConnection);
            });
        });
        // The coming loss of the transport is expected: no error for it.
        reboot.registerPrepareReconnectCallback([this] { reconnecting = true; });
        // From here on, a lost transport counts as an error again.
        reboot.registerAbortReconnectCallback([this] { reconnecting = false; });
    });
}

// ---------------------------------------------------------------------------
// DeviceHandler

DeviceHandler::DeviceHandler(QIODevice* transport, const DeviceInfo& deviceInfo,
                             std::unique_ptr<report::ProtocolHandler> protocolHandler, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<DeviceHandlerPrivate>(this, transport, std::move(protocolHandler)))
{
    d->knownDeviceInfos.append(deviceInfo);
}

DeviceHandler::~DeviceHandler()
{
    // The transport is closed while its signals are still connected, so the normal closing
    // clean-up runs. The disconnection notice this queues is not delivered, since Qt drops queued
    // calls to a destroyed object.
    if (d->transport) {
        d->transport->close();
        d->clearDeviceConnections();
    }
    // Set before the join, so the search can end early instead of holding up the destruction. The
    // join itself is required: destroying a std::thread that is still joinable terminates the
    // program.
    d->abortReconnect = true;
    if (d->reconnectThread.joinable())
        d->reconnectThread.join();
}

bool DeviceHandler::open()
{
    return d->openDevice();
}

void DeviceHandler::close()
{
    d->close();
}

void DeviceHandler::abortCommunication()
{
    d->abortCommunication();
}

report::ProtocolHandler* DeviceHandler::protocolHandler() const
{
    return d->protocolHandler.get();
}

int DeviceHandler::error() const
{
    return d->errorCode;
}

QString DeviceHandler::errorText() const
{
    return d->errorText;
}

bool DeviceHandler::isOpen() const
{
    return d->open;
}

bool DeviceHandler::isBusy() const
{
    return d->busy;
}

bool DeviceHandler::continuousStatusEnabled() const
{
    return d->continuousStatus;
}

void DeviceHandler::setError(int code, const QString& additionalText)
{
    d->setError(code, additionalText);
}

void DeviceHandler::setContinuousStatusEnabled(bool enabled)
{
    // Stopping the timer does not recall a request already sent. Its answer still runs the up-time
    // callback, which reads this flag and then starts no further wait.
    d->continuousStatus = enabled;
    if (enabled) {
        // A running wait is kept, so repeated enabling does not postpone the next request.
        if (!d->statusTimer.isActive())
            d->statusTimer.start();
    } else {
        d->statusTimer.stop();
    }
}

void DeviceHandler::setHeartbeatInterval(std::chrono::milliseconds interval)
{
    // On a running timer Qt starts the wait over with the new interval; otherwise it applies from
    // the next start.
    d->heartbeatTimer.setInterval(interval);
}

std::chrono::milliseconds DeviceHandler::heartbeatInterval() const
{
    return d->heartbeatTimer.intervalAsDuration();
}

void DeviceHandler::setStatusInterval(std::chrono::milliseconds interval)
{
    d->statusTimer.setInterval(interval);
}

std::chrono::milliseconds DeviceHandler::statusInterval() const
{
    return d->statusTimer.intervalAsDuration();
}

void DeviceHandler::setMaximumTimeoutWait(std::chrono::milliseconds wait)
{
    // Takes effect the next time the time-out timer is armed; a wait already running keeps its
    // length.
    d->maximumTimeoutWait = wait;
}

std::chrono::milliseconds DeviceHandler::maximumTimeoutWait() const
{
    return d->maximumTimeoutWait;
}

void DeviceHandler::setReconnectTimings(const ReconnectTimings& timings)
{
    // Replaces all timings at once. To change a single one, start from reconnectTimings(), or the
    // others fall back to their defaults.
    d->reconnectTimings = timings;
}

DeviceHandler::ReconnectTimings DeviceHandler::reconnectTimings() const
{
    return d->reconnectTimings;
}

} // namespace orv::devices::orvane::hid::device
