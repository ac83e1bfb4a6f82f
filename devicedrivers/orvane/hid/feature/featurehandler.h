#pragma once

#include "devicedrivers/orvane/hid/feature/feature.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

namespace orv::devices::orvane::hid::feature {

// Runs the device features of one reader: keeps them in registration order,
// lets at most one execution of each feature type run at a time, and carries
// what the features report to the device as signals. Lives on the device's
// thread; the device connects its signals directly.
class FeatureHandler : public QObject
{
    Q_OBJECT

public:
    explicit FeatureHandler(device::DeviceHandler& deviceHandler);
    ~FeatureHandler() override;

    // Creates T from `args` followed by this handler and appends it.
    template <class T, class... Args>
    QSharedPointer<T> registerFeature(Args&&... args)
    {
        auto feature = QSharedPointer<T>::create(std::forward<Args>(args)..., *this);
        m_features.append(feature);
        return feature;
    }

    void execute(orv::devices::Device::DeviceFeature feature);
    void executeImpl(orv::devices::Device::DeviceFeature feature, FeatureCallback&& callback);
    // Forgets which features are running; their later ends still arrive.
    void resetExecution();
    bool currentlyExecuting(orv::devices::Device::DeviceFeature feature) const;
    void finishFeatureExecution(orv::devices::Device::DeviceFeature feature, QVariant value,
                                report::Report::ReturnCode code);

    void setFeatureAvailable(orv::devices::Device::DeviceFeature feature, bool available);
    void setDescriptorValue(orv::devices::Device::DeviceFeature feature, QVariant value);
    void setTransientValue(orv::devices::Device::DeviceFeature feature, QVariant value);
    void emitErrorOccured(int error, QString additionalText);
    void emitActionRequired(QString action, std::function<void(bool)>&& callback);

    device::DeviceHandler& deviceHandler() const;
    report::ReportHandler<report::request::RequestReport>& reportHandler() const;
    const QList<QSharedPointer<Feature>>& features() const;

Q_SIGNALS:
    void featureAvailabilityChanged(orv::devices::Device::DeviceFeature feature, bool available);
    void descriptorValue(orv::devices::Device::DeviceFeature feature, QVariant value);
    void transientValue(orv::devices::Device::DeviceFeature feature, QVariant value);
    void executed(orv::devices::Device::DeviceFeature feature, bool ok, QVariant result = QVariant());
    void errorOccured(int error, QString additionalText);
    void actionRequired(QString action, std::function<void(bool)> actionCallback);

private:
    QSharedPointer<Feature> findFeature(orv::devices::Device::DeviceFeature feature) const;

    QSet<orv::devices::Device::DeviceFeature> m_executing;
    QList<QSharedPointer<Feature>> m_features;
    device::DeviceHandler& m_deviceHandler;
};

} // namespace orv::devices::orvane::hid::feature
