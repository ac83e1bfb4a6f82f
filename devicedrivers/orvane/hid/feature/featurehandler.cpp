/*
 * Starts features by type and turns what they report into Qt signals. m_executing holds the types
 * under way: executeImpl() adds the mark, finishFeatureExecution() removes it, and a second start
 * is refused in between. Availability, descriptor and transient values pass straight through
 * without being stored here.
 */
#include "devicedrivers/orvane/hid/feature/featurehandler.h"

#include "devicedrivers/orvane/hid/device/devicehandler.h"
#include "devicedrivers/orvane/hid/report/protocolhandler.h"
#include "devicedrivers/orvane/logcategories.h"
#include "devices/logcategories.h"

#include <QDebug>

namespace orv::devices::orvane::hid::feature {

using orv::devices::Device;

FeatureHandler::FeatureHandler(device::DeviceHandler& deviceHandler)
    : QObject(nullptr)
    , m_deviceHandler(deviceHandler)
{
}

FeatureHandler::~FeatureHandler() = default;

void FeatureHandler::execute(Device::DeviceFeature feature)
{
    executeImpl(feature, std::nullopt);
}

// Both refusals call the callback with false before returning and emit no executed signal, so a
// caller without a callback learns of them only from the log.
void FeatureHandler::executeImpl(Device::DeviceFeature feature, FeatureCallback&& callback)
{
    if (m_executing.contains(feature)) {
        qCWarning(LogCHidDevice) << "Feature execution requested, but execution of this feature is already underway:"
                                 << orv::devices::featureName(feature);
        Feature::callIfValid(callback, false, QVariant());
        return;
    }
    // Only presence in the list is checked, not the feature's available() state. The shared
    // pointer also keeps the feature alive until trigger() returns.
    const QSharedPointer<Feature> target = findFeature(feature);
    if (!target) {
        qCCritical(LogCHidDevice).nospace() << "The requested feature is not available: " << feature;
        Feature::callIfValid(callback, false, QVariant());
        return;
    }
    // Marked before trigger: a feature that ends at once inside trigger
    // leaves its type idle again.
    m_executing.insert(feature);
    target->trigger(std::move(callback));
}

// Stops no running feature and calls no callback; only the marks go, so each type can be executed
// again at once.
void FeatureHandler::resetExecution()
{
    m_executing.clear();
}

bool FeatureHandler::currentlyExecuting(Device::DeviceFeature feature) const
{
    return m_executing.contains(feature);
}

void FeatureHandler::finishFeatureExecution(Device::DeviceFeature feature, QVariant value,
                                            report::Report::ReturnCode code)
{
    // An end without a mark belongs to an execution the reader started by
    // itself or to one whose mark a reset dropped; it is reported all the same.
    const bool marked = m_executing.remove(feature);
    // The mark is gone before the signal below, so a slot connected directly may execute the same
    // feature again.
    qCInfo(orv::devices::LogCDevices)
        << (marked ? "Feature execution finished:" : "Device triggered feature execution finished:")
        << "\n\tFeature:" << orv::devices::featureName(feature) << "\n\tReturnCode:" << static_cast<int>(code)
        << "\n\tValue:" << value;
    // The value is sent on failure as well; a diagnostics run that fails late, for example, still
    // delivers its partial text.
    Q_EMIT executed(feature, code == report::Report::ReturnCode::Ok, value);
}

void FeatureHandler::setFeatureAvailable(Device::DeviceFeature feature, bool available)
{
    Q_EMIT featureAvailabilityChanged(feature, available);
}

void FeatureHandler::setDescriptorValue(Device::DeviceFeature feature, QVariant value)
{
    Q_EMIT descriptorValue(feature, value);
}

void FeatureHandler::setTransientValue(Device::DeviceFeature feature, QVariant value)
{
    Q_EMIT transientValue(feature, value);
}

void FeatureHandler::emitErrorOccured(int error, QString additionalText)
{
    Q_EMIT errorOccured(error, additionalText);
}

void FeatureHandler::emitActionRequired(QString action, std::function<void(bool)>&& callback)
{
    Q_EMIT actionRequired(action, std::move(callback));
}

device::DeviceHandler& FeatureHandler::deviceHandler() const
{
    return m_deviceHandler;
}

report::ReportHandler<report::request::RequestReport>& FeatureHandler::reportHandler() const
{
    // Looked up on each call and dereferenced unchecked, so the device handler must have its
    // protocol handler before a feature asks for reports.
    return m_deviceHandler.protocolHandler()->requestHandler();
}

const QList<QSharedPointer<Feature>>& FeatureHandler::features() const
{
    return m_features;
}

QSharedPointer<Feature> FeatureHandler::findFeature(Device::DeviceFeature feature) const
{
    // The first match wins, so a second feature of the same type would not be found. Entries must
    // not be null.
    for (const auto& candidate : m_features) {
        if (candidate->type() == feature)
            return candidate;
    }
    // A null pointer tells the caller that no feature has this type.
    return {};
}

} // namespace orv::devices::orvane::hid::feature
