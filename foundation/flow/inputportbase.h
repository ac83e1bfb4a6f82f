#pragma once

#include "foundation/flow/portbase.h"

namespace orv::foundation::flow {

// An input port: connected while it refers to a source output. It is dirty
// when its source node is dirty or the source was written after the last
// consuming read.
class InputPortBase : public PortBase
{
public:
    InputPortBase(NodeBase& node, std::string_view name);

    [[nodiscard]] bool dirty() const override;
    virtual void clear_source();

    [[nodiscard]] bool has_source() const;
    // The connected source port; only meaningful while has_source().
    [[nodiscard]] const PortBase& source() const;
    void set_source(const PortBase& source);

private:
    const PortBase* m_source = nullptr;
};

} // namespace orv::foundation::flow
