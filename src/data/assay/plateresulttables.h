#pragma once

// The listing tables of a plate assay: the control tables aligned to the
// main table, the per-well raw and processed values, and the kinetic and
// endpoint tables of an assay without regression. Each is a pure function of
// its inputs; the plate evaluation graph runs them in its nodes.

#include "data/assay/labelledmeasurements.h"
#include "data/assay/plateassay.h"
#include "data/assay/reducedlabelledmeasurements.h"
#include "data/labels.h"
#include "data/resultcell.h"
#include "foundation/data/module/valuerecords.h"

#include "foundation/math/point2d.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace data::assay::detail {

using PlateEntries = std::vector<LabelledMeasurements>;
using PlateReducedEntries = std::vector<ReducedLabelledMeasurements>;
using ValueGroups = std::vector<std::vector<double>>;
using KineticSchedule = std::vector<PlateAssay::TimePoint>;

// A result table as the assay stores it: column keys and rows.
struct PlateResultTable
{
    std::vector<std::string> header;
    data::ResultRows rows;

    bool operator==(const PlateResultTable&) const = default;
};

// The raw and the processed value of every reading of every well.
struct PlateWellResult
{
    std::vector<std::string> header;
    data::ResultRows raw;
    data::ResultRows processed;

    bool operator==(const PlateWellResult&) const = default;
};

// The display rule and unit of the plate's readings.
struct MeasurementUnit
{
    orv::foundation::data::v2::NumberSpec number_spec;
    std::string unit;
};

// Fluorescence ("RFU") for a Fendrix assay, absorbance ("OD") otherwise.
MeasurementUnit plate_measurement_unit(const PlateAssay& assay);
// A reading with the unit as suffix, or an empty suffix for NaN.
orv::foundation::data::v2::DoubleValue make_well_number_cell(double value, const MeasurementUnit& unit);
// NaN with the unchanged rule: a reading the well does not have.
orv::foundation::data::v2::DoubleValue make_missing_well_cell(const MeasurementUnit& unit);
// Appends `width` numbers to the row: the readings, then NaN cells for the
// positions past them.
void append_well_numbers(data::ResultRow& row, const std::vector<WellMeasurement>& readings, std::size_t width,
                         const MeasurementUnit& unit);
// The mean of the values as one reading; the empty text without values or
// for a NaN mean.
data::ResultCell make_mean_well_cell(const std::vector<double>& values, const MeasurementUnit& unit);

// Whether a flagged blank is among the groups, i.e. a blank is subtracted.
bool subtracts_blank(const PlateReducedEntries& entries);
// Whether a standard, sample or unassigned group has more than one well.
bool has_duplicate_groups(const PlateReducedEntries& entries);

// The blank or B0 table: name, wells and readout, for B0 the corrected
// readout and the mean of the corrected values as the flags ask; header and
// rows cut or padded to `column_count`. An unassigned type gives empty keys.
PlateResultTable make_control_result_table(data::ControlLabelType type, const PlateReducedEntries& entries,
                                           const ValueGroups& readouts, const ValueGroups& corrected,
                                           std::size_t column_count, const MeasurementUnit& unit,
                                           unsigned long plate_columns);

// One column per reading position (titled by the first quantity text found
// there, else "value <n>"), one row per well; missing readings are NaN.
PlateWellResult make_plate_well_result(const PlateEntries& raw, const PlateEntries& processed,
                                       const MeasurementUnit& unit);

// The number of header keys of a table.
std::size_t result_table_column_count(const PlateResultTable& table);

// The column key of kinetic column `column`: "|" and the time of that
// schedule point, "| >" and the end of the run beyond the schedule, or
// "value <n>" without a schedule. Times count from the first point; the
// form follows the run's duration (seconds).
std::string kinetic_column_key(std::size_t column, const KineticSchedule& schedule, std::int64_t duration_seconds);

// The samples' readings per time point, as wide as the longest sample.
PlateResultTable make_kinetic_samples_table(const PlateReducedEntries& entries, const KineticSchedule& schedule,
                                            std::int64_t duration_seconds, const MeasurementUnit& unit,
                                            unsigned long plate_columns);
// The readings of the control groups of `type` per time point, as wide as
// the longest entry of `entries` whatever its label.
PlateResultTable make_kinetic_control_table(data::ControlLabelType type, const PlateReducedEntries& entries,
                                            const KineticSchedule& schedule, std::int64_t duration_seconds,
                                            const MeasurementUnit& unit, unsigned long plate_columns);

// Per sample group and reading position: the raw readout of its wells, the
// corrected readout when a blank is subtracted and the mean when groups have
// duplicates.
PlateResultTable make_endpoint_results_table(const PlateReducedEntries& entries, const PlateEntries& raw,
                                             const PlateEntries& corrected, const MeasurementUnit& unit,
                                             unsigned long plate_columns);

// The regression evaluation: the entries of one label type, the standards'
// fitting points, concentrations and the curve points of a label.

using CurvePoints = std::vector<orv::foundation::math::Point2D>;
using CurveFunction = std::function<double(double)>;
using Variations = std::vector<std::optional<double>>;

// The entries whose label type is `type`, in order.
PlateEntries filter_plate_entries(const PlateEntries& entries, data::LabelType type);
// (known concentration, first reading) of every standard with a reading and
// a finite concentration; duplicates stay separate points.
CurvePoints plate_fitting_points(const PlateEntries& entries);
// Per entry the inverse of its first reading (NaN without a reading or a
// curve), samples times their dilution when `apply_dilution` is set.
std::vector<double> plate_concentrations(const PlateEntries& entries, const CurveFunction& inverse,
                                         bool apply_dilution);
// Per entry the standard's known concentration, NaN for other labels.
std::vector<double> plate_known_concentrations(const PlateEntries& entries);
// (concentration i, first reading of entry i) for the entries with a
// reading, up to the shorter of the two lists.
CurvePoints plate_backfit_points(const PlateEntries& entries, const std::vector<double>& concentrations);

// Whether a flagged B0 is among the groups, i.e. B0 percentages are listed.
bool applies_b0(const PlateReducedEntries& entries);

// What a standards or samples table is made of, one list per reduced group
// (the readouts and corrected readouts per well of the group, the first
// values of the group, the B0 percentages and the variations).
struct LabelResultInputs
{
    const PlateReducedEntries& reduced;
    const ValueGroups& raw_groups;
    const ValueGroups& corrected_groups;
    const std::vector<double>& reduced_first;
    const std::vector<double>& reduced_b0_first;
    const ValueGroups& b0_groups;
    const Variations& corrected_variation;
    const Variations& concentration_variation;
    const std::vector<double>& reduced_concentrations;
};

// The settings of one standards or samples table, fixed when it is built
// but for the measurement unit.
struct LabelResultSettings
{
    data::LabelType label = data::LabelType::Sample;
    bool with_rows = true;
    std::string concentration_unit;
    unsigned long plate_columns = 0;
};

// The standards or samples table: name, wells and readout, the corrected
// and B0 columns and their means as the groups ask, the variations with
// duplicates, the dilution or the known concentration, the concentration.
// Without `with_rows` only the header.
PlateResultTable make_label_result_table(const LabelResultSettings& settings, const LabelResultInputs& inputs,
                                         const MeasurementUnit& unit);

} // namespace data::assay::detail
