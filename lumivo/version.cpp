/*
 * Hands out a fixed version text, built at compile time without heap allocation.
 */
#include "lumivo/version.h"

namespace orv::lumivo {

QString version()
{
    return QStringLiteral("2026.06.1");
}

} // namespace orv::lumivo
