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

// How long the reader driver of a view test waits for a simulated reader's
// acknowledgement. The reader acknowledges at once, but the acknowledgement is
// read only when the main thread is free again, and a view test's own work
// (building or tearing down a window on a loaded machine) can hold it for
// longer than a signal wait. Data replies follow their acknowledgement
// together with it, so they keep signal_timeout.
inline constexpr std::chrono::milliseconds reader_acknowledgement_timeout = 60s;

// How long to wait when checking that something does NOT happen.
inline constexpr std::chrono::milliseconds quiet_period = 200ms;

} // namespace orv::test
