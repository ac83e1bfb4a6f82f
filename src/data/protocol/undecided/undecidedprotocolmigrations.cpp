/*
 * Lifts a stored record of an older version to version 3 by chaining typed steps. The visit picks
 * the entry point from the alternative the document holds, migrate_to follows the NextVersion
 * links from there, and each Migrator converts the common part before one shared template puts the
 * next record together. Inputs are const throughout, so the source record stays unchanged.
 */
#include "data/protocol/undecided/undecidedprotocolmigrations.h"

#include "data/commondatasteps.h"
#include "foundation/data/common/commonmigrations.h"
#include "foundation/data/common/commonprotocoldata.h"

#include <utility>
#include <variant>

namespace orv::foundation::data {

namespace undecided_protocol_migration_detail {

// The next record from its sources, each field from the first that has it:
// the step's own values (the new version literal, the migrated mark), the new
// common part, the old record (the star, the new-protocol mark), and last a
// newly constructed record.
template <typename To, typename From, typename Common>
To assemble_next_undecided_protocol(const From& from, Common common)
{
    // The converted common part is assigned after the field copy so that it is what the result
    // ends up with. The mark must come last, because it sits inside the common part and an earlier
    // one would be overwritten by that assignment.
    To to;
    detail::copy_same_named_fields<false>(from, to);
    to.common.value = std::move(common);
    to.common->migrated = true;
    return to;
}

} // namespace undecided_protocol_migration_detail

::data::protocol::undecided::v2::UndecidedProtocolData
Migrator<::data::protocol::undecided::v1::UndecidedProtocolData>::migrate(
    const ::data::protocol::undecided::v1::UndecidedProtocolData& from)
{
    ::data::log_protocol_migration(from);
    return undecided_protocol_migration_detail::assemble_next_undecided_protocol<
        ::data::protocol::undecided::v2::UndecidedProtocolData>(from,
                                                                ::data::migrate_common_data_v7_to_v8(*from.common));
}

::data::protocol::undecided::v3::UndecidedProtocolData
Migrator<::data::protocol::undecided::v2::UndecidedProtocolData>::migrate(
    const ::data::protocol::undecided::v2::UndecidedProtocolData& from)
{
    ::data::log_protocol_migration(from);
    const common::v8::CommonData common_copy = *from.common;
    return undecided_protocol_migration_detail::assemble_next_undecided_protocol<
        ::data::protocol::undecided::v3::UndecidedProtocolData>(from, to_common_protocol_data(common_copy));
}

} // namespace orv::foundation::data

namespace data::protocol::undecided {

v3::UndecidedProtocolData migrate_undecided_protocol_v1_step(const v1::UndecidedProtocolData& record)
{
    // From version 1 this runs two steps, 1 to 2 and 2 to 3, and the mark is set again on the
    // final record.
    return orv::foundation::data::migrate_to<v3::UndecidedProtocolData>(record);
}

v3::UndecidedProtocolData migrate_undecided_protocol_v2_step(const v2::UndecidedProtocolData& record)
{
    return orv::foundation::data::migrate_to<v3::UndecidedProtocolData>(record);
}

v3::UndecidedProtocolData run_undecided_protocol_migration_chain(const UndecidedProtocolVersions& document)
{
    // std::visit needs a matching call operator for every alternative, all with the same return
    // type, so a further version in the union needs its own overload here.
    struct ChainStart
    {
        v3::UndecidedProtocolData operator()(const v1::UndecidedProtocolData& record) const
        {
            return migrate_undecided_protocol_v1_step(record);
        }
        v3::UndecidedProtocolData operator()(const v2::UndecidedProtocolData& record) const
        {
            return migrate_undecided_protocol_v2_step(record);
        }
        v3::UndecidedProtocolData operator()(const v3::UndecidedProtocolData& record) const { return record; }
    };
    return std::visit(ChainStart{}, document.as_variant());
}

} // namespace data::protocol::undecided
