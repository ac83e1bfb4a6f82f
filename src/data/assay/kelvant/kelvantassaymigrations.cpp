/*
 * Lifts a stored Kelvant assay from any of its versions to version 4, one version at a time. The
 * first step does its own conversion here: it turns result texts into numbers and rebuilds the
 * plate readouts as shared records. The two later steps hand the record to the shared plate assay
 * steps, together with the function that lifts the embedded protocol by the matching step. The
 * functions at the end enter these steps through migrate_to, and the chain function picks the
 * starting point from the version the document holds.
 */
#include "data/assay/kelvant/kelvantassaymigrations.h"

#include "data/protocol/kelvant/kelvantprotocol.h"

#include "data/assay/plateassaysteps.h"
#include "data/commondatasteps.h"
#include "data/numberspecs.h"
#include "data/protocol/kelvant/kelvantprotocolmigrations.h"
#include "data/resulttablehelpers.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Every step names each field of the new record in declaration order, taking
// it from what the step computed or else from the old record; so no field
// falls back to a default that would draw a fresh id or read the clock. The
// steps 2 -> 3 and 3 -> 4 are the plate assay steps shared with the other
// device models.

namespace data::assay::kelvant::v2 {

namespace kelvant_assay_conversion {

namespace modules = orv::foundation::data::module;
namespace values = orv::foundation::data;

using Cell = modules::v4::Table::Cell;

// A table without headers is passed over because the conversion chooses its columns by header name
// and would have none to work on.
bool is_sample_result_table(const modules::v4::Table& table)
{
    return table.urn.ends_with(".samples_result") && !table.headers.empty();
}

// The stored absorbance of a result text that is a number.
std::optional<Cell> absorbance_cell(const Cell& cell, const QLocale& locale)
{
    // Each early return means "leave the cell as it is"; the caller overwrites a cell only when a
    // value comes back.
    if (!cell)
        return std::nullopt;
    // A cell that already holds a number is not a StringValue and ends here, so running the
    // conversion over a converted table changes nothing.
    const auto* text = std::get_if<values::v1::StringValue>(&cell->as_variant());
    if (!text)
        return std::nullopt;
    const auto number = try_parse_double(text->value, locale);
    if (!number)
        return std::nullopt;
    // This is a copy of the shared spec, so setting the suffix affects this cell alone.
    auto number_spec = number_specs::ABSORBANCE_SPEC;
    number_spec.suffix = "OD";
    // Cell is itself optional, so std::in_place builds the number inside it. A text "0.153" thus
    // becomes the value 0.153 with the suffix "OD".
    return Cell(std::in_place, values::v2::DoubleValue{.value = *number, .number_spec = std::move(number_spec)});
}

// Works in two passes: the headers are first reduced to one flag per column, then each row is
// converted by those flags, which saves comparing header names again for every cell.
void convert_result_cells(modules::v4::Table& table, const QLocale& locale)
{
    std::vector<bool> selected;
    selected.reserve(table.headers.size());
    // Headers "well", "a", "b" give the flags false, true, true, so the well names are never
    // parsed as numbers.
    for (const std::string& header : table.headers)
        selected.push_back(header != "well");
    for (auto& row : table.items) {
        // A row can be shorter or longer than the header list, and the smaller size keeps both
        // indexes in range. With 3 headers, a row of 5 cells is converted up to its third cell and
        // a row of 2 cells up to its second.
        const std::size_t end = std::min(row.size(), selected.size());
        for (std::size_t i = 0; i < end; ++i) {
            if (!selected[i])
                continue;
            if (auto converted = absorbance_cell(row[i], locale))
                row[i] = std::move(*converted);
        }
    }
}

// Each reading keeps its time stamp, quantity and position; its plain number is wrapped in a
// DoubleValue without a number spec, so unlike the result cells it carries no unit suffix.
modules::v1::PlateMeasurement plate_record(const PlateMeasurement& plate)
{
    modules::v1::PlateMeasurement out;
    out.values.reserve(plate.values.size());
    for (const WellMeasurement& well : plate.values)
        out.values.push_back({.value = values::v2::DoubleValue{.value = well.value, .number_spec = std::nullopt},
                              .timestamp = well.timestamp,
                              .quantity = well.quantity});
    return out;
}

std::vector<modules::v1::PlateMeasurement> plate_records(const std::vector<PlateMeasurement>& plates)
{
    std::vector<modules::v1::PlateMeasurement> out;
    out.reserve(plates.size());
    for (const PlateMeasurement& plate : plates)
        out.push_back(plate_record(plate));
    return out;
}

} // namespace kelvant_assay_conversion

// Changes the tables in place and leaves the order and number of modules alone. Modules of another
// kind give a null pointer from get_if and are skipped.
void migrate_result_tables(orv::foundation::data::common::v7::CommonData& common)
{
    namespace conversion = kelvant_assay_conversion;
    // Results were written in US English, whatever language the user runs.
    const QLocale written_locale(QStringLiteral("en_US"));
    for (auto& module : common.modules) {
        auto* table = std::get_if<conversion::modules::v4::Table>(&module.as_variant());
        if (table && conversion::is_sample_result_table(*table))
            conversion::convert_result_cells(*table, written_locale);
    }
}

// An absent readout stays absent, while one that is present without plates becomes a present
// record with an empty list, so the two cases remain distinct after the lift.
std::optional<orv::foundation::data::module::v1::EndpointData>
migrate_endpoint(std::optional<v1::KelvantEndpointData> endpoint)
{
    if (!endpoint)
        return std::nullopt;
    return orv::foundation::data::module::v1::EndpointData{
        .measurement = kelvant_assay_conversion::plate_records(endpoint->measurement)};
}

std::optional<orv::foundation::data::module::v1::KineticData>
migrate_kinetic_data(std::optional<v1::KelvantKineticData> kinetic)
{
    if (!kinetic)
        return std::nullopt;
    orv::foundation::data::module::v1::KineticData out;
    out.measurements.reserve(kinetic->measurements.size());
    // Cycles keep their order and planned start. A cycle without plates is still carried over, so
    // the number of cycles does not change.
    for (const auto& cycle : kinetic->measurements)
        out.measurements.push_back({.scheduled_start = cycle.scheduled_start,
                                    .measurements = kelvant_assay_conversion::plate_records(cycle.measurements)});
    return out;
}

} // namespace data::assay::kelvant::v2

