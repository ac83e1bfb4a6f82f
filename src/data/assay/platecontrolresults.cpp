// The blank and B0 result tables of a plate assay, aligned to the main
// table, and the per-well raw and processed values behind the heat map.
#include "data/assay/plateevaluationgraphprivate.h"
#include "data/assay/plateresultcells.h"
#include "data/assay/plateresulttables.h"
#include "data/numberspecs.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>
#include <variant>

namespace data::assay::detail {

namespace plate_control_results {

// The result points into `label`, so it is valid only while that label lives. It is null both when
// the label holds another alternative and when it is a control label of a different type.
const ControlLabel* control_label_of(const Label& label, ControlLabelType type)
{
    const auto* control = std::get_if<ControlLabel>(&label);
    return control && control->type == type ? control : nullptr;
}

// The table's keys or cells, cut or padded with empty texts to `width`.
template <typename Cell>
void fit_to_width(std::vector<Cell>& cells, std::size_t width)
{
    // Cutting can reach the fixed columns too: a width of 2 leaves only the name and the well.
    cells.resize(width, Cell{std::string()});
}

} // namespace plate_control_results

// The one place that pairs number format and suffix, used for the control tables and the per-well
// values alike. Every document type other than Fendrix falls through to absorbance.
MeasurementUnit plate_measurement_unit(const PlateAssay& assay)
{
    if (is_fendrix_plate_assay(assay))
        return {data::number_specs::FLUORESCENCE_SPEC, "RFU"};
    return {data::number_specs::ABSORBANCE_SPEC, "OD"};
}

orv::foundation::data::v2::DoubleValue make_well_number_cell(double value, const MeasurementUnit& unit)
{
    orv::foundation::data::v2::DoubleValue cell{value, unit.number_spec};
    // A NaN gets an empty suffix, so no unit stands behind a missing number; 0.5 read as
    // absorbance gets the suffix "OD". The arrow needs `unit.number_spec` to hold a spec.
    cell.number_spec->suffix = std::isnan(value) ? std::string() : unit.unit;
    return cell;
}

// The gap stays a number cell holding NaN rather than a text, so a row of well values has one kind
// of cell throughout.
orv::foundation::data::v2::DoubleValue make_missing_well_cell(const MeasurementUnit& unit)
{
    return {std::numeric_limits<double>::quiet_NaN(), unit.number_spec};
}

// Adds exactly `width` cells behind whatever the row already holds. With a width of 3, two
// readings give two numbers and one NaN cell; readings past the width are dropped.
void append_well_numbers(data::ResultRow& row, const std::vector<WellMeasurement>& readings, std::size_t width,
                         const MeasurementUnit& unit)
{
    row.reserve(row.size() + width);
    for (std::size_t column = 0; column < width; ++column) {
        if (column < readings.size())
            row.emplace_back(make_well_number_cell(readings[column].value, unit));
        else
            row.emplace_back(make_missing_well_cell(unit));
    }
}

data::ResultCell make_mean_well_cell(const std::vector<double>& values, const MeasurementUnit& unit)
{
    if (values.empty())
        return std::string();
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    // One NaN among the values makes the whole mean NaN, and the cell is then an empty text like
    // that of an empty group. The values 0.2 and 0.4 give 0.3.
    if (std::isnan(mean))
        return std::string();
    return make_well_number_cell(mean, unit);
}

// One blank with `apply` set is enough; blanks without it do not count, and an empty list gives
// false.
bool subtracts_blank(const PlateReducedEntries& entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const ReducedLabelledMeasurements& entry) {
        const auto* blank = plate_control_results::control_label_of(entry.label, ControlLabelType::Blank);
        return blank && blank->apply;
    });
}

// Groups of blanks or B0s do not count, however many wells they have: three B0 wells alone give
// false, one sample on two wells gives true.
bool has_duplicate_groups(const PlateReducedEntries& entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const ReducedLabelledMeasurements& entry) {
        const LabelType type = label_type(entry.label);
        return entry.source_indices.size() > 1 && type != LabelType::Blank && type != LabelType::B0;
    });
}

