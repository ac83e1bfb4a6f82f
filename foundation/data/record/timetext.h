#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace orv::foundation::data::record {

// The time stamps of stored records: system-clock time in microseconds.
using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

// The current system time, truncated to microseconds.
TimePoint current_time();

// The stored form of a time stamp: UTC "YYYY-MM-DD hh:mm:ss.ffffff", always
// with six fraction digits.
std::string serialize_time_text(TimePoint time);

// Reads a stored time text as UTC: "%Y-%m-%d %H:%M:%S" (seconds may carry a
// fraction), else "%Y-%m-%d %H:%M". Nothing when neither form reads.
std::optional<TimePoint> deserialize_time_text(std::string_view text);

} // namespace orv::foundation::data::record
