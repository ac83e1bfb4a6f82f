#pragma once

// Devices for the device-layer tests: the test driver plug-in's scriptable
// readers (loaded once per process) and a fake driver whose devices the tests
// play the driver for.
#include "fakedevice.h"
#include "tests/devices/testdriver/testdriverloader.h"

#include "devices/devicebroker.h"
#include "devices/devicedriver.h"

#include "timeouts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <memory>

namespace orv::test {

// Runs the event loop until `condition` holds, blocking only while no event is
// pending. The HTTPS client and server of a test share this thread, so each
// step of a TLS exchange must run without the pauses of a polling wait.
template <typename Condition>
bool pump_until(Condition condition, std::chrono::milliseconds timeout = signal_timeout)
{
    const QDeadlineTimer deadline(timeout);
    QTimer wake; // lets the loop notice the deadline when nothing happens
    wake.start(50);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

inline void ensure_test_plugin_loaded()
{
    static const bool loaded = orv::devices::DeviceBroker::loadPlugin(testPluginPath());
    (void)loaded;
}

// Offers the records it is given and creates FakeDevices, remembering them so
// tests can play the driver.
class FakeDriver : public orv::devices::DeviceDriver
{
public:
    static constexpr char uri_text[] = "com.orvane.fake";

    QString uri() const override { return QString::fromLatin1(uri_text); }
    orv::devices::Device* createDevice(const orv::devices::DeviceInfo& info, bool) const override
    {
        auto* device = new FakeDevice(info);
        created->append(device);
        return device;
    }
    QList<orv::devices::DeviceInfo> availableDevices() override { return offered; }

    QList<orv::devices::DeviceInfo> offered;
    std::shared_ptr<QList<FakeDevice*>> created = std::make_shared<QList<FakeDevice*>>();
};

// The fake driver, registered with the broker once per process.
inline FakeDriver& fake_driver()
{
    static const auto driver = [] {
        auto made = std::make_shared<FakeDriver>();
        orv::devices::DeviceBroker::addDriver(made);
        return made;
    }();
    return *driver;
}

// A fake-driver record; `network` gives a network reader.
inline orv::devices::DeviceInfo fake_info(const QString& serial, const QString& location, bool network = false)
{
    return orv::devices::DeviceInfo(network ? orv::devices::DeviceInfo::Network : orv::devices::DeviceInfo::UsbHid,
                                    QString::fromLatin1(FakeDriver::uri_text), location, QStringLiteral("Orvane"),
                                    QStringLiteral("Pimrose"), serial);
}

// A reader record of the single-sample family, as the catalogue sorts it.
inline orv::devices::DeviceInfo pimrose_info(const QString& location = QStringLiteral("usb-1"),
                                             orv::devices::DeviceInfo::Interface interface =
                                                 orv::devices::DeviceInfo::UsbHid)
{
    return orv::devices::DeviceInfo(interface, QStringLiteral("com.orvane.pimrose"), location,
                                    QStringLiteral("Orvane"), QStringLiteral("Pimrose"), QStringLiteral("ORV-1"));
}

// An update index naming the single-sample family (and optionally others).
inline QByteArray index_json(const QString& version, const QString& file, const QString& notes,
                             const QJsonObject& more = {})
{
    QJsonObject document = more;
    document.insert(QStringLiteral("pimRose"), QJsonObject{{QStringLiteral("version"), version},
                                                           {QStringLiteral("file"), file},
                                                           {QStringLiteral("release_notes"), notes}});
    return QJsonDocument(document).toJson();
}

} // namespace orv::test
