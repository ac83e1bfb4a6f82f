/*
 * Turns the labelled readings of a cuvette assay into the values, curve points and table rows that
 * the evaluation graph passes from node to node. Entries are filtered by label type and corrected
 * by the first blank, then feed either formula environments, kinetic series or the inverse of a
 * standard curve, and end as rows of cells. Lists travel side by side and are matched by index, so
 * a step whose output is paired with entries later has to keep their order and number. A missing
 * or failed number is carried as NaN and gets its display form only when a cell is made. The
 * functions share no state besides the log and work on their arguments alone.
 */
#include "data/assay/pimrose/pimroseevaluationhelpers.h"

#include "data/numberspecs.h"
#include "data/protocol/pimrose/pimrosereadoutsteps.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <variant>

namespace data::assay::pimrose::detail {

namespace evaluation_helpers_detail {

using orv::foundation::data::v2::DoubleValue;
// Stands for a value that is missing or could not be computed. Arithmetic passes it on, so a
// missing blank reading still shows as NaN after later steps such as the dilution factor.
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
// Kinetic series up to one hour are labelled in minutes and seconds.
constexpr std::int64_t short_time_form_limit_us = 3'600'000'000;

std::shared_ptr<spdlog::logger> helpers_log()
{
    return orv::foundation::logging::detail::logger(log_c_app());
}

data::LabelType type_of(const LabelledMeasurements& entry)
{
    return data::label_type(entry.label);
}

std::string name_of(const LabelledMeasurements& entry)
{
    // Works for each label alternative because all of them have a name member; a new alternative
    // without one would not compile here.
    return std::visit([](const auto& label) { return label.name; }, entry.label);
}

// Reading a sample's dilution or a standard's concentration relies on the
// label alternative matching the label type.
double dilution_of(const LabelledMeasurements& entry)
{
    // std::get throws std::bad_variant_access when the entry holds another kind of label, so
    // callers test type_of first.
    return static_cast<double>(std::get<data::UnknownLabel>(entry.label).dilution);
}

double concentration_of(const LabelledMeasurements& entry)
{
    return static_cast<double>(std::get<data::KnownLabel>(entry.label).concentration);
}

// No reading gives nullopt, whereas a reading that is NaN is returned as a value; callers that
// care about NaN must test for it themselves.
std::optional<double> first_value(const LabelledMeasurements& entry)
{
    if (entry.measurements.empty())
        return std::nullopt;
    return entry.measurements.front().value;
}

data::ResultCell empty_cell()
{
    return std::string{};
}

data::ResultCell absorbance_cell(double value)
{
    auto number_spec = data::number_specs::ABSORBANCE_SPEC;
    // The unit is dropped for NaN, so that no "OD" follows a value that is not a number.
    number_spec.suffix = std::isnan(value) ? "" : "OD";
    return DoubleValue{value, number_spec};
}

data::ResultCell dilution_cell(double dilution)
{
    return DoubleValue{dilution, data::number_specs::DILUTION_SPEC};
}

data::ResultCell concentration_cell(double value, std::string_view unit)
{
    auto number_spec = data::number_specs::CONCENTRATION_SPEC;
    // NaN is shown through a text id and without a unit. Both a formula without a result and a
    // back-fit that yields NaN arrive here.
    if (std::isnan(value)) {
        number_spec.suffix = "";
        number_spec.nan_text_id = "quantity-out-of-range";
    } else {
        number_spec.suffix = std::string(unit);
    }
    return DoubleValue{value, number_spec};
}

// An absorbance cell per reading, then empty cells up to `columns`.
void append_readings(data::ResultRow& row, const LabelledMeasurements& entry, std::size_t columns)
{
    for (const auto& measured : entry.measurements)
        row.push_back(absorbance_cell(measured.value));
    // Padding keeps the columns after the readings in place: an entry with two readings and three
    // columns gets one empty cell.
    for (std::size_t filled = entry.measurements.size(); filled < columns; ++filled)
        row.push_back(empty_cell());
}

// The index of the first blank entry with at least one reading; none when
// the first blank has none or there is no blank.
std::optional<std::size_t> measured_first_blank(const Entries& entries)
{
    // The search stops at the first blank even if it has no reading; a later blank with readings
    // does not stand in for it.
    const auto blank = std::find_if(entries.begin(), entries.end(), [](const LabelledMeasurements& entry) {
        return type_of(entry) == data::LabelType::Blank;
    });
    if (blank == entries.end() || blank->measurements.empty())
        return std::nullopt;
    return static_cast<std::size_t>(blank - entries.begin());
}

// Every reading of every non-blank entry replaced by `subtract(value, the
// first blank's readings, position)`; the entries unchanged when the first
// blank has no reading or there is none.
template <typename Subtract>
Entries subtract_first_blank(Entries entries, Subtract subtract)
{
    const auto blank = measured_first_blank(entries);
    if (!blank)
        return entries;
    const auto blank_readings = entries[*blank].measurements;
    for (auto& entry : entries) {
        // Blanks keep their own readings, so a blank's table and results show what was measured
        // rather than zeros.
        if (type_of(entry) == data::LabelType::Blank)
            continue;
        for (std::size_t position = 0; position < entry.measurements.size(); ++position) {
            auto& value = entry.measurements[position].value;
            value = subtract(value, blank_readings, position);
        }
    }
    return entries;
}

std::string elapsed_label(long long seconds, bool long_form)
{
    // The sign is dropped, so -90 seconds is labelled "01m 30s".
    const long long s = std::llabs(seconds);
    // 3725 seconds give "1h 02m 05s" in the long form. The short form does not wrap at the hour,
    // so a series of exactly one hour, which still counts as short, ends at "60m 00s".
    if (long_form)
        return fmt::format("{}h {:02}m {:02}s", s / 3600, (s % 3600) / 60, s % 60);
    return fmt::format("{:02}m {:02}s", s / 60, s % 60);
}

// Trace line and false unless there is exactly one entry.
bool single_kinetic_entry(const Entries& entries)
{
    if (entries.size() == 1)
        return true;
    helpers_log()->trace("Expect one kinetic sample but found: {}", entries.size());
    return false;
}

std::string list_text(const std::vector<double>& values)
{
    return fmt::format("[{}]", fmt::join(values, ", "));
}

} // namespace evaluation_helpers_detail

// Rounds to the nearest second, with exact halves going to the even one: 2.5 s gives 2 and 3.5 s
// gives 4. The difference is counted in microseconds, and to may lie before from.
long long elapsed_whole_seconds(orv::foundation::util::timepoint from, orv::foundation::util::timepoint to)
{
    const long long micros = (to - from).count();
    long long seconds = micros / 1'000'000;
    long long rest = micros % 1'000'000;
    // Division truncates towards zero, so a negative span needs this step before the rounding rule
    // can apply. For -0.5 s it yields seconds -1 and rest 500'000, and the tie then rounds to 0.
    if (rest < 0) { // floor, so the rest lies in [0, 1 s)
        rest += 1'000'000;
        --seconds;
    }
    // The oddness test compares with 0 rather than 1 because the remainder of a negative odd
    // number is -1.
    if (rest > 500'000 || (rest == 500'000 && seconds % 2 != 0))
        ++seconds;
    return seconds;
}

