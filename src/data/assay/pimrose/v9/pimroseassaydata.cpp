/*
 * Tells whether an assay record went through migration, and hands its reading and writing to the
 * codec that works from the record's described fields.
 */
#include "data/assay/pimrose/v9/pimroseassaydata.h"

namespace data::assay::pimrose::v9 {

bool PimroseAssayData::was_migrated() const
{
    // Either part counts alone: an unmigrated head with a migrated protocol still gives true.
    return common->was_migrated() || protocol.was_migrated();
}

} // namespace data::assay::pimrose::v9

namespace pimrose_assay_v9 = ::data::assay::pimrose::v9;

namespace orv::foundation::data::record {

// The embedded protocol goes through the protocol's own codec.
ReadError Codec<pimrose_assay_v9::PimroseAssayData>::read(const JsonValue& json,
                                                          pimrose_assay_v9::PimroseAssayData& out)
{
    return DescribedRecordCodec<pimrose_assay_v9::PimroseAssayData>::read(json, out);
}

JsonValue Codec<pimrose_assay_v9::PimroseAssayData>::write(const pimrose_assay_v9::PimroseAssayData& value)
{
    return DescribedRecordCodec<pimrose_assay_v9::PimroseAssayData>::write(value);
}

} // namespace orv::foundation::data::record
