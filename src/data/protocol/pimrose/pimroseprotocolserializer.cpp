#include "data/protocol/pimrose/pimroseprotocolserializer.h"

#include "data/protocol/pimrose/pimroseprotocolmigrations.h"
#include "data/protocol/pimrose/pimroseprotocolversions.h"

#include <stdexcept>
#include <utility>

namespace data::protocol::pimrose {

orv::foundation::data::record::ReadResult<v8::PimroseProtocolData>
read_pimrose_protocol_document(std::string_view text)
{
    // The parsed text is gone once the stored record is read.
    auto stored = read_pimrose_protocol_json(text);
    if (!stored)
        return std::unexpected(std::move(stored.error()));
    return migrate_pimrose_protocol_to_current(*stored);
}

} // namespace data::protocol::pimrose

namespace orv::foundation::data {

template <>
std::string Serializer<::data::protocol::pimrose::v8::PimroseProtocolData>::serialize(
    const ::data::protocol::pimrose::v8::PimroseProtocolData& record)
{
    return ::data::protocol::pimrose::write_pimrose_protocol_document(
        ::data::protocol::pimrose::PimroseProtocolVersions(record));
}

template <>
::data::protocol::pimrose::v8::PimroseProtocolData
Serializer<::data::protocol::pimrose::v8::PimroseProtocolData>::deserialize(const std::string& text)
{
    return value_or_throw(::data::protocol::pimrose::read_pimrose_protocol_document(text));
}

} // namespace orv::foundation::data

namespace orv::foundation::data::persistence {

::data::protocol::pimrose::v8::PimroseProtocolData
DocumentContentReader<::data::protocol::pimrose::v8::PimroseProtocolData>::read(const std::string& text)
{
    // Assay records share the versions and the head of protocol records;
    // only an assay embeds the protocol it ran with.
    static constexpr record::DocumentKind protocol_kind{"protocol", "the document holds an assay, not a protocol"};
    auto stored = record::read_versioned_document<::data::protocol::pimrose::PimroseProtocolVersions>(text, protocol_kind);
    if (!stored)
        throw std::runtime_error(stored.error());
    return ::data::protocol::pimrose::migrate_pimrose_protocol_to_current(*stored);
}

} // namespace orv::foundation::data::persistence
