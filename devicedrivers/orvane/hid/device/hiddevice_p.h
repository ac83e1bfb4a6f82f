#pragma once

#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodelprovider.h"
#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/device/hiddevice.h"
#include "devicedrivers/orvane/hid/feature/featurehandler.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace orv::devices::orvane::hid::device {

class HidDevicePrivate
{
public:
    HidDevicePrivate(HidDevice* q, QIODevice* io, const orv::devices::DeviceInfo& info,
                     report::SupportedApiVersion supportedApiVersion, bool allowUninitializedCommunication);

    // The part of construction that reaches the device through its public
    // object; runs once `q->d` is set, so that callbacks may use it.
    void initialize();

    report::ProtocolHandler& protocolHandler() const;

    // Registers the request and response reports every reader model shares
    // with `handler`'s registries. Test fixtures build their stacks with it
    // too, so that they run on the report set the device ships with.
    static void registerCommonReports(report::ProtocolHandler& handler);

    HidDevice* q;
    // The report ids the reader declared supported, in its order.
    QList<int> supportedReportIds;
    // Owns the transport and the protocol handler (with both registries).
    DeviceHandler deviceHandler;
    DataFieldsAndRpcModelProvider modelProvider;
    feature::FeatureHandler featureHandler;
    // The reply function of each open user action, by the device's action id.
    QHash<int, std::function<void(bool)>> pendingActions;

private:
    void connectDeviceHandler();
    void connectFeatureHandler();
    void watchNameAndSerial();
    void onSupportedReportsChanged(const QList<quint16>& reportIds);
    void onDataFieldChanged(quint16 id);
};

} // namespace orv::devices::orvane::hid::device
