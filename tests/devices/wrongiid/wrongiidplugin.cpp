// A complete device plug-in that declares another interface in its plug-in
// metadata. The broker must refuse it from its metadata alone: if the library
// were ever loaded, its initialiser would leave a mark in the environment, and
// its plug-in would register a driver.
#include "devices/devicebroker.h"
#include "devices/deviceplugin.h"

#include <QObject>
#include <QtGlobal>

namespace {

const bool loadedMark = [] {
    qputenv("ORV_WRONG_IID_PLUGIN_LOADED", "1");
    return true;
}();

class StrayDriver : public orv::devices::DeviceDriver
{
public:
    QString uri() const override { return QStringLiteral("com.orvane.stray"); }
    orv::devices::Device* createDevice(const orv::devices::DeviceInfo&, bool) const override
    {
        return nullptr;
    }
    QList<orv::devices::DeviceInfo> availableDevices() override { return {}; }
};

} // namespace

class WrongIidPlugin : public QObject, public orv::devices::DevicePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.orvane.SomethingElse" FILE "wrongiid.json")
    Q_INTERFACES(orv::devices::DevicePlugin)

public:
    void registerDrivers() override { orv::devices::DeviceBroker::registerDriver<StrayDriver>(); }
};

#include "wrongiidplugin.moc"
