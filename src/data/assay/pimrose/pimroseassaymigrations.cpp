#include "data/assay/pimrose/pimroseassaymigrations.h"

#include "data/assay/metadatatable.h"
#include "data/assay/pimrose/pimroseassayversions.h"
#include "data/assay/pimrose/v7/pimroseassaymigration.h"
#include "data/commondatasteps.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/pimrose/pimroseprotocolmigrations.h"
#include "data/protocolmoduleextraction.h"
#include "foundation/data/common/commonprotocoldata.h"
#include "foundation/data/record/uuidtext.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace data::assay::pimrose {

namespace assay_migrations_detail {

namespace modules = orv::foundation::data::module;
namespace common = orv::foundation::data::common;

constexpr std::string_view readouts_urn = "orv.pimrose.data.assay.assay.readouts";
// The meta-data table that the step 8 -> 9 rebuilds when the assay has none.
const std::string migrated_meta_data_key = "orv.pimrose.data.assay.assay.meta_data";

// One labelled measurement of a readout, as the version-2 measurement tables
// hold it.
struct MeasurementEntry
{
    // The label's 32-bit number, sign-extended: negative numbers sort last.
    std::uint64_t label = 0;
    double value = 0.0;
    std::string timestamp;
    boost::uuids::uuid label_table{};
    std::uint64_t label_row = 0;
};

using MeasurementLists = std::vector<std::vector<MeasurementEntry>>;

modules::v2::Table::Cell to_v2_cell(const modules::v1::Table::Cell& cell)
{
    if (!cell)
        return std::nullopt;
    return std::visit([](const auto& value) { return modules::v2::Table::Cell(value); }, *cell);
}

std::uint64_t label_number(const std::vector<modules::v1::Table::Cell>& label_row, std::size_t row,
                           const std::string& urn)
{
    const auto* number = label_row.empty() || !label_row[0] ? nullptr : std::get_if<std::int32_t>(&*label_row[0]);
    if (!number)
        throw std::runtime_error(
            fmt::format("Label row {} of \"{}\" has no 32-bit integer as its first cell.", row, urn));
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(*number));
}

// A measurement row holds its value first (a number; a 32-bit integer is
// taken as that number) and its time stamp text second.
std::pair<double, std::string> measurement_of(const std::vector<modules::v1::Table::Cell>& row, std::size_t index,
                                              const std::string& urn)
{
    const auto fail = [&] {
        return std::runtime_error(fmt::format(
            "Measurement row {} of \"{}\" has no number and time stamp text as its first two cells.", index, urn));
    };
    if (row.size() < 2 || !row[0] || !row[1])
        throw fail();
    const auto* text = std::get_if<std::string>(&*row[1]);
    if (!text)
        throw fail();
    double value = 0.0;
    if (const auto* real = std::get_if<double>(&*row[0]))
        value = *real;
    else if (const auto* integer = std::get_if<std::int32_t>(&*row[0]))
        value = *integer;
    else
        throw fail();
    return {value, *text};
}

// The label table of one list of tables: its describing table without the
// first column (the label numbers).
modules::v2::Table label_table_of(const modules::v1::ListOfTablesWithMeta& list)
{
    modules::v2::Table table;
    table.urn = list.urn;
    table.headers.assign(list.meta.headers.begin() + 1, list.meta.headers.end());
    for (const auto& row : list.meta.items) {
        auto& out = table.items.emplace_back();
        for (std::size_t i = 1; i < row.size(); ++i)
            out.push_back(to_v2_cell(row[i]));
    }
    return table;
}

// Adds the measurements of every readout table of `list` to the list of its
// readout position; rows beyond the labels are logged and left out.
void collect_measurements(const modules::v1::ListOfTablesWithMeta& list, const boost::uuids::uuid& label_table,
                          MeasurementLists& lists)
{
    if (lists.size() < list.tables.size())
        lists.resize(list.tables.size());
    const auto& labels = list.meta.items;
    for (std::size_t i = 0; i < list.tables.size(); ++i) {
        const auto& rows = list.tables[i].items;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (j >= labels.size()) {
                orv::foundation::logging::detail::logger(log_c_app())
                    ->warn("Rogue measurement without a label found while migrating. Ignoring it.");
                continue;
            }
            const auto label = label_number(labels[j], j, list.urn);
            auto [value, timestamp] = measurement_of(rows[j], j, list.tables[i].urn);
            lists[i].push_back({label, value, std::move(timestamp), label_table, j});
        }
    }
}