// `entries`, `readouts` and `corrected` are parallel lists: the same index means the same group in
// all three. The header and each row end up `column_count` wide, which keeps the table aligned to
// the main one.
PlateResultTable make_control_result_table(ControlLabelType type, const PlateReducedEntries& entries,
                                           const ValueGroups& readouts, const ValueGroups& corrected,
                                           std::size_t column_count, const MeasurementUnit& unit,
                                           unsigned long plate_columns)
{
    namespace helpers = plate_control_results;
    PlateResultTable table;
    // No control type means no rows, but the header still has the full width in empty titles.
    if (type == ControlLabelType::Unassigned) {
        table.header.assign(column_count, std::string());
        return table;
    }
    const bool is_b0 = type == ControlLabelType::B0;
    // Both flags look at all entries, not only those of `type`, so the header and every row agree
    // on which columns exist.
    const bool corrected_column = subtracts_blank(entries);
    const bool mean_column = has_duplicate_groups(entries);

    table.header = {"name", "well", "readout"};
    if (is_b0 && corrected_column)
        table.header.emplace_back("corrected");
    // The mean is taken from `corrected` in either case; only the title depends on whether a blank
    // is subtracted.
    if (is_b0 && mean_column)
        table.header.emplace_back(corrected_column ? "mean corrected" : "mean");
    // A B0 header with both extra titles has five entries: a `column_count` of 7 adds two empty
    // ones, a count of 4 drops "mean corrected".
    helpers::fit_to_width(table.header, column_count);

    // Ends at the shorter of the two lists; `corrected` may be shorter still and is checked on its
    // own below.
    for (std::size_t index = 0; index < entries.size() && index < readouts.size(); ++index) {
        const auto* label = helpers::control_label_of(entries[index].label, type);
        if (!label)
            continue;
        auto& row = table.rows.emplace_back();
        // Five is the most cells a row gets before it is fitted: name, well, readout, corrected
        // and mean.
        row.reserve(std::max<std::size_t>(column_count, 5));
        row.emplace_back(label->name);
        row.emplace_back(make_well_names(entries[index].source_indices, plate_columns));
        row.push_back(make_measurement_cell(readouts[index], unit.number_spec, unit.unit));
        // The cells must follow the order of the titles above. A group without corrected values
        // gets neither cell, and the padding fills their places with empty texts.
        if (is_b0 && index < corrected.size()) {
            if (corrected_column)
                row.push_back(make_measurement_cell(corrected[index], unit.number_spec, unit.unit));
            if (mean_column)
                row.push_back(make_mean_well_cell(corrected[index], unit));
        }
        helpers::fit_to_width(row, column_count);
    }
    return table;
}

// The widest raw entry sets the width for both row sets, so longer processed entries are cut to
// it. Without raw entries the width is 0 and the processed rows have no cells.
PlateWellResult make_plate_well_result(const PlateEntries& raw, const PlateEntries& processed,
                                       const MeasurementUnit& unit)
{
    std::size_t width = 0;
    for (const auto& entry : raw)
        width = std::max(width, entry.measurements.size());

    PlateWellResult result;
    result.header.reserve(width);
    for (std::size_t column = 0; column < width; ++column) {
        // The first raw entry that names the quantity at this position gives the title. If none
        // does, the title counts from one: column 0 becomes "value 1".
        const auto named = std::find_if(raw.begin(), raw.end(), [column](const LabelledMeasurements& entry) {
            return column < entry.measurements.size() && !entry.measurements[column].quantity.empty();
        });
        result.header.push_back(named != raw.end() ? named->measurements[column].quantity
                                                   : fmt::format("value {}", column + 1));
    }
    // Each entry gets a row even without readings, so a row's index stays that of its entry.
    const auto add_rows = [width, &unit](data::ResultRows& rows, const PlateEntries& entries) {
        rows.reserve(entries.size());
        for (const auto& entry : entries)
            append_well_numbers(rows.emplace_back(), entry.measurements, width, unit);
    };
    add_rows(result.raw, raw);
    add_rows(result.processed, processed);
    return result;
}

