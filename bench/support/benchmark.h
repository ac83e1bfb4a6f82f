#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::bench {

// The median time of one call of a measured body, and how often it ran.
struct Measurement
{
    std::chrono::duration<double> median;
    int repetitions = 0;
};

struct MeasureOptions
{
    // Each case runs at least this often and at least this long, so a short
    // body is repeated until its median is stable.
    int min_repetitions = 5;
    std::chrono::duration<double> min_total = std::chrono::milliseconds(300);
    // Upper bound, so a slow body does not make a program run for minutes.
    int max_repetitions = 100000;
};

// Calls body repeatedly (after one warm-up call) and returns the median.
Measurement measure(const std::function<void()> &body, const MeasureOptions &options = {});

// The median of samples measured elsewhere (zero for none), for benchmarks
// that time parts of one run instead of a whole body.
std::chrono::duration<double> median(std::vector<std::chrono::duration<double>> samples);

// Prints one line: the case name, padded, then the figure.
void report(std::string_view case_name, std::string_view figure);

// Prints one line: the case name, the figure and a ratio against a reference
// measured in the same run (for example "x1.84 of raw SQLite").
void report_ratio(std::string_view case_name, std::string_view figure, double ratio,
                  std::string_view reference);

// A duration as a short text with a fitting unit ("12.3 us", "4.56 ms").
std::string format_duration(std::chrono::duration<double> duration);

// A rate as a short text with a decimal prefix ("152.3 k frames/s").
std::string format_rate(double per_second, std::string_view unit);

} // namespace orv::bench