// One measurement table per readout position, its rows in label order (equal
// labels keep their order), then the readouts table that lists them.
std::vector<modules::v2::Table> measurement_tables(MeasurementLists lists)
{
    std::vector<modules::v2::Table> tables;
    if (lists.empty())
        return tables;
    modules::v2::Table readouts;
    readouts.urn = readouts_urn;
    readouts.headers = {"measurement_id"};
    for (auto& entries : lists) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const MeasurementEntry& a, const MeasurementEntry& b) { return a.label < b.label; });
        modules::v2::Table table;
        table.urn = fmt::format("orv.pimrose.data.assay.assay.measurements_{}", readouts.items.size());
        table.headers = {"measurement_value", "measurement_timestamp", "label_table_id", "label_table_index"};
        for (auto& entry : entries)
            table.items.push_back({entry.value, std::move(entry.timestamp), entry.label_table,
                                   static_cast<std::int32_t>(entry.label_row)});
        readouts.items.push_back({table.id});
        tables.push_back(std::move(table));
    }
    tables.push_back(std::move(readouts));
    return tables;
}

// The version-1 labels and measurements moved into version-2 tables; throws
// on contents that do not fit.
void restructure_measurements(std::vector<common::v2::Module>& list)
{
    std::vector<boost::uuids::uuid> converted;
    std::vector<modules::v2::Table> tables;
    MeasurementLists measurements;
    for (const auto& module : list) {
        const auto* lists = std::get_if<modules::v1::ListOfTablesWithMeta>(&module.as_variant());
        if (!lists || lists->meta.headers.empty())
            continue;
        converted.push_back(lists->id);
        auto labels = label_table_of(*lists);
        collect_measurements(*lists, labels.id, measurements);
        tables.push_back(std::move(labels));
    }
    for (auto& table : measurement_tables(std::move(measurements)))
        tables.push_back(std::move(table));
    for (auto& table : tables)
        list.emplace_back(std::move(table));
    for (const auto& id : converted)
        std::erase_if(list, [&id](const auto& module) {
            return std::visit([&id](const auto& held) { return held.id == id; }, module.as_variant());
        });
}

// The password digest and salt of every editing lock in the list, masked.
template <typename ModuleList>
void mask_lock_secrets(ModuleList& list)
{
    for (auto& module : list) {
        auto* policy = std::get_if<modules::v1::RestrictionPolicy>(&module.as_variant());
        if (!policy)
            continue;
        if (!policy->password_sha256.empty())
            policy->password_sha256 = "***";
        if (!policy->salt.empty())
            policy->salt = "***";
    }
}

// The stored text of the assay for the log, without the secrets of its locks.
std::string loggable_assay_text(v1::PimroseAssayData assay)
{
    mask_lock_secrets(assay.common->modules);
    mask_lock_secrets(assay.protocol.common->modules);
    try {
        return write_pimrose_assay_document(PimroseAssayVersions(std::move(assay)));
    } catch (const std::exception& error) {
        return fmt::format("(not written: {})", error.what());
    }
}

// The concentration unit of the assay's protocol: the first non-empty unit
// of its regression or multi-readout workflows, in list order.
std::string protocol_unit(const common::v7::CommonData& protocol)
{
    for (const auto& module : protocol.modules) {
        std::string unit;
        if (const auto* regression = std::get_if<modules::v2::CuvetteRegressionWorkflow>(&module.as_variant()))
            unit = regression->concentration_unit;
        else if (const auto* multi = std::get_if<modules::v3::CuvetteMultiReadoutWorkflow>(&module.as_variant()))
            unit = multi->evaluation_unit;
        if (!unit.empty())
            return unit;
    }
    return {};
}

