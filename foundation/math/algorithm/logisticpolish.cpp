/*
 * Refines coefficients that a search has already brought near a minimum, using damped
 * least-squares steps. Each round of polish linearises the curve at the current point, solves for
 * a step, clamps it into the bounds and keeps it only if the weighted sum of squares falls, so the
 * coefficients never get worse. That sum is also the objective of the preceding simplex search, so
 * both stages pursue the same minimum.
 */
#include "foundation/math/algorithm/logisticpolish.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace orv::foundation::math::algorithm::logistic::detail {

namespace {

// Each round either accepts one step or ends the loop, so this also limits the accepted steps.
constexpr std::size_t max_iterations = 500;
// Marquardt's damping: each refused step multiplies it by ten, each accepted
// one divides it by ten; beyond the largest the steps would not move.
constexpr double initial_damping = 1e-3;
// Without a floor, repeated division could bring the damping to zero, from where multiplying by
// ten could not raise it again.
constexpr double smallest_damping = 1e-12;
constexpr double largest_damping = 1e16;
// Steps stop once one lowers the objective by no more than this share of it.
constexpr double settled_gain = 1e-15;

// The normal equations JᵀWJ·δ = JᵀW·r over the coefficients free to move.
struct NormalEquations
{
    std::vector<double> matrix; // row-major, free × free
    std::vector<double> right;
};

// A coefficient whose bounds are equal is fixed and gets no row or column. If only b is fixed
// among four, the result is {0, 2, 3}.
std::vector<std::size_t> free_coefficients(const Bounds& bounds)
{
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < bounds.lower.size(); ++i)
        if (bounds.lower[i] < bounds.upper[i])
            free.push_back(i);
    return free;
}

// False when a residual or a partial derivative is not finite: there the
// local model of the curve says nothing and the point reached stands.
bool build_normal_equations(const LogisticModel& model, const std::vector<Point2D>& samples, FittingWeightMode mode,
                            std::span<const double> coefficients, const std::vector<std::size_t>& free,
                            NormalEquations& equations)
{
    const std::size_t m = free.size();
    equations.matrix.assign(m * m, 0.0);
    equations.right.assign(m, 0.0);
    // The model writes a partial for every coefficient, fixed ones included; the free indices pick
    // from them below.
    std::vector<double> partials(model.dimension);
    for (const Point2D& sample : samples) {
        // The weight depends on the measured response, not on the curve, so it stays constant
        // while the coefficients move and needs no derivative.
        const double weight = math::detail::sample_weight(mode, sample.y);
        const double residual = sample.y - model.image(coefficients, sample.x);
        model.gradient(coefficients, sample.x, partials);
        if (!std::isfinite(residual) || !std::all_of(partials.begin(), partials.end(), [](double p) { return std::isfinite(p); }))
            return false;
        for (std::size_t i = 0; i < m; ++i) {
            const double weighted = weight * partials[free[i]];
            // The residual is measurement minus curve, so the solved step is added to the
            // coefficients, not subtracted.
            equations.right[i] += weighted * residual;
            for (std::size_t j = 0; j < m; ++j)
                equations.matrix[i * m + j] += weighted * partials[free[j]];
        }
    }
    return true;
}

