#pragma once

#include "foundation/util/timepoint.h"

namespace orv::foundation::data::record {

// The time stamps of stored records, written and read in the stored time form.
using TimePoint = util::timepoint;

// The current system time at the stored resolution.
inline TimePoint current_time()
{
    return util::current_timepoint();
}

} // namespace orv::foundation::data::record
