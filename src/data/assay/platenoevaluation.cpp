// The listing of a plate assay without regression: blank subtraction and
// duplicate reduction, then per time point tables of a kinetic assay or the
// readout, corrected and mean columns of an endpoint assay, and last the
// per-well values.
#include "data/assay/plateevaluationgraphprivate.h"
#include "data/assay/plateresultcells.h"
#include "data/assay/plateresulttables.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <variant>

namespace data::assay::detail {

namespace plate_no_evaluation {

// Every alternative of Label must have a std::string member called name. The spelled-out return
// type keeps the lambda from copying it, so the reference lives as long as the label.
const std::string& display_name(const Label& label)
{
    return std::visit([](const auto& alternative) -> const std::string& { return alternative.name; }, label);
}

// Gives the number of reading columns a table needs for the entries that the predicate accepts,
// and 0 when it accepts none.
std::size_t longest_series(const PlateReducedEntries& entries, bool (*counts)(const ReducedLabelledMeasurements&))
{
    std::size_t longest = 0;
    for (const auto& entry : entries) {
        if (counts(entry))
            longest = std::max(longest, entry.measurements.size());
    }
    return longest;
}

bool is_sample_entry(const ReducedLabelledMeasurements& entry)
{
    return label_type(entry.label) == LabelType::Sample;
}

bool is_any_entry(const ReducedLabelledMeasurements&)
{
    return true;
}

// The two fixed columns and the width must match the cells that kinetic_row writes, or values end
// up under the wrong heading.
std::vector<std::string> kinetic_header(std::size_t width, const KineticSchedule& schedule,
                                        std::int64_t duration_seconds)
{
    std::vector<std::string> header{"name", "well"};
    header.reserve(width + 2);
    for (std::size_t column = 0; column < width; ++column)
        header.push_back(kinetic_column_key(column, schedule, duration_seconds));
    return header;
}

// Name, wells and one number per column; missing readings are NaN.
data::ResultRow kinetic_row(const ReducedLabelledMeasurements& entry, std::size_t width, const MeasurementUnit& unit,
                            unsigned long plate_columns)
{
    data::ResultRow row;
    row.reserve(width + 2);
    row.emplace_back(display_name(entry.label));
    row.emplace_back(make_well_names(entry.source_indices, plate_columns));
    // The table's width is passed and not the entry's own length, so that short series fill the
    // row to its end.
    append_well_numbers(row, entry.measurements, width, unit);
    return row;
}

// The values at `position` of the wells at `indices` that have one.
std::vector<double> values_at(const PlateEntries& wells, const std::vector<std::size_t>& indices, std::size_t position)
{
    std::vector<double> values;
    values.reserve(indices.size());
    for (const std::size_t index : indices) {
        // Wells that are missing or too short are skipped, so the result can be shorter than
        // indices and its positions do not tell which well a value came from.
        if (index < wells.size() && position < wells[index].measurements.size())
            values.push_back(wells[index].measurements[position].value);
    }
    return values;
}

} // namespace plate_no_evaluation

// With a schedule of 0 s and 60 s and a duration of 120 s, column 1 is "|" with the text for 60000
// ms, and column 2, past the schedule, is "| >" with the text for 120000 ms. Columns past the
// schedule share one key, as it does not depend on the column.
std::string kinetic_column_key(std::size_t column, const KineticSchedule& schedule, std::int64_t duration_seconds)
{
    // This case has to come first, because the code below reads schedule.front(). Columns are then
    // counted from one, so column 0 is "value 1".
    if (schedule.empty())
        return fmt::format("value {}", column + 1);
    const auto time_text = [&](PlateAssay::TimePoint point) {
        // Times are relative to the first point of the schedule, which therefore shows as 0. Both
        // arguments of format_duration are in milliseconds, hence the factor 1000 on the duration.
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(point - schedule.front());
        return format_duration(elapsed.count(), duration_seconds * 1000);
    };
    if (column < schedule.size())
        return "|" + time_text(schedule[column]);
    return "| >" + time_text(schedule.front() + std::chrono::seconds(duration_seconds));
}

PlateResultTable make_kinetic_samples_table(const PlateReducedEntries& entries, const KineticSchedule& schedule,
                                            std::int64_t duration_seconds, const MeasurementUnit& unit,
                                            unsigned long plate_columns)
{
    namespace helpers = plate_no_evaluation;
    // Only samples set the width, so a control with a longer series adds no empty columns here.
    const std::size_t width = helpers::longest_series(entries, &helpers::is_sample_entry);
    PlateResultTable table{helpers::kinetic_header(width, schedule, duration_seconds), {}};
    for (const auto& entry : entries) {
        if (helpers::is_sample_entry(entry))
            table.rows.push_back(helpers::kinetic_row(entry, width, unit, plate_columns));
    }
    return table;
}

PlateResultTable make_kinetic_control_table(ControlLabelType type, const PlateReducedEntries& entries,
                                            const KineticSchedule& schedule, std::int64_t duration_seconds,
                                            const MeasurementUnit& unit, unsigned long plate_columns)
{
    namespace helpers = plate_no_evaluation;
    // Here every entry counts, samples and other controls included, so a control with a shorter
    // series than the longest entry gets NaN cells at its end.
    const std::size_t width = helpers::longest_series(entries, &helpers::is_any_entry);
    PlateResultTable table{helpers::kinetic_header(width, schedule, duration_seconds), {}};
    for (const auto& entry : entries) {
        const auto* control = std::get_if<ControlLabel>(&entry.label);
        if (control && control->type == type)
            table.rows.push_back(helpers::kinetic_row(entry, width, unit, plate_columns));
    }
    return table;
}

// Lists one row per sample group and repeats a block of columns for each reading position. The
// groups come from entries, while raw and corrected must be the single wells that source_indices
// counts in, not reduced lists.
PlateResultTable make_endpoint_results_table(const PlateReducedEntries& entries, const PlateEntries& raw,
                                             const PlateEntries& corrected, const MeasurementUnit& unit,
                                             unsigned long plate_columns)
{
    namespace helpers = plate_no_evaluation;
    const bool corrected_column = subtracts_blank(entries);
    const bool mean_column = has_duplicate_groups(entries);
    const std::size_t positions = helpers::longest_series(entries, &helpers::is_any_entry);
    // Two positions with blank and duplicates give 3 columns per position and 2 + 2 * 3 = 8 in
    // all; with duplicates only it is 2 + 2 * 2 = 6.
    const std::size_t per_position = 1u + (corrected_column ? 1u : 0u) + (mean_column ? 1u : 0u);

    PlateResultTable table;
    table.header = {"name", "well"};
    table.header.reserve(2 + positions * per_position);
    // The row loop below tests the same two flags in the same order; a change to one loop needs
    // the same change in the other.
    for (std::size_t position = 0; position < positions; ++position) {
        table.header.emplace_back("readout");
        if (corrected_column)
            table.header.emplace_back("corrected");
        if (mean_column)
            table.header.emplace_back(corrected_column ? "mean corrected" : "mean");
    }

    for (const auto& entry : entries) {
        // Controls are left out of the rows, although their series count towards the number of
        // positions; they get tables of their own.
        if (!helpers::is_sample_entry(entry))
            continue;
        auto& row = table.rows.emplace_back();
        row.reserve(table.header.size());
        row.emplace_back(helpers::display_name(entry.label));
        row.emplace_back(make_well_names(entry.source_indices, plate_columns));
        for (std::size_t position = 0; position < positions; ++position) {
            row.push_back(make_measurement_cell(helpers::values_at(raw, entry.source_indices, position),
                                                unit.number_spec, unit.unit));
            // Collected even without a corrected column, because the mean uses them too. Without a
            // flagged blank, subtract_blank_means returns the readings unchanged, so the "mean"
            // column is then the mean of the readouts.
            const auto corrected_values = helpers::values_at(corrected, entry.source_indices, position);
            if (corrected_column)
                row.push_back(make_measurement_cell(corrected_values, unit.number_spec, unit.unit));
            if (mean_column)
                row.push_back(make_mean_well_cell(corrected_values, unit));
        }
    }
    return table;
}

// Builds the graph from the source onwards: the subtraction comes first because the reduction, the
// branch for the kind of assay and the well listing at the end all read its output.
void PlateEvaluationGraphPrivate::add_plate_no_evaluation_chain(orv::foundation::flow::Source<Entries>& source)
{
    auto& subtraction = add_subtraction_node(source.output<0>());
    auto& corrected = graph->add_reduce_duplicates_node(subtraction.output<0>(), "No-Eval Duplicate Reduction");
    const auto plate_columns = assay->plate_protocol()->plate_layout_column_count();
    // Read once: the graph keeps the shape it was built with.
    if (assay->is_kinetic()) {
        // Only the kinetic branch needs groups of uncorrected readings, for its table of blanks;
        // the endpoint branch takes the raw wells straight from the source.
        auto& raw = graph->add_reduce_duplicates_node(source.output<0>(), "No-Eval Raw Duplicate Reduction");
        add_no_evaluation_kinetic_graph(raw.output<0>(), corrected.output<0>());
    } else {
        add_no_evaluation_endpoint_graph(source, corrected.output<0>(), subtraction.output<0>(), plate_columns);
    }
    add_plate_well_result_sink(source.output<0>(), subtraction.output<0>());
}

void PlateEvaluationGraphPrivate::add_no_evaluation_kinetic_graph(const Port<ReducedEntries>& raw,
                                                                  Port<ReducedEntries>& corrected)
{
    // keep() takes over the node and returns a reference to it, so the node outlives this function
    // and its output can be connected below.
    auto& schedule = keep(
        std::make_unique<orv::foundation::flow::Source<KineticSchedule>>(graph->evaluation_graph(), "Kinetic Schedule"));
    // The lambda holds its own copy of assay and asks for the schedule when it is run, not while
    // the graph is being built.
    schedule.producer = [held = assay] { return held->kinetic_measurement_schedule(); };
    const auto plate_columns = assay->plate_protocol()->plate_layout_column_count();
    // The samples table gets the corrected groups only; the two control tables get both groupings
    // and choose between them.
    add_no_evaluation_kinetic_result_table(corrected, schedule.output<0>(), plate_columns);
    add_no_evaluation_kinetic_control_result_table(ControlLabelType::Blank, LabelType::Blank, "Kinetic Blanks Table",
                                                   "Kinetic Blanks Sink", raw, corrected, schedule.output<0>(),
                                                   plate_columns);
    add_no_evaluation_kinetic_control_result_table(ControlLabelType::B0, LabelType::B0, "Kinetic B0 Table",
                                                   "Kinetic B0 Sink", raw, corrected, schedule.output<0>(),
                                                   plate_columns);
}

void PlateEvaluationGraphPrivate::add_no_evaluation_kinetic_result_table(const Port<ReducedEntries>& entries,
                                                                         const Port<KineticSchedule>& schedule,
                                                                         int plate_columns)
{
    auto& table = keep(std::make_unique<orv::foundation::flow::Transform<PlateResultTable, ReducedEntries,
                                                                         KineticSchedule>>(
        graph->evaluation_graph(),
        [held = assay, columns = static_cast<unsigned long>(plate_columns)](const ReducedEntries& groups,
                                                                            const KineticSchedule& points) {
            // Duration and unit are read from the assay at each evaluation, whereas the column
            // count was captured when the graph was built. A protocol without a kinetic duration
            // counts as 0 seconds.
            return make_kinetic_samples_table(groups, points, held->protocol_base()->kinetic_duration().value_or(0),
                                              plate_measurement_unit(*held), columns);
        },
        "Kinetic Results Table"));
    // The input numbers follow the parameter order of the lambda: groups first, then the schedule.
    table.input<0>().do_set_source(entries);
    table.input<1>().do_set_source(schedule);
    add_result_sink(table.output<0>(), LabelType::Sample, "Kinetic Results Sink");
}

void PlateEvaluationGraphPrivate::add_no_evaluation_kinetic_control_result_table(
    ControlLabelType type, LabelType label_type, std::string_view table_name, std::string_view sink_name,
    const Port<ReducedEntries>& raw, const Port<ReducedEntries>& corrected, const Port<KineticSchedule>& schedule,
    int plate_columns)
{
    // Blanks are listed as measured, B0 controls blank-corrected.
    auto& table = keep(std::make_unique<orv::foundation::flow::Transform<PlateResultTable, ReducedEntries,
                                                                         ReducedEntries, KineticSchedule>>(
        graph->evaluation_graph(),
        [type, held = assay, columns = static_cast<unsigned long>(plate_columns)](
            const ReducedEntries& raw_groups, const ReducedEntries& corrected_groups, const KineticSchedule& points) {
            // Both groupings are connected and the captured type picks one here, so the same node
            // serves either control. The table's width comes from the grouping that was picked.
            return make_kinetic_control_table(type, type == ControlLabelType::Blank ? raw_groups : corrected_groups,
                                              points, held->protocol_base()->kinetic_duration().value_or(0),
                                              plate_measurement_unit(*held), columns);
        },
        table_name));
    // Raw and corrected groups have the same type, so swapping these two connections would still
    // compile and would list corrected blanks and uncorrected B0 controls.
    table.input<0>().do_set_source(raw);
    table.input<1>().do_set_source(corrected);
    table.input<2>().do_set_source(schedule);
    add_result_sink(table.output<0>(), label_type, sink_name);
}

// Builds the endpoint table first, then the control tables, which take their column count from it.
// The control tables work on the first reading of each well, while the endpoint table shows every
// position.
void PlateEvaluationGraphPrivate::add_no_evaluation_endpoint_graph(const orv::foundation::flow::Source<Entries>& source,
                                                                   const Port<ReducedEntries>& entries,
                                                                   const Port<Entries>& corrected, int plate_columns)
{
    auto& first_raw = add_take_first_measurement_node(source.output<0>());
    auto& first_corrected = add_take_first_measurement_node(corrected);
    // Raw and corrected values are grouped by the same entries, so a group has the same index in
    // both results and its two sets of values can be shown side by side.
    auto& raw_groups = add_grouped_duplicates_node<double>(entries, first_raw.output<0>());
    auto& corrected_groups = add_grouped_duplicates_node<double>(entries, first_corrected.output<0>());
    const auto& table = add_no_evaluation_endpoint_result_table(source, entries, corrected, plate_columns);
    // Counted from the finished table inside the graph, because the number of columns depends on
    // positions, blanks and duplicates that are known only once it is evaluated.
    auto& column_count =
        add_function_node(&result_table_column_count, "Endpoint Result Table Column Count", table);
    // The control tables line up with the endpoint table.
    add_result_for_control_label_node(ControlLabelType::Blank, column_count.output<0>(), entries,
                                      raw_groups.output<0>(), corrected_groups.output<0>());
    add_result_for_control_label_node(ControlLabelType::B0, column_count.output<0>(), entries, raw_groups.output<0>(),
                                      corrected_groups.output<0>());
}

// Returns the table's output port so that the caller can derive the column count from it. The
// reference stays usable after the return because keep() holds the node.
const PlateEvaluationGraphPrivate::Port<PlateResultTable>&
PlateEvaluationGraphPrivate::add_no_evaluation_endpoint_result_table(
    const orv::foundation::flow::Source<Entries>& source, const Port<ReducedEntries>& entries,
    const Port<Entries>& corrected, int plate_columns)
{
    auto& table = keep(std::make_unique<orv::foundation::flow::Transform<PlateResultTable, ReducedEntries, Entries,
                                                                         Entries>>(
        graph->evaluation_graph(),
        [held = assay, columns = static_cast<unsigned long>(plate_columns)](
            const ReducedEntries& groups, const Entries& raw_wells, const Entries& corrected_wells) {
            // The unit is looked up at each evaluation; only the number of plate columns is fixed
            // in the lambda.
            return make_endpoint_results_table(groups, raw_wells, corrected_wells, plate_measurement_unit(*held),
                                               columns);
        },
        "Endpoint Results Table"));
    table.input<0>().do_set_source(entries);
    // The raw and the corrected wells are both Entries, so the compiler would not notice if they
    // were exchanged; the readout and corrected columns would then show each other's values.
    table.input<1>().do_set_source(source.output<0>());
    table.input<2>().do_set_source(corrected);
    add_result_sink(table.output<0>(), LabelType::Sample, "Endpoint Results Sink");
    return table.output<0>();
}

} // namespace data::assay::detail