// Solves the damped system (A + damping·diag(A))·δ = r by Gaussian elimination
// with partial pivoting; no value when it is singular.
std::optional<std::vector<double>> damped_step(const NormalEquations& equations, double damping)
{
    const std::size_t m = equations.right.size();
    // Work on copies: the caller solves the same equations again with a larger damping when a step
    // is refused.
    std::vector<double> a = equations.matrix;
    std::vector<double> b = equations.right;
    // Scaling by the diagonal makes the damping independent of each coefficient's unit: 4 becomes
    // 4.004 at damping 1e-3. The tiny minimum keeps the diagonal positive for a coefficient that
    // no sample responds to, whose step then comes out as 0.
    for (std::size_t i = 0; i < m; ++i)
        a[i * m + i] += damping * std::max(a[i * m + i], std::numeric_limits<double>::min());
    for (std::size_t col = 0; col < m; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < m; ++row)
            if (std::abs(a[row * m + col]) > std::abs(a[pivot * m + col]))
                pivot = row;
        // Written as a negation so that a NaN pivot counts as singular too.
        if (!(std::abs(a[pivot * m + col]) > 0.0))
            return std::nullopt;
        for (std::size_t k = 0; k < m; ++k)
            std::swap(a[col * m + k], a[pivot * m + k]);
        std::swap(b[col], b[pivot]);
        for (std::size_t row = col + 1; row < m; ++row) {
            const double factor = a[row * m + col] / a[col * m + col];
            for (std::size_t k = col; k < m; ++k)
                a[row * m + k] -= factor * a[col * m + k];
            b[row] -= factor * b[col];
        }
    }
    std::vector<double> step(m);
    // Back substitution from the last row up. The index is unsigned, so it is tested before the
    // decrement and the loop ends after row 0.
    for (std::size_t i = m; i-- > 0;) {
        double sum = b[i];
        for (std::size_t k = i + 1; k < m; ++k)
            sum -= a[i * m + k] * step[k];
        step[i] = sum / a[i * m + i];
    }
    // A very small pivot can overflow the step; refusing it makes the caller try more damping.
    if (!std::all_of(step.begin(), step.end(), [](double s) { return std::isfinite(s); }))
        return std::nullopt;
    return step;
}

} // namespace

std::vector<double> Bounds::clamp(std::vector<double> coefficients) const
{
    // Needs lower ≤ upper at each position, as std::clamp requires; an infinite bound leaves its
    // side open.
    for (std::size_t i = 0; i < coefficients.size(); ++i)
        coefficients[i] = std::clamp(coefficients[i], lower[i], upper[i]);
    return coefficients;
}

double weighted_sum_of_squares(const LogisticModel& model, const std::vector<Point2D>& samples,
                               FittingWeightMode mode, std::span<const double> coefficients)
{
    // The lower asymptote a may not exceed the upper asymptote d.
    if (coefficients[0] > coefficients[3])
        return std::numeric_limits<double>::infinity();
    double sum = 0.0;
    for (const Point2D& sample : samples) {
        // A curve value that is not finite carries into the sum, which polish then refuses as a
        // start or as a trial.
        const double residual = sample.y - model.image(coefficients, sample.x);
        sum = std::fma(math::detail::sample_weight(mode, sample.y), residual * residual, sum);
    }
    return sum;
}

double polish(const LogisticModel& model, const std::vector<Point2D>& samples, FittingWeightMode mode,
              const Bounds& bounds, std::vector<double>& coefficients)
{
    double current = weighted_sum_of_squares(model, samples, mode, coefficients);
    const auto free = free_coefficients(bounds);
    // An infinite start means a lies above d.
    if (free.empty() || !std::isfinite(current))
        return current;
    NormalEquations equations;
    // Kept across rounds, so each begins near the damping that last worked.
    double damping = initial_damping;
    for (std::size_t iteration = 0; iteration < max_iterations; ++iteration) {
        if (!build_normal_equations(model, samples, mode, coefficients, free, equations))
            break;
        double gain = 0.0;
        // A refused or unsolvable step raises the damping tenfold. If 1e-3 is refused and 1e-2
        // accepted, the next round starts at 1e-3.
        for (; damping <= largest_damping; damping *= 10.0) {
            const auto step = damped_step(equations, damping);
            if (!step)
                continue;
            auto trial = coefficients;
            for (std::size_t i = 0; i < free.size(); ++i)
                trial[free[i]] += (*step)[i];
            trial = bounds.clamp(std::move(trial));
            const double value = weighted_sum_of_squares(model, samples, mode, trial);
            // NaN and infinity both fail this comparison, so a trial with a above d is refused
            // like any worse one.
            if (value < current) {
                gain = current - value;
                current = value;
                coefficients = std::move(trial);
                damping = std::max(damping / 10.0, smallest_damping);
                break;
            }
        }
        // With no accepted step the gain is still 0 and the loop ends. At an objective of 2, a
        // gain of 2e-15 or less ends it as well.
        if (!(gain > settled_gain * current))
            break;
    }
    return current;
}

} // namespace orv::foundation::math::algorithm::logistic::detail
