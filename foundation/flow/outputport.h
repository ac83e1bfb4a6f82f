#pragma once

#include "foundation/flow/nodebase.h"
#include "foundation/flow/portbase.h"

#include <optional>
#include <utility>

namespace orv::foundation::flow {

// An output port: owns the value its node computed, empty until the first
// write. Every write (or reset) counts one generation, which is how readers
// learn that the value changed.
template <typename T>
class OutputPort : public PortBase
{
public:
    OutputPort(NodeBase& node, std::string_view name)
        : PortBase(node, name)
    {
    }

    [[nodiscard]] bool has_value() const override { return m_value.has_value(); }
    // An output is as dirty as the node that writes it.
    [[nodiscard]] bool dirty() const override { return node().dirty(); }

    [[nodiscard]] const std::optional<T>& value() const { return m_value; }

    void set_value(T value)
    {
        m_value = std::move(value);
        increment_generation();
    }

    void reset_value()
    {
        m_value.reset();
        increment_generation();
    }

private:
    std::optional<T> m_value;
};

} // namespace orv::foundation::flow
