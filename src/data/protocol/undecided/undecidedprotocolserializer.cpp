/*
 * Turns a current record into document text and back, wrapping it in the versioned union on the
 * way out and lifting older versions on the way in.
 */
#include "data/protocol/undecided/undecidedprotocolserializer.h"

#include "data/protocol/undecided/undecidedprotocolversions.h"

#include <stdexcept>
#include <utility>

namespace orv::foundation::data {

template <>
std::string Serializer<::data::protocol::undecided::v3::UndecidedProtocolData>::serialize(
    const ::data::protocol::undecided::v3::UndecidedProtocolData& protocol)
{
    return record::write_document_text(::data::protocol::undecided::UndecidedProtocolVersions(protocol));
}

template <>
::data::protocol::undecided::v3::UndecidedProtocolData
Serializer<::data::protocol::undecided::v3::UndecidedProtocolData>::deserialize(const std::string& text)
{
    // A read error becomes an exception here, since the return type has no room for one.
    return value_or_throw(::data::protocol::undecided::read_undecided_protocol_document(text));
}

} // namespace orv::foundation::data
