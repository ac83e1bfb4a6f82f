/*
 * Builds each category as a function-local static on its first call, so callers need no set-up
 * order.
 */
#include "logcategories.h"

const orv::foundation::logging::Category& log_c_app()
{
    static const orv::foundation::logging::Category category{"app"};
    return category;
}

const orv::foundation::logging::Category& log_c_sentry()
{
    static const orv::foundation::logging::Category category{"sentry"};
    return category;
}
