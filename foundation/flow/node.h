#pragma once

#include "foundation/flow/graph.h"
#include "foundation/flow/inputport.h"
#include "foundation/flow/nodebase.h"
#include "foundation/flow/outputport.h"

#include <fmt/format.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace orv::foundation::flow {

template <typename Inputs, typename Outputs>
class Node;

// A node with typed inputs In... and outputs Out.... It owns its ports (named
// "In 0".., "Out 0"..; builders rename them) and attaches itself to the graph
// once they exist. Destroying it first detaches it, which disconnects every
// input anywhere in the graph that reads from it.
template <typename... In, typename... Out>
class Node<std::tuple<In...>, std::tuple<Out...>> : public NodeBase
{
public:
    Node(Graph& graph, std::string_view name)
        : NodeBase(graph, name)
        , m_inputs(make_inputs(std::index_sequence_for<In...>{}))
        , m_outputs(make_outputs(std::index_sequence_for<Out...>{}))
    {
        graph.attach(*this);
    }

    ~Node() override
    {
        try {
            graph().detach(*this);
        } catch (...) {
            // Only logging can throw here; the node must leave the graph anyway.
        }
    }

    template <std::size_t I>
    [[nodiscard]] auto& input() const
    {
        return *std::get<I>(m_inputs);
    }

    template <std::size_t I>
    [[nodiscard]] auto& output() const
    {
        return *std::get<I>(m_outputs);
    }

    [[nodiscard]] bool dirty() const override
    {
        if (NodeBase::dirty())
            return true;
        return std::apply([](const auto&... port) { return (port->dirty() || ...); }, m_inputs);
    }

    void detach_from(const NodeBase& node) override
    {
        std::apply(
            [&node](const auto&... port) {
                ((port->has_source() && &port->source().node() == &node ? port->clear_source() : void()), ...);
            },
            m_inputs);
    }

    [[nodiscard]] std::vector<InputPortBase*> all_inputs() const override
    {
        return std::apply([](const auto&... port) { return std::vector<InputPortBase*>{port.get()...}; },
                          m_inputs);
    }

private:
    template <std::size_t... I>
    std::tuple<std::unique_ptr<InputPort<In>>...> make_inputs(std::index_sequence<I...>)
    {
        return {std::make_unique<InputPort<In>>(*this, fmt::format("In {}", I))...};
    }

    template <std::size_t... I>
    std::tuple<std::unique_ptr<OutputPort<Out>>...> make_outputs(std::index_sequence<I...>)
    {
        return {std::make_unique<OutputPort<Out>>(*this, fmt::format("Out {}", I))...};
    }

    std::tuple<std::unique_ptr<InputPort<In>>...> m_inputs;
    std::tuple<std::unique_ptr<OutputPort<Out>>...> m_outputs;
};

} // namespace orv::foundation::flow
