#pragma once

// The stored text of Kelvant protocol documents: every version is read, lifted
// to version 4 and handed out as the current record; writing always gives
// the held record as its own object.

#include "data/protocol/kelvant/kelvantprotocolversions.h"
#include "foundation/data/record/readresult.h"
#include "foundation/data/serializer.h"

#include <string>
#include <string_view>

namespace data::protocol::kelvant {

// The stored document read in its own version and lifted to version 4, or
// the reading's error text (nothing is lifted then). Failures of a lifting
// step pass through.
orv::foundation::data::record::ReadResult<v4::KelvantProtocolData>
read_kelvant_protocol_document(std::string_view text);

// The held record as compact JSON; a value without a JSON form throws
// std::runtime_error "An error occured while writing to JSON: " and the reason.
std::string write_kelvant_protocol_document(const KelvantProtocolVersions& document);

} // namespace data::protocol::kelvant

namespace orv::foundation::data {

// Writes the record as the version-4 alternative of its document.
template <>
std::string Serializer<::data::protocol::kelvant::v4::KelvantProtocolData>::serialize(
    const ::data::protocol::kelvant::v4::KelvantProtocolData& record);

// Reads a document of any version; an error text is thrown unchanged as
// std::runtime_error.
template <>
::data::protocol::kelvant::v4::KelvantProtocolData
Serializer<::data::protocol::kelvant::v4::KelvantProtocolData>::deserialize(const std::string& text);

} // namespace orv::foundation::data
