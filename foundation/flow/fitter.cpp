/*
 * Runs one curve fit per update: update_impl() reads the four inputs, publishes or clears the
 * parameters, and only then lets report() tell the observer, if one is set.
 */
#include "foundation/flow/fitter.h"

#include "foundation/logging/logger.h"
#include "foundation/math/fittingdispatch.h"

namespace orv::foundation::flow {

Fitter::Fitter(Graph& graph, std::string_view name)
    : Node(graph, name)
{
    algorithm().set_name("Algorithm");
    samples().set_name("Samples");
    constraints().set_name("Constraints");
    options().set_name("Options");
    parameters().set_name("Parameters");
}

void Fitter::update_impl()
{
    // Reading all four inputs marks them as seen, so a failed fit is not repeated until an input
    // changes or the node is marked dirty.
    const auto chosen = algorithm().value();
    const auto points = samples().value();
    auto bounds = constraints().value();
    const auto fit_options = options().value();

    auto result = math::optimize(chosen, points, std::move(bounds), fit_options);
    if (result) {
        parameters().set_value(std::move(*result));
        report(std::nullopt);
        return;
    }
    logging::detail::logger(log_c_foundation())->warn("Fitter failed with error code {}", result.error());
    // A reset counts as a write, so downstream inputs turn dirty and a FunctionGenerator reading
    // them drops its old curves.
    parameters().reset_value();
    report(result.error());
}

void Fitter::report(std::optional<std::int32_t> error) const
{
    if (m_outcome_observer)
        m_outcome_observer(error);
}

} // namespace orv::foundation::flow