// Counts titles, not cells, so a table without rows still has a width to align to.
std::size_t result_table_column_count(const PlateResultTable& table)
{
    return table.header.size();
}

void PlateEvaluationGraphPrivate::add_result_for_control_label_node(data::ControlLabelType type,
                                                                    const Port<std::size_t>& column_count,
                                                                    const Port<ReducedEntries>& entries,
                                                                    const Port<ValueGroups>& readouts,
                                                                    const Port<ValueGroups>& corrected)
{
    namespace flow = orv::foundation::flow;
    const char* kind = type == ControlLabelType::Blank ? "Blanks" : "B0";
    // Read once: the well names follow the plate as it was when the graph was built.
    const auto plate_columns = static_cast<unsigned long>(assay->plate_protocol()->plate_layout_column_count());
    auto& table = keep(std::make_unique<flow::Transform<PlateResultTable, ReducedEntries, ValueGroups, ValueGroups,
                                                        std::size_t>>(
        graph->evaluation_graph(),
        [type, plate_columns, held = assay](const ReducedEntries& groups, const ValueGroups& readout_groups,
                                            const ValueGroups& corrected_groups, const std::size_t& width) {
            return make_control_result_table(type, groups, readout_groups, corrected_groups, width,
                                             plate_measurement_unit(*held), plate_columns);
        },
        fmt::format("Result Table {}", kind)));
    // The sources follow the parameter order of the function above. Readouts and corrected values
    // have the same type, so swapping them would compile and fill the wrong columns.
    table.input<0>().do_set_source(entries);
    table.input<1>().do_set_source(readouts);
    table.input<2>().do_set_source(corrected);
    table.input<3>().do_set_source(column_count);

    LabelType label = LabelType::Unassigned;
    if (type == ControlLabelType::Blank)
        label = LabelType::Blank;
    else if (type == ControlLabelType::B0)
        label = LabelType::B0;
    // Leaves `only_with_rows` off, so a control table without rows is stored too and replaces the
    // earlier result.
    add_result_sink(table.output<0>(), label, fmt::format("Result Sink {}", kind));
}

void PlateEvaluationGraphPrivate::add_result_sink(const Port<PlateResultTable>& table, data::LabelType label,
                                                  std::string_view name, bool only_with_rows)
{
    add_sink_node<PlateResultTable>(
        [label, only_with_rows, held = assay](const PlateResultTable& result) {
            if (!only_with_rows || !result.rows.empty())
                held->set_result(label, result.header, result.rows);
        },
        name, table);
}

void PlateEvaluationGraphPrivate::add_plate_well_result_sink(const Port<Entries>& raw, const Port<Entries>& processed)
{
    namespace flow = orv::foundation::flow;
    // Chosen once: the document type of an assay does not change.
    auto& values = keep(std::make_unique<flow::Transform<PlateWellResult, Entries, Entries>>(
        graph->evaluation_graph(),
        [unit = plate_measurement_unit(*assay)](const Entries& raw_entries, const Entries& processed_entries) {
            return make_plate_well_result(raw_entries, processed_entries, unit);
        },
        "Plate Well Result"));
    // Both inputs have the same type, but their order matters: the first one gives the width and
    // the titles.
    values.input<0>().do_set_source(raw);
    values.input<1>().do_set_source(processed);
    // Kept after the transform because a settle visits the nodes in creation order.
    auto& sink = keep(std::make_unique<flow::Sink<PlateWellResult>>(
        graph->evaluation_graph(),
        [held = assay](const PlateWellResult& result) {
            held->set_plate_well_result(result.header, result.raw, result.processed);
        },
        "Plate Well Result Sink"));
    sink.input<0>().do_set_source(values.output<0>());
}

} // namespace data::assay::detail
