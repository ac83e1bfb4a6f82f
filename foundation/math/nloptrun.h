#pragma once

#include <nlopt.hpp>

#include <cstdint>
#include <expected>
#include <vector>

namespace orv::foundation::math::detail {

// The coordinates an optimiser run ended at and the objective's value there.
struct NloptOutcome
{
    std::vector<double> coordinates;
    double minimum = 0.0;
};

// Runs a prepared optimiser from `start`. Every non-negative NLopt outcome
// (including an exhausted evaluation budget) is success; a failure is logged
// as "<algorithm> failed: <reason>" and returned as the optimiser error code.
// After a successful run the optimiser starts again from the point reached,
// with the same settings, while that lowers the objective noticeably (at most
// ten times); the evaluation limit counts for all runs together.
std::expected<NloptOutcome, std::int32_t> run_nlopt(nlopt::opt& optimizer, std::vector<double> start);

} // namespace orv::foundation::math::detail
