#include "data/assay/kelvant/v2/kelvantassaydata.h"

namespace data::assay::kelvant::v2 {

bool KelvantAssayData::was_migrated() const
{
    return common->was_migrated() || protocol.was_migrated();
}

} // namespace data::assay::kelvant::v2

// The record kit's reader and writer of the record, compiled here once.
template struct orv::foundation::data::record::CompiledRecordCodec<data::assay::kelvant::v2::KelvantAssayData>;
