// The compiled copy, move, destruction and comparison of a Kelvant assay document
// of any stored version (declared in kelvantassayversions.h).

#include "data/assay/kelvant/kelvantassayversions.h"

ORV_INSTANTIATE_TAGGED_UNION(::data::assay::kelvant::KelvantAssayVersions)
