/*
 * A function-local static guards the call, so concurrent first callers wait for it.
 */
#include "tests/devices/testplugin.h"

#include "devices/init.h"

namespace orv::test {

void ensureDevicesInitialised()
{
    static const bool initialised = [] {
        orv::devices::init();
        return true;
    }();
    (void)initialised;
}

} // namespace orv::test
