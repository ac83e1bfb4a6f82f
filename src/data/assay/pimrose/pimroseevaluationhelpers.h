#pragma once

// The stateless functions that the nodes of the single-sample evaluation
// graph run: filtering and blank subtraction of entries, formula
// environments, result tables, kinetic and standards points and backfitting.
// Each takes its inputs by value or const reference and returns a new value;
// the only side effect is logging in "app".

#include "data/assay/labelledmeasurements.h"
#include "data/labels.h"
#include "data/resultcell.h"
#include "foundation/flow/formularesult.h"
#include "foundation/math/formula.h"
#include "foundation/math/point2d.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data::assay::pimrose::detail {

using Entries = std::vector<data::assay::LabelledMeasurements>;
using Points = std::vector<orv::foundation::math::Point2D>;
using Environment = orv::foundation::math::Formula::Environment;

// The entries of that label type, in order.
Entries filter_measurements_by_label_type(const Entries& entries, data::LabelType type);
// Every value of every non-blank entry less the first value of the first
// blank entry; unchanged without a blank or when it has no reading yet.
Entries make_single_blank_substracted_measurements(Entries entries);
// Every non-blank value less the first blank's value at the same position;
// NaN where the blank has no value there or a NaN one. Unchanged without a
// blank or when it has no reading yet.
Entries make_blank_substracted_measurements(Entries entries);

// Per entry, the base environment with "OD" (the entry's values) and
// "DILUTION" (a sample's dilution, else 1) where the base has no such name.
std::vector<Environment> make_row_environments(const Environment& base, const Entries& entries);
// The formula multiplied by the first element of "DILUTION".
std::string make_undiluted_formula(const std::string& formula);
// A protocol's readout count as a number of table columns: a stored count
// may be negative or beyond the readout bound, so it is kept within 0 and
// that bound.
std::size_t bounded_readout_count(int count);

// Name, readings padded to the readout count, the second series' readings
// likewise when given, the dilution when asked for, the concentration.
data::ResultRows make_evaluated_result_table(bool with_dilution, unsigned long readout_count, Entries entries,
                                             orv::foundation::flow::FormulaResults<double> results,
                                             std::string_view unit, std::optional<Entries> second);
// Name and readings, padded to the first entry's readings plus `extra_columns`.
data::ResultRows make_simple_result_table(Entries entries, unsigned long extra_columns);
// Number, elapsed time, raw value (when given) and value of the single entry;
// no rows (and a trace line) for any other number of entries.
data::ResultRows make_kinetic_result_table(Entries entries, const std::optional<Entries>& raw);

// (elapsed seconds, value) of the single entry's readings.
Points make_kinetic_points(const Entries& entries);
// (known concentration or NaN, first value) of every entry with a reading.
Points make_standards_points(Entries entries);
// The inverse function of each entry's first value (NaN without one); all
// NaN without a function.
std::vector<double> make_backfit_values(std::function<double(double)> inverse, Entries entries);
// Each value times its entry's dilution (samples) or 1.
std::vector<double> make_undiluted_values(const std::vector<double>& values, const Entries& entries);
// (value, first reading) per entry with a reading.
Points make_backfit_points(const std::vector<double>& values, const Entries& entries);
// Name, raw first value (when given), first value, dilution or placeholder
// of samples, known concentration of standards, concentration.
data::ResultRows make_backfit_result_table_with_optional_raw(const Entries& entries,
                                                             const std::vector<double>& concentrations,
                                                             bool with_dilution, bool placeholder,
                                                             std::string_view unit, const std::optional<Entries>& raw);
data::ResultRows make_backfit_result_table(const Entries& entries, const std::vector<double>& concentrations,
                                           bool with_dilution, bool placeholder, std::string_view unit);

// The elapsed seconds from `from` to `to`, rounded to whole seconds with
// ties to even (negative when `to` is earlier).
long long elapsed_whole_seconds(orv::foundation::util::timepoint from, orv::foundation::util::timepoint to);

} // namespace data::assay::pimrose::detail
