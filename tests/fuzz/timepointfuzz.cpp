// Stored time texts (deserialize_timepoint): any text gives a time point or
// nothing, and a time point read writes back to a text that reads as the same
// time point.

#include "foundation/util/timepoint.h"
#include "fuzzinput.h"

#include <cstdlib>

using namespace orv::foundation::util;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto time = deserialize_timepoint(std::string(orv::fuzz::as_text(data, size)));
    if (!time)
        return 0;
    const auto again = deserialize_timepoint(serialize_timepoint(*time));
    if (again != time)
        std::abort();
    return 0;
}
