#include "devicedrivers/orvane/pimrosedriver.h"

#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/device/pimrosedevice.h"
#include "devicedrivers/orvane/hid/report/awaitingreplyqueue.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/hidsearch.h"
#include "devicedrivers/orvane/hidserialadapter.h"
#include "devicedrivers/orvane/nodediscoveryhelper.h"
#include "devicedrivers/orvane/tcptransport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace orv::devices::orvane {

class PimroseDriverPrivate
{
public:
    struct UsbIds
    {
        quint16 vendorId;
        quint16 productId;
    };

    // The ids Pimrose readers enumerate with: the first pair is the
    // controller maker's id range, the second the reader's own range.
    static constexpr std::array<UsbIds, 2> USB_DEVICE_IDS{{{0x0483, 0xAB12}, {0x16D0, 0x106A}}};

    static constexpr auto URI = "com.orvane.pimrose";
    // Other USB devices share the first id pair; only readers carry this
    // text in their product string.
    static constexpr auto PARTIAL_PRODUCT_NAME = "Pimrose";
    static constexpr auto NETWORK_SERVICE = "device:com.orvane.pimrose";
    static constexpr auto NETWORK_NAME = "Pimrose";
    static constexpr auto NETWORK_MANUFACTURER = "Orvane GmbH";
    // The device error of a lost connection.
    static constexpr int ERROR_DEVICE_DISCONNECTED = 0x8009;

    PimroseDriverPrivate(PimroseDriver* owner, NodeDiscoveryHelper& discovery,
                         const hid::report::ReportTimeouts& timeouts)
        : q(owner)
        , discoveryHelper(discovery)
        , reportTimeouts(timeouts)
    {
    }

    static QList<DeviceInfo> usbDevices();
    QList<DeviceInfo> networkDevices() const;
    Device* createUsbDevice(const DeviceInfo& info) const;
    Device* createNetworkDevice(const DeviceInfo& info) const;
    hid::device::PimroseDevice* createPimroseDevice(QIODevice* transport, const DeviceInfo& info) const;

    PimroseDriver* q;
    NodeDiscoveryHelper& discoveryHelper;
    const hid::report::ReportTimeouts reportTimeouts;
};

QList<DeviceInfo> PimroseDriverPrivate::usbDevices()
{
    QList<DeviceInfo> devices;
    for (const auto& ids : USB_DEVICE_IDS) {
        const HidSearchInfo search{ids.vendorId, ids.productId, QString::fromLatin1(URI),
                                   QString::fromLatin1(PARTIAL_PRODUCT_NAME)};
        // After a reboot the reader comes back with the same ids; the copy
        // lets the reconnection accept it whatever serial number it reports.
        const HidSearchInfo alternative = search;
        devices.append(availableHidDevices(search, true, alternative));
    }
    return devices;
}

QList<DeviceInfo> PimroseDriverPrivate::networkDevices() const
{
    QList<DeviceInfo> devices;
    const HostMap hosts = discoveryHelper.knownHosts();
    for (auto it = hosts.cbegin(); it != hosts.cend(); ++it) {
        const QJsonObject& node = it.value();
        if (node.value(QStringLiteral("service")) != QJsonValue(QString::fromLatin1(NETWORK_SERVICE)))
            continue;
        const QJsonValue port = node.value(QStringLiteral("port"));
        const QString location = QStringLiteral("%1:%2")
                                     .arg(node.value(QStringLiteral("address")).toVariant().toString())
                                     .arg(port.isDouble() ? port.toInteger() : 0);
        devices.append(DeviceInfo(DeviceInfo::Network, q->uri(), location,
                                  QString::fromLatin1(NETWORK_MANUFACTURER), QString::fromLatin1(NETWORK_NAME),
                                  node.value(QStringLiteral("serial")).toVariant().toString()));
    }
    return devices;
}

Device* PimroseDriverPrivate::createUsbDevice(const DeviceInfo& info) const
{
    auto* adapter = new HidSerialAdapter();
    const QJsonObject location = QJsonDocument::fromJson(info.location().toUtf8()).object();
    adapter->setUsbDevice(location.value(QLatin1String(LOCATION_PROPERTY_PATH)).toString());
    return createPimroseDevice(adapter, info);
}

Device* PimroseDriverPrivate::createNetworkDevice(const DeviceInfo& info) const
{
    const auto endpoint = TcpTransport::parseLocation(info.location());
    if (!endpoint)
        return nullptr;
    auto* transport = new TcpTransport(endpoint->host, endpoint->port);
    auto* device = createPimroseDevice(transport, info);
    // The transport reports each lost connection once, after it closed
    // itself. Queued, so that the socket's text lands after the plain
    // "disconnected" that the device handler queues when it sees the
    // transport close, and is what the device keeps.
    QObject::connect(
        transport, &TcpTransport::connectionLost, device,
        [device](const QString& errorText) {
            device->deviceHandler().setError(ERROR_DEVICE_DISCONNECTED, errorText);
        },
        Qt::QueuedConnection);
    return device;
}

hid::device::PimroseDevice* PimroseDriverPrivate::createPimroseDevice(QIODevice* transport,
                                                                      const DeviceInfo& info) const
{
    auto* device = new hid::device::PimroseDevice(transport, info, nullptr);
    device->protocolHandler().awaitingReplyQueue().setDefaultTimeouts(reportTimeouts);
    return device;
}

PimroseDriver::PimroseDriver(NodeDiscoveryHelper& discoveryHelper, const hid::report::ReportTimeouts& reportTimeouts)
    : d(std::make_unique<PimroseDriverPrivate>(this, discoveryHelper, reportTimeouts))
{
    d->discoveryHelper.rescan();
}

PimroseDriver::~PimroseDriver() = default;

QString PimroseDriver::uri() const
{
    return QString::fromLatin1(PimroseDriverPrivate::URI);
}

Device* PimroseDriver::createDevice(const DeviceInfo& info, bool /*flag*/) const
{
    switch (info.interface()) {
    case DeviceInfo::UsbHid:
        return d->createUsbDevice(info);
    case DeviceInfo::Network:
        return d->createNetworkDevice(info);
    default:
        return nullptr;
    }
}

QList<DeviceInfo> PimroseDriver::availableUsbDevices()
{
    return PimroseDriverPrivate::usbDevices();
}

QList<DeviceInfo> PimroseDriver::availableDevices()
{
    QList<DeviceInfo> devices = PimroseDriverPrivate::usbDevices();
    devices.append(d->networkDevices());
    // Answers to this scan show up in later listings.
    d->discoveryHelper.rescan();
    return devices;
}

} // namespace orv::devices::orvane
