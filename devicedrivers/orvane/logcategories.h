#pragma once

// The driver's Qt logging categories. Each is created on first use, with
// debug as its lowest enabled level.

#include <QLoggingCategory>

namespace orv::devices::orvane {

// The HID device, its handler, the data-field model, the report protocol and
// the report classes.
Q_DECLARE_LOGGING_CATEGORY(LogCHidDevice)
// Text that the reader itself produces: its bulk log, measurement dumps and
// diagnostic reports.
Q_DECLARE_LOGGING_CATEGORY(LogCHidDeviceLog)
// The USB HID serial adapter.
Q_DECLARE_LOGGING_CATEGORY(LogCHidSerial)
// Network discovery of readers.
Q_DECLARE_LOGGING_CATEGORY(LogCNetwork)

} // namespace orv::devices::orvane
