/*
 * Keeps a reader's state in a private record and turns each change to it into a Qt signal. Driver
 * subclasses feed the record through the protected setters, and callers read it back through the
 * getters. The setters write the new value before they emit, so a directly connected slot that
 * calls a getter already sees it. Requests go the other way: execute(), confirmAction() and
 * abortAction() do the shared part here and then call the driver's virtual Impl methods. Nothing
 * here takes a lock, so all calls belong on the device's own thread.
 */
#include "devices/device.h"

#include "devices/errorcodes.h"
#include "devices/logcategories.h"
#include "devices/valuerecords.h"

#include <QMetaEnum>
#include <QStringList>

#include <map>
#include <optional>

namespace orv::devices {

int Device::NEXT_ACTION_ID = 0;

namespace detail {

// One entry per feature that the device has mentioned; never deleted.
struct FeatureEntry
{
    // False also for an entry that exists only because a descriptor or configuration was stored
    // before the feature was added.
    bool available = false;
    QVariant descriptor;
    QVariant configuration;
};

class DevicePrivate
{
public:
    explicit DevicePrivate(const DeviceInfo& info)
        : deviceInfo(info)
    {
    }

    // The entry of `feature`, created with defaults on first writing access.
    FeatureEntry& entry(Device::DeviceFeature feature) { return features[feature]; }

    // Looks up without creating, so a query about a feature never mentioned leaves the table as it
    // was and gives null.
    const FeatureEntry* find(Device::DeviceFeature feature) const
    {
        const auto it = features.find(feature);
        return it == features.end() ? nullptr : &it->second;
    }

