#pragma once

// Lifting a stored Kelvant protocol one version at a time up to version 4.
// Each version step is declared with the version it leads to; the `_step`
// functions run one step through the record kit, which writes its
// "Migrate {} -> {}" line once.

#include "data/protocol/kelvant/kelvantprotocolversions.h"
#include "foundation/data/migrator.h"

namespace orv::foundation::data {

template <>
struct NextVersion<::data::protocol::kelvant::v1::KelvantProtocolData>
{
    using type = ::data::protocol::kelvant::v2::KelvantProtocolData;
};

// The common part moves to generation 7; every protocol member is carried.
template <>
struct Migrator<::data::protocol::kelvant::v1::KelvantProtocolData>
{
    static ::data::protocol::kelvant::v2::KelvantProtocolData
    migrate(const ::data::protocol::kelvant::v1::KelvantProtocolData& from);
};

template <>
struct NextVersion<::data::protocol::kelvant::v2::KelvantProtocolData>
{
    using type = ::data::protocol::kelvant::v3::KelvantProtocolData;
};

// The evaluation gains the unit weighting; the common part moves to generation 8.
template <>
struct Migrator<::data::protocol::kelvant::v2::KelvantProtocolData>
{
    static ::data::protocol::kelvant::v3::KelvantProtocolData
    migrate(const ::data::protocol::kelvant::v2::KelvantProtocolData& from);
};

template <>
struct NextVersion<::data::protocol::kelvant::v3::KelvantProtocolData>
{
    using type = ::data::protocol::kelvant::v4::KelvantProtocolData;
};

// The module list becomes named fields: the last kinetic and the last readout
// configuration become members, the kinds of the common protocol part its
// lists; every other module kind is dropped.
template <>
struct Migrator<::data::protocol::kelvant::v3::KelvantProtocolData>
{
    static ::data::protocol::kelvant::v4::KelvantProtocolData
    migrate(const ::data::protocol::kelvant::v3::KelvantProtocolData& from);
};

} // namespace orv::foundation::data

namespace data::protocol::kelvant {

// One version step each, with its "Migrate {} -> {}" debug line.
v2::KelvantProtocolData migrate_kelvant_protocol_v1_step(const v1::KelvantProtocolData& from);
v3::KelvantProtocolData migrate_kelvant_protocol_v2_step(const v2::KelvantProtocolData& from);
v4::KelvantProtocolData migrate_kelvant_protocol_v3_step(const v3::KelvantProtocolData& from);

// The step 2 -> 3 of the protocol embedded in an assay: the same step.
v3::KelvantProtocolData migrate_kelvant_assay_protocol_v2_step(const v2::KelvantProtocolData& from);

// The held protocol lifted to version 4; a version-4 record comes back as a
// copy without any line. Nothing is caught.
v4::KelvantProtocolData migrate_kelvant_protocol_to_current(const KelvantProtocolVersions& stored);

} // namespace data::protocol::kelvant
