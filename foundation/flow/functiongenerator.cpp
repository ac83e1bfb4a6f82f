/*
 * Builds a curve and its inverse from the same algorithm and parameters, and replaces both with
 * empty functions when an input's source holds no value.
 */
#include "foundation/flow/functiongenerator.h"

#include "foundation/math/fittingdispatch.h"

namespace orv::foundation::flow {

FunctionGenerator::FunctionGenerator(Graph& graph, std::string_view name)
    : Node(graph, name)
{
    algorithm().set_name("Algorithm");
    parameters().set_name("Parameters");
    image_function().set_name("Image Function");
    inverse_image_function().set_name("Inverse Image Function");
}

void FunctionGenerator::update_impl()
{
    const auto chosen = algorithm().value();
    image_function().set_value(math::make_image_function(chosen, parameters().value()));
    inverse_image_function().set_value(math::make_inverse_image_function(chosen, parameters().value()));
}

void FunctionGenerator::update_without_upstream_data()
{
    // Seen: the empty curves stand until an input is written again.
    static_cast<void>(algorithm().value());
    static_cast<void>(parameters().value());
    // Writing an empty function instead of resetting leaves the output with a value, so downstream
    // nodes still run and receive the empty curve.
    image_function().set_value(math::CurveFunction{});
    inverse_image_function().set_value(math::CurveFunction{});
}

} // namespace orv::foundation::flow
