#pragma once

// Millisecond arithmetic of the kinetic interval grids: sums and products
// saturate instead of overflowing, so that a grid of huge intervals or
// durations stays ordered.
#include <QDateTime>

#include <cstdint>
#include <limits>

namespace readout::kinetic_grid {

using Millis = std::int64_t;

// The longest wait a timer takes: a QTimer's interval is an int of milliseconds.
inline constexpr Millis longest_timer_wait = std::numeric_limits<int>::max();

inline Millis saturating_add(Millis left, Millis right)
{
    Millis result = 0;
    if (__builtin_add_overflow(left, right, &result))
        return right > 0 ? std::numeric_limits<Millis>::max() : std::numeric_limits<Millis>::min();
    return result;
}

inline Millis saturating_multiply(Millis left, Millis right)
{
    Millis result = 0;
    if (__builtin_mul_overflow(left, right, &result))
        return (left < 0) != (right < 0) ? std::numeric_limits<Millis>::min() : std::numeric_limits<Millis>::max();
    return result;
}

inline QDateTime later_by(const QDateTime& time, Millis millis)
{
    return QDateTime::fromMSecsSinceEpoch(saturating_add(time.toMSecsSinceEpoch(), millis), Qt::UTC);
}

} // namespace readout::kinetic_grid
