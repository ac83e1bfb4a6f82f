#pragma once

// Every stored version of the Pimrose protocol document, chosen by its
// "derived_version". A version's "base_version" names the common record it
// carries, and with it the version of its module list:
//
//     derived_version   1  2  3  4  5  6  7  8
//     base_version      1  2  3  4  5  7  8  1
//
// Version 8 has no module list but named fields (base "1" is the common
// protocol record). Nothing in between ever carried the common record 6.

#include "data/protocol/pimrose/v1/pimroseprotocoldata.h"
#include "data/protocol/pimrose/v2/pimroseprotocoldata.h"
#include "data/protocol/pimrose/v3/pimroseprotocoldata.h"
#include "data/protocol/pimrose/v4/pimroseprotocoldata.h"
#include "data/protocol/pimrose/v5/pimroseprotocoldata.h"
#include "data/protocol/pimrose/v6/pimroseprotocoldata.h"
#include "data/protocol/pimrose/v7/pimroseprotocoldata.h"
#include "data/protocol/pimrose/v8/pimroseprotocoldata.h"
#include "foundation/data/record/document.h"
#include "foundation/data/record/readresult.h"

#include <string>
#include <string_view>

namespace data::protocol::pimrose {

using PimroseProtocolVersions =
    orv::foundation::data::record::VersionedDocument<v1::PimroseProtocolData, v2::PimroseProtocolData,
                                                     v3::PimroseProtocolData, v4::PimroseProtocolData,
                                                     v5::PimroseProtocolData, v6::PimroseProtocolData,
                                                     v7::PimroseProtocolData, v8::PimroseProtocolData>;

// Reads a stored protocol document into the record of its own version, or
// gives one error text. Never throws and never logs; the parsed text is
// released before it returns.
orv::foundation::data::record::ReadResult<PimroseProtocolVersions>
read_pimrose_protocol_json(std::string_view text);

// The stored text of the held record, its "derived_version" first. A value
// without a JSON form (a NaN or infinite plain real, a text that is no UTF-8)
// throws std::runtime_error "An error occured while writing to JSON: " and the
// reason; nothing is logged.
std::string write_pimrose_protocol_document(const PimroseProtocolVersions& document);

} // namespace data::protocol::pimrose

// Copied, moved, destroyed and compared through code compiled once, in pimroseprotocolversions.cpp.
ORV_EXTERN_TAGGED_UNION(::data::protocol::pimrose::PimroseProtocolVersions)
