/*
 * Lifts stored records to version 4 through one Migrator specialization per version step. The free
 * functions below only choose the target type for migrate_to: the next version for a single step,
 * version 4 for the whole way.
 */
#include "data/protocol/kelvant/kelvantprotocolmigrations.h"

#include "data/commondatasteps.h"
#include "data/protocol/plateprotocolsteps.h"
#include "data/protocolmoduleextraction.h"
#include "foundation/data/common/commonprotocoldata.h"

#include <utility>
#include <variant>

// Each step hands over the members it computes; `migrate_plate_protocol`
// carries every other one from the stored record (see plateprotocolsteps.h).

namespace orv::foundation::data {

namespace kelvant_protocols = ::data::protocol::kelvant;
using ::data::protocol::migrate_plate_protocol;
using ::data::protocol::with;

kelvant_protocols::v2::KelvantProtocolData
Migrator<kelvant_protocols::v1::KelvantProtocolData>::migrate(const kelvant_protocols::v1::KelvantProtocolData& from)
{
    using To = kelvant_protocols::v2::KelvantProtocolData;
    // Version 1 never carried the fresh mark on.
    return migrate_plate_protocol<To>(from, ::data::migrate_common_data_v6_to_v7, with<&To::fresh>(false));
}

kelvant_protocols::v3::KelvantProtocolData
Migrator<kelvant_protocols::v2::KelvantProtocolData>::migrate(const kelvant_protocols::v2::KelvantProtocolData& from)
{
    using To = kelvant_protocols::v3::KelvantProtocolData;
    // Only the evaluation is recomputed, from the stored one; the function passed as second
    // argument converts the common part.
    return migrate_plate_protocol<To>(from, ::data::migrate_common_data_v7_to_v8,
                                      with<&To::evaluation>(::data::unit_weighted_evaluation(from.evaluation)));
}

kelvant_protocols::v4::KelvantProtocolData
Migrator<kelvant_protocols::v3::KelvantProtocolData>::migrate(const kelvant_protocols::v3::KelvantProtocolData& from)
{
    using To = kelvant_protocols::v4::KelvantProtocolData;
    // Version 3 keeps the modules inside the common part, which must therefore be present. The
    // result is a local non-const value so that both configurations can be moved out of it, each
    // exactly once.
    auto held = ::data::extract_kelvant_protocol_modules(*from.common);
    return migrate_plate_protocol<To>(from, to_common_protocol_data,
                                      with<&To::kinetic_config>(std::move(held.kinetic_config)),
                                      with<&To::readout_config>(std::move(held.readout_config)));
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

// Forwards to the plain step, so an embedded protocol and a standalone one cannot drift apart; a
// change to step 2 to 3 reaches both.
v3::KelvantProtocolData migrate_kelvant_assay_protocol_v2_step(const v2::KelvantProtocolData& from)
{
    return migrate_kelvant_protocol_v2_step(from);
}

v4::KelvantProtocolData migrate_kelvant_protocol_to_current(const KelvantProtocolVersions& stored)
{
    // The generic lambda is compiled for each version the variant can hold, so every one of them
    // needs a chain of NextVersion and Migrator specializations up to version 4. A held version 2
    // record, for example, passes through version 3 on the way.
    return std::visit([](const auto& record) {
        return orv::foundation::data::migrate_to<v4::KelvantProtocolData>(record);
    }, stored.as_variant());
}

} // namespace data::protocol::kelvant
