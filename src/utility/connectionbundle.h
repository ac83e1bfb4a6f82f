#pragma once

#include "foundation/util/connectionbundle.h"

namespace utility {

// The application uses the foundation's bundle of signal connections.
using ConnectionBundle = orv::foundation::util::ConnectionBundle;

} // namespace utility
