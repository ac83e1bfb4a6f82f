#include "devicedrivers/orvane/hidsearch.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace orv::devices::orvane {

namespace {

QJsonObject searchObject(const HidSearchInfo& search)
{
    QJsonObject object{{QStringLiteral("vid"), search.vendorId},
                       {QStringLiteral("pid"), search.productId}};
    if (search.partialProductName)
        object.insert(QStringLiteral("partialProductName"), *search.partialProductName);
    return object;
}

// A 16-bit id from a JSON value; 0 when missing or not a number.
quint16 usbId(const QJsonValue& value)
{
    return static_cast<quint16>(value.toInteger(0));
}

HidSearchInfo searchFromObject(const QJsonObject& object, const QString& driver)
{
    HidSearchInfo search{usbId(object.value(QStringLiteral("vid"))),
                         usbId(object.value(QStringLiteral("pid"))), driver, std::nullopt};
    if (object.contains(QStringLiteral("partialProductName")))
        search.partialProductName = object.value(QStringLiteral("partialProductName")).toString();
    return search;
}

} // namespace

QList<DeviceInfo> availableHidDevices(const HidSearchInfo& search, bool uniqueForReconnect,
                                      const std::optional<HidSearchInfo>& alternative)
{
    QList<DeviceInfo> found;
    for (const auto& entry : hidBackend()->enumerate(search.vendorId, search.productId)) {
        if (auto info = toDeviceInfo(entry, search, uniqueForReconnect, alternative))
            found.append(*info);
    }
    return found;
}

std::optional<DeviceInfo> toDeviceInfo(const HidDeviceEntry& entry, const HidSearchInfo& search,
                                       bool uniqueForReconnect,
                                       const std::optional<HidSearchInfo>& alternative)
{
    if (search.partialProductName && !entry.product.contains(*search.partialProductName))
        return std::nullopt;
    const QString name = entry.product.trimmed();
    if (name.isEmpty() || entry.serialNumber.isEmpty())
        return std::nullopt;

    QJsonObject location{{QLatin1String(LOCATION_PROPERTY_PATH), QString::fromUtf8(entry.path)},
                         {QStringLiteral("vid"), entry.vendorId},
                         {QStringLiteral("pid"), entry.productId},
                         {QStringLiteral("uniqueForReconnect"), uniqueForReconnect}};
    if (search.partialProductName)
        location.insert(QStringLiteral("partialProductName"), *search.partialProductName);
    if (alternative)
        location.insert(QStringLiteral("reconnectAlternative"), searchObject(*alternative));

    return DeviceInfo(DeviceInfo::UsbHid, search.driver,
                      QString::fromUtf8(QJsonDocument(location).toJson(QJsonDocument::Compact)),
                      entry.manufacturer, name, entry.serialNumber);
}

std::tuple<HidSearchInfo, bool, std::optional<HidSearchInfo>> toSearchInfo(const DeviceInfo& info)
{
    if (info.location().isEmpty())
        return {HidSearchInfo{}, false, std::nullopt};

    const QJsonObject location = QJsonDocument::fromJson(info.location().toUtf8()).object();
    const HidSearchInfo search = searchFromObject(location, info.driver());
    const bool unique = location.value(QStringLiteral("uniqueForReconnect")).toBool(false);
    std::optional<HidSearchInfo> alternative;
    if (location.contains(QStringLiteral("reconnectAlternative"))) {
        alternative = searchFromObject(
            location.value(QStringLiteral("reconnectAlternative")).toObject(), info.driver());
    }
    return {search, unique, alternative};
}

} // namespace orv::devices::orvane
