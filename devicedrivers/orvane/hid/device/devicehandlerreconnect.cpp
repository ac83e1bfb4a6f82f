#include "devicedrivers/orvane/hid/device/devicehandler_p.h"

#include "devicedrivers/orvane/hidsearch.h"
#include "devicedrivers/orvane/hidserialadapter.h"
#include "devicedrivers/orvane/logcategories.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <optional>

// Finding a reader again after it rebooted. The reader drops off the USB bus
// and comes back, possibly under other ids (its boot loader) and for a while
// without the serial number that identified it. The search sleeps and
// enumerates for up to the deadline, so it runs on a thread of its own; it
// touches only knownDeviceInfos, abortReconnect and the log, and hands every
// outcome to the handler's thread through queued calls.

namespace orv::devices::orvane::hid::device {

namespace {

using Clock = std::chrono::steady_clock;

// A found reader gets one open attempt and this many retries.
constexpr int REOPEN_RETRIES = 5;
// Sleeps are cut into slices this long so that a handler being destroyed
// never waits for a whole pause.
constexpr std::chrono::milliseconds ABORT_CHECK_SLICE{10};

// Sleeps for `duration` unless `abort` is set meanwhile; false when it was.
bool sleepUnlessAborted(const std::atomic_bool& abort, std::chrono::milliseconds duration)
{
    const auto until = Clock::now() + duration;
    while (!abort) {
        const auto left = until - Clock::now();
        if (left <= Clock::duration::zero())
            return true;
        std::this_thread::sleep_for(std::min<Clock::duration>(left, ABORT_CHECK_SLICE));
    }
    return false;
}

QJsonObject locationObject(const DeviceInfo& info)
{
    return QJsonDocument::fromJson(info.location().toUtf8()).object();
}

// Only a reader found by the USB search can be searched for again: its
// location holds the ids. A network reader (or any other) is not looked for
// among the HID devices at all.
bool isUsbLocation(const DeviceInfo& info)
{
    if (info.interface() != DeviceInfo::UsbHid)
        return false;
    const QJsonObject location = locationObject(info);
    return location.contains(QStringLiteral("vid")) && location.contains(QStringLiteral("pid"));
}

// What one pass over the known identities found.
struct ScanOutcome
{
    std::optional<DeviceInfo> found;
    bool tooMany = false;
};

// Names each identity the search looks for, joined by "or".
void logSearchedIdentities(const QList<DeviceInfo>& known)
{
    for (qsizetype i = 0; i < known.size(); ++i) {
        const auto [search, unique, alternative] = toSearchInfo(known.at(i));
        const bool more = i + 1 < known.size();
        if (more)
            qCDebug(LogCHidDevice) << "with vid:" << search.vendorId << "pid:" << search.productId
                                   << "serial:" << known.at(i).serial() << "or";
        else
            qCDebug(LogCHidDevice) << "with vid:" << search.vendorId << "pid:" << search.productId
                                   << "serial:" << known.at(i).serial();
    }
}

// One pass over the known identities, in order, until the reader is found or
// a device type that must be unique shows up more than once. A reader found
// under its serial number replaces its identity; once the alternative search
// has begun (`alternativeDue`, logged once through `alternativeBegun`), the
// first device under an identity's alternative ids is taken without a serial
// number check and added as a new identity.
ScanOutcome scanKnownDevices(QList<DeviceInfo>& known, bool& alternativeBegun, bool alternativeDue)
{
    ScanOutcome outcome;
    for (qsizetype i = 0; i < known.size(); ++i) {
        const auto [search, unique, alternative] = toSearchInfo(known.at(i));
        if (!alternativeBegun && alternative && alternativeDue) {
            qCInfo(LogCHidDevice) << "Ignoring serial number for alternative reconnect workaround.";
            alternativeBegun = true;
        }

        const QList<DeviceInfo> candidates = availableHidDevices(search, unique, alternative);
        if (unique && candidates.size() >= 2) {
            outcome.tooMany = true;
            return outcome;
        }
        const QString serial = known.at(i).serial();
        const auto same = std::find_if(candidates.cbegin(), candidates.cend(),
                                       [&](const DeviceInfo& c) { return c.serial() == serial; });
        if (same != candidates.cend()) {
            known[i] = *same;
            outcome.found = *same;
            return outcome;
        }
        if (!alternativeBegun || !alternative)
            continue;

        // Under its alternative ids the reader may report another serial
        // number (its boot loader's): the search and the alternative swap.
        const QList<DeviceInfo> others = availableHidDevices(*alternative, unique, search);
        if (unique && others.size() >= 2) {
            outcome.tooMany = true;
            return outcome;
        }
        if (!others.isEmpty()) {
            known.append(others.first());
            outcome.found = others.first();
            return outcome;
        }
    }
    return outcome;
}

} // namespace

void DeviceHandlerPrivate::reconnectWithThread(ResultFunction result)
{
    // A second reboot while the search for the first one runs must not
    // disturb it: it fails on its own.
    if (reconnectThread.joinable()) {
        qCWarning(LogCHidDevice) << "A reconnection is already under way; the new request fails.";
        QMetaObject::invokeMethod(
            q, [result = std::move(result)] {
                if (result)
                    result(ReconnectResult::CommunicationError);
            },
            Qt::QueuedConnection);
        return;
    }

    reconnecting = true;
    // While reconnecting, the closing raises no disconnection error.
    if (transport)
        transport->close();
    abortReconnect = false;

    // W: the outcome on the handler's thread, once the search has ended.
    ResultFunction finish = [this, result = std::move(result)](ReconnectResult outcome) {
        // The handler is being destroyed: nobody waits for the outcome.
        if (abortReconnect)
            return;
        reconnecting = false;
        if (outcome != ReconnectResult::Success) {
            setOpen(false);
            setBusy(false);
            setError(ERROR_DEVICE_DISCONNECTED, {});
        }
        if (result)
            result(outcome);
    };

    const bool usb = !knownDeviceInfos.isEmpty()
                     && std::all_of(knownDeviceInfos.cbegin(), knownDeviceInfos.cend(), isUsbLocation);
    if (!usb) {
        qCCritical(LogCHidDevice) << "Device did not respond within timelimit.";
        QMetaObject::invokeMethod(
            q, [finish = std::move(finish)] { finish(ReconnectResult::DeviceNotFound); },
            Qt::QueuedConnection);
        return;
    }

    const auto startPause = reconnectTimings.startPause;
    reconnectThread = std::thread([this, startPause, finish = std::move(finish)]() mutable {
        if (sleepUnlessAborted(abortReconnect, startPause))
            reconnect(std::move(finish));
    });
}

void DeviceHandlerPrivate::reconnect(ResultFunction result)
{
    // Read once: the timings are set before a reboot, never during one.
    const DeviceHandler::ReconnectTimings timings = reconnectTimings;

    qCInfo(LogCHidDevice) << "Waiting for device...";
    logSearchedIdentities(knownDeviceInfos);

    // Queued on the handler's thread: joins this thread, then runs `step`.
    auto handOver = [this](std::function<void()> step) {
        toHandler.post([this, step = std::move(step)] {
            if (reconnectThread.joinable())
                reconnectThread.join();
            step();
        });
    };

    const auto start = Clock::now();
    bool alternativeBegun = false;
    ScanOutcome outcome;
    while (true) {
        if (!sleepUnlessAborted(abortReconnect, timings.poll))
            return;

        const bool alternativeDue = Clock::now() - start > timings.alternativeAfter;
        outcome = scanKnownDevices(knownDeviceInfos, alternativeBegun, alternativeDue);

        if (abortReconnect)
            return;
        if (outcome.tooMany) {
            qCCritical(LogCHidDevice)
                << "There are too many devices of the same special type connect to identify the correct one.";
            handOver([result] { result(ReconnectResult::AmbiguousDevice); });
            return;
        }
        if (outcome.found)
            break;
        if (Clock::now() - start >= timings.deadline) {
            qCCritical(LogCHidDevice) << "Device did not respond within timelimit.";
            handOver([result] { result(ReconnectResult::DeviceNotFound); });
            return;
        }
    }

    const DeviceInfo found = *outcome.found;
    toHandler.post([this, found] { Q_EMIT q->currentDeviceInfoChanged(found); });
    qCInfo(LogCHidDevice) << "Device found.";
    if (!sleepUnlessAborted(abortReconnect, timings.foundPause))
        return;

    const QString path = locationObject(found).value(QLatin1String(LOCATION_PROPERTY_PATH)).toString();
    handOver([this, path, result] {
        protocolHandler->clearState();
        timeoutTimer.stop();
        auto* adapter = new HidSerialAdapter();
        adapter->setUsbDevice(path);
        setDevice(adapter);
        reopenAttempts = 0;
        reopenDevice(result);
    });
}

void DeviceHandlerPrivate::reopenDevice(ResultFunction result)
{
    if (transport && transport->open(QIODevice::ReadWrite)) {
        qCInfo(LogCHidDevice) << "Succesfully connected to device.";
        ++transportSession;
        setError(0, {});
        setOpen(true);
        setBusy(false);
        QTimer::singleShot(reconnectTimings.initializeDelay, q, [this, result] {
            if (protocolHandler->allowUninitializedCommunication()) {
                result(ReconnectResult::Success);
                return;
            }
            protocolHandler->initialize([result](int outcome) {
                result(outcome == 0 ? ReconnectResult::Success : ReconnectResult::CommunicationError);
            });
        });
        return;
    }

    if (reopenAttempts >= REOPEN_RETRIES) {
        qCCritical(LogCHidDevice) << "Error communicating with device.";
        setError(ERROR_DEVICE_CANT_OPEN, {});
        setOpen(false);
        setBusy(false);
        result(ReconnectResult::CommunicationError);
        return;
    }
    ++reopenAttempts;
    qCDebug(LogCHidDevice) << "Connecting to enumerated hid device failed. Retrying:" << reopenAttempts << "/"
                           << REOPEN_RETRIES;
    QTimer::singleShot(reconnectTimings.reopenRetry, q, [this, result] { reopenDevice(result); });
}

} // namespace orv::devices::orvane::hid::device
