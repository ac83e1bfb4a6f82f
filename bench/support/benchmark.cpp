/*
 * Times a callable by running it repeatedly and turns the results into console lines. measure()
 * collects one sample per call and passes them to median(), which takes its own copy to reorder.
 * The format functions produce the text that a caller hands to the report functions as the figure.
 */
#include "bench/support/benchmark.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fmt/format.h>

namespace orv::bench {

Measurement measure(const std::function<void()> &body, const MeasureOptions &options)
{
    using clock = std::chrono::steady_clock;
    body(); // warm-up: caches, lazy initialisation, first allocations
    std::vector<std::chrono::duration<double>> samples;
    std::chrono::duration<double> total{};
    // The maximum wins over both minimums. With the defaults, a 100 ms body passes 300 ms after
    // about three calls but still runs five times, while a 1 us body stops at 100000 calls, after
    // about 0.1 s.
    while (static_cast<int>(samples.size()) < options.max_repetitions
           && (static_cast<int>(samples.size()) < options.min_repetitions
               || total < options.min_total)) {
        const auto start = clock::now();
        body();
        const std::chrono::duration<double> elapsed = clock::now() - start;
        samples.push_back(elapsed);
        total += elapsed;
    }
    // Counted before the return, because the braces evaluate left to right and the samples are
    // moved away first.
    const int repetitions = static_cast<int>(samples.size());
    return {median(std::move(samples)), repetitions};
}

std::chrono::duration<double> median(std::vector<std::chrono::duration<double>> samples)
{
    if (samples.empty())
        return {};
    // An even count yields the upper of the two middle samples, not their mean: four samples give
    // index 2, the third smallest.
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

void report(std::string_view case_name, std::string_view figure)
{
    fmt::print("{:<56} {}\n", case_name, figure);
    std::fflush(stdout);
}

void report_ratio(std::string_view case_name, std::string_view figure, double ratio,
                  std::string_view reference)
{
    fmt::print("{:<56} {:<22} x{:.2f} of {}\n", case_name, figure, ratio, reference);
    std::fflush(stdout);
}

std::string format_duration(std::chrono::duration<double> duration)
{
    const double seconds = duration.count();
    if (seconds >= 1.0)
        return fmt::format("{:.3f} s", seconds);
    if (seconds >= 1e-3)
        return fmt::format("{:.3f} ms", seconds * 1e3);
    if (seconds >= 1e-6)
        return fmt::format("{:.3f} us", seconds * 1e6);
    return fmt::format("{:.1f} ns", seconds * 1e9);
}

std::string format_rate(double per_second, std::string_view unit)
{
    if (per_second >= 1e6)
        return fmt::format("{:.2f} M {}/s", per_second / 1e6, unit);
    if (per_second >= 1e3)
        return fmt::format("{:.1f} k {}/s", per_second / 1e3, unit);
    return fmt::format("{:.1f} {}/s", per_second, unit);
}

} // namespace orv::bench
