#pragma once

#include "foundation/flow/inputportbase.h"
#include "foundation/flow/outputport.h"

#include <functional>
#include <optional>

namespace orv::foundation::flow {

// A typed input port. While connected it holds a getter bound to the source
// output; a consuming read records the source generation it saw, so the input
// stops being dirty until the source is written again.
template <typename T>
class InputPort : public InputPortBase
{
public:
    InputPort(NodeBase& node, std::string_view name)
        : InputPortBase(node, name)
    {
    }

    void do_set_source(const OutputPort<T>& source)
    {
        set_source(source);
        m_getter = [this, &source](bool consume) -> std::optional<T> {
            if (consume)
                set_generation(source.generation());
            return source.value();
        };
    }

    // The consuming read: the source's value, or a default T when the source
    // holds none or the port is not connected.
    [[nodiscard]] T value()
    {
        if (!m_getter)
            return T{};
        std::optional<T> held = m_getter(true);
        return held ? std::move(*held) : T{};
    }

    [[nodiscard]] bool has_value() const override { return m_getter && m_getter(false).has_value(); }

    void clear_source() override
    {
        InputPortBase::clear_source();
        m_getter = nullptr;
    }

private:
    std::function<std::optional<T>(bool consume)> m_getter;
};

} // namespace orv::foundation::flow
