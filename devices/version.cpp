/*
 * Fills both placeholders in one call, so the text reads "v1.7.0 (db39d7ae)" with the present
 * constants.
 */
#include "devices/version.h"

namespace orv::devices {
namespace {
constexpr auto versionNumber = "1.7.0";
constexpr auto buildIdentifier = "db39d7ae";
} // namespace

QString version()
{
    return QStringLiteral("v%1 (%2)")
        .arg(QLatin1String(versionNumber), QLatin1String(buildIdentifier));
}

} // namespace orv::devices
