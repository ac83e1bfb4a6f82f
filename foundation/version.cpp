/*
 * Gives the version as a view of a string literal, which stays valid for the whole run.
 */
#include "foundation/version.h"

namespace orv::foundation {

std::string_view version()
{
    return "2026.06.1";
}

} // namespace orv::foundation
