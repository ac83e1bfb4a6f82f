/*
 * Builds the common part of an assay around a shared protocol pointer.
 */
#include "foundation/data/assay/baseassay.h"

#include <stdexcept>

namespace orv::foundation::data::assay::v1 {

BaseAssay::BaseAssay(std::shared_ptr<protocol::v1::BaseProtocol> protocol)
    : m_protocol(std::move(protocol))
{
    // Tests the member, since the parameter has already been moved from.
    if (!m_protocol)
        throw std::runtime_error("An Assay cannot be initialized without a protocol.");
}

// CommonBase() is built afresh because a QObject cannot be copied.
BaseAssay::BaseAssay(const BaseAssay& other)
    : CommonBase(), m_protocol(other.m_protocol)
{
}

BaseAssay::BaseAssay(BaseAssay&& other) noexcept
    : CommonBase(), m_protocol(std::move(other.m_protocol))
{
}

BaseAssay::~BaseAssay() = default;

} // namespace orv::foundation::data::assay::v1
