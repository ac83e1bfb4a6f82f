// The node bodies of a plate's regression evaluation: the entries of one
// label type, the standards' fitting points, concentrations, curve points
// and the standards and samples tables.
#include "data/assay/plateresultcells.h"
#include "data/assay/plateresulttables.h"
#include "data/numberspecs.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace data::assay::detail {

namespace plate_regression_tables {

// Marks a missing number in lists that must keep one slot per entry. NaN does not compare equal to
// itself, so test for it with std::isnan or std::isfinite, not with ==.
constexpr double regression_nan = std::numeric_limits<double>::quiet_NaN();

// A control group counts when its type matches and its apply flag is set; a B0 group with the flag
// off brings no b0 columns. Labels that are not controls give a null pointer and so false.
bool is_flagged_control_group(const ReducedLabelledMeasurements& entry, ControlLabelType type)
{
    const auto* control = std::get_if<ControlLabel>(&entry.label);
    return control && control->type == type && control->apply;
}

// The flags that decide the optional columns; they do not depend on the
// table's label type, so both tables of one evaluation are equally wide.
struct LabelTableColumns
{
    // Gives one column, or two together with `duplicates`, which adds the mean; `b0` works the
    // same way.
    bool corrected = false;
    bool b0 = false;
    // Also adds the two variation columns, which need more than one well to mean anything.
    bool duplicates = false;
};

// The order here must match the order in which label_table_row pushes its cells, since nothing
// else ties a cell to its heading. The width runs from 5 columns with no flag set to 11 with all
// three: 3 fixed, 2 corrected, 2 b0, 2 variations, 2 at the end.
std::vector<std::string> label_table_header(const LabelTableColumns& columns, bool sample_table)
{
    std::vector<std::string> header{"name", "well", "readout"};
    if (columns.corrected) {
        header.emplace_back("corrected");
        if (columns.duplicates)
            header.emplace_back("mean corrected");
    }
    if (columns.b0) {
        header.emplace_back("b0");
        if (columns.duplicates)
            header.emplace_back("mean b0");
    }
    if (columns.duplicates) {
        header.emplace_back("variation corrected");
        header.emplace_back("variation concentration");
    }
    // One slot with two meanings, which keeps the samples and standards tables equally wide.
    header.emplace_back(sample_table ? "dilution" : "standard concentration");
    header.emplace_back("concentration");
    return header;
}

// A group without an entry gets an empty text cell instead of no cell, so the cells after it stay
// under their headings.
data::ResultCell group_measurement_cell(const ValueGroups& groups, std::size_t index, const MeasurementUnit& unit)
{
    if (index >= groups.size())
        return std::string();
    return make_measurement_cell(groups[index], unit.number_spec, unit.unit);
}

// A reading of a standard's well that is not a finite number: the fit left
// it out, and the cell says so.
void mark_left_out(orv::foundation::data::v2::DoubleValue& number)
{
    // Without a number spec there is nowhere to put the text, so such a value is left as it is.
    if (std::isfinite(number.value) || !number.number_spec)
        return;
    // An infinity becomes NaN here, because the text set below is shown for NaN.
    number.value = regression_nan;
    // An infinite reading arrives with its unit still attached, as the unit is dropped for NaN
    // alone when the cell is made.
    number.number_spec->suffix = std::string();
    //: Shown for a standard's reading that the standard curve leaves out (not a number).
    //% "Left out"
    number.number_spec->nan_text_id = QT_TRID_NOOP("reading-left-out");
}

// The readings of a standard's wells as the fit took them.
data::ResultCell fitted_readings_cell(const ValueGroups& groups, std::size_t index, const MeasurementUnit& unit)
{
    // The cell may hold one number, a series or an empty text. Both number forms are marked value
    // by value; the text matches neither branch and passes through.
    auto cell = group_measurement_cell(groups, index, unit);
    if (auto* single = std::get_if<orv::foundation::data::v2::DoubleValue>(&cell))
        mark_left_out(*single);
    else if (auto* series = std::get_if<orv::foundation::data::v2::DoubleVectorValue>(&cell))
        std::ranges::for_each(series->value, mark_left_out);
    return cell;
}

// The mean of the readings of a group's wells; of a standard, of those the
// fit took.
data::ResultCell group_mean_cell(const ValueGroups& groups, std::size_t index, bool fitted,
                                 const MeasurementUnit& unit)
{
    if (index >= groups.size())
        return std::string();
    // Samples hand over all their readings, non-finite ones included; the filter below is for
    // standards.
    if (!fitted)
        return make_mean_well_cell(groups[index], unit);
    // For readings 1.2, NaN and 1.4 this keeps 1.2 and 1.4, so the mean shown is 1.3, in line with
    // the points the curve was fitted to. If no reading is finite, the list passed on is empty.
    std::vector<double> taken;
    std::ranges::copy_if(groups[index], std::back_inserter(taken), [](double value) { return std::isfinite(value); });
    return make_mean_well_cell(taken, unit);
}

data::ResultCell group_percent_cell(const ValueGroups& groups, std::size_t index)
{
    // The explicit ResultCell gives both arms of the conditional the same type.
    return index < groups.size() ? make_percent_cell(groups[index]) : data::ResultCell{std::string()};
}

data::ResultCell variation_cell(const Variations& variations, std::size_t index)
{
    // Tests whether a variation is present, not its size: a variation of 0 is still shown, while a
    // missing one leaves the cell empty.
    if (index >= variations.size() || !variations[index])
        return std::string();
    return make_percent_cell({*variations[index]});
}

data::ResultCell mean_b0_cell(const std::vector<double>& values, std::size_t index)
{
    // A NaN leaves the cell blank, unlike in the list of b0 values beside it, which keeps a slot
    // for each well.
    if (index >= values.size() || std::isnan(values[index]))
        return std::string();
    return make_percent_cell({values[index]});
}

data::ResultCell dilution_cell(const Label& label)
{
    const auto* sample = std::get_if<UnknownLabel>(&label);
    const double dilution = sample ? static_cast<double>(sample->dilution) : regression_nan;
    return orv::foundation::data::v2::DoubleValue{dilution, data::number_specs::DILUTION_SPEC};
}

// NaN for a label that is not a standard, so that callers can filter with one finiteness test.
double known_concentration_of(const Label& label)
{
    const auto* standard = std::get_if<KnownLabel>(&label);
    return standard ? static_cast<double>(standard->concentration) : regression_nan;
}

// Each alternative of Label must have a `name` string, or this does not compile. The spelled-out
// return type avoids a copy; the reference is valid as long as the label is.
const std::string& group_name(const Label& label)
{
    return std::visit([](const auto& alternative) -> const std::string& { return alternative.name; }, label);
}

// The index must lie within both `reduced` and `reduced_concentrations`, which are read unchecked;
// make_label_result_table sees to that. The other lists are checked in the cell helpers and may be
// shorter.
data::ResultRow label_table_row(const LabelResultSettings& settings, const LabelResultInputs& inputs,
                                const LabelTableColumns& columns, std::size_t index, const MeasurementUnit& unit)
{
    const auto& group = inputs.reduced[index];
    // Standards are fitted on their corrected readings (the raw ones without
    // a blank correction).
    const bool fitted = settings.label == LabelType::Standard;
    // Both functions have the same signature, so one pointer can stand for either in the columns
    // below.
    const auto fitted_cell = fitted ? &fitted_readings_cell : &group_measurement_cell;
    data::ResultRow row;
    // The widest row, with all three flags set.
    row.reserve(11);
    row.emplace_back(group_name(group.label));
    row.emplace_back(make_well_names(group.source_indices, settings.plate_columns));
    // The left-out mark belongs on the readings the fit used. With a blank correction these are in
    // the corrected column, so the readout shows the raw values unmarked; without one, the readout
    // column carries the mark itself.
    row.push_back((columns.corrected ? &group_measurement_cell : fitted_cell)(inputs.raw_groups, index, unit));
    if (columns.corrected) {
        row.push_back(fitted_cell(inputs.corrected_groups, index, unit));
        if (columns.duplicates)
            row.push_back(group_mean_cell(inputs.corrected_groups, index, fitted, unit));
    }
    if (columns.b0) {
        row.push_back(group_percent_cell(inputs.b0_groups, index));
        if (columns.duplicates)
            row.push_back(mean_b0_cell(inputs.reduced_b0_first, index));
    }
    if (columns.duplicates) {
        row.push_back(variation_cell(inputs.corrected_variation, index));
        row.push_back(variation_cell(inputs.concentration_variation, index));
    }
    // Fills the slot headed "dilution" or "standard concentration", depending on the table.
    if (settings.label == LabelType::Sample)
        row.push_back(dilution_cell(group.label));
    else
        row.push_back(make_concentration_cell(known_concentration_of(group.label), settings.concentration_unit));
    // For a standard this is the concentration read back from the curve, next to the stated one,
    // so the two can be compared.
    row.push_back(make_concentration_cell(inputs.reduced_concentrations[index], settings.concentration_unit));
    return row;
}

// Keeps "no reading" apart from "a reading that is NaN": the first gives nullopt, the second a
// value. Callers treat the two differently.
std::optional<double> first_reading(const LabelledMeasurements& entry)
{
    if (entry.measurements.empty())
        return std::nullopt;
    return entry.measurements.front().value;
}

} // namespace plate_regression_tables

