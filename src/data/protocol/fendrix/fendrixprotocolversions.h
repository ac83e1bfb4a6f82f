#pragma once

// Every stored version of a Fendrix protocol, told apart by "derived_version".

#include "data/protocol/fendrix/v1/fendrixprotocoldata.h"
#include "data/protocol/fendrix/v2/fendrixprotocoldata.h"
#include "data/protocol/fendrix/v3/fendrixprotocoldata.h"
#include "foundation/data/record/document.h"

namespace data::protocol::fendrix {

// In version order; the held record is written alone, its version first.
using FendrixProtocolVersions = orv::foundation::data::record::VersionedDocument<
    v1::FendrixProtocolData, v2::FendrixProtocolData, v3::FendrixProtocolData>;

} // namespace data::protocol::fendrix

// Copied, moved, destroyed and compared through code compiled once, in fendrixprotocolversions.cpp.
ORV_EXTERN_TAGGED_UNION(::data::protocol::fendrix::FendrixProtocolVersions)
