#pragma once

// Lifting a stored Pimrose assay one version at a time up to version 9. Each
// version step is declared together with its next version: the generic step
// of the record kit would drop the flattened common record.
//
// Every step logs "Migrating assay <id> from version <base_version>", lifts
// the common record and the embedded protocol by one version each and builds
// the next record from them; the result is marked as migrated and the
// argument stays unchanged. Steps 1 -> 2, 6 -> 7 and 8 -> 9 also change the
// assay's data; the others only give it its next version.

#include "data/assay/pimrose/pimroseassayversions.h"
#include "foundation/data/migrator.h"

namespace orv::foundation::data {

// Version 1 to 2: labels and measurements move from the lists of tables with
// a describing table into label tables, one measurement table per readout
// and the readouts table that lists them; the embedded protocol is lifted to
// version 2. Contents that cannot be restructured (a label row without a
// 32-bit integer first, a measurement row without a number and a time text)
// log the error with the stored record, its password digests and salts
// masked, and throw std::runtime_error naming the assay and the reason: no
// record is made, so nothing is lost by storing a half-lifted one.
template <>
struct NextVersion<::data::assay::pimrose::v1::PimroseAssayData>
{
    using type = ::data::assay::pimrose::v2::PimroseAssayData;
};
template <>
struct Migrator<::data::assay::pimrose::v1::PimroseAssayData>
{
    static ::data::assay::pimrose::v2::PimroseAssayData
    migrate(const ::data::assay::pimrose::v1::PimroseAssayData& from);
};

// Version 6 to 7: result texts become numbers with their display form,
// validation formulas use the short tokens, label tables gain short names
// (data::assay::pimrose::v7::pimrose_assay_migration). The embedded protocol
// stays as it is.
// Versions 2 to 5: the common record and the protocol move on by one version.
template <>
struct NextVersion<::data::assay::pimrose::v2::PimroseAssayData>
{
    using type = ::data::assay::pimrose::v3::PimroseAssayData;
};
template <>
struct Migrator<::data::assay::pimrose::v2::PimroseAssayData>
{
    static ::data::assay::pimrose::v3::PimroseAssayData
    migrate(const ::data::assay::pimrose::v2::PimroseAssayData& from);
};

template <>
struct NextVersion<::data::assay::pimrose::v3::PimroseAssayData>
{
    using type = ::data::assay::pimrose::v4::PimroseAssayData;
};
template <>
struct Migrator<::data::assay::pimrose::v3::PimroseAssayData>
{
    static ::data::assay::pimrose::v4::PimroseAssayData
    migrate(const ::data::assay::pimrose::v3::PimroseAssayData& from);
};

template <>
struct NextVersion<::data::assay::pimrose::v4::PimroseAssayData>
{
    using type = ::data::assay::pimrose::v5::PimroseAssayData;
};
template <>
struct Migrator<::data::assay::pimrose::v4::PimroseAssayData>
{
    static ::data::assay::pimrose::v5::PimroseAssayData
    migrate(const ::data::assay::pimrose::v4::PimroseAssayData& from);
};

template <>
struct NextVersion<::data::assay::pimrose::v5::PimroseAssayData>
{
    using type = ::data::assay::pimrose::v6::PimroseAssayData;
};
template <>
struct Migrator<::data::assay::pimrose::v5::PimroseAssayData>
{
    static ::data::assay::pimrose::v6::PimroseAssayData
    migrate(const ::data::assay::pimrose::v5::PimroseAssayData& from);
};

template <>
struct NextVersion<::data::assay::pimrose::v6::PimroseAssayData>
{
    using type = ::data::assay::pimrose::v7::PimroseAssayData;
};
template <>
struct Migrator<::data::assay::pimrose::v6::PimroseAssayData>
{
    static ::data::assay::pimrose::v7::PimroseAssayData
    migrate(const ::data::assay::pimrose::v6::PimroseAssayData& from);
};

// Version 7 to 8: the common record moves on by one version, the protocol
// from version 6 to 7.
template <>
struct NextVersion<::data::assay::pimrose::v7::PimroseAssayData>
{
    using type = ::data::assay::pimrose::v8::PimroseAssayData;
};
template <>
struct Migrator<::data::assay::pimrose::v7::PimroseAssayData>
{
    static ::data::assay::pimrose::v8::PimroseAssayData
    migrate(const ::data::assay::pimrose::v7::PimroseAssayData& from);
};

// Version 8 to 9: the module list becomes the common assay lists (blobs,
// tables, texts) and the last fitting parameters a member; the other module
// kinds are left behind (the protocol keeps its own). The protocol moves to
// version 8, and the meta-data table is rebuilt in its current form with the
// protocol's synopsis rows. Failures of the protocol step or the meta-data
// rewrite pass through.
template <>
struct NextVersion<::data::assay::pimrose::v8::PimroseAssayData>
{
    using type = ::data::assay::pimrose::v9::PimroseAssayData;
};
template <>
struct Migrator<::data::assay::pimrose::v8::PimroseAssayData>
{
    static ::data::assay::pimrose::v9::PimroseAssayData
    migrate(const ::data::assay::pimrose::v8::PimroseAssayData& from);
};

} // namespace orv::foundation::data

namespace data::assay::pimrose {

// The record of version N lifted to version 9 through the record kit, which
// logs "Migrate {} -> {}" before each version step; each is one step of the
// chain followed by the rest of it.
v9::PimroseAssayData migrate_pimrose_assay_v1_step(const v1::PimroseAssayData& assay);
v9::PimroseAssayData migrate_pimrose_assay_v2_step(const v2::PimroseAssayData& assay);
v9::PimroseAssayData migrate_pimrose_assay_v3_step(const v3::PimroseAssayData& assay);
v9::PimroseAssayData migrate_pimrose_assay_v4_step(const v4::PimroseAssayData& assay);
v9::PimroseAssayData migrate_pimrose_assay_v5_step(const v5::PimroseAssayData& assay);
v9::PimroseAssayData migrate_pimrose_assay_v6_step(const v6::PimroseAssayData& assay);
v9::PimroseAssayData migrate_pimrose_assay_v7_step(const v7::PimroseAssayData& assay);
v9::PimroseAssayData migrate_pimrose_assay_v8_step(const v8::PimroseAssayData& assay);

// The held assay lifted to version 9; a version-9 record comes back as a copy
// without any line and with its marks as they are. Nothing is caught.
v9::PimroseAssayData run_pimrose_assay_migration_chain(const PimroseAssayVersions& stored);

// The chain's entry for a stored assay of any version.
v9::PimroseAssayData migrate_pimrose_assay_to_current(const PimroseAssayVersions& stored);

} // namespace data::assay::pimrose
