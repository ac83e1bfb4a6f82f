/*
 * Lifts stored Fendrix protocols from version 1 or 2 to version 3. The Migrator specialisations
 * hold the work of one version step each, and the functions below reach them through migrate_to,
 * which follows the NextVersion links up to the requested version.
 */
#include "data/protocol/fendrix/fendrixprotocolmigrations.h"

#include "data/commondatasteps.h"
#include "data/protocol/plateprotocolsteps.h"
#include "data/protocolmoduleextraction.h"
#include "foundation/data/common/commonprotocoldata.h"

#include <utility>
#include <variant>

// Each step hands over the members it computes; `migrate_plate_protocol`
// carries every other one from the stored record (see plateprotocolsteps.h).

namespace orv::foundation::data {

namespace fendrix_protocols = ::data::protocol::fendrix;
using ::data::protocol::migrate_plate_protocol;
using ::data::protocol::with;

fendrix_protocols::v2::FendrixProtocolData
Migrator<fendrix_protocols::v1::FendrixProtocolData>::migrate(const fendrix_protocols::v1::FendrixProtocolData& from)
{
    using To = fendrix_protocols::v2::FendrixProtocolData;
    // The member pointer names the target field that gets the computed value, so renaming that
    // field stops the build here instead of silently losing the evaluation.
    return migrate_plate_protocol<To>(from, ::data::migrate_common_data_v7_to_v8,
                                      with<&To::evaluation>(::data::unit_weighted_evaluation(from.evaluation)));
}

fendrix_protocols::v3::FendrixProtocolData
Migrator<fendrix_protocols::v2::FendrixProtocolData>::migrate(const fendrix_protocols::v2::FendrixProtocolData& from)
{
    using To = fendrix_protocols::v3::FendrixProtocolData;
    // The modules are taken out of the old common part before the new record is built; of the
    // result, only the kinetic configuration is handed over here.
    auto held = ::data::extract_base_protocol_modules(*from.common);
    return migrate_plate_protocol<To>(from, to_common_protocol_data,
                                      with<&To::kinetic_config>(std::move(held.kinetic_config)));
}

} // namespace orv::foundation::data

namespace data::protocol::fendrix {

v2::FendrixProtocolData migrate_fendrix_assay_protocol_v1_step(const v1::FendrixProtocolData& from)
{
    // The target is the very next version, so exactly one step runs.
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
    // The lambda is compiled for each stored version: a version 1 record passes through both
    // steps, a version 2 record through one.
    return std::visit([](const auto& record) {
        return orv::foundation::data::migrate_to<v3::FendrixProtocolData>(record);
    }, stored.as_variant());
}

} // namespace data::protocol::fendrix
