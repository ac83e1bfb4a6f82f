#pragma once

#include "foundation/flow/node.h"

#include <functional>
#include <tuple>
#include <utility>

namespace orv::foundation::flow {

// A node that maps its input values, in input order, to one output value.
template <typename Out, typename... In>
class Transform : public Node<std::tuple<In...>, std::tuple<Out>>
{
public:
    using Function = std::function<Out(const In&...)>;

    Transform(Graph& graph, Function function, std::string_view name)
        : Node<std::tuple<In...>, std::tuple<Out>>(graph, name)
        , m_function(std::move(function))
    {
    }

protected:
    void update_impl() override { compute(std::index_sequence_for<In...>{}); }

private:
    template <std::size_t... I>
    void compute(std::index_sequence<I...>)
    {
        // Read in input order (a braced list is evaluated left to right), then
        // call; an empty function throws std::bad_function_call.
        std::tuple<In...> values{this->template input<I>().value()...};
        this->template output<0>().set_value(m_function(std::get<I>(values)...));
    }

    Function m_function;
};

} // namespace orv::foundation::flow
