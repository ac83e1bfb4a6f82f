/*
 * Chooses bounds and ticks for a logarithmic axis, working on exponents of ten. auto_scale widens
 * the data range, tries a linear scale for ranges under a decade, and otherwise aligns the ends to
 * whole steps and calls divide_scale. divide_scale likewise hands narrow ranges to
 * LinearScaleEngine; for wider ones it makes majors, then minors from them, and strips both to the
 * bounds. Steps here count decades, while those of the linear engine are plain values, so the two
 * must not be mixed.
 */
#include "foundation/plot/detail/logscaleengine.h"

#include "foundation/plot/detail/linearscaleengine.h"
#include "foundation/plot/detail/scalearithmetic.h"

#include <algorithm>
#include <cmath>

namespace orv::foundation::plot::detail {
namespace log_scale {

namespace arith = scale_arithmetic;

constexpr double decade = 10.0;

double limited(double value)
{
    return std::clamp(value, ScaleMap::log_min, ScaleMap::log_max);
}

// Whether [lower, upper] spans less than one decade (never for lower <= 0).
bool within_decade(double lower, double upper)
{
    // Testing the sign first also avoids dividing by zero.
    return lower > 0.0 && upper / lower < decade;
}

// The exponents of the majors: whole multiples of step (in decades) from the
// aligned lower end to the aligned upper end.
QList<double> major_exponents(double log_lower, double log_upper, double step)
{
    // Exponents 1.3 to 3.7 with step 1 give 1, 2, 3 and 4; with step 2 they give 0, 2 and 4.
    const double first = arith::floor_eps(log_lower, step);
    const double last = arith::ceil_eps(log_upper, step);
    const double steps = (last - first) / step;
    const int count = steps < arith::max_ticks ? static_cast<int>(std::lround(steps)) + 1
                                               : arith::max_ticks;
    QList<double> exponents;
    exponents.reserve(count);
    for (int i = 0; i < count; ++i)
        exponents.append(first + i * step);
    return exponents;
}

// Minor ticks above each major: 2, 4, 6, 8 times it for a one-decade step;
// for a step of several decades, the decades between the majors when the
// minor step (at least one decade) divides the major step.
QList<double> minor_ticks(const QList<double>& majors, double step, int max_minor_steps)
{
    QList<double> ticks;
    if (max_minor_steps <= 0)
        return ticks;
    if (step < 1.1) {
        // Ticks are added only where a next major follows, so the last major gets none.
        for (qsizetype i = 0; i + 1 < majors.size(); ++i) {
            for (double factor : {2.0, 4.0, 6.0, 8.0})
                ticks.append(majors[i] * factor);
        }
        return ticks;
    }
    const double minor_step = std::max(arith::nice_step(step, max_minor_steps), 1.0);
    const int per_step = static_cast<int>(std::lround(step / minor_step)) - 1;
    // A minor step that does not divide the major step would overshoot the next major. With step 5
    // and minor step 2, 2.5 rounds to 3, and 3 * 2 = 6 exceeds 5, so there are no minor ticks.
    if (per_step < 1 || arith::fuzzy_compare((per_step + 1) * minor_step, step, step) > 0)
        return ticks;
    // Adding minor_step to an exponent means multiplying the tick by this factor.
    const double factor = std::pow(decade, minor_step);
    for (double major : majors) {
        double tick = major;
        for (int k = 0; k < per_step && ticks.size() < arith::max_ticks; ++k) {
            tick *= factor;
            ticks.append(tick);
        }
    }
    return ticks;
}

QList<double> strip(const QList<double>& ticks, double lower, double upper)
{
    const double log_lower = std::log10(lower);
    const double log_upper = std::log10(upper);
    const double width = log_upper - log_lower;
    QList<double> kept;
    kept.reserve(ticks.size());
    for (double tick : ticks) {
        // Comparing exponents gives the tolerance the same weight at both ends of the scale; on
        // plain values it would be far too coarse near the lower end.
        const double exponent = std::log10(tick);
        if (arith::fuzzy_compare(exponent, log_lower, width) >= 0
            && arith::fuzzy_compare(exponent, log_upper, width) <= 0)
            kept.append(tick);
    }
    return kept;
}

} // namespace log_scale

ScaleDiv LogScaleEngine::auto_scale(double x1, double x2, int max_major_steps,
                                    int max_minor_steps) const
{
    namespace arith = scale_arithmetic;
    // A margin of 1 turns 10 to 100 into 1 to 1000.
    double lower = std::min(x1, x2) / std::pow(log_scale::decade, lower_margin());
    double upper = std::max(x1, x2) * std::pow(log_scale::decade, upper_margin());
    if (!arith::usable_interval(lower, upper))
        return ScaleDiv(std::min(x1, x2), std::max(x1, x2));

    if (upper / lower < log_scale::decade) {
        // Less than a decade: a linear scale, as long as its aligned ends
        // stay within a decade too.
        LinearScaleEngine linear;
        // The linear engine applies the margins itself, as distances rather than factors, so it
        // starts from the raw x1 and x2.
        linear.set_margins(lower_margin(), upper_margin());
        double linear_lower = x1;
        double linear_upper = x2;
        const double step = linear.auto_scale_interval(linear_lower, linear_upper, max_major_steps);
        // Data from 1.5 to 14 spans less than a decade, but a linear step of 2 aligns it to 0 to
        // 14, which within_decade rejects, so the scale becomes logarithmic. Data from 2 to 15
        // becomes 2 to 16 and stays linear.
        if (step != 0.0 && log_scale::within_decade(linear_lower, linear_upper))
            return linear.divide_scale(linear_lower, linear_upper, max_major_steps,
                                       max_minor_steps, step);
    }

    lower = log_scale::limited(lower);
    upper = log_scale::limited(upper);
    if (!(upper - lower > 0.0))
        arith::widen_single_value(lower, lower, upper);
    // Widening a single value may have moved an end past the limits again.
    lower = log_scale::limited(lower);
    upper = log_scale::limited(upper);
    const double step = std::max(
        arith::nice_step(std::log10(upper) - std::log10(lower), std::max(max_major_steps, 1)), 1.0);
    // Alignment is done on exponents: 3 to 4000 with step 1 has exponents of about 0.48 and 3.6,
    // which become 0 and 4, so the bounds are 1 and 10000. The results are clamped once more
    // because a whole decade can lie outside the limits.
    const double aligned_lower = std::pow(log_scale::decade, arith::floor_eps(std::log10(lower), step));
    const double aligned_upper = std::pow(log_scale::decade, arith::ceil_eps(std::log10(upper), step));
    return divide_scale(log_scale::limited(aligned_lower), log_scale::limited(aligned_upper),
                        max_major_steps, max_minor_steps, step);
}

ScaleDiv LogScaleEngine::divide_scale(double x1, double x2, int max_major_steps,
                                      int max_minor_steps, double step) const
{
    namespace arith = scale_arithmetic;
    if (!arith::usable_interval(x1, x2))
        return ScaleDiv(x1, x2);
    const double lower = log_scale::limited(std::min(x1, x2));
    const double upper = log_scale::limited(std::max(x1, x2));
    const bool inverted = x1 > x2;
    // Two different ends beyond the same limit are clamped to one value. The division then has no
    // ticks but keeps its direction.
    if (!(upper - lower > 0.0))
        return inverted ? ScaleDiv(upper, lower) : ScaleDiv(lower, upper);

    if (log_scale::within_decade(lower, upper)) {
        LinearScaleEngine linear;
        // The caller's step is in decades and means nothing to the linear engine, so it is left
        // out and a new one is chosen.
        return linear.divide_scale(inverted ? upper : lower, inverted ? lower : upper,
                                   max_major_steps, max_minor_steps);
    }

    const double log_lower = std::log10(lower);
    const double log_upper = std::log10(upper);
    step = std::fabs(step);
    if (step == 0.0)
        step = std::max(arith::nice_step(log_upper - log_lower, std::max(max_major_steps, 1)), 1.0);

    QList<double> majors;
    for (double exponent : log_scale::major_exponents(log_lower, log_upper, step))
        majors.append(std::pow(log_scale::decade, exponent));
    // Minors need the unstripped majors. For 30 to 5000 the majors are 10, 100, 1000 and 10000:
    // the minors 40, 60 and 80 come from 10, and 2000 and 4000 need 10000 as the next major,
    // though both 10 and 10000 are stripped.
    QList<double> minors = log_scale::minor_ticks(majors, step, max_minor_steps);
    ScaleDiv division(lower, upper, log_scale::strip(majors, lower, upper),
                      log_scale::strip(minors, lower, upper));
    if (inverted)
        division.invert();
    return division;
}

} // namespace orv::foundation::plot::detail
