#pragma once

// The stored text of Pimrose protocol documents: every version is read, lifted
// to version 8 and handed out as the current record; writing always gives the
// current record.

#include "data/protocol/pimrose/v8/pimroseprotocoldata.h"
#include "foundation/data/record/readresult.h"
#include "foundation/data/persistence/documentcontentreader.h"
#include "foundation/data/serializer.h"

#include <string>
#include <string_view>

namespace data::protocol::pimrose {

// The stored document read in its own version (read_pimrose_protocol_json)
// and lifted to version 8, or the reading's error text unchanged (nothing is
// lifted then). Logs nothing of its own and catches nothing: failures of a
// lifting step pass through.
orv::foundation::data::record::ReadResult<v8::PimroseProtocolData>
read_pimrose_protocol_document(std::string_view text);

} // namespace data::protocol::pimrose

namespace orv::foundation::data {

// The record as the current alternative of its document, through
// write_pimrose_protocol_document; throws std::runtime_error when a value has
// no JSON form.
template <>
std::string Serializer<::data::protocol::pimrose::v8::PimroseProtocolData>::serialize(
    const ::data::protocol::pimrose::v8::PimroseProtocolData& record);

// Reads a document of any version through read_pimrose_protocol_document; an
// error text is thrown unchanged as std::runtime_error, an exception of a
// lifting step passes through.
template <>
::data::protocol::pimrose::v8::PimroseProtocolData
Serializer<::data::protocol::pimrose::v8::PimroseProtocolData>::deserialize(const std::string& text);

} // namespace orv::foundation::data

namespace orv::foundation::data::persistence {

// The content of a protocol file: read as deserialize() does, and refused as
// std::runtime_error when it holds a record of the other document kind.
template <>
struct DocumentContentReader<::data::protocol::pimrose::v8::PimroseProtocolData>
{
    static ::data::protocol::pimrose::v8::PimroseProtocolData read(const std::string& text);
};

} // namespace orv::foundation::data::persistence