// Keeps the order but closes the gaps, so positions in the result no longer match positions on the
// plate or in lists made from all entries.
PlateEntries filter_plate_entries(const PlateEntries& entries, LabelType type)
{
    PlateEntries kept;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(kept),
                 [type](const LabelledMeasurements& entry) { return label_type(entry.label) == type; });
    return kept;
}

// Wells of one standard stay separate points: three wells at concentration 10 reading 0.50, NaN
// and 0.52 give (10, 0.50) and (10, 0.52). The result can be shorter than the input, so it must
// not be matched to the entries by index.
CurvePoints plate_fitting_points(const PlateEntries& entries)
{
    namespace helpers = plate_regression_tables;
    CurvePoints points;
    points.reserve(entries.size());
    for (const auto& entry : entries) {
        // A reading that is not a number (not measured, refused by the
        // reader) places no point, as a well without a reading.
        const auto reading = helpers::first_reading(entry);
        if (!reading || !std::isfinite(*reading) || label_type(entry.label) != LabelType::Standard)
            continue;
        // A standard without a concentration is a protocol error; it never
        // places a point of its own.
        const double concentration = helpers::known_concentration_of(entry.label);
        if (std::isfinite(concentration))
            points.push_back({concentration, *reading});
    }
    return points;
}

// Returns exactly one number per entry, with NaN where none can be computed, because the callers
// pair the list with their entries by index.
std::vector<double> plate_concentrations(const PlateEntries& entries, const CurveFunction& inverse,
                                         bool apply_dilution)
{
    namespace helpers = plate_regression_tables;
    std::vector<double> concentrations;
    concentrations.reserve(entries.size());
    for (const auto& entry : entries) {
        const auto reading = helpers::first_reading(entry);
        // An empty curve function cannot be called, so without a curve every entry becomes NaN and
        // the list keeps its length.
        if (!reading || !inverse) {
            concentrations.push_back(helpers::regression_nan);
            continue;
        }
        double concentration = inverse(*reading);
        // The curve answers for the diluted liquid in the well; the factor leads back to the
        // original sample. An inverse of 2.5 at dilution 10 gives 25. Standards and controls carry
        // no UnknownLabel and stay as the curve gave them.
        if (const auto* sample = std::get_if<UnknownLabel>(&entry.label); apply_dilution && sample)
            concentration *= static_cast<double>(sample->dilution);
        concentrations.push_back(concentration);
    }
    return concentrations;
}