Entries filter_measurements_by_label_type(const Entries& entries, data::LabelType type)
{
    // Copying keeps the order of the entries, so a raw and a corrected list filtered by the same
    // type still match index by index.
    Entries filtered;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(filtered),
                 [type](const LabelledMeasurements& entry) { return evaluation_helpers_detail::type_of(entry) == type; });
    return filtered;
}

Entries make_single_blank_substracted_measurements(Entries entries)
{
    // Takes the blank's first reading off every reading of the other entries, whatever their
    // position, as suits a series measured against one blank value. front() is valid because the
    // helper calls this function only when the blank has a reading. If that reading is NaN, all
    // corrected values become NaN.
    return evaluation_helpers_detail::subtract_first_blank(
        std::move(entries), [](double value, const std::vector<WellMeasurement>& blank, std::size_t) {
            return value - blank.front().value;
        });
}

Entries make_blank_substracted_measurements(Entries entries)
{
    // Subtracts position by position. Readings 0.5, 0.6 and 0.7 against a blank of 0.1 and NaN
    // give 0.4, NaN and NaN: a position the blank lacks must not pass as corrected, and the size
    // test also keeps the index within the blank's readings.
    return evaluation_helpers_detail::subtract_first_blank(
        std::move(entries), [](double value, const std::vector<WellMeasurement>& blank, std::size_t position) {
            const bool has_blank = position < blank.size() && !std::isnan(blank[position].value);
            return has_blank ? value - blank[position].value : evaluation_helpers_detail::not_a_number;
        });
}

