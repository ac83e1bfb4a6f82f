#include "foundation/util/timepoint.h"

#include <date/date.h>

#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace orv::foundation::util {
namespace {

std::optional<timepoint> parse_with(const std::string& text, const char* format)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    timepoint time;
    stream >> date::parse(format, time);
    if (stream.fail())
        return std::nullopt;
    return time;
}

std::string local_text(const timepoint& time, const char* format)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(time));
    std::tm local{};
    // localtime_r keeps the result in our own buffer, so any thread may call this.
    if (!::localtime_r(&seconds, &local))
        return {};
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::put_time(&local, format);
    return stream.str();
}

} // namespace

std::string serialize_timepoint(const timepoint& time)
{
    // The date library writes UTC and, for microsecond time points, the
    // six-digit fraction; before 1970 the fraction stays positive.
    return date::format("%Y-%m-%d %H:%M:%S", time);
}

std::optional<timepoint> deserialize_timepoint(const std::string& text)
{
    try {
        if (auto time = parse_with(text, "%Y-%m-%d %H:%M:%S"))
            return time;
        return parse_with(text, "%Y-%m-%d %H:%M");
    } catch (...) {
        // Texts from outside never make reading fail with an exception.
        return std::nullopt;
    }
}

std::string to_local_date_time_string(const timepoint& time)
{
    return local_text(time, "%Y-%m-%d %H:%M:%S");
}

std::string to_local_time_string(const timepoint& time, bool with_seconds)
{
    return local_text(time, with_seconds ? "%H:%M:%S" : "%H:%M");
}

} // namespace orv::foundation::util
