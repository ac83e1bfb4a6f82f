#pragma once

// Every stored version of a Fendrix assay, told apart by "derived_version".

#include "data/assay/fendrix/v1/fendrixassaydata.h"
#include "data/assay/fendrix/v2/fendrixassaydata.h"
#include "data/assay/fendrix/v3/fendrixassaydata.h"
#include "foundation/data/record/document.h"

namespace data::assay::fendrix {

// In version order; the held record is written alone, its version first.
using FendrixAssayVersions = orv::foundation::data::record::VersionedDocument<
    v1::FendrixAssayData, v2::FendrixAssayData, v3::FendrixAssayData>;

} // namespace data::assay::fendrix

// Copied, moved, destroyed and compared through code compiled once, in fendrixassayversions.cpp.
ORV_EXTERN_TAGGED_UNION(::data::assay::fendrix::FendrixAssayVersions)
