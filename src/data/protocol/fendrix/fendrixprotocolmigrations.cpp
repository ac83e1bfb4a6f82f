#include "data/protocol/fendrix/fendrixprotocolmigrations.h"

#include "data/commondatasteps.h"
#include "data/protocolmoduleextraction.h"
#include "foundation/data/common/commonprotocoldata.h"

#include <utility>
#include <variant>

// Every step names each field of the new record in declaration order, taking
// it from what the step computed or else from the old record; so no field
// falls back to a default that would draw a fresh id or read the clock.

namespace orv::foundation::data {

::data::protocol::fendrix::v2::FendrixProtocolData
Migrator<::data::protocol::fendrix::v1::FendrixProtocolData>::migrate(
    const ::data::protocol::fendrix::v1::FendrixProtocolData& from)
{
    ::data::log_protocol_migration(from);
    auto common = ::data::migrate_common_data_v7_to_v8(*from.common);
    common.migrated = true;
    auto evaluation = ::data::unit_weighted_evaluation(from.evaluation);
    return {.derived_version = {},
            .common = {std::move(common)},
            .starred = from.starred,
            .fresh = from.fresh,
            .readout_config = from.readout_config,
            .evaluation = std::move(evaluation),
            .known_components = from.known_components,
            .unknown_components = from.unknown_components,
            .control_components = from.control_components,
            .plate_layout = from.plate_layout};
}

::data::protocol::fendrix::v3::FendrixProtocolData
Migrator<::data::protocol::fendrix::v2::FendrixProtocolData>::migrate(
    const ::data::protocol::fendrix::v2::FendrixProtocolData& from)
{
    ::data::log_protocol_migration(from);
    auto common = to_common_protocol_data(*from.common);
    common.migrated = true;
    auto held = ::data::extract_base_protocol_modules(*from.common);
    return {.derived_version = {},
            .common = {std::move(common)},
            .starred = from.starred,
            .fresh = from.fresh,
            .kinetic_config = std::move(held.kinetic_config),
            .readout_config = from.readout_config,
            .evaluation = from.evaluation,
            .known_components = from.known_components,
            .unknown_components = from.unknown_components,
            .control_components = from.control_components,
            .plate_layout = from.plate_layout};
}

} // namespace orv::foundation::data

namespace data::protocol::fendrix {

v2::FendrixProtocolData migrate_fendrix_assay_protocol_v1_step(const v1::FendrixProtocolData& from)
{
    return orv::foundation::data::migrate_to<v2::FendrixProtocolData>(from);
}

v3::FendrixProtocolData migrate_fendrix_protocol_v1_step(const v1::FendrixProtocolData& from)
{
    return migrate_fendrix_protocol_v2_step(migrate_fendrix_assay_protocol_v1_step(from));
}

v3::FendrixProtocolData migrate_fendrix_protocol_v2_step(const v2::FendrixProtocolData& from)
{
    return orv::foundation::data::migrate_to<v3::FendrixProtocolData>(from);
}

v3::FendrixProtocolData migrate_fendrix_protocol_to_current(const FendrixProtocolVersions& stored)
{
    return std::visit([](const auto& record) {
        return orv::foundation::data::migrate_to<v3::FendrixProtocolData>(record);
    }, stored.as_variant());
}

} // namespace data::protocol::fendrix
