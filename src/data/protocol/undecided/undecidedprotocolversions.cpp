/*
 * Parses a document of any stored version and passes it straight to the migration chain, so
 * callers deal with version 3 only.
 */
#include "data/protocol/undecided/undecidedprotocolversions.h"

#include "data/protocol/undecided/undecidedprotocolmigrations.h"

namespace data::protocol::undecided {

orv::foundation::data::record::ReadResult<v3::UndecidedProtocolData>
read_undecided_protocol_document(std::string_view text)
{
    auto read = orv::foundation::data::record::read_versioned_document<UndecidedProtocolVersions>(text);
    // The error is moved on as it is, and the chain does not run.
    if (!read)
        return std::unexpected(std::move(read.error()));
    return run_undecided_protocol_migration_chain(*read);
}

} // namespace data::protocol::undecided

ORV_INSTANTIATE_TAGGED_UNION(::data::protocol::undecided::UndecidedProtocolVersions)
