#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace orv::foundation::data::detail {

using StoredTimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

// The stored text form of a time point: UTC, "YYYY-MM-DD HH:MM:SS.ffffff".
// Stored texts sort in time order as plain text, which the database's
// newest-first loading relies on.
std::string stored_time_text(StoredTimePoint time);

// Reads a stored time text; "YYYY-MM-DD HH:MM" without seconds is accepted too,
// and anything after the parsed part is ignored. Nothing for any other text.
std::optional<StoredTimePoint> parse_stored_time(const std::string& text);

// The current system time at microsecond resolution.
StoredTimePoint stored_now();

} // namespace orv::foundation::data::detail
