#pragma once

// The stored text of the current Pimrose protocol record.

#include "data/protocol/pimrose/v8/pimroseprotocoldata.h"
#include "foundation/data/serializer.h"

#include <string>

namespace orv::foundation::data {

// The record as the current alternative of its document, through
// write_pimrose_protocol_document; throws std::runtime_error when a value has
// no JSON form.
template <>
std::string Serializer<::data::protocol::pimrose::v8::PimroseProtocolData>::serialize(
    const ::data::protocol::pimrose::v8::PimroseProtocolData& record);

} // namespace orv::foundation::data
