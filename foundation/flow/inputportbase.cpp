/*
 * Tracks which output an input reads and which of its generations was last seen; connecting and
 * disconnecting both set the seen generation back to 0.
 */
#include "foundation/flow/inputportbase.h"

#include "foundation/logging/logger.h"

namespace orv::foundation::flow {

InputPortBase::InputPortBase(NodeBase& node, std::string_view name)
    : PortBase(node, name)
{
}

bool InputPortBase::dirty() const
{
    if (!m_source)
        return false;
    // A source written three times has generation 3: a new connection at 0 is dirty until a
    // consuming read raises it to 3.
    return m_source->dirty() || m_source->generation() > generation();
}

void InputPortBase::clear_source()
{
    reset_generation();
    m_source = nullptr;
}

bool InputPortBase::has_source() const
{
    return m_source != nullptr;
}

const PortBase& InputPortBase::source() const
{
    return *m_source;
}

void InputPortBase::set_source(const PortBase& source)
{
    logging::detail::logger(log_c_foundation())->debug("Attaching {} to {}", source, *this);
    reset_generation();
    m_source = &source;
}

} // namespace orv::foundation::flow
