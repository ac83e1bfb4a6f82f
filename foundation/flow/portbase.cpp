/*
 * Stores a port's owner, name and generation; the derived ports give the counter its meaning, as
 * outputs increment it on a write and inputs copy the source's count on a consuming read.
 */
#include "foundation/flow/portbase.h"

#include "foundation/flow/nodebase.h"

namespace orv::foundation::flow {

PortBase::PortBase(NodeBase& node, std::string_view name)
    : m_node(node)
    , m_name(name)
{
}

PortBase::~PortBase() = default;

NodeBase& PortBase::node() const
{
    return m_node;
}

std::string PortBase::name() const
{
    return m_name;
}

void PortBase::set_name(std::string_view name)
{
    m_name = name;
}

std::uint64_t PortBase::generation() const
{
    return m_generation;
}

void PortBase::set_generation(std::uint64_t generation)
{
    m_generation = generation;
}

// Zero stands for nothing seen: after a reset, a source written at least once compares as newer.
void PortBase::reset_generation()
{
    m_generation = 0;
}

void PortBase::increment_generation()
{
    ++m_generation;
}

std::string format_as(const PortBase& port)
{
    return fmt::format("[{}:{}]", port.node().name(), port.name());
}

} // namespace orv::foundation::flow
