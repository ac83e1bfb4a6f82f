#include "data/protocol/pimrose/pimroseprotocolversions.h"

namespace data::protocol::pimrose {

orv::foundation::data::record::ReadResult<PimroseProtocolVersions>
read_pimrose_protocol_json(std::string_view text)
{
    return orv::foundation::data::record::read_versioned_document<PimroseProtocolVersions>(text);
}

std::string write_pimrose_protocol_document(const PimroseProtocolVersions& document)
{
    return orv::foundation::data::record::write_document_text(document);
}

} // namespace data::protocol::pimrose

ORV_INSTANTIATE_TAGGED_UNION(::data::protocol::pimrose::PimroseProtocolVersions)