std::vector<double> plate_known_concentrations(const PlateEntries& entries)
{
    std::vector<double> concentrations;
    concentrations.reserve(entries.size());
    for (const auto& entry : entries)
        concentrations.push_back(plate_regression_tables::known_concentration_of(entry.label));
    return concentrations;
}

// Pairs by index, so both lists must come from the same entries; the shorter length bounds the
// loop. Entries without a reading are skipped, but a NaN reading or concentration is passed on,
// unlike in plate_fitting_points.
CurvePoints plate_backfit_points(const PlateEntries& entries, const std::vector<double>& concentrations)
{
    CurvePoints points;
    const std::size_t count = std::min(entries.size(), concentrations.size());
    points.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        if (const auto reading = plate_regression_tables::first_reading(entries[index]))
            points.push_back({concentrations[index], *reading});
    }
    return points;
}

bool applies_b0(const PlateReducedEntries& entries)
{
    return std::any_of(entries.begin(), entries.end(), [](const ReducedLabelledMeasurements& entry) {
        return plate_regression_tables::is_flagged_control_group(entry, ControlLabelType::B0);
    });
}

// The lists cover the groups of all label types, so the loop walks every group and picks the
// matching ones by label. Filtering the groups beforehand would shift the indices against the
// other lists.
PlateResultTable make_label_result_table(const LabelResultSettings& settings, const LabelResultInputs& inputs,
                                         const MeasurementUnit& unit)
{
    namespace helpers = plate_regression_tables;
    // Filled in member order: corrected, b0, duplicates. All groups count here, controls too,
    // since the blank and B0 flags sit on control groups.
    const helpers::LabelTableColumns columns{subtracts_blank(inputs.reduced), applies_b0(inputs.reduced),
                                             has_duplicate_groups(inputs.reduced)};
    PlateResultTable table;
    table.header = helpers::label_table_header(columns, settings.label == LabelType::Sample);
    // The header stands even when no rows are wanted, so the column count can still be taken from
    // the table.
    if (!settings.with_rows)
        return table;
    // Groups beyond the shorter list are dropped: with 12 groups and 10 concentrations, groups 0
    // to 9 can get rows.
    const std::size_t usable = std::min(inputs.reduced_first.size(), inputs.reduced_concentrations.size());
    for (std::size_t index = 0; index < inputs.reduced.size() && index < usable; ++index) {
        if (label_type(inputs.reduced[index].label) == settings.label)
            table.rows.push_back(helpers::label_table_row(settings, inputs, columns, index, unit));
    }
    return table;
}

} // namespace data::assay::detail
