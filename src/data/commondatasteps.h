#pragma once

// The steps that lift the common part of a stored record by one version, one
// "Migrate {} -> {}" line each, the weighting that plate protocol evaluations
// gain, and the info lines that every version step of a protocol or assay
// record writes. Shared by every record family.

#include "foundation/data/common/commondata.h"
#include "foundation/data/module/v1/regressionconfig.h"
#include "foundation/data/module/v2/regressionconfig.h"

#include <boost/uuid/uuid.hpp>

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace data {

orv::foundation::data::common::v2::CommonData
migrate_common_data_v1_to_v2(const orv::foundation::data::common::v1::CommonData& from);
orv::foundation::data::common::v3::CommonData
migrate_common_data_v2_to_v3(const orv::foundation::data::common::v2::CommonData& from);
orv::foundation::data::common::v4::CommonData
migrate_common_data_v3_to_v4(const orv::foundation::data::common::v3::CommonData& from);
orv::foundation::data::common::v5::CommonData
migrate_common_data_v4_to_v5(const orv::foundation::data::common::v4::CommonData& from);
orv::foundation::data::common::v6::CommonData
migrate_common_data_v5_to_v6(const orv::foundation::data::common::v5::CommonData& from);
orv::foundation::data::common::v7::CommonData
migrate_common_data_v6_to_v7(const orv::foundation::data::common::v6::CommonData& from);
orv::foundation::data::common::v8::CommonData
migrate_common_data_v7_to_v8(const orv::foundation::data::common::v7::CommonData& from);

// The evaluation of a plate protocol as the weighted form: stored fits had
// unit weights, so the weight mode is "Unit" and everything else is kept; no
// evaluation stays none.
std::optional<orv::foundation::data::module::v2::RegressionConfig>
unit_weighted_evaluation(const std::optional<orv::foundation::data::module::v1::RegressionConfig>& evaluation);

namespace detail {

// "Migrating <kind> <id> from version <base_version>" at info level on "app".
void log_record_migration_line(std::string_view kind, const boost::uuids::uuid& id, std::string_view base_version);

template <typename Record>
std::string_view base_version_text()
{
    return std::remove_cvref_t<decltype(std::declval<const Record&>().common->base_version)>::value();
}

} // namespace detail

// Logs that `record`, an assay about to be lifted, is migrated from the
// version its "base_version" names.
template <typename Record>
void log_assay_migration(const Record& record)
{
    detail::log_record_migration_line("assay", record.common->id, detail::base_version_text<Record>());
}

// The same for a protocol.
template <typename Record>
void log_protocol_migration(const Record& record)
{
    detail::log_record_migration_line("protocol", record.common->id, detail::base_version_text<Record>());
}

} // namespace data
