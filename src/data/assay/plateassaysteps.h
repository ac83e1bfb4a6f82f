#pragma once

// The version steps that the plate assays of every device model share: the
// common part moved from generation 7 to 8, and the module list of
// generation 8 turned into the named fields of the current assay. Each step
// takes the function that lifts the embedded protocol by the same step.
// Included only by the migration sources of the plate assays.

#include "data/assay/metadatatable.h"
#include "data/commondatasteps.h"
#include "data/protocolmoduleextraction.h"
#include "foundation/data/common/commonprotocoldata.h"

#include <string>
#include <utility>

namespace data::assay {

// The common part moves to generation 8 and the protocol one version on; the
// readouts and the heat-map settings are carried.
template <typename To, typename From, typename LiftProtocol>
To migrate_plate_assay_to_generation_8(const From& from, LiftProtocol lift_protocol)
{
    log_assay_migration(from);
    auto common = migrate_common_data_v7_to_v8(*from.common);
    common.migrated = true;
    auto protocol = lift_protocol(from.protocol);
    return {.derived_version = {},
            .common = {std::move(common)},
            .protocol = std::move(protocol),
            .endpoint = from.endpoint,
            .kinetic = from.kinetic,
            .heatmap_config = from.heatmap_config};
}

// The module list becomes named fields: the last fitting parameters become a
// member, blobs, tables and texts the common assay lists; the protocol moves
// one version on, and the meta data table gains the synopsis rows of a
// `ProtocolModel` over it (made under `meta_urn` when the assay had none).
template <typename ProtocolModel, typename To, typename From, typename LiftProtocol>
To migrate_plate_assay_to_named_fields(const From& from, LiftProtocol lift_protocol, const std::string& meta_urn)
{
    log_assay_migration(from);
    auto held = extract_assay_modules(*from.common);
    auto common = orv::foundation::data::to_common_assay_data(*from.common);
    common.migrated = true;
    auto protocol = lift_protocol(from.protocol);
    {
        // The model lives only for this.
        const ProtocolModel model(protocol);
        migrate_meta_data_table(common, model, meta_urn);
    }
    return {.derived_version = {},
            .common = {std::move(common)},
            .protocol = std::move(protocol),
            .fitting_parameters = std::move(held.fitting_parameters),
            .endpoint = from.endpoint,
            .kinetic = from.kinetic,
            .heatmap_config = from.heatmap_config};
}

} // namespace data::assay
