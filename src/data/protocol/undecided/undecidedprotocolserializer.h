#pragma once

// The stored text of the current undecided protocol record, and the current
// record from the stored text of any version.

#include "data/protocol/undecided/v3/undecidedprotocoldata.h"
#include "foundation/data/serializer.h"

#include <string>

namespace orv::foundation::data {

// The record as the current alternative of its document; throws
// std::runtime_error when a value has no JSON form.
template <>
std::string Serializer<::data::protocol::undecided::v3::UndecidedProtocolData>::serialize(
    const ::data::protocol::undecided::v3::UndecidedProtocolData& protocol);

// read_undecided_protocol_document; its error text is thrown unchanged as
// std::runtime_error. Logs nothing of its own and catches nothing.
template <>
::data::protocol::undecided::v3::UndecidedProtocolData
Serializer<::data::protocol::undecided::v3::UndecidedProtocolData>::deserialize(const std::string& text);

} // namespace orv::foundation::data
