#include "foundation/util/timepoint.h"

#include <date/date.h>

#include <cstddef>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string_view>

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

// The form serialize_timepoint() writes, "YYYY-MM-DD HH:MM:SS.ffffff", read
// without a stream: every stored document holds several such texts, and a
// start reads thousands of documents. Nothing for any other text, and for
// fields out of range (second 60 included), which the date library reads.
std::optional<timepoint> parse_stored_form(std::string_view text)
{
    constexpr std::string_view shape = "0000-00-00 00:00:00.000000";
    if (text.size() != shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (shape[i] == '0' ? !digit : text[i] != shape[i])
            return std::nullopt;
    }
    const auto number = [text](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const date::year_month_day day{date::year(number(0, 4)), date::month(static_cast<unsigned>(number(5, 2))),
                                   date::day(static_cast<unsigned>(number(8, 2)))};
    const int hours = number(11, 2);
    const int minutes = number(14, 2);
    const int seconds = number(17, 2);
    if (!day.ok() || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return timepoint(date::sys_days(day).time_since_epoch() + std::chrono::hours(hours)
                     + std::chrono::minutes(minutes) + std::chrono::seconds(seconds)
                     + std::chrono::microseconds(number(20, 6)));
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
    if (auto time = parse_stored_form(text))
        return time;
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
