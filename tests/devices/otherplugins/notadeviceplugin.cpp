// A Qt plug-in that declares the device plug-in IID but whose root object is
// no device plug-in: the broker loads it, finds the cast failing and refuses it.
#include <QObject>
#include <QtPlugin>

class NotADevicePlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.orvane.DevicePlugin")
};

#include "notadeviceplugin.moc"
