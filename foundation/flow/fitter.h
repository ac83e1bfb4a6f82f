#pragma once

#include "foundation/flow/node.h"
#include "foundation/math/fitting.h"
#include "foundation/math/fittingalgorithm.h"

#include <tuple>
#include <vector>

namespace orv::foundation::flow {

// Fits a standard curve: inputs "Algorithm", "Samples", "Constraints",
// "Options"; output "Parameters", emptied when a fit fails.
class Fitter
    : public Node<std::tuple<math::FittingAlgorithm, std::vector<math::Point2D>,
                             std::vector<math::FittingParameter>, math::FittingOptions>,
                  std::tuple<std::vector<math::FittingParameter>>>
{
public:
    Fitter(Graph& graph, std::string_view name);

    auto& algorithm() const { return input<0>(); }
    auto& samples() const { return input<1>(); }
    auto& constraints() const { return input<2>(); }
    auto& options() const { return input<3>(); }
    auto& parameters() const { return output<0>(); }

protected:
    void update_impl() override;
};

} // namespace orv::foundation::flow
