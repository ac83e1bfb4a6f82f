// The compiled copy, move, destruction and comparison of a Fendrix assay document
// of any stored version (declared in fendrixassayversions.h).

#include "data/assay/fendrix/fendrixassayversions.h"

ORV_INSTANTIATE_TAGGED_UNION(::data::assay::fendrix::FendrixAssayVersions)