namespace orv::foundation::data {

::data::assay::kelvant::v2::KelvantAssayData
Migrator<::data::assay::kelvant::v1::KelvantAssayData>::migrate(
    const ::data::assay::kelvant::v1::KelvantAssayData& from)
{
    namespace v2 = ::data::assay::kelvant::v2;
    ::data::log_assay_migration(from);
    // The head is lifted before its tables are converted, because migrate_result_tables() works on
    // the generation 7 head and the table type held there.
    auto common = ::data::migrate_common_data_v6_to_v7(*from.common);
    v2::migrate_result_tables(common);
    // Marks the new head as the product of a lift.
    common.migrated = true;
    auto protocol = ::data::protocol::kelvant::migrate_kelvant_protocol_v1_step(from.protocol);
    // The readouts are copied out of the const source record. Version 1 has no heat-map settings,
    // so that field starts empty.
    return {.derived_version = {},
            .common = {std::move(common)},
            .protocol = std::move(protocol),
            .endpoint = v2::migrate_endpoint(from.endpoint),
            .kinetic = v2::migrate_kinetic_data(from.kinetic),
            .heatmap_config = std::nullopt};
}

::data::assay::kelvant::v3::KelvantAssayData
Migrator<::data::assay::kelvant::v2::KelvantAssayData>::migrate(
    const ::data::assay::kelvant::v2::KelvantAssayData& from)
{
    // The protocol step is passed as a function, which lets the shared code lift the embedded
    // protocol without knowing the device model.
    return ::data::assay::migrate_plate_assay_to_generation_8<::data::assay::kelvant::v3::KelvantAssayData>(
        from, ::data::protocol::kelvant::migrate_kelvant_assay_protocol_v2_step);
}

::data::assay::kelvant::v4::KelvantAssayData
Migrator<::data::assay::kelvant::v3::KelvantAssayData>::migrate(
    const ::data::assay::kelvant::v3::KelvantAssayData& from)
{
    // The text argument is KelvantAssay::assay_key followed by ".meta_data", spelled out in full.
    return ::data::assay::migrate_plate_assay_to_named_fields<::data::protocol::kelvant::KelvantProtocol,
                                                              ::data::assay::kelvant::v4::KelvantAssayData>(
        from, ::data::protocol::kelvant::migrate_kelvant_protocol_v3_step, "orv.pimrose.data.assay.assay.meta_data");
}

} // namespace orv::foundation::data

namespace data::assay::kelvant {

// Going through migrate_to rather than calling the Migrator directly is what gets the step's debug
// line written; the target type is the next version, so exactly one step runs.
v2::KelvantAssayData migrate_kelvant_assay_v1_step(const v1::KelvantAssayData& from)
{
    return orv::foundation::data::migrate_to<v2::KelvantAssayData>(from);
}

v3::KelvantAssayData migrate_kelvant_assay_v2_step(const v2::KelvantAssayData& from)
{
    return orv::foundation::data::migrate_to<v3::KelvantAssayData>(from);
}

v4::KelvantAssayData migrate_kelvant_assay_v3_step(const v3::KelvantAssayData& from)
{
    return orv::foundation::data::migrate_to<v4::KelvantAssayData>(from);
}

v4::KelvantAssayData run_kelvant_assay_migration_chain(const KelvantAssayVersions& stored)
{
    // The lambda is compiled once per stored version, and each instance returns version 4, as
    // std::visit needs one common result type. A held version 2 record, for example, runs the
    // steps 2 -> 3 and 3 -> 4.
    return std::visit([](const auto& record) {
        return orv::foundation::data::migrate_to<v4::KelvantAssayData>(record);
    }, stored.as_variant());
}

} // namespace data::assay::kelvant
