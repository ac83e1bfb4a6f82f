#include "data/assay/pimrose/v8/pimroseassaydata.h"

namespace data::assay::pimrose::v8 {

bool PimroseAssayData::was_migrated() const
{
    return common->was_migrated() || protocol.was_migrated();
}

} // namespace data::assay::pimrose::v8

// The record kit's reader and writer of the record, compiled here once.
template struct orv::foundation::data::record::CompiledRecordCodec<data::assay::pimrose::v8::PimroseAssayData>;
