#pragma once

#include "devicedrivers/orvane/hid/device/datafieldsandrpcmodel.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devices/device.h"
#include "devices/deviceinfo.h"

#include <QList>
#include <QObject>

#include <memory>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace orv::devices::orvane::hid::feature {
class FeatureHandler;
}

namespace orv::devices::orvane::hid::device {

class DeviceHandler;
class HidDevicePrivate;

// The device object of every reader that speaks the 64-byte report protocol,
// whatever carries the reports (USB HID adapter or TCP). Builds the reader's
// protocol stack (report registries, protocol handler, device handler, the
// data-field model provider and the feature handler), registers the reports
// every reader of the family may support and the features every reader has,
// and mirrors state, identity and features into the Device base. Reader
// models derive from it and add their own reports and features.
// Main thread only.
class HidDevice : public orv::devices::Device
{
    Q_OBJECT
    Q_PROPERTY(QList<int> supportedReportIds READ supportedReportIds NOTIFY supportedReportIdsChanged)
    Q_PROPERTY(orv::devices::orvane::hid::device::DataFieldsAndRpcModel* supportedDataFieldsAndRpcs READ
                   supportedDataFieldsAndRpcs_raw CONSTANT)

public:
    using RequestReportHandler = report::ProtocolHandler::RequestReportHandler;
    using ResponseReportHandler = report::ProtocolHandler::ResponseReportHandler;

    // `io` passes to the device handler, which owns and deletes it.
    HidDevice(QIODevice* io, const orv::devices::DeviceInfo& info, report::SupportedApiVersion supportedApiVersion,
              bool allowUninitializedCommunication, QObject* parent = nullptr);
    ~HidDevice() override;

    // The report ids the reader declared supported, in its order; empty until then.
    QList<int> supportedReportIds() const;
    // The data-field and remote-call model; owned by the device.
    DataFieldsAndRpcModel* supportedDataFieldsAndRpcs_raw() const;

    // The parts of the protocol stack; all owned by the device and alive as
    // long as it is.
    RequestReportHandler& requestHandler() const;
    ResponseReportHandler& responseHandler() const;
    report::ProtocolHandler& protocolHandler() const;
    DeviceHandler& deviceHandler() const;
    feature::FeatureHandler& featureHandler() const;

Q_SIGNALS:
    void supportedReportIdsChanged(QList<int> supportedReportIds);

public Q_SLOTS:
    bool open() override;
    void close() override;
    // Lists the data fields anew, reads the remote calls (when supported) and
    // asks for the environment; answers arrive later.
    void update() override;
    // Refuses every pending user action, drops every pending request and
    // forgets which features were running.
    void reset() override;

protected:
    void executeImpl(DeviceFeature feature) override;
    void confirmActionImpl(int actionId) override;
    void abortActionImpl(int actionId) override;

private:
    friend class HidDevicePrivate;
    std::unique_ptr<HidDevicePrivate> d;
};

} // namespace orv::devices::orvane::hid::device
