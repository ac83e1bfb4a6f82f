#pragma once

#include "foundation/flow/node.h"

#include <cstdint>
#include <functional>
#include <tuple>

namespace orv::foundation::flow {

// A node without inputs whose output "Value" is refreshed from `producer` once
// per graph generation; without a producer it updates only after mark_dirty()
// and then clears its output.
template <typename T>
class Source : public Node<std::tuple<>, std::tuple<T>>
{
public:
    Source(Graph& graph, std::string_view name)
        : Node<std::tuple<>, std::tuple<T>>(graph, name)
    {
        this->template output<0>().set_name("Value");
    }

    std::function<T()> producer;

    [[nodiscard]] bool dirty() const override
    {
        if (NodeBase::dirty())
            return true;
        if (!producer)
            return false;
        return m_generation != this->graph().generation();
    }

protected:
    void update_impl() override
    {
        if (!dirty())
            return;
        if (producer)
            this->template output<0>().set_value(producer());
        else
            this->template output<0>().reset_value();
        m_generation = this->graph().generation();
    }

private:
    std::uint64_t m_generation = 0;
};

} // namespace orv::foundation::flow
