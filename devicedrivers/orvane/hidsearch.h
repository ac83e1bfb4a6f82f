#pragma once

// Finding USB HID readers: each matching device becomes a DeviceInfo whose
// location is a compact JSON text that says how to open the device and how
// to find it again after it re-enumerated (for example after a reboot into
// its boot loader).

#include "devicedrivers/orvane/hidbackend.h"
#include "devices/deviceinfo.h"

#include <QList>
#include <QString>

#include <optional>
#include <tuple>

namespace orv::devices::orvane {

// The location key that holds the platform path the adapter opens.
inline constexpr auto LOCATION_PROPERTY_PATH = "path";

struct HidSearchInfo
{
    quint16 vendorId = 0;  // 0 matches every vendor
    quint16 productId = 0; // 0 matches every product
    QString driver;        // copied into each record's driver field
    // When set, the product string must contain this text (letter case counts).
    std::optional<QString> partialProductName;

    bool operator==(const HidSearchInfo&) const = default;
};

// The attached HID devices that match `search`, in enumeration order, through
// the process's HID back end.
QList<DeviceInfo> availableHidDevices(const HidSearchInfo& search, bool uniqueForReconnect,
                                      const std::optional<HidSearchInfo>& alternative = {});

// The record of one enumerated device, or none when it does not match or has
// no name or no serial number.
std::optional<DeviceInfo> toDeviceInfo(const HidDeviceEntry& entry, const HidSearchInfo& search,
                                       bool uniqueForReconnect,
                                       const std::optional<HidSearchInfo>& alternative = {});

// The search, the unique-for-reconnect flag and the alternative search stored
// in a record's location.
std::tuple<HidSearchInfo, bool, std::optional<HidSearchInfo>> toSearchInfo(const DeviceInfo& info);

} // namespace orv::devices::orvane
