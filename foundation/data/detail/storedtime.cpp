#include "foundation/data/detail/storedtime.h"

#include <date/date.h>

#include <sstream>

namespace orv::foundation::data::detail {

std::string stored_time_text(StoredTimePoint time)
{
    // date's formatter writes the seconds with the six fraction digits of the
    // microsecond duration, and floors times before 1970 correctly.
    return date::format("%Y-%m-%d %H:%M:%S", time);
}

std::optional<StoredTimePoint> parse_stored_time(const std::string& text)
{
    StoredTimePoint time;
    std::istringstream in(text);
    in >> date::parse("%Y-%m-%d %H:%M:%S", time);
    if (!in.fail())
        return time;

    std::istringstream retry(text);
    std::chrono::time_point<std::chrono::system_clock, std::chrono::minutes> minutes;
    retry >> date::parse("%Y-%m-%d %H:%M", minutes);
    if (!retry.fail())
        return std::chrono::time_point_cast<std::chrono::microseconds>(minutes);
    return std::nullopt;
}

StoredTimePoint stored_now()
{
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

} // namespace orv::foundation::data::detail
