#pragma once

#include "devices/device.h"

#include <QList>

namespace orv::test {

// A minimal driver device for testing the Device base: it opens and closes at
// once and records the features it was asked to execute. The driver-side
// operations are made public so that tests can play the driver.
class FakeDevice : public orv::devices::Device
{
public:
    explicit FakeDevice(const orv::devices::DeviceInfo& info, QObject* parent = nullptr)
        : Device(info, parent)
    {
    }

    using Device::addFeature;
    using Device::emitActionRequired;
    using Device::removeAllFeatures;
    using Device::removeFeature;
    using Device::setBusy;
    using Device::setDescriptor;
    using Device::setDeviceInfo;
    using Device::setError;
    using Device::setOpen;
    using Device::setSerial;
    using Device::setStatus;

    bool open() override
    {
        setOpen(true);
        return true;
    }
    void close() override { setOpen(false); }
    void update() override {}
    void reset() override {}

    QList<DeviceFeature> executedFeatures;
    QList<int> abortedActions;

protected:
    void executeImpl(DeviceFeature feature) override { executedFeatures.append(feature); }
    void abortActionImpl(int actionId) override { abortedActions.append(actionId); }
};

inline orv::devices::DeviceInfo fakeInfo(const QString& serial = QStringLiteral("ORV-0001"),
                                         const QString& name = QStringLiteral("Pimrose"))
{
    return orv::devices::DeviceInfo(orv::devices::DeviceInfo::UsbHid, QStringLiteral("com.orvane.fake"),
                                    QStringLiteral("usb-1"), QStringLiteral("Orvane"), name, serial);
}

} // namespace orv::test
