#pragma once

// The stored text of Pimrose assay documents: every version is read, lifted
// to version 9 and handed out as the current record; writing always gives the
// current record.

#include "data/assay/pimrose/v9/pimroseassaydata.h"
#include "foundation/data/record/readresult.h"
#include "foundation/data/persistence/documentcontentreader.h"
#include "foundation/data/serializer.h"

#include <string>
#include <string_view>

namespace data::assay::pimrose {

// The stored document read in its own version (read_pimrose_assay_json) and
// lifted to version 9 by migrate_pimrose_assay_to_current (a version-9 record
// as a copy), or the reading's error text unchanged (nothing is lifted then).
// Logs nothing of its own and catches nothing: failures of a lifting step pass
// through.
orv::foundation::data::record::ReadResult<v9::PimroseAssayData> read_pimrose_assay_document(std::string_view text);

} // namespace data::assay::pimrose

namespace orv::foundation::data {

// The record as the current alternative of its document, through
// write_pimrose_assay_document; throws std::runtime_error when a value has
// no JSON form.
template <>
std::string Serializer<::data::assay::pimrose::v9::PimroseAssayData>::serialize(
    const ::data::assay::pimrose::v9::PimroseAssayData& record);

// Reads a document of any version through read_pimrose_assay_document; an
// error text is thrown unchanged as std::runtime_error, an exception of a
// lifting step passes through.
template <>
::data::assay::pimrose::v9::PimroseAssayData
Serializer<::data::assay::pimrose::v9::PimroseAssayData>::deserialize(const std::string& text);

} // namespace orv::foundation::data

namespace orv::foundation::data::persistence {

// The content of a assay file: read as deserialize() does, and refused as
// std::runtime_error when it holds a record of the other document kind.
template <>
struct DocumentContentReader<::data::assay::pimrose::v9::PimroseAssayData>
{
    static ::data::assay::pimrose::v9::PimroseAssayData read(const std::string& text);
};

} // namespace orv::foundation::data::persistence
