#include "foundation/math/nloptrun.h"

#include "foundation/logging/logger.h"
#include "foundation/math/fitting.h"

#include <cmath>
#include <exception>
#include <limits>

namespace orv::foundation::math::detail {

namespace {

// A local optimiser such as Nelder-Mead can stop where its simplex has
// collapsed, far from the minimum; starting it again from the point reached
// moves on from there. Restarts go on while each lowers the objective by more
// than this relative amount, at most this many times.
constexpr int max_nlopt_restarts = 10;
constexpr double nlopt_restart_gain = 1e-9;

constexpr double no_minimum = std::numeric_limits<double>::max();

bool lowers_noticeably(double before, double after)
{
    if (!(after < before))
        return false;
    return std::isinf(before) || before - after > nlopt_restart_gain * std::abs(before);
}

// Restarts the optimiser from `best` and keeps every point with a lower
// objective. The caller's evaluation limit holds for all runs together and is
// restored afterwards. Returns how many restarts improved the fit noticeably.
int restart_from_best(nlopt::opt& optimizer, NloptOutcome& best)
{
    const int limit = optimizer.get_maxeval();
    int used = optimizer.get_numevals();
    int improved = 0;
    for (int restart = 0; restart < max_nlopt_restarts; ++restart) {
        if (limit > 0) {
            if (used >= limit)
                break;
            optimizer.set_maxeval(limit - used);
        }
        NloptOutcome next{best.coordinates, no_minimum};
        try {
            optimizer.optimize(next.coordinates, next.minimum);
        } catch (const std::exception&) {
            // The run before stands; a failed restart adds nothing to it.
            break;
        }
        used += optimizer.get_numevals();
        const bool noticeable = lowers_noticeably(best.minimum, next.minimum);
        if (next.minimum < best.minimum)
            best = std::move(next);
        if (!noticeable)
            break;
        ++improved;
    }
    optimizer.set_maxeval(limit);
    return improved;
}

} // namespace

std::expected<NloptOutcome, std::int32_t> run_nlopt(nlopt::opt& optimizer, std::vector<double> start)
{
    const auto log = logging::detail::logger(log_c_foundation());
    NloptOutcome outcome{std::move(start), no_minimum};
    try {
        optimizer.optimize(outcome.coordinates, outcome.minimum);
    } catch (const std::exception& error) {
        log->error("{} failed: {}", optimizer.get_algorithm_name(), error.what());
        return std::unexpected(fitting_error::optimizer_failed);
    }
    const int improved = restart_from_best(optimizer, outcome);
    log->debug("{}: {} restarts improved the fit", optimizer.get_algorithm_name(), improved);
    return outcome;
}

} // namespace orv::foundation::math::detail
