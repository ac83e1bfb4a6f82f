#include "devices/deviceinfo.h"

#include <utility>

namespace orv::devices {

DeviceInfo::DeviceInfo(Interface interface, QString driver, QString location,
                       QString manufacturer, QString name, QString serial)
    : m_interface(interface)
    , m_driver(std::move(driver))
    , m_location(std::move(location))
    , m_manufacturer(std::move(manufacturer))
    , m_name(std::move(name))
    , m_serial(std::move(serial))
{
}

DeviceInfo::Interface DeviceInfo::interface() const
{
    return m_interface;
}

QString DeviceInfo::driver() const
{
    return m_driver;
}

QString DeviceInfo::location() const
{
    return m_location;
}

QString DeviceInfo::manufacturer() const
{
    return m_manufacturer;
}

QString DeviceInfo::name() const
{
    return m_name;
}

QString DeviceInfo::serial() const
{
    return m_serial;
}

bool DeviceInfo::operator==(const DeviceInfo& other) const
{
    return m_interface == other.m_interface && m_driver == other.m_driver
        && m_location == other.m_location && m_manufacturer == other.m_manufacturer
        && m_name == other.m_name && m_serial == other.m_serial;
}

bool DeviceInfo::operator<(const DeviceInfo& other) const
{
    if (m_interface != other.m_interface)
        return static_cast<qint32>(m_interface) < static_cast<qint32>(other.m_interface);
    const std::pair<const QString&, const QString&> fields[] = {
        {m_driver, other.m_driver},
        {m_location, other.m_location},
        {m_manufacturer, other.m_manufacturer},
        {m_name, other.m_name},
        {m_serial, other.m_serial},
    };
    for (const auto& [mine, theirs] : fields) {
        const int order = QString::compare(mine, theirs, Qt::CaseSensitive);
        if (order != 0)
            return order < 0;
    }
    return false;
}

QString interfaceText(DeviceInfo::Interface interface)
{
    switch (interface) {
    case DeviceInfo::Unknown:
        return QStringLiteral("Unknown Interface");
    case DeviceInfo::Simulator:
        return QStringLiteral("Simulator");
    case DeviceInfo::Serial:
        return QStringLiteral("Serial");
    case DeviceInfo::UsbHid:
        return QStringLiteral("USB HID");
    case DeviceInfo::Network:
        return QStringLiteral("Network");
    }
    return {};
}

QDebug& operator<<(QDebug& debug, const DeviceInfo& info)
{
    debug << info.manufacturer() << info.name() << "@" << info.location() << "["
          << interfaceText(info.interface()).toUtf8().constData() << "]";
    return debug;
}

QDebug operator<<(QDebug&& debug, const DeviceInfo& info)
{
    QDebug& stream = debug;
    stream << info;
    return debug;
}

} // namespace orv::devices
