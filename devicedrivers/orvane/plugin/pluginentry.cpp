// Entry of the driver plug-in; the plug-in class joins here once the device
// plug-in contract exists.
#include "devicedrivers/orvane/version.h"

extern "C" Q_DECL_EXPORT const char* orvane_driver_version()
{
    static const QByteArray text = orv::devices::orvane::version().toUtf8();
    return text.constData();
}
