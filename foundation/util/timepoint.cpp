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

// The minute form of a text, and whether ":" and the seconds follow it. The
// date library's "%S" reads digits and the decimal point; where it finds
// neither it fails, but first converts the seconds value it never set, so
// such a text must not reach it (it reads in the minute form, as it always did).
struct MinuteForm
{
    std::optional<timepoint> time;
    bool seconds_follow = false;
};

MinuteForm parse_minute_form(const std::string& text)
{
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    timepoint time;
    stream >> date::parse("%Y-%m-%d %H:%M", time);
    if (stream.fail())
        return {};
    const bool colon = stream.get() == ':';
    const auto next = std::istringstream::traits_type::to_char_type(stream.peek());
    const bool seconds = !stream.eof() && ((next >= '0' && next <= '9') || next == '.');
    return {time, colon && seconds};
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
        // A text that does not read in the minute form does not read with
        // seconds either: the seconds form only adds a field to check.
        const MinuteForm minutes = parse_minute_form(text);
        if (minutes.seconds_follow) {
            if (auto time = parse_with(text, "%Y-%m-%d %H:%M:%S"))
                return time;
        }
        return minutes.time;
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

timepoint current_timepoint()
{
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

} // namespace orv::foundation::util
