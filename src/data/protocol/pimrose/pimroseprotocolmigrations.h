#pragma once

// Lifting a stored Pimrose protocol one version at a time up to version 8.
// Each version's next version is declared together with its own step: the
// generic step of the record kit would drop the flattened common record.
//
// Every step logs "Migrating protocol <id> from version <base_version>", lifts
// the common record by one version (version 5 by two, so that it skips the
// common record 6), applies its own rewrites and builds the next record from
// the lifted common record, the star and the fresh mark. The result is marked
// as migrated; the argument stays unchanged.

#include "data/protocol/pimrose/pimroseprotocolversions.h"
#include "foundation/data/migrator.h"

namespace orv::foundation::data {

// Version 1 to 2: only the common record changes.
template <>
struct NextVersion<::data::protocol::pimrose::v1::PimroseProtocolData>
{
    using type = ::data::protocol::pimrose::v2::PimroseProtocolData;
};
template <>
struct Migrator<::data::protocol::pimrose::v1::PimroseProtocolData>
{
    static ::data::protocol::pimrose::v2::PimroseProtocolData
    migrate(const ::data::protocol::pimrose::v1::PimroseProtocolData& from);
};

// Version 2 to 3: the protocol gains its workflow steps, made from the first
// multi-readout workflow (readouts alternating with timers) or a single
// readout. A stored readout count above max_readout_count
// (data/protocol/pimrose/pimrosereadoutsteps.h) throws
// std::runtime_error naming the protocol, the count and the bound.
template <>
struct NextVersion<::data::protocol::pimrose::v2::PimroseProtocolData>
{
    using type = ::data::protocol::pimrose::v3::PimroseProtocolData;
};
template <>
struct Migrator<::data::protocol::pimrose::v2::PimroseProtocolData>
{
    static ::data::protocol::pimrose::v3::PimroseProtocolData
    migrate(const ::data::protocol::pimrose::v2::PimroseProtocolData& from);
};

// Version 3 to 4: only the common record changes.
template <>
struct NextVersion<::data::protocol::pimrose::v3::PimroseProtocolData>
{
    using type = ::data::protocol::pimrose::v4::PimroseProtocolData;
};
template <>
struct Migrator<::data::protocol::pimrose::v3::PimroseProtocolData>
{
    static ::data::protocol::pimrose::v4::PimroseProtocolData
    migrate(const ::data::protocol::pimrose::v3::PimroseProtocolData& from);
};

// Version 4 to 5: formulas name the first standard and the first dilution,
// ask for no corrections of their own, and switch on the inputs they use; the
// measurement method is hidden behind the editing lock.
template <>
struct NextVersion<::data::protocol::pimrose::v4::PimroseProtocolData>
{
    using type = ::data::protocol::pimrose::v5::PimroseProtocolData;
};
template <>
struct Migrator<::data::protocol::pimrose::v4::PimroseProtocolData>
{
    static ::data::protocol::pimrose::v5::PimroseProtocolData
    migrate(const ::data::protocol::pimrose::v4::PimroseProtocolData& from);
};

// Version 5 to 6: formulas use the short tokens, standards tables gain their
// short names (data::protocol::pimrose::v7::migrate_common_data).
template <>
struct NextVersion<::data::protocol::pimrose::v5::PimroseProtocolData>
{
    using type = ::data::protocol::pimrose::v6::PimroseProtocolData;
};
template <>
struct Migrator<::data::protocol::pimrose::v5::PimroseProtocolData>
{
    static ::data::protocol::pimrose::v6::PimroseProtocolData
    migrate(const ::data::protocol::pimrose::v5::PimroseProtocolData& from);
};

// Version 6 to 7: only the common record changes.
template <>
struct NextVersion<::data::protocol::pimrose::v6::PimroseProtocolData>
{
    using type = ::data::protocol::pimrose::v7::PimroseProtocolData;
};
template <>
struct Migrator<::data::protocol::pimrose::v6::PimroseProtocolData>
{
    static ::data::protocol::pimrose::v7::PimroseProtocolData
    migrate(const ::data::protocol::pimrose::v6::PimroseProtocolData& from);
};

// Version 7 to 8: the module list becomes named fields; each single module is
// the last of its kind, and kinds without a field are left behind.
template <>
struct NextVersion<::data::protocol::pimrose::v7::PimroseProtocolData>
{
    using type = ::data::protocol::pimrose::v8::PimroseProtocolData;
};
template <>
struct Migrator<::data::protocol::pimrose::v7::PimroseProtocolData>
{
    static ::data::protocol::pimrose::v8::PimroseProtocolData
    migrate(const ::data::protocol::pimrose::v7::PimroseProtocolData& from);
};

} // namespace orv::foundation::data

namespace data::protocol::pimrose {

// One version step each, with the record kit's "Migrate" line: the steps of
// the protocol embedded in an assay (and, for version 7, the last step of a
// protocol document).
v2::PimroseProtocolData migrate_embedded_pimrose_protocol_v1_step(const v1::PimroseProtocolData& protocol);
v3::PimroseProtocolData migrate_embedded_pimrose_protocol_v2_step(const v2::PimroseProtocolData& protocol);
v4::PimroseProtocolData migrate_embedded_pimrose_protocol_v3_step(const v3::PimroseProtocolData& protocol);
v5::PimroseProtocolData migrate_embedded_pimrose_protocol_v4_step(const v4::PimroseProtocolData& protocol);
v6::PimroseProtocolData migrate_embedded_pimrose_protocol_v5_step(const v5::PimroseProtocolData& protocol);
v7::PimroseProtocolData migrate_embedded_pimrose_protocol_v6_step(const v6::PimroseProtocolData& protocol);
v8::PimroseProtocolData migrate_pimrose_protocol_v7_step(const v7::PimroseProtocolData& protocol);

// A protocol document's steps are the same one-step calls as those of an
// embedded protocol, so each logs its line in one place.
inline constexpr auto* migrate_pimrose_protocol_v1_step = &migrate_embedded_pimrose_protocol_v1_step;
inline constexpr auto* migrate_pimrose_protocol_v2_step = &migrate_embedded_pimrose_protocol_v2_step;
inline constexpr auto* migrate_pimrose_protocol_v3_step = &migrate_embedded_pimrose_protocol_v3_step;
inline constexpr auto* migrate_pimrose_protocol_v4_step = &migrate_embedded_pimrose_protocol_v4_step;
inline constexpr auto* migrate_pimrose_protocol_v5_step = &migrate_embedded_pimrose_protocol_v5_step;
inline constexpr auto* migrate_pimrose_protocol_v6_step = &migrate_embedded_pimrose_protocol_v6_step;

// The held protocol lifted to version 8 through the record kit, one logged
// step per version; a version-8 record comes back as a copy without any line.
// Nothing is caught.
v8::PimroseProtocolData migrate_pimrose_protocol_to_current(const PimroseProtocolVersions& stored);

} // namespace data::protocol::pimrose
