#include "data/protocol/kelvant/v1/kelvantprotocoldata.h"

#include "foundation/data/record/contentsequal.h"

namespace data::protocol::kelvant::v1 {

bool KelvantProtocolData::was_migrated() const
{
    return common->was_migrated();
}

bool KelvantProtocolData::operator==(const KelvantProtocolData& other) const
{
    return record::equal_contents(*this, other);
}

} // namespace data::protocol::kelvant::v1

// The record kit's reader and writer of the record, compiled here once.
template struct orv::foundation::data::record::CompiledRecordCodec<data::protocol::kelvant::v1::KelvantProtocolData>;
