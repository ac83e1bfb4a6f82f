#pragma once

// Lifting stored undecided protocols to the current version, one version at a
// time: 1 -> 2 lifts the common record from version 7 to 8; 2 -> 3 turns the
// module list into the named lists of the common protocol record, dropping
// the kinds it does not keep. A lifted record answers was_migrated() with
// true; identity and time stamps are never touched.

#include "data/protocol/undecided/undecidedprotocolversions.h"
#include "foundation/data/migrator.h"

namespace orv::foundation::data {

template <>
struct NextVersion<::data::protocol::undecided::v1::UndecidedProtocolData>
{
    using type = ::data::protocol::undecided::v2::UndecidedProtocolData;
};
template <>
struct NextVersion<::data::protocol::undecided::v2::UndecidedProtocolData>
{
    using type = ::data::protocol::undecided::v3::UndecidedProtocolData;
};

// Logs "Migrating protocol <id> from version 7", then lifts the common part
// through migrate_common_data_v7_to_v8; the star and the new-protocol mark
// are carried.
template <>
struct Migrator<::data::protocol::undecided::v1::UndecidedProtocolData>
{
    static ::data::protocol::undecided::v2::UndecidedProtocolData
    migrate(const ::data::protocol::undecided::v1::UndecidedProtocolData& from);
};

// Logs "Migrating protocol <id> from version 8", then converts a copy of the
// common part with to_common_protocol_data (no "Migrate" line of its own);
// the star and the new-protocol mark are carried.
template <>
struct Migrator<::data::protocol::undecided::v2::UndecidedProtocolData>
{
    static ::data::protocol::undecided::v3::UndecidedProtocolData
    migrate(const ::data::protocol::undecided::v2::UndecidedProtocolData& from);
};

} // namespace orv::foundation::data

namespace data::protocol::undecided {

// One link of the chain each: "Migrate {} -> {}" at debug level on
// "orv.foundation" before every version step, up to version 3.
v3::UndecidedProtocolData migrate_undecided_protocol_v1_step(const v1::UndecidedProtocolData& record);
v3::UndecidedProtocolData migrate_undecided_protocol_v2_step(const v2::UndecidedProtocolData& record);

// The current record of any read version; version 3 comes back as a copy,
// unmarked and without a log line. Nothing is caught.
v3::UndecidedProtocolData run_undecided_protocol_migration_chain(const UndecidedProtocolVersions& document);

} // namespace data::protocol::undecided
