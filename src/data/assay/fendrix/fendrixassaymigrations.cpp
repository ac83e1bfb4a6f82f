#include "data/assay/fendrix/fendrixassaymigrations.h"

#include "data/protocol/fendrix/fendrixprotocol.h"

#include "data/assay/plateassaysteps.h"
#include "data/protocol/fendrix/fendrixprotocolmigrations.h"

#include <variant>

// Both steps are the plate assay steps shared with the other device models:
// each names every field of the new record, so no field falls back to a
// default that would draw a fresh id or read the clock.

namespace orv::foundation::data {

::data::assay::fendrix::v2::FendrixAssayData
Migrator<::data::assay::fendrix::v1::FendrixAssayData>::migrate(
    const ::data::assay::fendrix::v1::FendrixAssayData& from)
{
    return ::data::assay::migrate_plate_assay_to_generation_8<::data::assay::fendrix::v2::FendrixAssayData>(
        from, ::data::protocol::fendrix::migrate_fendrix_assay_protocol_v1_step);
}

::data::assay::fendrix::v3::FendrixAssayData
Migrator<::data::assay::fendrix::v2::FendrixAssayData>::migrate(
    const ::data::assay::fendrix::v2::FendrixAssayData& from)
{
    return ::data::assay::migrate_plate_assay_to_named_fields<::data::protocol::fendrix::FendrixProtocol,
                                                              ::data::assay::fendrix::v3::FendrixAssayData>(
        from, ::data::protocol::fendrix::migrate_fendrix_protocol_v2_step, "orv.fdx.data.assay.assay.meta_data");
}

} // namespace orv::foundation::data

namespace data::assay::fendrix {

v3::FendrixAssayData migrate_fendrix_assay_v1_step(const v1::FendrixAssayData& from)
{
    return migrate_fendrix_assay_v2_step(orv::foundation::data::migrate_to<v2::FendrixAssayData>(from));
}

v3::FendrixAssayData migrate_fendrix_assay_v2_step(const v2::FendrixAssayData& from)
{
    return orv::foundation::data::migrate_to<v3::FendrixAssayData>(from);
}

v3::FendrixAssayData run_fendrix_assay_migration_chain(const FendrixAssayVersions& stored)
{
    return std::visit([](const auto& record) {
        return orv::foundation::data::migrate_to<v3::FendrixAssayData>(record);
    }, stored.as_variant());
}

} // namespace data::assay::fendrix
