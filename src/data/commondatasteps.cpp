/*
 * Lifts the common part of a stored record from version 1 to version 8 in seven single-version
 * steps, each handing the work to migrate_to. A step accepts exactly one version, so an older
 * record passes through the steps in order, the result of one being the argument of the next.
 * Beside this chain stand the conversion of an optional evaluation to its weighted form and the
 * function that writes the log line for a whole record. Nothing here keeps state: sources come in
 * by const reference and results go out as new values.
 */
#include "data/commondatasteps.h"

#include "foundation/data/common/commonmigrations.h"
#include "foundation/data/migrator.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

namespace data {

// Each step is one link of the chain, so it writes exactly one "Migrate" line.

orv::foundation::data::common::v2::CommonData
migrate_common_data_v1_to_v2(const orv::foundation::data::common::v1::CommonData& from)
{
    // The target version is named explicitly and the source version is deduced from the argument,
    // so this template argument has to agree with the declared return type.
    return orv::foundation::data::migrate_to<orv::foundation::data::common::v2::CommonData>(from);
}

orv::foundation::data::common::v3::CommonData
migrate_common_data_v2_to_v3(const orv::foundation::data::common::v2::CommonData& from)
{
    return orv::foundation::data::migrate_to<orv::foundation::data::common::v3::CommonData>(from);
}

orv::foundation::data::common::v4::CommonData
migrate_common_data_v3_to_v4(const orv::foundation::data::common::v3::CommonData& from)
{
    return orv::foundation::data::migrate_to<orv::foundation::data::common::v4::CommonData>(from);
}

orv::foundation::data::common::v5::CommonData
migrate_common_data_v4_to_v5(const orv::foundation::data::common::v4::CommonData& from)
{
    return orv::foundation::data::migrate_to<orv::foundation::data::common::v5::CommonData>(from);
}

orv::foundation::data::common::v6::CommonData
migrate_common_data_v5_to_v6(const orv::foundation::data::common::v5::CommonData& from)
{
    return orv::foundation::data::migrate_to<orv::foundation::data::common::v6::CommonData>(from);
}

orv::foundation::data::common::v7::CommonData
migrate_common_data_v6_to_v7(const orv::foundation::data::common::v6::CommonData& from)
{
    return orv::foundation::data::migrate_to<orv::foundation::data::common::v7::CommonData>(from);
}

orv::foundation::data::common::v8::CommonData
migrate_common_data_v7_to_v8(const orv::foundation::data::common::v7::CommonData& from)
{
    return orv::foundation::data::migrate_to<orv::foundation::data::common::v8::CommonData>(from);
}

std::optional<orv::foundation::data::module::v2::RegressionConfig>
unit_weighted_evaluation(const std::optional<orv::foundation::data::module::v1::RegressionConfig>& evaluation)
{
    namespace modules = orv::foundation::data::module;
    if (!evaluation)
        return std::nullopt;
    // Designated initialisers must follow the declaration order of the v2 struct, and a field left
    // out here would silently take its default instead of the stored value. The weight mode's
    // enumeration comes from v1 although the result is a v2 configuration.
    return modules::v2::RegressionConfig{.id = evaluation->id,
                                         .urn = evaluation->urn,
                                         .fitting_algorithm = evaluation->fitting_algorithm,
                                         .fitting_parameters = evaluation->fitting_parameters,
                                         .predefined_parameters = evaluation->predefined_parameters,
                                         .weight_mode = modules::v1::FittingWeightMode::Unit};
}

namespace detail {

// The untemplated part of log_assay_migration and log_protocol_migration: those templates reduce a
// record to its kind, id and version text, which keeps the logger out of the header.
void log_record_migration_line(std::string_view kind, const boost::uuids::uuid& id, std::string_view base_version)
{
    orv::foundation::logging::detail::logger(log_c_app())
        ->info("Migrating {} {} from version {}", kind, orv::foundation::data::record::uuid_text(id), base_version);
}

} // namespace detail

} // namespace data
