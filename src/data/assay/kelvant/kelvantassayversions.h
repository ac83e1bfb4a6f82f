#pragma once

// Every stored version of a Kelvant assay, told apart by "derived_version".

#include "data/assay/kelvant/v1/kelvantassaydata.h"
#include "data/assay/kelvant/v2/kelvantassaydata.h"
#include "data/assay/kelvant/v3/kelvantassaydata.h"
#include "data/assay/kelvant/v4/kelvantassaydata.h"
#include "foundation/data/record/document.h"

namespace data::assay::kelvant {

// In version order; the held record is written alone, its version first.
using KelvantAssayVersions = orv::foundation::data::record::VersionedDocument<
    v1::KelvantAssayData, v2::KelvantAssayData, v3::KelvantAssayData, v4::KelvantAssayData>;

} // namespace data::assay::kelvant

// Copied, moved, destroyed and compared through code compiled once, in kelvantassayversions.cpp.
ORV_EXTERN_TAGGED_UNION(::data::assay::kelvant::KelvantAssayVersions)
