#pragma once

namespace orv::foundation::plot::detail::scale_arithmetic {

// Relative tolerance of tick alignment and tick comparisons (of a step or width).
inline constexpr double tick_tolerance = 1.0e-6;
// No division holds more ticks of one kind than this.
inline constexpr int max_ticks = 10000;

// A "nice" base-10 step that divides `width` into at most `steps` parts: the
// width shrunk by the tick tolerance and divided by the steps, rounded up to a
// mantissa of 1, 2, 5 or 10. Zero for a zero width or no steps.
double nice_step(double width, int steps);

// value rounded down / up to a multiple of step, with a tolerance of
// tick_tolerance * step, so a value a hair beyond a multiple stays on it.
double floor_eps(double value, double step);
double ceil_eps(double value, double step);

// -1, 0 or 1 when a is below, within tick_tolerance * |size| of, or above b.
int fuzzy_compare(double a, double b, double size);

// Qt's fuzzy equality of doubles (relative 1e-12).
bool fuzzy_equal(double a, double b);

// The interval [v - d, v + d] around a single value: d = 0.5 for 0, else |v|/2.
void widen_single_value(double value, double& lower, double& upper);

// Both bounds and their difference are finite numbers.
bool usable_interval(double lower, double upper);

} // namespace orv::foundation::plot::detail::scale_arithmetic