// The next record of a version bump: its own version literal, the lifted
// common record and the lifted protocol; it has no other field, so nothing
// else is copied or defaulted (and no id is drawn).
template <typename To, typename From, typename CommonStep, typename ProtocolStep>
To bumped_assay_record(const From& from, CommonStep common_step, ProtocolStep protocol_step)
{
    ::data::log_assay_migration(from);
    auto common = common_step(*from.common);
    auto protocol = protocol_step(from.protocol);
    To to{.derived_version = {}, .common = {std::move(common)}, .protocol = std::move(protocol)};
    to.common->migrated = true;
    return to;
}

} // namespace assay_migrations_detail

v9::PimroseAssayData migrate_pimrose_assay_v1_step(const v1::PimroseAssayData& assay)
{
    return orv::foundation::data::migrate_to<v9::PimroseAssayData>(assay);
}

v9::PimroseAssayData migrate_pimrose_assay_v2_step(const v2::PimroseAssayData& assay)
{
    return orv::foundation::data::migrate_to<v9::PimroseAssayData>(assay);
}

v9::PimroseAssayData migrate_pimrose_assay_v3_step(const v3::PimroseAssayData& assay)
{
    return orv::foundation::data::migrate_to<v9::PimroseAssayData>(assay);
}

v9::PimroseAssayData migrate_pimrose_assay_v4_step(const v4::PimroseAssayData& assay)
{
    return orv::foundation::data::migrate_to<v9::PimroseAssayData>(assay);
}

v9::PimroseAssayData migrate_pimrose_assay_v5_step(const v5::PimroseAssayData& assay)
{
    return orv::foundation::data::migrate_to<v9::PimroseAssayData>(assay);
}

v9::PimroseAssayData migrate_pimrose_assay_v6_step(const v6::PimroseAssayData& assay)
{
    return orv::foundation::data::migrate_to<v9::PimroseAssayData>(assay);
}

v9::PimroseAssayData migrate_pimrose_assay_v7_step(const v7::PimroseAssayData& assay)
{
    return orv::foundation::data::migrate_to<v9::PimroseAssayData>(assay);
}

v9::PimroseAssayData migrate_pimrose_assay_v8_step(const v8::PimroseAssayData& assay)
{
    return orv::foundation::data::migrate_to<v9::PimroseAssayData>(assay);
}

v9::PimroseAssayData run_pimrose_assay_migration_chain(const PimroseAssayVersions& stored)
{
    // The record kit's chain: a version-9 record is copied without a line.
    return std::visit(
        [](const auto& record) { return orv::foundation::data::migrate_to<v9::PimroseAssayData>(record); },
        stored.as_variant());
}

v9::PimroseAssayData migrate_pimrose_assay_to_current(const PimroseAssayVersions& stored)
{
    return run_pimrose_assay_migration_chain(stored);
}

} // namespace data::assay::pimrose

