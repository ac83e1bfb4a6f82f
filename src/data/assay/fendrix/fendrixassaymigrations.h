#pragma once

// Lifting a stored Fendrix assay one version at a time up to version 3. Each
// version step is declared with the version it leads to; the `_step`
// functions run one step through the record kit, which writes its
// "Migrate {} -> {}" line once.

#include "data/assay/fendrix/fendrixassayversions.h"
#include "foundation/data/migrator.h"

namespace orv::foundation::data {

template <>
struct NextVersion<::data::assay::fendrix::v1::FendrixAssayData>
{
    using type = ::data::assay::fendrix::v2::FendrixAssayData;
};

// The common part moves to generation 8 and the protocol to version 2; the
// readouts and the heat-map settings are carried.
template <>
struct Migrator<::data::assay::fendrix::v1::FendrixAssayData>
{
    static ::data::assay::fendrix::v2::FendrixAssayData
    migrate(const ::data::assay::fendrix::v1::FendrixAssayData& from);
};

template <>
struct NextVersion<::data::assay::fendrix::v2::FendrixAssayData>
{
    using type = ::data::assay::fendrix::v3::FendrixAssayData;
};

// The module list becomes named fields: the last fitting parameters become a
// member, blobs, tables and texts the common assay lists; the protocol moves
// to version 3 and the meta data table gains its synopsis rows.
template <>
struct Migrator<::data::assay::fendrix::v2::FendrixAssayData>
{
    static ::data::assay::fendrix::v3::FendrixAssayData
    migrate(const ::data::assay::fendrix::v2::FendrixAssayData& from);
};

} // namespace orv::foundation::data

namespace data::assay::fendrix {

// One version step each, with its "Migrate {} -> {}" debug line; the step
// 1 -> 2 hands its result on to the step 2 -> 3.
v3::FendrixAssayData migrate_fendrix_assay_v1_step(const v1::FendrixAssayData& from);
v3::FendrixAssayData migrate_fendrix_assay_v2_step(const v2::FendrixAssayData& from);

// The held assay lifted to version 3; a version-3 record comes back as a copy
// without any line. Nothing is caught.
v3::FendrixAssayData run_fendrix_assay_migration_chain(const FendrixAssayVersions& stored);

} // namespace data::assay::fendrix
