#include "data/protocol/fendrix/v1/fendrixprotocoldata.h"

#include "foundation/data/record/contentsequal.h"

namespace data::protocol::fendrix::v1 {

bool FendrixProtocolData::was_migrated() const
{
    return common->was_migrated();
}

bool FendrixProtocolData::operator==(const FendrixProtocolData& other) const
{
    return record::equal_contents(*this, other);
}

} // namespace data::protocol::fendrix::v1

// The record kit's reader and writer of the record, compiled here once.
template struct orv::foundation::data::record::CompiledRecordCodec<data::protocol::fendrix::v1::FendrixProtocolData>;
