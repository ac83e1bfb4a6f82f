// A device plug-in with incomplete metadata and no drivers: the broker
// accepts it and records the missing and non-text metadata values as empty.
#include "devices/deviceplugin.h"

#include <QObject>

class MinimalPlugin : public QObject, public orv::devices::DevicePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.orvane.DevicePlugin" FILE "minimal.json")
    Q_INTERFACES(orv::devices::DevicePlugin)

public:
    void registerDrivers() override {}
};

#include "minimalplugin.moc"
