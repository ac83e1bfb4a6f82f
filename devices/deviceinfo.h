#pragma once

#include "devices/orvdevices_global.h"

#include <QDebug>
#include <QMetaType>
#include <QString>

namespace orv::devices {

// The identity of a reader that a driver can reach: the kind of connection,
// the driver, where the driver reaches it and what the reader says about
// itself. A plain value: copyable, comparable and ordered field by field.
class ORVDEVICES_EXPORT DeviceInfo
{
public:
    enum Interface : qint32 {
        Unknown = 0,
        Simulator = 1,
        Serial = 2,
        UsbHid = 3,
        Network = 4,
    };

    DeviceInfo() = default;
    DeviceInfo(Interface interface, QString driver, QString location, QString manufacturer,
               QString name, QString serial);

    Interface interface() const;
    QString driver() const;
    QString location() const;
    QString manufacturer() const;
    QString name() const;
    QString serial() const;

    // All six fields equal; texts compared exactly (letter case counts).
    bool operator==(const DeviceInfo& other) const;
    // Lexicographic over interface, driver, location, manufacturer, name and
    // serial, texts compared by UTF-16 code units.
    bool operator<(const DeviceInfo& other) const;

private:
    Interface m_interface = Unknown;
    QString m_driver;
    QString m_location;
    QString m_manufacturer;
    QString m_name;
    QString m_serial;
};

// The debug text of an interface kind; empty for values outside the enumeration.
ORVDEVICES_EXPORT QString interfaceText(DeviceInfo::Interface interface);

// Writes manufacturer, name, "@", location, "[", interface text, "]".
ORVDEVICES_EXPORT QDebug& operator<<(QDebug& debug, const DeviceInfo& info);
ORVDEVICES_EXPORT QDebug operator<<(QDebug&& debug, const DeviceInfo& info);

} // namespace orv::devices

Q_DECLARE_METATYPE(orv::devices::DeviceInfo)
