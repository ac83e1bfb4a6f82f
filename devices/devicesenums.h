#pragma once

#include "devices/orvdevices_global.h"

#include <QMetaType>
#include <QObject>

// The enumerations of the orv::devices namespace, registered with the
// namespace's own meta object ("orv::devices") so that debug output prints
// their names and QML code can use them.
namespace orv::devices {
Q_NAMESPACE_EXPORT(ORVDEVICES_EXPORT)

// The LED bar effects a reader can show.
enum class LedBarEffect_Effect : quint8 {
    Solid = 0,
    Progress = 1,
    Cylon = 2,
    Rainbow = 3,
    Blinking = 4,
    Breathing = 5,
};
Q_ENUM_NS(LedBarEffect_Effect)

// The state of the device's plate slot.
enum class SlotStatus : qint32 {
    Empty = 0,
    Occupied = 1,
    Unknown = 2,
};
Q_ENUM_NS(SlotStatus)

} // namespace orv::devices
