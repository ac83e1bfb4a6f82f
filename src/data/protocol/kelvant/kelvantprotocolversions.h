#pragma once

// Every stored version of a Kelvant protocol, told apart by "derived_version".

#include "data/protocol/kelvant/v1/kelvantprotocoldata.h"
#include "data/protocol/kelvant/v2/kelvantprotocoldata.h"
#include "data/protocol/kelvant/v3/kelvantprotocoldata.h"
#include "data/protocol/kelvant/v4/kelvantprotocoldata.h"
#include "foundation/data/record/document.h"

namespace data::protocol::kelvant {

// In version order; the held record is written alone, its version first.
using KelvantProtocolVersions = orv::foundation::data::record::VersionedDocument<
    v1::KelvantProtocolData, v2::KelvantProtocolData, v3::KelvantProtocolData, v4::KelvantProtocolData>;

} // namespace data::protocol::kelvant

// Copied, moved, destroyed and compared through code compiled once, in kelvantprotocolversions.cpp.
ORV_EXTERN_TAGGED_UNION(::data::protocol::kelvant::KelvantProtocolVersions)
