/*
 * Ends a dataflow chain: on an update with data present, update_impl() reads the input, which
 * marks it as seen, and passes the value to the callback.
 */
#pragma once

#include "foundation/flow/node.h"

#include <functional>
#include <tuple>
#include <utility>

namespace orv::foundation::flow {

// A node that hands its input value to a callback.
template <typename T>
class Sink : public Node<std::tuple<T>, std::tuple<>>
{
public:
    using Callback = std::function<void(const T&)>;

    Sink(Graph& graph, Callback callback, std::string_view name)
        : Node<std::tuple<T>, std::tuple<>>(graph, name)
        , m_callback(std::move(callback))
    {
    }

protected:
    void update_impl() override
    {
        const T value = this->template input<0>().value();
        // The callback must not be empty: calling an empty std::function throws
        // std::bad_function_call.
        m_callback(value);
    }

private:
    Callback m_callback;
};

} // namespace orv::foundation::flow