namespace orv::foundation::data {

namespace pimrose_assay_records = ::data::assay::pimrose;

pimrose_assay_records::v2::PimroseAssayData
Migrator<pimrose_assay_records::v1::PimroseAssayData>::migrate(const pimrose_assay_records::v1::PimroseAssayData& from)
{
    namespace helpers = pimrose_assay_records::assay_migrations_detail;
    ::data::log_assay_migration(from);
    auto lifted = ::data::migrate_common_data_v1_to_v2(*from.common);
    try {
        helpers::restructure_measurements(lifted.modules);
    } catch (const std::exception& error) {
        logging::detail::logger(log_c_app())
            ->error("Migrating assay failed. Error: {}\n Assay: {}", error.what(), helpers::loggable_assay_text(from));
        throw std::runtime_error(fmt::format("Migrating assay {} failed: {}", record::uuid_text(from.common->id),
                                             error.what()));
    }
    pimrose_assay_records::v2::PimroseAssayData to;
    to.protocol = ::data::protocol::pimrose::migrate_embedded_pimrose_protocol_v1_step(from.protocol);
    *to.common = std::move(lifted);
    to.common->migrated = true;
    return to;
}

pimrose_assay_records::v3::PimroseAssayData
Migrator<pimrose_assay_records::v2::PimroseAssayData>::migrate(const pimrose_assay_records::v2::PimroseAssayData& from)
{
    return pimrose_assay_records::assay_migrations_detail::bumped_assay_record<
        pimrose_assay_records::v3::PimroseAssayData>(from, ::data::migrate_common_data_v2_to_v3,
                                                     ::data::protocol::pimrose::migrate_embedded_pimrose_protocol_v2_step);
}

pimrose_assay_records::v4::PimroseAssayData
Migrator<pimrose_assay_records::v3::PimroseAssayData>::migrate(const pimrose_assay_records::v3::PimroseAssayData& from)
{
    return pimrose_assay_records::assay_migrations_detail::bumped_assay_record<
        pimrose_assay_records::v4::PimroseAssayData>(from, ::data::migrate_common_data_v3_to_v4,
                                                     ::data::protocol::pimrose::migrate_embedded_pimrose_protocol_v3_step);
}

pimrose_assay_records::v5::PimroseAssayData
Migrator<pimrose_assay_records::v4::PimroseAssayData>::migrate(const pimrose_assay_records::v4::PimroseAssayData& from)
{
    return pimrose_assay_records::assay_migrations_detail::bumped_assay_record<
        pimrose_assay_records::v5::PimroseAssayData>(from, ::data::migrate_common_data_v4_to_v5,
                                                     ::data::protocol::pimrose::migrate_embedded_pimrose_protocol_v4_step);
}

pimrose_assay_records::v6::PimroseAssayData
Migrator<pimrose_assay_records::v5::PimroseAssayData>::migrate(const pimrose_assay_records::v5::PimroseAssayData& from)
{
    return pimrose_assay_records::assay_migrations_detail::bumped_assay_record<
        pimrose_assay_records::v6::PimroseAssayData>(from, ::data::migrate_common_data_v5_to_v6,
                                                     ::data::protocol::pimrose::migrate_embedded_pimrose_protocol_v5_step);
}

pimrose_assay_records::v7::PimroseAssayData
Migrator<pimrose_assay_records::v6::PimroseAssayData>::migrate(const pimrose_assay_records::v6::PimroseAssayData& from)
{
    namespace helpers = pimrose_assay_records::assay_migrations_detail;
    ::data::log_assay_migration(from);
    auto lifted = ::data::migrate_common_data_v6_to_v7(*from.common);
    pimrose_assay_records::v7::pimrose_assay_migration::migrate_v7_tables_and_formulas(
        lifted, helpers::protocol_unit(*from.protocol.common));
    pimrose_assay_records::v7::PimroseAssayData to;
    *to.common = std::move(lifted);
    to.common->migrated = true;
    to.protocol = from.protocol;
    return to;
}

pimrose_assay_records::v8::PimroseAssayData
Migrator<pimrose_assay_records::v7::PimroseAssayData>::migrate(const pimrose_assay_records::v7::PimroseAssayData& from)
{
    return pimrose_assay_records::assay_migrations_detail::bumped_assay_record<
        pimrose_assay_records::v8::PimroseAssayData>(from, ::data::migrate_common_data_v7_to_v8,
                                                     ::data::protocol::pimrose::migrate_embedded_pimrose_protocol_v6_step);
}

pimrose_assay_records::v9::PimroseAssayData
Migrator<pimrose_assay_records::v8::PimroseAssayData>::migrate(const pimrose_assay_records::v8::PimroseAssayData& from)
{
    namespace helpers = pimrose_assay_records::assay_migrations_detail;
    ::data::log_assay_migration(from);
    auto fitting_parameters = ::data::extract_assay_modules(*from.common).fitting_parameters;
    auto common = to_common_assay_data(*from.common);
    auto protocol = ::data::protocol::pimrose::migrate_pimrose_protocol_v7_step(from.protocol);
    {
        // A model of the lifted protocol only to read its synopsis rows: no
        // parent, no connection, gone before the record is returned.
        const ::data::protocol::pimrose::PimroseProtocol model(protocol);
        ::data::assay::migrate_meta_data_table(common, model, helpers::migrated_meta_data_key);
    }
    pimrose_assay_records::v9::PimroseAssayData to{.derived_version = {},
                                                   .common = {std::move(common)},
                                                   .protocol = std::move(protocol),
                                                   .fitting_parameters = std::move(fitting_parameters)};
    to.common->migrated = true;
    return to;
}

} // namespace orv::foundation::data
