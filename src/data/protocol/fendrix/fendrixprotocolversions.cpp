// The compiled copy, move, destruction and comparison of a Fendrix protocol document
// of any stored version (declared in fendrixprotocolversions.h).

#include "data/protocol/fendrix/fendrixprotocolversions.h"

ORV_INSTANTIATE_TAGGED_UNION(::data::protocol::fendrix::FendrixProtocolVersions)
