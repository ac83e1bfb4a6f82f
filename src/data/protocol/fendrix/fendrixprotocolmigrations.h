#pragma once

// Lifting a stored Fendrix protocol one version at a time up to version 3.
// Each version step is declared with the version it leads to; the `_step`
// functions run one step through the record kit, which writes its
// "Migrate {} -> {}" line once.

#include "data/protocol/fendrix/fendrixprotocolversions.h"
#include "foundation/data/migrator.h"

namespace orv::foundation::data {

template <>
struct NextVersion<::data::protocol::fendrix::v1::FendrixProtocolData>
{
    using type = ::data::protocol::fendrix::v2::FendrixProtocolData;
};

// The common part moves to generation 8 and the evaluation gains the unit
// weighting; every other protocol member is carried.
template <>
struct Migrator<::data::protocol::fendrix::v1::FendrixProtocolData>
{
    static ::data::protocol::fendrix::v2::FendrixProtocolData
    migrate(const ::data::protocol::fendrix::v1::FendrixProtocolData& from);
};

template <>
struct NextVersion<::data::protocol::fendrix::v2::FendrixProtocolData>
{
    using type = ::data::protocol::fendrix::v3::FendrixProtocolData;
};

// The module list becomes named fields: the last kinetic configuration
// becomes a member, the kinds of the common protocol part its lists; every
// other module kind is dropped.
template <>
struct Migrator<::data::protocol::fendrix::v2::FendrixProtocolData>
{
    static ::data::protocol::fendrix::v3::FendrixProtocolData
    migrate(const ::data::protocol::fendrix::v2::FendrixProtocolData& from);
};

} // namespace orv::foundation::data

namespace data::protocol::fendrix {

// The step 1 -> 2 of the protocol embedded in an assay: it stops at version 2,
// where the assay step 2 -> 3 takes it on.
v2::FendrixProtocolData migrate_fendrix_assay_protocol_v1_step(const v1::FendrixProtocolData& from);

// One version step each, with its "Migrate {} -> {}" debug line; the step
// 1 -> 2 hands its result on to the step 2 -> 3.
v3::FendrixProtocolData migrate_fendrix_protocol_v1_step(const v1::FendrixProtocolData& from);
v3::FendrixProtocolData migrate_fendrix_protocol_v2_step(const v2::FendrixProtocolData& from);

// The held protocol lifted to version 3; a version-3 record comes back as a
// copy without any line. Nothing is caught.
v3::FendrixProtocolData migrate_fendrix_protocol_to_current(const FendrixProtocolVersions& stored);

} // namespace data::protocol::fendrix
