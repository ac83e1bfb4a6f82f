#include "data/protocol/pimrose/v6/pimroseprotocoldata.h"

namespace data::protocol::pimrose::v6 {

bool PimroseProtocolData::was_migrated() const
{
    return common->was_migrated();
}

} // namespace data::protocol::pimrose::v6

// The record kit's reader and writer of the record, compiled here once.
template struct orv::foundation::data::record::CompiledRecordCodec<data::protocol::pimrose::v6::PimroseProtocolData>;
