/*
 * Gives the module's version text as a compile-time string literal.
 */
#include "lumivo/frostedglass/version.h"

namespace orv::lumivo::frostedglass {

QString version()
{
    return QStringLiteral("2026.06.1");
}

} // namespace orv::lumivo::frostedglass