// Gives one environment per entry, in order, so that the evaluator's results can be matched to the
// entries again. A sample read as 0.4 and 0.5 with dilution 10 gets OD = [0.4, 0.5] and DILUTION =
// [10].
std::vector<Environment> make_row_environments(const Environment& base, const Entries& entries)
{
    namespace helpers = evaluation_helpers_detail;
    std::vector<Environment> environments;
    environments.reserve(entries.size());
    for (const auto& entry : entries) {
        Environment environment = base;
        std::vector<double> values;
        for (const auto& measured : entry.measurements)
            values.push_back(measured.value);
        // Blanks and standards get the factor 1, so a formula multiplied by the dilution leaves
        // their results unchanged.
        const double dilution = helpers::type_of(entry) == data::LabelType::Sample ? helpers::dilution_of(entry) : 1.0;
        // A variable of the base keeps its value.
        environment.try_emplace("OD", std::move(values));
        // A list even for a single number, because the undiluted formula reads it as DILUTION[0].
        environment.try_emplace("DILUTION", std::vector<double>{dilution});
        environments.push_back(std::move(environment));
    }
    return environments;
}

std::string make_undiluted_formula(const std::string& formula)
{
    // The parentheses make the factor apply to the whole formula: "OD[0]+1" becomes
    // "(OD[0]+1)*DILUTION[0]", where without them only the 1 would be multiplied.
    return fmt::format("({})*DILUTION[0]", formula);
}

std::size_t bounded_readout_count(int count)
{
    // Clamping happens while the count is still signed; a negative count cast first would turn
    // into a huge size.
    return static_cast<std::size_t>(std::clamp(count, 0, data::protocol::pimrose::max_readout_count));
}

data::ResultRows make_evaluated_result_table(bool with_dilution, unsigned long readout_count, Entries entries,
                                             orv::foundation::flow::FormulaResults<double> results,
                                             std::string_view unit, std::optional<Entries> second)
{
    namespace helpers = evaluation_helpers_detail;
    data::ResultRows rows;
    // Entries without a result, or results without an entry, at the end of the longer list get no
    // row.
    const std::size_t count = std::min(entries.size(), results.size());
    for (std::size_t index = 0; index < count; ++index) {
        const auto& entry = entries[index];
        data::ResultRow row{helpers::name_of(entry)};
        helpers::append_readings(row, entry, readout_count);
        if (second) {
            // A second list that is too short is filled up with empty cells, so that dilution and
            // result stay in their columns.
            if (index < second->size())
                helpers::append_readings(row, (*second)[index], readout_count);
            else
                row.insert(row.end(), readout_count, helpers::empty_cell());
        }
        // The column depends on the setting alone and not on the label type, so each row of the
        // table gets a cell for it.
        if (with_dilution)
            row.push_back(helpers::type_of(entry) == data::LabelType::Sample ? helpers::dilution_cell(helpers::dilution_of(entry))
                                                                             : helpers::empty_cell());
        const auto& result = results[index];
        row.push_back(helpers::concentration_cell(result ? *result : helpers::not_a_number, unit));
        rows.push_back(std::move(row));
    }
    return rows;
}

