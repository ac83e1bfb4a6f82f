#pragma once

// The stored text of Fendrix protocol documents: every version is read, lifted
// to version 3 and handed out as the current record; writing always gives
// the held record as its own object.

#include "data/protocol/fendrix/fendrixprotocolversions.h"
#include "foundation/data/record/readresult.h"
#include "foundation/data/serializer.h"

#include <string>
#include <string_view>

namespace data::protocol::fendrix {

// The stored document read in its own version and lifted to version 3, or
// the reading's error text (nothing is lifted then). Failures of a lifting
// step pass through.
orv::foundation::data::record::ReadResult<v3::FendrixProtocolData>
read_fendrix_protocol_document(std::string_view text);

// The held record as compact JSON; a value without a JSON form throws
// std::runtime_error "An error occured while writing to JSON: " and the reason.
std::string write_fendrix_protocol_document(const FendrixProtocolVersions& document);

} // namespace data::protocol::fendrix

namespace orv::foundation::data {

// Writes the record as the version-3 alternative of its document.
template <>
std::string Serializer<::data::protocol::fendrix::v3::FendrixProtocolData>::serialize(
    const ::data::protocol::fendrix::v3::FendrixProtocolData& record);

// Reads a document of any version; an error text is thrown unchanged as
// std::runtime_error.
template <>
::data::protocol::fendrix::v3::FendrixProtocolData
Serializer<::data::protocol::fendrix::v3::FendrixProtocolData>::deserialize(const std::string& text);

} // namespace orv::foundation::data
