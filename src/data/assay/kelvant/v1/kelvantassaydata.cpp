#include "data/assay/kelvant/v1/kelvantassaydata.h"

namespace data::assay::kelvant::v1 {

bool KelvantAssayData::was_migrated() const
{
    return common->was_migrated() || protocol.was_migrated();
}

} // namespace data::assay::kelvant::v1

// The record kit's reader and writer of the record, compiled here once.
template struct orv::foundation::data::record::CompiledRecordCodec<data::assay::kelvant::v1::KelvantAssayData>;
