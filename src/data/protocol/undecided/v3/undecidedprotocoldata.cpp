#include "data/protocol/undecided/v3/undecidedprotocoldata.h"

namespace data::protocol::undecided::v3 {

bool UndecidedProtocolData::was_migrated() const
{
    return common->was_migrated();
}

} // namespace data::protocol::undecided::v3

// The record kit's reader and writer of the record, compiled here once.
template struct orv::foundation::data::record::CompiledRecordCodec<
    data::protocol::undecided::v3::UndecidedProtocolData>;
