#pragma once

#include "foundation/flow/node.h"
#include "foundation/math/fitting.h"
#include "foundation/math/fittingalgorithm.h"

#include <functional>
#include <tuple>
#include <vector>

namespace orv::foundation::flow {

// Turns a fitted parameter list into curves: inputs "Algorithm" and
// "Parameters"; outputs "Image Function" and "Inverse Image Function", both
// written on every update, also when a function is empty. Without parameters
// (the fit failed) both become empty: no curve outlives the fit it came from.
class FunctionGenerator
    : public Node<std::tuple<math::FittingAlgorithm, std::vector<math::FittingParameter>>,
                  std::tuple<std::function<double(double)>, std::function<double(double)>>>
{
public:
    FunctionGenerator(Graph& graph, std::string_view name);

    auto& algorithm() const { return input<0>(); }
    auto& parameters() const { return input<1>(); }
    auto& image_function() const { return output<0>(); }
    auto& inverse_image_function() const { return output<1>(); }

protected:
    void update_impl() override;
    void update_without_upstream_data() override;
};

} // namespace orv::foundation::flow
