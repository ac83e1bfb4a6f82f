#include "data/protocol/pimrose/pimroseprotocolserializer.h"

#include "data/protocol/pimrose/pimroseprotocolversions.h"

namespace orv::foundation::data {

template <>
std::string Serializer<::data::protocol::pimrose::v8::PimroseProtocolData>::serialize(
    const ::data::protocol::pimrose::v8::PimroseProtocolData& record)
{
    return ::data::protocol::pimrose::write_pimrose_protocol_document(
        ::data::protocol::pimrose::PimroseProtocolVersions(record));
}

} // namespace orv::foundation::data
