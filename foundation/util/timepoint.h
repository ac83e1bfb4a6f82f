#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace orv::foundation::util {

// A point of the system clock to the microsecond: the time stored in records,
// documents and database entries.
using timepoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

// The stored form, in UTC with six fraction digits, e.g. "2026-06-01 14:03:07.123456".
// Texts of this form sort in time order.
std::string serialize_timepoint(const timepoint& time);

// The time point that a stored text names, read as UTC: "%Y-%m-%d %H:%M:%S"
// (the seconds may carry up to six fraction digits), else "%Y-%m-%d %H:%M".
// Text after the parsed part is not looked at. Gives nothing, and never
// throws, when neither form fits or a field is out of range.
std::optional<timepoint> deserialize_timepoint(const std::string& text);

// Local date and time to the second, "%Y-%m-%d %H:%M:%S". Empty when the
// platform cannot convert the time point to a calendar time.
std::string to_local_date_time_string(const timepoint& time);

// Local time of day, "%H:%M:%S" with seconds, "%H:%M" without. Empty when the
// platform cannot convert the time point to a calendar time.
std::string to_local_time_string(const timepoint& time, bool with_seconds);

} // namespace orv::foundation::util
