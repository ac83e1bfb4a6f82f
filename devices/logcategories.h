#pragma once

#include "devices/orvdevices_global.h"

#include <QLoggingCategory>

namespace orv::devices {

// "orv.devices": initialisation, plug-in loading, device creation, translations,
// execution requests, device errors and actions.
ORVDEVICES_EXPORT const QLoggingCategory& LogCDevices();

// "orv.devices.driver": refused executions and the drivers' own messages.
ORVDEVICES_EXPORT const QLoggingCategory& LogCDriver();

} // namespace orv::devices
