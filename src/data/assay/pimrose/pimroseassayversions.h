#pragma once

// Every stored version of the Pimrose assay document, chosen by its
// "derived_version". A version's "base_version" names the common record it
// carries (and so its own module list); each version embeds one protocol
// version, whose own base version names the protocol's module list:
//
//     derived_version              1  2  3  4  5  6  7  8  9
//     base_version                 1  2  3  4  5  6  7  8  1
//     embedded protocol version    1  2  3  4  5  6  6  7  8
//     its base (module list)       1  2  3  4  5  7  7  8  1
//
// So an assay of version 6 reads its own modules as list 6 and its
// protocol's as list 7. Version 9 has named fields instead of a module list.

#include "data/assay/pimrose/v1/pimroseassaydata.h"
#include "data/assay/pimrose/v2/pimroseassaydata.h"
#include "data/assay/pimrose/v3/pimroseassaydata.h"
#include "data/assay/pimrose/v4/pimroseassaydata.h"
#include "data/assay/pimrose/v5/pimroseassaydata.h"
#include "data/assay/pimrose/v6/pimroseassaydata.h"
#include "data/assay/pimrose/v7/pimroseassaydata.h"
#include "data/assay/pimrose/v8/pimroseassaydata.h"
#include "data/assay/pimrose/v9/pimroseassaydata.h"
#include "foundation/data/record/document.h"
#include "foundation/data/record/readresult.h"

#include <string>
#include <string_view>

namespace data::assay::pimrose {

using PimroseAssayVersions =
    orv::foundation::data::record::VersionedDocument<v1::PimroseAssayData, v2::PimroseAssayData,
                                                     v3::PimroseAssayData, v4::PimroseAssayData,
                                                     v5::PimroseAssayData, v6::PimroseAssayData,
                                                     v7::PimroseAssayData, v8::PimroseAssayData,
                                                     v9::PimroseAssayData>;

// Reads a stored assay document into the record of its own version, or gives
// one error text. Never throws and never logs; the parsed text is released
// before it returns.
orv::foundation::data::record::ReadResult<PimroseAssayVersions>
read_pimrose_assay_json(std::string_view text);

// The stored text of the held record, its "derived_version" first. A value
// without a JSON form (a NaN or infinite plain real, a text that is no UTF-8)
// throws std::runtime_error "An error occured while writing to JSON: " and the
// reason; nothing is logged.
std::string write_pimrose_assay_document(const PimroseAssayVersions& document);

} // namespace data::assay::pimrose

// Copied, moved, destroyed and compared through code compiled once, in pimroseassayversions.cpp.
ORV_EXTERN_TAGGED_UNION(::data::assay::pimrose::PimroseAssayVersions)
