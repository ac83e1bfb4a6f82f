/*
 * Chooses rounded bounds and tick positions for a linear axis. auto_scale lets auto_scale_interval
 * widen the data range to multiples of a step and passes that step to divide_scale, which builds
 * the ticks. divide_scale also works alone on fixed bounds, choosing a step itself when given 0. A
 * step of 0 from auto_scale_interval signals failure, and the result is then a division without
 * ticks.
 */
#include "foundation/plot/detail/linearscaleengine.h"

#include "foundation/plot/detail/scalearithmetic.h"

#include <algorithm>
#include <cmath>

namespace orv::foundation::plot::detail {
namespace linear_scale {

namespace arith = scale_arithmetic;

// Aligns both ends outward to multiples of step; an end that is fuzzily equal
// to its aligned value keeps its own value (so 0.1 * 3 stays 0.3).
void align(double& lower, double& upper, double step)
{
    constexpr double near_zero = 1e-12;
    const double aligned_lower = arith::floor_eps(lower, step);
    // An aligned end this close to zero is taken as it is, without the fuzzy test.
    if (std::fabs(aligned_lower) <= near_zero || !arith::fuzzy_equal(lower, aligned_lower))
        lower = aligned_lower;
    const double aligned_upper = arith::ceil_eps(upper, step);
    if (std::fabs(aligned_upper) <= near_zero || !arith::fuzzy_equal(upper, aligned_upper))
        upper = aligned_upper;
}

QList<double> strip(const QList<double>& ticks, double lower, double upper)
{
    const double width = upper - lower;
    QList<double> kept;
    kept.reserve(ticks.size());
    for (double tick : ticks) {
        // The tolerance scales with the interval's width, so a tick that rounding pushed just past
        // a bound is kept.
        if (arith::fuzzy_compare(tick, lower, width) >= 0
            && arith::fuzzy_compare(tick, upper, width) <= 0)
            kept.append(tick);
    }
    return kept;
}

double snapped_to_zero(double tick, double step)
{
    // In floating point -0.6 + 3 * 0.2 is about 1.1e-16, which would otherwise show up as a label
    // in place of 0.
    return arith::fuzzy_compare(tick, 0.0, step) == 0 ? 0.0 : tick;
}

QList<double> major_ticks(double lower, double upper, double step)
{
    const double steps = (upper - lower) / step;
    // The comparison is made on the double, so a huge quotient is never converted to int. From 0
    // to 1 with step 0.2 there are 5 steps and 6 ticks.
    const int count = steps < arith::max_ticks ? static_cast<int>(std::lround(steps)) + 1
                                               : arith::max_ticks;
    QList<double> ticks;
    ticks.reserve(count);
    ticks.append(lower);
    for (int i = 1; i < count - 1; ++i)
        ticks.append(lower + i * step);
    if (count > 1)
        ticks.append(upper);
    return ticks;
}

QList<double> minor_ticks(const QList<double>& majors, double step, int max_minor_steps)
{
    const double minor_step = arith::nice_step(step, max_minor_steps);
    if (minor_step == 0.0)
        return {};
    // A step of 1 with minor steps of 0.2 gives 5 - 1 = 4 ticks after each major. The last major
    // gets them too, beyond the aligned end, and divide_scale strips those.
    const int per_step = static_cast<int>(std::ceil(std::fabs(step / minor_step))) - 1;
    QList<double> ticks;
    for (double major : majors) {
        double value = major;
        for (int k = 0; k < per_step && ticks.size() < arith::max_ticks; ++k) {
            value += minor_step;
            ticks.append(value);
        }
    }
    return ticks;
}

} // namespace linear_scale

double LinearScaleEngine::auto_scale_interval(double& x1, double& x2, int max_major_steps) const
{
    namespace arith = scale_arithmetic;
    double lower = std::min(x1, x2) - lower_margin();
    double upper = std::max(x1, x2) + upper_margin();
    if (!arith::usable_interval(lower, upper))
        return 0.0;
    if (!(upper - lower > 0.0))
        arith::widen_single_value(lower, lower, upper);
    // Widening produced new bounds, so they are checked again.
    if (!arith::usable_interval(lower, upper))
        return 0.0;
    const double step = arith::nice_step(upper - lower, std::max(max_major_steps, 1));
    if (step == 0.0)
        return 0.0;
    linear_scale::align(lower, upper, step);
    // The arguments are written only on success; on failure they keep their input values.
    x1 = lower;
    x2 = upper;
    return step;
}

ScaleDiv LinearScaleEngine::auto_scale(double x1, double x2, int max_major_steps,
                                       int max_minor_steps) const
{
    double lower = x1;
    double upper = x2;
    const double step = auto_scale_interval(lower, upper, max_major_steps);
    if (step == 0.0)
        return ScaleDiv(std::min(x1, x2), std::max(x1, x2));
    // Passing the step on keeps the ticks on the multiples the bounds were aligned to.
    return divide_scale(lower, upper, max_major_steps, max_minor_steps, step);
}

ScaleDiv LinearScaleEngine::divide_scale(double x1, double x2, int max_major_steps,
                                         int max_minor_steps, double step) const
{
    namespace arith = scale_arithmetic;
    const double lower = std::min(x1, x2);
    const double upper = std::max(x1, x2);
    if (!arith::usable_interval(lower, upper) || !(upper - lower > 0.0))
        return ScaleDiv(x1, x2);
    step = std::fabs(step);
    if (step == 0.0)
        step = arith::nice_step(upper - lower, std::max(max_major_steps, 1));
    if (step == 0.0 || !std::isfinite(step))
        return ScaleDiv(x1, x2);

    // Only these copies are aligned; the division keeps the bounds it was given. For 0.5 to 3.2
    // with step 1 the majors run from 0 to 4, and stripping leaves 1, 2 and 3.
    double aligned_lower = lower;
    double aligned_upper = upper;
    linear_scale::align(aligned_lower, aligned_upper, step);
    QList<double> majors = linear_scale::major_ticks(aligned_lower, aligned_upper, step);
    QList<double> minors;
    // Minors must be made before the majors are stripped: in that example 0.6 and 0.8 hang from
    // the major at 0, which is about to be dropped.
    if (max_minor_steps > 0)
        minors = linear_scale::minor_ticks(majors, step, max_minor_steps);
    majors = linear_scale::strip(majors, lower, upper);
    minors = linear_scale::strip(minors, lower, upper);
    for (double& tick : majors)
        tick = linear_scale::snapped_to_zero(tick, step);
    for (double& tick : minors)
        tick = linear_scale::snapped_to_zero(tick, step);

    ScaleDiv division(lower, upper, std::move(majors), std::move(minors));
    // Everything above works on ascending bounds, so a descending request is turned round only
    // here.
    if (x1 > x2)
        division.invert();
    return division;
}

} // namespace orv::foundation::plot::detail
