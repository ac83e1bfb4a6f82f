#include "data/protocol/kelvant/kelvantprotocolmigrations.h"

#include "data/commondatasteps.h"
#include "data/protocolmoduleextraction.h"
#include "foundation/data/common/commonprotocoldata.h"

#include <optional>
#include <utility>
#include <variant>

// Every step names each field of the new record in declaration order, taking
// it from what the step computed or else from the old record; so no field
// falls back to a default that would draw a fresh id or read the clock.

namespace orv::foundation::data {

::data::protocol::kelvant::v2::KelvantProtocolData
Migrator<::data::protocol::kelvant::v1::KelvantProtocolData>::migrate(
    const ::data::protocol::kelvant::v1::KelvantProtocolData& from)
{
    ::data::log_protocol_migration(from);
    auto common = ::data::migrate_common_data_v6_to_v7(*from.common);
    common.migrated = true;
    return {.derived_version = {},
            .common = {std::move(common)},
            .starred = from.starred,
            .fresh = false,
            .evaluation = from.evaluation,
            .known_components = from.known_components,
            .unknown_components = from.unknown_components,
            .control_components = from.control_components,
            .plate_layout = from.plate_layout};
}

::data::protocol::kelvant::v3::KelvantProtocolData
Migrator<::data::protocol::kelvant::v2::KelvantProtocolData>::migrate(
    const ::data::protocol::kelvant::v2::KelvantProtocolData& from)
{
    ::data::log_protocol_migration(from);
    auto evaluation = ::data::unit_weighted_evaluation(from.evaluation);
    auto common = ::data::migrate_common_data_v7_to_v8(*from.common);
    common.migrated = true;
    return {.derived_version = {},
            .common = {std::move(common)},
            .starred = from.starred,
            .fresh = from.fresh,
            .evaluation = std::move(evaluation),
            .known_components = from.known_components,
            .unknown_components = from.unknown_components,
            .control_components = from.control_components,
            .plate_layout = from.plate_layout};
}

::data::protocol::kelvant::v4::KelvantProtocolData
Migrator<::data::protocol::kelvant::v3::KelvantProtocolData>::migrate(
    const ::data::protocol::kelvant::v3::KelvantProtocolData& from)
{
    ::data::log_protocol_migration(from);
    auto held = ::data::extract_kelvant_protocol_modules(*from.common);
    auto common = to_common_protocol_data(*from.common);
    common.migrated = true;
    return {.derived_version = {},
            .common = {std::move(common)},
            .starred = from.starred,
            .fresh = from.fresh,
            .kinetic_config = std::move(held.kinetic_config),
            .readout_config = std::move(held.readout_config),
            .evaluation = from.evaluation,
            .known_components = from.known_components,
            .unknown_components = from.unknown_components,
            .control_components = from.control_components,
            .plate_layout = from.plate_layout};
}

} // namespace orv::foundation::data

namespace data::protocol::kelvant {

v2::KelvantProtocolData migrate_kelvant_protocol_v1_step(const v1::KelvantProtocolData& from)
{
    return orv::foundation::data::migrate_to<v2::KelvantProtocolData>(from);
}

v3::KelvantProtocolData migrate_kelvant_protocol_v2_step(const v2::KelvantProtocolData& from)
{
    return orv::foundation::data::migrate_to<v3::KelvantProtocolData>(from);
}

v4::KelvantProtocolData migrate_kelvant_protocol_v3_step(const v3::KelvantProtocolData& from)
{
    return orv::foundation::data::migrate_to<v4::KelvantProtocolData>(from);
}

v3::KelvantProtocolData migrate_kelvant_assay_protocol_v2_step(const v2::KelvantProtocolData& from)
{
    return migrate_kelvant_protocol_v2_step(from);
}

v4::KelvantProtocolData migrate_kelvant_protocol_to_current(const KelvantProtocolVersions& stored)
{
    return std::visit([](const auto& record) {
        return orv::foundation::data::migrate_to<v4::KelvantProtocolData>(record);
    }, stored.as_variant());
}

} // namespace data::protocol::kelvant
