// The compiled copy, move, destruction and comparison of a Kelvant protocol document
// of any stored version (declared in kelvantprotocolversions.h).

#include "data/protocol/kelvant/kelvantprotocolversions.h"

ORV_INSTANTIATE_TAGGED_UNION(::data::protocol::kelvant::KelvantProtocolVersions)
