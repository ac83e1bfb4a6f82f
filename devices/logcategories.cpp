#include "devices/logcategories.h"

namespace orv::devices {

// Both categories are created on first use and live until the process ends;
// every level is enabled unless the process's logging rules say otherwise.
const QLoggingCategory& LogCDevices()
{
    static const QLoggingCategory category("orv.devices", QtDebugMsg);
    return category;
}

const QLoggingCategory& LogCDriver()
{
    static const QLoggingCategory category("orv.devices.driver", QtDebugMsg);
    return category;
}

} // namespace orv::devices
