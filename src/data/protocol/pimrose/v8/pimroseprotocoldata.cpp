#include "data/protocol/pimrose/v8/pimroseprotocoldata.h"

namespace data::protocol::pimrose::v8 {

bool PimroseProtocolData::was_migrated() const
{
    return common->was_migrated();
}

} // namespace data::protocol::pimrose::v8

namespace pimrose_protocol_v8 = ::data::protocol::pimrose::v8;

namespace orv::foundation::data::record {

ReadError Codec<pimrose_protocol_v8::PimroseProtocolData>::read(const JsonValue& json,
                                                                pimrose_protocol_v8::PimroseProtocolData& out)
{
    return DescribedRecordCodec<pimrose_protocol_v8::PimroseProtocolData>::read(json, out);
}

JsonValue Codec<pimrose_protocol_v8::PimroseProtocolData>::write(const pimrose_protocol_v8::PimroseProtocolData& value)
{
    return DescribedRecordCodec<pimrose_protocol_v8::PimroseProtocolData>::write(value);
}

} // namespace orv::foundation::data::record
