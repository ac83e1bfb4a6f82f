#include "data/assay/pimrose/pimroseassayserializer.h"

#include "data/assay/pimrose/pimroseassayversions.h"

namespace orv::foundation::data {

template <>
std::string Serializer<::data::assay::pimrose::v9::PimroseAssayData>::serialize(
    const ::data::assay::pimrose::v9::PimroseAssayData& record)
{
    return ::data::assay::pimrose::write_pimrose_assay_document(
        ::data::assay::pimrose::PimroseAssayVersions(record));
}

} // namespace orv::foundation::data
