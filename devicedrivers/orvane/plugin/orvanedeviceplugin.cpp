#include "devicedrivers/orvane/plugin/orvanedeviceplugin.h"

#include "devicedrivers/orvane/pimrosedriver.h"
#include "devicedrivers/orvane/virtualhid/sockethidbackend.h"
#include "devices/devicebroker.h"
#include "devices/logcategories.h"

#include <QLoggingCategory>

namespace orv::devices::orvane {

namespace {

struct InterfaceLine
{
    const char* name;
    bool registered;
};

// The device interfaces of the reader family, in the order they are listed,
// and whether this build registers a driver for each. "Network" is the
// Pimrose driver's network transport, not a driver of its own.
constexpr InterfaceLine INTERFACES[] = {
    {"Kvt Serial", false}, {"Kvt Hid", false}, {"Pimrose", true}, {"Development", false},
    {"Fdx", false},        {"Brn", false},     {"Svk", false},    {"Network", true},
};

} // namespace

OrvaneDevicePlugin::OrvaneDevicePlugin(QObject* parent)
    : QObject(parent)
{
    // Before the driver exists, so its first USB search already uses it.
    installVirtualHidBackendFromEnvironment();
}

OrvaneDevicePlugin::~OrvaneDevicePlugin() = default;

void OrvaneDevicePlugin::registerDrivers()
{
    qCInfo(LogCDriver()).noquote() << "Available Orvane device interfaces:";
    for (const InterfaceLine& line : INTERFACES) {
        qCInfo(LogCDriver()).noquote().nospace()
            << '\t' << ' ' << (line.registered ? "[x]" : "[ ]") << ' ' << line.name;
    }
    DeviceBroker::registerDriver<PimroseDriver, NodeDiscoveryHelper>(m_discoveryHelper);
}

} // namespace orv::devices::orvane
