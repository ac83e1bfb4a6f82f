#include "undecidedprotocolmigration.h"

#include "foundation/data/record/uuidtext.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <optional>
#include <vector>

namespace detail {

namespace undecided_migration_detail {

// Makes the target list present and appends the source's entries, when the
// source has the list at all.
template <typename Entry>
void append_present_list(const std::optional<std::vector<Entry>>& source, std::optional<std::vector<Entry>>& target)
{
    if (!source)
        return;
    if (!target)
        target.emplace();
    target->insert(target->end(), source->begin(), source->end());
}

template <typename Protocol>
typename Protocol::Record migrate_to(const data::protocol::undecided::UndecidedProtocol::Record& undecided)
{
    const auto& from = *undecided.common;
    orv::foundation::logging::detail::logger(log_c_app())
        ->info("Migrating undecided protocol {} to target protocol type",
               orv::foundation::data::record::uuid_text(from.id));
    typename Protocol::Record target = Protocol().data();
    auto& to = *target.common;
    append_present_list(from.assay_validations, to.assay_validations);
    append_present_list(from.blobs, to.blobs);
    append_present_list(from.restriction_policies, to.restriction_policies);
    append_present_list(from.tables, to.tables);
    append_present_list(from.texts, to.texts);
    append_present_list(from.workflow_steps, to.workflow_steps);
    to.migrated = true;
    return target;
}

} // namespace undecided_migration_detail

data::protocol::pimrose::PimroseProtocol::Record
migrate_undecided_to_pimrose(const data::protocol::undecided::UndecidedProtocol::Record& undecided)
{
    return undecided_migration_detail::migrate_to<data::protocol::pimrose::PimroseProtocol>(undecided);
}

data::protocol::kelvant::KelvantProtocol::Record
migrate_undecided_to_kelvant(const data::protocol::undecided::UndecidedProtocol::Record& undecided)
{
    return undecided_migration_detail::migrate_to<data::protocol::kelvant::KelvantProtocol>(undecided);
}

data::protocol::fendrix::FendrixProtocol::Record
migrate_undecided_to_fendrix(const data::protocol::undecided::UndecidedProtocol::Record& undecided)
{
    return undecided_migration_detail::migrate_to<data::protocol::fendrix::FendrixProtocol>(undecided);
}

} // namespace detail