data::ResultRows make_simple_result_table(Entries entries, unsigned long extra_columns)
{
    namespace helpers = evaluation_helpers_detail;
    data::ResultRows rows;
    if (entries.empty())
        return rows;
    // The first entry sets the width for all rows, and entries with fewer readings are padded to
    // it. One reading and two extra columns make three cells after the name.
    const std::size_t columns = extra_columns + entries.front().measurements.size();
    for (const auto& entry : entries) {
        data::ResultRow row{helpers::name_of(entry)};
        helpers::append_readings(row, entry, columns);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Lists a single series with one row per reading: number, elapsed time, the raw value if raw is
// given, and the processed value. Any other number of entries gives an empty table.
data::ResultRows make_kinetic_result_table(Entries entries, const std::optional<Entries>& raw)
{
    namespace helpers = evaluation_helpers_detail;
    if (!helpers::single_kinetic_entry(entries))
        return {};
    const auto& readings = entries.front().measurements;
    data::ResultRows rows;
    if (readings.empty())
        return rows;
    // The whole span selects the label form once, so all rows of a table are written alike.
    const bool long_form =
        (readings.back().timestamp - readings.front().timestamp).count() > helpers::short_time_form_limit_us;
    const std::vector<WellMeasurement>* raw_readings = raw && !raw->empty() ? &raw->front().measurements : nullptr;
    for (std::size_t index = 0; index < readings.size(); ++index) {
        const double value = readings[index].value;
        // A raw series shorter than the processed one counts as NaN there.
        double raw_value = helpers::not_a_number;
        if (raw_readings && index < raw_readings->size())
            raw_value = (*raw_readings)[index].value;
        // With raw data the raw value alone decides whether a row appears: a measured reading
        // whose corrected value is NaN is still listed, while one without a raw value is left out.
        // A raw list that is given but empty thus leaves no rows.
        const double tested = raw ? raw_value : value;
        if (std::isnan(tested))
            continue;
        const long long seconds = elapsed_whole_seconds(readings.front().timestamp, readings[index].timestamp);
        // The number is the reading's place in the series, so skipped readings leave gaps: if the
        // second of three is NaN, the rows are numbered 1 and 3. Times also count from the first
        // reading, even if that one was skipped.
        data::ResultRow row{std::to_string(index + 1), helpers::elapsed_label(seconds, long_form)};
        if (raw)
            row.push_back(helpers::absorbance_cell(raw_value));
        row.push_back(helpers::absorbance_cell(value));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Makes one point per reading, with whole seconds since the first reading as x. Unlike the table,
// it keeps readings that are NaN.
Points make_kinetic_points(const Entries& entries)
{
    namespace helpers = evaluation_helpers_detail;
    if (!helpers::single_kinetic_entry(entries))
        return {};
    const auto& readings = entries.front().measurements;
    if (readings.empty()) {
        helpers::helpers_log()->trace("Expect at least one measurement for kinetic sample");
        return {};
    }
    Points points;
    for (const auto& measured : readings)
        points.push_back({static_cast<double>(elapsed_whole_seconds(readings.front().timestamp, measured.timestamp)),
                          measured.value});
    return points;
}

Points make_standards_points(Entries entries)
{
    namespace helpers = evaluation_helpers_detail;
    Points points;
    for (const auto& entry : entries) {
        // A reading that is not a number (refused by the reader) places no
        // point, as a cuvette not yet measured.
        const auto value = helpers::first_value(entry);
        if (!value || !std::isfinite(*value))
            continue;
        const bool standard = helpers::type_of(entry) == data::LabelType::Standard;
        // Only a standard's label holds a concentration, so other entries get NaN as x. The finite
        // check below covers standards alone, and those other points stay in the list.
        const double x = standard ? helpers::concentration_of(entry) : helpers::not_a_number;
        // A standard without a concentration is a protocol error; it places
        // no point.
        if (standard && !std::isfinite(x))
            continue;
        points.push_back({x, *value});
    }
    for (const auto& point : points)
        helpers::helpers_log()->trace("Standard points: x:{} y:{}", point.x, point.y);
    return points;
}

// Back-fits the first reading of each entry. The result has one value per entry, with NaN where
// there is no reading, because later steps match it to the entries by index.
std::vector<double> make_backfit_values(std::function<double(double)> inverse, Entries entries)
{
    namespace helpers = evaluation_helpers_detail;
    std::vector<double> values;
    for (const auto& entry : entries)
        values.push_back(helpers::first_value(entry).value_or(helpers::not_a_number));
    std::vector<double> fitted;
    // An empty function means that there is no curve to invert; it is tested first because calling
    // an empty std::function throws.
    for (const double value : values)
        fitted.push_back(inverse ? inverse(value) : helpers::not_a_number);
    helpers::helpers_log()->trace("Backfitting. values: {}\n to: {}", helpers::list_text(values),
                                  helpers::list_text(fitted));
    return fitted;
}

std::vector<double> make_undiluted_values(const std::vector<double>& values, const Entries& entries)
{
    namespace helpers = evaluation_helpers_detail;
    std::vector<double> undiluted;
    const std::size_t count = std::min(values.size(), entries.size());
    for (std::size_t index = 0; index < count; ++index) {
        // Only samples are scaled: a back-fitted 2.5 with dilution 10 becomes 25, while a standard
        // keeps its value.
        double factor = 1.0;
        if (helpers::type_of(entries[index]) == data::LabelType::Sample) {
            factor = helpers::dilution_of(entries[index]);
            helpers::helpers_log()->debug("Dilution factor: {}", factor);
        }
        undiluted.push_back(values[index] * factor);
    }
    helpers::helpers_log()->trace("Undiluting values: {}\n to: {}", helpers::list_text(values),
                                  helpers::list_text(undiluted));
    return undiluted;
}

Points make_backfit_points(const std::vector<double>& values, const Entries& entries)
{
    namespace helpers = evaluation_helpers_detail;
    Points points;
    const std::size_t count = std::min(values.size(), entries.size());
    for (std::size_t index = 0; index < count; ++index) {
        const auto measured = helpers::first_value(entries[index]);
        // An entry without a reading has no y and is skipped, so the points can no longer be
        // matched to the entries by index. A reading of NaN does not count as missing here.
        if (!measured) {
            helpers::helpers_log()->warn("Missing measurement value for label: {}", helpers::name_of(entries[index]));
            continue;
        }
        points.push_back({values[index], *measured});
    }
    return points;
}

// Builds rows of name, optional raw reading, processed reading, a middle cell that depends on the
// label type, and the back-fitted concentration. A sample with raw 0.6, corrected 0.5, dilution 10
// and result 25 is listed in just that order.
data::ResultRows make_backfit_result_table_with_optional_raw(const Entries& entries,
                                                             const std::vector<double>& concentrations,
                                                             bool with_dilution, bool placeholder,
                                                             std::string_view unit, const std::optional<Entries>& raw)
{
    namespace helpers = evaluation_helpers_detail;
    const auto first_value_cell = [](const LabelledMeasurements& entry) {
        const auto value = helpers::first_value(entry);
        return value ? helpers::absorbance_cell(*value) : helpers::empty_cell();
    };
    std::size_t count = std::min(entries.size(), concentrations.size());
    // The raw list is indexed along with the others, so it must also limit the number of rows.
    if (raw)
        count = std::min(count, raw->size());
    data::ResultRows rows;
    for (std::size_t index = 0; index < count; ++index) {
        const auto& entry = entries[index];
        data::ResultRow row{helpers::name_of(entry)};
        if (raw)
            row.push_back(first_value_cell((*raw)[index]));
        row.push_back(first_value_cell(entry));
        switch (helpers::type_of(entry)) {
        case data::LabelType::Sample:
            // The dilution takes precedence over the placeholder, which only holds the column open
            // when there is no dilution to show. With neither, a sample row has no middle cell.
            if (with_dilution)
                row.push_back(helpers::dilution_cell(helpers::dilution_of(entry)));
            else if (placeholder)
                row.push_back(helpers::empty_cell());
            break;
        // This is the concentration stated on the label, so it stands next to the back-fitted one
        // and the two can be compared.
        case data::LabelType::Standard: row.push_back(helpers::concentration_cell(helpers::concentration_of(entry), unit)); break;
        // Blanks get no middle cell, whatever the dilution and placeholder settings are.
        default: break;
        }
        row.push_back(helpers::concentration_cell(concentrations[index], unit));
        rows.push_back(std::move(row));
    }
    return rows;
}

data::ResultRows make_backfit_result_table(const Entries& entries, const std::vector<double>& concentrations,
                                           bool with_dilution, bool placeholder, std::string_view unit)
{
    // Passing no raw list drops the raw column from each row and leaves the rest of the layout as
    // it is.
    return make_backfit_result_table_with_optional_raw(entries, concentrations, with_dilution, placeholder, unit,
                                                       std::nullopt);
}

} // namespace data::assay::pimrose::detail
