#pragma once

// Every stored version of the undecided protocol document, chosen by its
// "derived_version". A version's "base_version" names the common record it
// carries:
//
//     derived_version   1  2  3
//     base_version      7  8  1
//
// Versions 1 and 2 hold a module list; version 3 (base "1" is the common
// protocol record) holds six named optional lists.

#include "data/protocol/undecided/v1/undecidedprotocoldata.h"
#include "data/protocol/undecided/v2/undecidedprotocoldata.h"
#include "data/protocol/undecided/v3/undecidedprotocoldata.h"
#include "foundation/data/record/document.h"
#include "foundation/data/record/readresult.h"

#include <string_view>

namespace data::protocol::undecided {

// Any stored version as it was read, alternatives in the order 1, 2, 3.
using UndecidedProtocolVersions =
    orv::foundation::data::record::VersionedDocument<v1::UndecidedProtocolData, v2::UndecidedProtocolData,
                                                     v3::UndecidedProtocolData>;

// Reads a stored document of any version and lifts it to the current record,
// or gives one error text. Never throws on content; logs only the lines of
// the lifting steps, so a failed read logs nothing.
orv::foundation::data::record::ReadResult<v3::UndecidedProtocolData>
read_undecided_protocol_document(std::string_view text);

} // namespace data::protocol::undecided

// Copied, moved, destroyed and compared through code compiled once, in undecidedprotocolversions.cpp.
ORV_EXTERN_TAGGED_UNION(::data::protocol::undecided::UndecidedProtocolVersions)
