/*
 * Turns stored Kelvant protocol text into the version-4 record and back. Reading parses the text
 * in the version it was stored in and then lifts the result; a reading error returns early, before
 * any lifting. The two Serializer specialisations wrap these functions: serialize first puts the
 * record into the version union, and deserialize throws the error that the reader only returns.
 */
#include "data/protocol/kelvant/kelvantprotocolserializer.h"

#include "data/protocol/kelvant/kelvantprotocolmigrations.h"
#include "foundation/data/record/document.h"

#include <stdexcept>
#include <utility>

namespace data::protocol::kelvant {

orv::foundation::data::record::ReadResult<v4::KelvantProtocolData>
read_kelvant_protocol_document(std::string_view text)
{
    auto stored = orv::foundation::data::record::read_versioned_document<KelvantProtocolVersions>(text);
    if (!stored)
        return std::unexpected(std::move(stored.error()));
    return migrate_kelvant_protocol_to_current(*stored);
}

std::string write_kelvant_protocol_document(const KelvantProtocolVersions& document)
{
    return orv::foundation::data::record::write_document_text(document);
}

} // namespace data::protocol::kelvant

namespace orv::foundation::data {

// Inside orv::foundation::data the plain name data would find that namespace first, so the
// protocol types need the leading ::.
template <>
std::string Serializer<::data::protocol::kelvant::v4::KelvantProtocolData>::serialize(
    const ::data::protocol::kelvant::v4::KelvantProtocolData& record)
{
    return ::data::protocol::kelvant::write_kelvant_protocol_document(
        ::data::protocol::kelvant::KelvantProtocolVersions(record));
}

template <>
::data::protocol::kelvant::v4::KelvantProtocolData
Serializer<::data::protocol::kelvant::v4::KelvantProtocolData>::deserialize(const std::string& text)
{
    return value_or_throw(::data::protocol::kelvant::read_kelvant_protocol_document(text));
}

} // namespace orv::foundation::data
