/*
 * Turns stored text into a current Fendrix record and back. Reading first parses the text in its
 * own version and then lifts it; writing starts from the version wrapper, so the Serializer
 * functions wrap or unwrap the plain record around these two calls.
 */
#include "data/protocol/fendrix/fendrixprotocolserializer.h"

#include "data/protocol/fendrix/fendrixprotocolmigrations.h"
#include "foundation/data/record/document.h"

#include <stdexcept>
#include <utility>

namespace data::protocol::fendrix {

orv::foundation::data::record::ReadResult<v3::FendrixProtocolData>
read_fendrix_protocol_document(std::string_view text)
{
    auto stored = orv::foundation::data::record::read_versioned_document<FendrixProtocolVersions>(text);
    // Must come before the lifting, because a failed read holds no document to dereference.
    if (!stored)
        return std::unexpected(std::move(stored.error()));
    return migrate_fendrix_protocol_to_current(*stored);
}

std::string write_fendrix_protocol_document(const FendrixProtocolVersions& document)
{
    return orv::foundation::data::record::write_document_text(document);
}

} // namespace data::protocol::fendrix

namespace orv::foundation::data {

template <>
std::string Serializer<::data::protocol::fendrix::v3::FendrixProtocolData>::serialize(
    const ::data::protocol::fendrix::v3::FendrixProtocolData& record)
{
    // The wrapper is built from a version 3 record and therefore holds that alternative, which is
    // the one written.
    return ::data::protocol::fendrix::write_fendrix_protocol_document(
        ::data::protocol::fendrix::FendrixProtocolVersions(record));
}

template <>
::data::protocol::fendrix::v3::FendrixProtocolData
Serializer<::data::protocol::fendrix::v3::FendrixProtocolData>::deserialize(const std::string& text)
{
    return value_or_throw(::data::protocol::fendrix::read_fendrix_protocol_document(text));
}

} // namespace orv::foundation::data