    bool open = false;
    bool busy = false;
    int errorCode = NO_DEVICE_ERROR;
    QString errorAdditionalInfo;
    // Empty means no override: name() and serial() then fall back to deviceInfo, and setting an
    // empty text drops an override again.
    QString name;
    QString serial;
    DeviceInfo deviceInfo;
    // The key order gives availableFeatures() its ascending result. Map nodes do not move on
    // insertion, so a reference from entry() survives the adding of other features.
    std::map<Device::DeviceFeature, FeatureEntry> features;
};

} // namespace detail

namespace {

// The errors that belong to one feature run or its settings. clearFeatureErrors() drops only
// these; any other code stays until setError() replaces it.
bool isFeatureError(int code)
{
    return code == ERROR_DEVICE_INVALID_CONFIGURATION || code == ERROR_DEVICE_NOT_CALIBRATED;
}

QString joinNumbers(const QList<int>& numbers)
{
    QStringList texts;
    texts.reserve(numbers.size());
    for (int number : numbers)
        texts.append(QString::number(number));
    return texts.join(QStringLiteral(", "));
}

} // namespace

const char* featureName(Device::DeviceFeature feature)
{
    // valueToKey() returns null for a number outside the enum, such as 14, and streaming a null
    // text must be avoided, hence the fallback.
    const char* key = QMetaEnum::fromType<Device::DeviceFeature>().valueToKey(feature);
    return key ? key : "DF_Unknown";
}

Device::Device(const DeviceInfo& info, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<detail::DevicePrivate>(info))
{
}

Device::~Device() = default;

bool Device::isOpen() const
{
    return d->open;
}

bool Device::isBusy() const
{
    return d->busy;
}

QString Device::name() const
{
    return d->name.isEmpty() ? d->deviceInfo.name() : d->name;
}

QString Device::serial() const
{
    return d->serial.isEmpty() ? d->deviceInfo.serial() : d->serial;
}

QString Device::location() const
{
    return d->deviceInfo.location();
}

QString Device::driver() const
{
    return d->deviceInfo.driver();
}

DeviceInfo Device::deviceInfo() const
{
    return d->deviceInfo;
}

QList<int> Device::availableFeatures() const
{
    QList<int> features;
    for (const auto& [feature, entry] : d->features) {
        if (entry.available)
            features.append(feature);
    }
    return features;
}

int Device::errorCode() const
{
    return d->errorCode;
}

QString Device::errorTrId() const
{
    return mapErrorToTrId(d->errorCode);
}

QString Device::errorAdditionalInfoTrId() const
{
    return d->errorAdditionalInfo;
}

bool Device::hasFeature(DeviceFeature feature) const
{
    const auto* entry = d->find(feature);
    return entry && entry->available;
}

QVariant Device::descriptor(DeviceFeature feature) const
{
    const auto* entry = d->find(feature);
    return entry ? entry->descriptor : QVariant();
}

QVariant Device::configuration(DeviceFeature feature) const
{
    const auto* entry = d->find(feature);
    return entry ? entry->configuration : QVariant();
}

void Device::setConfiguration(DeviceFeature feature, const QVariant& configuration)
{
    // Stored and announced even when unchanged, so that a caller setting the
    // same configuration again gets it validated again.
    d->entry(feature).configuration = configuration;
    // Announced before validation, so slots of configurationChanged run while errorCode() still
    // has its earlier value.
    emit configurationChanged(feature);
    validateConfiguration(feature, configuration);
}

bool Device::validateConfiguration(DeviceFeature feature, const QVariant& configuration)
{
    // Anything but an available absorbance feature passes unchecked. A configuration stored before
    // the feature is added is therefore not checked here, and addFeature() does not check it
    // later.
    if (feature != DF_AbsorbanceMeasurement || !hasFeature(DF_AbsorbanceMeasurement))
        return true;

    const QList<int> selected = selectedWavelengths(configuration);
    // Without a usable list in the descriptor the offer is empty, and then no measurement
    // wavelength fits.
    const QList<int> offered = integerList(descriptor(DF_AbsorbanceMeasurement)).value_or(QList<int>{});
    // Position 0 is the measurement, position 1 the reference; a missing one reads as 0. With 405,
    // 450 and 620 offered, the selection 450, 620 passes, 450 alone passes with reference 0, 450,
    // 500 fails, and an empty selection fails because 0 is not offered.
    const int measurement = selected.value(0, 0);
    const int reference = selected.value(1, 0);
    // A reference wavelength below 1 means that none is selected.
    const bool valid = offered.contains(measurement) && (reference < 1 || offered.contains(reference));
    if (valid)
        return true;

    setError(ERROR_DEVICE_INVALID_CONFIGURATION,
             QStringLiteral("Selected wavelengths: %1\nAvailable wavelengths: %2")
                 .arg(joinNumbers(selected), joinNumbers(offered)));
    return false;
}

void Device::setName(const QString& name)
{
    if (name == d->name)
        return;
    d->name = name;
    emit nameChanged();
}

void Device::execute(DeviceFeature feature)
{
    qCInfo(LogCDevices()) << "Feature execution requested:" << featureName(feature);
    // Comes before the checks, so an error that executeImpl() sets during this run is not wiped.
    clearFeatureErrors();
    if (d->open && hasFeature(feature)) {
        // The base emits no executed() on this path; reporting the result is left to the driver.
        executeImpl(feature);
        return;
    }
    if (d->open)
        qCWarning(LogCDriver()) << "Feature not available:" << featureName(feature);
    else
        qCWarning(LogCDriver()) << "Device is not open.";
    emit executed(feature, false, QVariant());
}

void Device::clearFeatureErrors()
{
    if (!isFeatureError(d->errorCode))
        return;
    d->errorCode = NO_DEVICE_ERROR;
    d->errorAdditionalInfo.clear();
    emit errorChanged();
}

void Device::confirmAction(int actionId)
{
    emit actionConfirmed(actionId);
    confirmActionImpl(actionId);
}

void Device::abortAction(int actionId)
{
    abortActionImpl(actionId);
}

void Device::setSerial(const QString& serial)
{
    if (serial == d->serial)
        return;
    d->serial = serial;
    emit serialChanged();
}

void Device::setOpen(bool open)
{
    if (open == d->open)
        return;
    d->open = open;
    emit openChanged(open);
}

void Device::setBusy(bool busy)
{
    if (busy == d->busy)
        return;
    d->busy = busy;
    emit busyChanged(busy);
}

void Device::setStatus(QFlags<StatusFlag> status)
{
    // Both flags are applied, so an absent one resets its state. Open goes first: slots of
    // openChanged still see the old busy value.
    setOpen(status.testFlag(StatusFlag::Open));
    setBusy(status.testFlag(StatusFlag::Busy));
}

void Device::setDeviceInfo(const DeviceInfo& info)
{
    if (info == d->deviceInfo)
        return;
    d->deviceInfo = info;
    emit deviceInfoChanged();
    // The effective texts follow the record only where no override is set.
    if (d->serial.isEmpty())
        emit serialChanged();
    if (d->name.isEmpty())
        emit nameChanged();
}

void Device::addFeature(DeviceFeature feature)
{
    auto& entry = d->entry(feature);
    if (entry.available)
        return;
    entry.available = true;
    emit featuresChanged(feature);
}

void Device::addFeature(const QList<DeviceFeature>& features)
{
    for (DeviceFeature feature : features)
        addFeature(feature);
}

void Device::removeFeature(DeviceFeature feature)
{
    // Descriptor and configuration stay for when the feature comes back.
    auto& entry = d->entry(feature);
    if (!entry.available)
        return;
    entry.available = false;
    emit featuresChanged(feature);
}

void Device::removeFeature(const QList<DeviceFeature>& features)
{
    for (DeviceFeature feature : features)
        removeFeature(feature);
}

void Device::removeAllFeatures()
{
    // The keys are copied first because removeFeature() emits, and a slot may change the table
    // during the loop.
    QList<DeviceFeature> known;
    for (const auto& [feature, entry] : d->features)
        known.append(feature);
    removeFeature(known);
}

void Device::setDescriptor(DeviceFeature feature, const QVariant& descriptor)
{
    auto& entry = d->entry(feature);
    if (entry.descriptor == descriptor)
        return;
    entry.descriptor = descriptor;
    emit descriptorChanged(feature);
}

void Device::setError(int errorCode, const QString& additionalInfoTrId)
{
    // The same code with different additional information still counts as a change and is
    // announced.
    if (errorCode == d->errorCode && additionalInfoTrId == d->errorAdditionalInfo)
        return;
    if (errorCode != NO_DEVICE_ERROR) {
        qCWarning(LogCDevices()) << "Device error:" << Qt::hex << Qt::showbase << errorCode
                                 << "\n\t" << mapErrorToTrId(errorCode) << "\n\t"
                                 << additionalInfoTrId;
    }
    d->errorCode = errorCode;
    d->errorAdditionalInfo = additionalInfoTrId;
    emit errorChanged();
}

int Device::emitActionRequired(QString&& action)
{
    qCDebug(LogCDevices()) << "Driver requested action:" << action;
    // The first request gets 0, the next 1, whichever device asks. The signal goes out before the
    // id is returned, so a direct slot may confirm the action before the driver has stored its id.
    const int id = NEXT_ACTION_ID++;
    emit actionRequired(id, action);
    return id;
}

void Device::confirmActionImpl(int actionId)
{
    qCWarning(LogCDevices()) << "Action confirmed, but not handled:" << actionId;
}

void Device::abortActionImpl(int /*actionId*/)
{
}

} // namespace orv::devices
