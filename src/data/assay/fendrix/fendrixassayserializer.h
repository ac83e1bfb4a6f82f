#pragma once

// The stored text of Fendrix assay documents: every version is read, lifted
// to version 3 and handed out as the current record; writing always gives
// the held record as its own object.

#include "data/assay/fendrix/fendrixassayversions.h"
#include "foundation/data/record/readresult.h"
#include "foundation/data/serializer.h"

#include <string>
#include <string_view>

namespace data::assay::fendrix {

// The stored document read in its own version and lifted to version 3, or
// the reading's error text (nothing is lifted then). Failures of a lifting
// step pass through.
orv::foundation::data::record::ReadResult<v3::FendrixAssayData>
read_fendrix_assay_document(std::string_view text);

// The held record as compact JSON; a value without a JSON form throws
// std::runtime_error "An error occured while writing to JSON: " and the reason.
std::string write_fendrix_assay_document(const FendrixAssayVersions& document);

} // namespace data::assay::fendrix

namespace orv::foundation::data {

// Writes the record as the version-3 alternative of its document.
template <>
std::string Serializer<::data::assay::fendrix::v3::FendrixAssayData>::serialize(
    const ::data::assay::fendrix::v3::FendrixAssayData& record);

// Reads a document of any version; an error text is thrown unchanged as
// std::runtime_error.
template <>
::data::assay::fendrix::v3::FendrixAssayData
Serializer<::data::assay::fendrix::v3::FendrixAssayData>::deserialize(const std::string& text);

} // namespace orv::foundation::data
