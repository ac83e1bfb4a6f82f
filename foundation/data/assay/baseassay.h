#pragma once

#include "foundation/data/common/commonbase.h"
#include "foundation/data/protocol/baseprotocol.h"

#include <memory>

namespace orv::foundation::data::assay::v1 {

// The base of assays: the protocol the assay was run with, never null.
class BaseAssay : public common::v1::CommonBase
{
public:
    // Throws std::runtime_error without a protocol.
    explicit BaseAssay(std::shared_ptr<protocol::v1::BaseProtocol> protocol);
    // A new object (new Qt identity, no connections) sharing the protocol.
    BaseAssay(const BaseAssay& other);
    BaseAssay(BaseAssay&& other) noexcept;
    ~BaseAssay() override;

    const std::shared_ptr<protocol::v1::BaseProtocol>& protocol() const { return m_protocol; }

private:
    std::shared_ptr<protocol::v1::BaseProtocol> m_protocol;
};

} // namespace orv::foundation::data::assay::v1
