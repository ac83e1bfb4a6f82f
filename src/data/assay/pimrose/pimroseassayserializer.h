#pragma once

// The stored text of the current Pimrose assay record.

#include "data/assay/pimrose/v9/pimroseassaydata.h"
#include "foundation/data/serializer.h"

#include <string>

namespace orv::foundation::data {

// The record as the current alternative of its document, through
// write_pimrose_assay_document; throws std::runtime_error when a value has
// no JSON form.
template <>
std::string Serializer<::data::assay::pimrose::v9::PimroseAssayData>::serialize(
    const ::data::assay::pimrose::v9::PimroseAssayData& record);

} // namespace orv::foundation::data
