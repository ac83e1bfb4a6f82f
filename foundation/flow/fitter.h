#pragma once

#include "foundation/flow/node.h"
#include "foundation/math/fitting.h"
#include "foundation/math/fittingalgorithm.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace orv::foundation::flow {

// Fits a standard curve: inputs "Algorithm", "Samples", "Constraints",
// "Options"; output "Parameters", emptied when a fit fails. An outcome
// observer hears of every fit: no value after a success, the error code
// (math::fitting_error) after a failure.
class Fitter
    : public Node<std::tuple<math::FittingAlgorithm, std::vector<math::Point2D>,
                             std::vector<math::FittingParameter>, math::FittingOptions>,
                  std::tuple<std::vector<math::FittingParameter>>>
{
public:
    using OutcomeObserver = std::function<void(std::optional<std::int32_t> error)>;

    Fitter(Graph& graph, std::string_view name);

    void set_outcome_observer(OutcomeObserver observer) { m_outcome_observer = std::move(observer); }

    auto& algorithm() const { return input<0>(); }
    auto& samples() const { return input<1>(); }
    auto& constraints() const { return input<2>(); }
    auto& options() const { return input<3>(); }
    auto& parameters() const { return output<0>(); }

protected:
    void update_impl() override;

private:
    void report(std::optional<std::int32_t> error) const;

    OutcomeObserver m_outcome_observer;
};

} // namespace orv::foundation::flow
