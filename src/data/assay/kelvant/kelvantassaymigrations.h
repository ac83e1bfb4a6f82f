#pragma once

// Lifting a stored Kelvant assay one version at a time up to version 4, with
// the conversions of the first step. Each version step is declared with the
// version it leads to; the `_step` functions run one step through the record
// kit, which writes its "Migrate {} -> {}" line once.

#include "data/assay/kelvant/kelvantassayversions.h"
#include "foundation/data/common/commondata.h"
#include "foundation/data/migrator.h"
#include "foundation/data/module/v1/platemeasurements.h"

#include <optional>

namespace orv::foundation::data {

template <>
struct NextVersion<::data::assay::kelvant::v1::KelvantAssayData>
{
    using type = ::data::assay::kelvant::v2::KelvantAssayData;
};

// Result texts become numbers, the plate readouts the shared plate records,
// the common part generation 7 and the protocol version 2.
template <>
struct Migrator<::data::assay::kelvant::v1::KelvantAssayData>
{
    static ::data::assay::kelvant::v2::KelvantAssayData
    migrate(const ::data::assay::kelvant::v1::KelvantAssayData& from);
};

template <>
struct NextVersion<::data::assay::kelvant::v2::KelvantAssayData>
{
    using type = ::data::assay::kelvant::v3::KelvantAssayData;
};

// The common part moves to generation 8 and the protocol to version 3.
template <>
struct Migrator<::data::assay::kelvant::v2::KelvantAssayData>
{
    static ::data::assay::kelvant::v3::KelvantAssayData
    migrate(const ::data::assay::kelvant::v2::KelvantAssayData& from);
};

template <>
struct NextVersion<::data::assay::kelvant::v3::KelvantAssayData>
{
    using type = ::data::assay::kelvant::v4::KelvantAssayData;
};

// The module list becomes named fields: the last fitting parameters become a
// member, blobs, tables and texts the common assay lists; the protocol moves
// to version 4.
template <>
struct Migrator<::data::assay::kelvant::v3::KelvantAssayData>
{
    static ::data::assay::kelvant::v4::KelvantAssayData
    migrate(const ::data::assay::kelvant::v3::KelvantAssayData& from);
};

} // namespace orv::foundation::data

namespace data::assay::kelvant {

// One version step each, with its "Migrate {} -> {}" debug line.
v2::KelvantAssayData migrate_kelvant_assay_v1_step(const v1::KelvantAssayData& from);
v3::KelvantAssayData migrate_kelvant_assay_v2_step(const v2::KelvantAssayData& from);
v4::KelvantAssayData migrate_kelvant_assay_v3_step(const v3::KelvantAssayData& from);

// The held assay lifted to version 4; a version-4 record comes back as a copy
// without any line. Nothing is caught.
v4::KelvantAssayData run_kelvant_assay_migration_chain(const KelvantAssayVersions& stored);

} // namespace data::assay::kelvant

namespace data::assay::kelvant::v2 {

// Turns the number texts of the sample result tables (urn ending in
// ".samples_result") into absorbance numbers with the suffix "OD", read as
// US English whatever the process locale; the "well" column, empty cells,
// other values, texts that are no number and cells beyond the headers stay.
void migrate_result_tables(orv::foundation::data::common::v7::CommonData& common);

// The plate readouts as the shared plate records; the sample result tables
// of version 1 are not carried.
std::optional<orv::foundation::data::module::v1::EndpointData>
migrate_endpoint(std::optional<v1::KelvantEndpointData> endpoint);
std::optional<orv::foundation::data::module::v1::KineticData>
migrate_kinetic_data(std::optional<v1::KelvantKineticData> kinetic);

} // namespace data::assay::kelvant::v2
