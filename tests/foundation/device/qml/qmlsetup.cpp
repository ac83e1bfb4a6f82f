// Gives the QML tests a real firmware updater, as "testUpdater", over a fake
// reader of the single-sample family and a catalogue without service address.
#include "fakedevice.h"

#include "foundation/device/firmwareupdatecache.h"
#include "foundation/device/firmwareupdater.h"

#include "qmltestsetup.h"

#include <QQmlContext>

namespace {

using orv::foundation::device::FirmwareUpdateCache;
using orv::foundation::device::FirmwareUpdater;

// Lives as a child of the engine; the updater goes before its device and catalogue.
struct UpdaterFixture : QObject
{
    explicit UpdaterFixture(QObject* parent) : QObject(parent) { device.open(); }

    FirmwareUpdateCache cache;
    orv::test::FakeDevice device{orv::devices::DeviceInfo(
        orv::devices::DeviceInfo::UsbHid, QStringLiteral("com.orvane.pimrose"), QStringLiteral("usb-1"),
        QStringLiteral("Orvane"), QStringLiteral("Pimrose"), QStringLiteral("ORV-1"))};
    FirmwareUpdater updater{cache, device};
};

const orv::test::QmlEngineSetup setup([](QQmlEngine& engine) {
    auto* fixture = new UpdaterFixture(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("testUpdater"), &fixture->updater);
});

} // namespace
