#include "devices/version.h"

namespace orv::devices {

QString version()
{
    return QStringLiteral("2026.06.1");
}

} // namespace orv::devices
