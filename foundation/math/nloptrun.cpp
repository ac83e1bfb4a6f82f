#include "foundation/math/nloptrun.h"

#include "foundation/logging/logger.h"
#include "foundation/math/fitting.h"

#include <exception>
#include <limits>

namespace orv::foundation::math::detail {

std::expected<NloptOutcome, std::int32_t> run_nlopt(nlopt::opt& optimizer, std::vector<double> start)
{
    NloptOutcome outcome{std::move(start), std::numeric_limits<double>::max()};
    try {
        optimizer.optimize(outcome.coordinates, outcome.minimum);
    } catch (const std::exception& error) {
        logging::detail::logger(log_c_foundation())
            ->error("{} failed: {}", optimizer.get_algorithm_name(), error.what());
        return std::unexpected(fitting_error::optimizer_failed);
    }
    return outcome;
}

} // namespace orv::foundation::math::detail
