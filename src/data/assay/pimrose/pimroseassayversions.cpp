/*
 * Connects the shared reader and writer of versioned documents to the Pimrose list of record
 * versions; both functions only forward their argument, adding no checks of their own.
 */
#include "data/assay/pimrose/pimroseassayversions.h"

namespace data::assay::pimrose {

orv::foundation::data::record::ReadResult<PimroseAssayVersions>
read_pimrose_assay_json(std::string_view text)
{
    return orv::foundation::data::record::read_versioned_document<PimroseAssayVersions>(text);
}

std::string write_pimrose_assay_document(const PimroseAssayVersions& document)
{
    return orv::foundation::data::record::write_document_text(document);
}

} // namespace data::assay::pimrose

ORV_INSTANTIATE_TAGGED_UNION(::data::assay::pimrose::PimroseAssayVersions)
