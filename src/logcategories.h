#pragma once

#include "foundation/logging/category.h"

// The log categories of the application. Each returns a reference to a static
// constant.
// "app": every log line of the application.
const orv::foundation::logging::Category& log_c_app();
// "sentry": its logger is made at start for a crash reporter; nothing else logs there.
const orv::foundation::logging::Category& log_c_sentry();
