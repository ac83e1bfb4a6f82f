#pragma once

#include <chrono>

namespace orv::test {

using namespace std::chrono_literals;

// Longest wait for a signal or condition that is expected to happen. Generous,
// so a loaded CI machine does not fail tests; waits end as soon as it happens.
inline constexpr std::chrono::milliseconds signal_timeout = 10s;

// Longest wait for a whole program started as a child process to get going or
// to end: starting Qt Quick takes far longer than a signal inside a test.
inline constexpr std::chrono::milliseconds program_timeout = 30s;

// How long to wait when checking that something does NOT happen.
inline constexpr std::chrono::milliseconds quiet_period = 200ms;

} // namespace orv::test
