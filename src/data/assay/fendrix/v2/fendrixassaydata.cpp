#include "data/assay/fendrix/v2/fendrixassaydata.h"

namespace data::assay::fendrix::v2 {

bool FendrixAssayData::was_migrated() const
{
    return common->was_migrated() || protocol.was_migrated();
}

} // namespace data::assay::fendrix::v2

// The record kit's reader and writer of the record, compiled here once.
template struct orv::foundation::data::record::CompiledRecordCodec<data::assay::fendrix::v2::FendrixAssayData>;
