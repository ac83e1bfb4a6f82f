#include "devicedrivers/orvane/version.h"

namespace orv::devices::orvane {

QString version()
{
    return QStringLiteral("2026.06.1");
}

} // namespace orv::devices::orvane
