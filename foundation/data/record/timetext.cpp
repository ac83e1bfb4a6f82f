#include "foundation/data/record/timetext.h"

#include <date/date.h>

#include <sstream>

namespace orv::foundation::data::record {

TimePoint current_time()
{
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::string serialize_time_text(TimePoint time)
{
    // The classic locale keeps the point as the fraction separator; date
    // keeps times before 1970 as the second below plus a positive fraction.
    return date::format(std::locale::classic(), "%Y-%m-%d %H:%M:%S", time);
}

std::optional<TimePoint> deserialize_time_text(std::string_view text)
{
    const std::string copy(text);
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M"}) {
        std::istringstream stream(copy);
        stream.imbue(std::locale::classic());
        TimePoint time;
        stream >> date::parse(format, time);
        if (!stream.fail())
            return time;
    }
    return std::nullopt;
}

} // namespace orv::foundation::data::record
