/*
 * Keeps the readouts, per-well result tables and heat-map settings of a plate assay and regroups
 * the readouts into one labelled series per well. Stored readouts and settings sit in optional
 * records that the derived kind hands out by reference; the transient readout, the well labels and
 * the table names sit in `d`, which points back to the assay. Methods that change readouts finish
 * the change before they emit evaluable_data_changed(), so a slot that calls measurements() sees
 * the final state. The result tables are found again by names built from the assay key.
 */
#include "data/assay/plateassay.h"

#include "data/resulttablehelpers.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <variant>

namespace data::assay {

namespace detail {

// The plate state beside the base assay's. It moves into a move-constructed
// assay, which re-points it.
struct PlateAssayPrivate
{
    // The table names read the member `key`, not the moved-from parameter, so `key` must stay
    // declared before them: members are initialised in order of declaration. A key "p1" gives
    // "p1.plate_well_raw" and "p1.plate_well_processed".
    PlateAssayPrivate(PlateAssay* owner, std::string assay_key, std::vector<PlateAssay::WellLabel> labels)
        : assay(owner),
          key(std::move(assay_key)),
          assigned_labels(std::move(labels)),
          raw_table_urn(key + ".plate_well_raw"),
          processed_table_urn(key + ".plate_well_processed")
    {
    }

    // Calls `visit` with each readout that measurements() regroups, in order:
    // the endpoint readouts when there are any, else those of every kinetic
    // cycle; then the transient readout. Stored and transient readouts have
    // different types, so `visit` takes either.
    template <typename Visit>
    void for_each_listed_readout(Visit&& visit) const
    {
        // `assay` points to a non-const object; the const reference selects the const record
        // accessors, so a visitor cannot change a stored readout.
        const PlateAssay& owner = *assay;
        const auto& endpoint = owner.endpoint_data();
        const auto& kinetic = owner.kinetic_data();
        // Presence alone is not enough: set_endpoint_measurements() with no readouts leaves a
        // present but empty record, which must not hide the kinetic cycles.
        if (endpoint && !endpoint->measurement.empty()) {
            for (const auto& readout : endpoint->measurement)
                visit(readout);
        } else if (kinetic) {
            for (const auto& cycle : kinetic->measurements) {
                for (const auto& readout : cycle.measurements)
                    visit(readout);
            }
        }
        // Outside the branches, so a transient readout is visited even when nothing is stored yet,
        // and its value comes last in a well's series.
        if (transient)
            visit(*transient);
    }

    // The reference points into the kind's own record, so writing through it changes what gets
    // stored. Callers must still call mark_modified().
    PlateAssay::HeatmapConfig& ensure_heatmap_config()
    {
        auto& config = assay->heatmap_config_data();
        if (!config)
            config.emplace();
        return *config;
    }

    using Override = std::optional<double> PlateAssay::HeatmapConfig::*;

    // A stored override is a plain JSON number, which has no form for NaN
    // or the infinities: one such value would make every later store fail.
    bool set_override(Override field, double value, const char* end)
    {
        // Tested before ensure_heatmap_config(), so a refused value does not even create the
        // settings.
        if (!std::isfinite(value)) {
            orv::foundation::logging::detail::logger(log_c_app())
                ->warn("Refused the heat-map {} override {}: only finite values can be stored.", end, value);
            return false;
        }
        // The member pointer selects the minimum or the maximum, so both ends share one check and
        // one way of marking the change.
        ensure_heatmap_config().*field = value;
        assay->mark_modified();
        return true;
    }

    void reset_override(Override field)
    {
        // Does not use ensure_heatmap_config(): a reset must not create settings that were absent.
        auto& config = assay->heatmap_config_data();
        if (!config || !((*config).*field))
            return;
        ((*config).*field).reset();
        assay->mark_modified();
    }

    // Not owned. The move constructor of PlateAssay has to update it, since every helper here
    // reaches the records through it.
    PlateAssay* assay;
    std::string key;
    std::optional<PlateMeasurement> transient;
    // Indexed by well, like the values of a readout. It may be shorter than a readout;
    // measurements() then makes up unassigned labels for the rest.
    std::vector<PlateAssay::WellLabel> assigned_labels;
    std::string raw_table_urn;
    std::string processed_table_urn;
};

namespace plate_assay_detail {

namespace modules = orv::foundation::data::module;

WellMeasurement well_reading(const modules::v1::WellMeasurement& stored)
{
    return WellMeasurement{stored.value.value.value, stored.timestamp, stored.quantity};
}

// The counterpart for transient readouts: with both overloads the generic lambda in measurements()
// need not know which kind of readout it visits. It returns its argument by reference, so the
// result is valid only as long as the argument.
const WellMeasurement& well_reading(const WellMeasurement& transient)
{
    return transient;
}

std::vector<PlateAssay::WellLabel> labels_of(const std::shared_ptr<data::protocol::PlateProtocol>& protocol)
{
    // A null protocol gives no labels instead of being dereferenced.
    return protocol ? protocol->assigned_labels() : std::vector<PlateAssay::WellLabel>{};
}

// The fallback label for a well without an assigned one, named by position: well 13 on 12 columns
// becomes "B2".
data::Label unassigned_well_label(std::size_t well, std::size_t columns)
{
    data::ControlLabel label;
    label.name = plate_well_name(well, columns);
    label.type = data::ControlLabelType::Unassigned;
    label.apply = false;
    return label;
}

// The number in `column` of the row; NaN for a missing, empty or other cell.
double well_number(const std::vector<modules::v4::Table::Cell>& row, std::size_t column)
{
    // The size test must come first, as indexing past the end of the row is undefined.
    if (column >= row.size() || !row[column])
        return std::numeric_limits<double>::quiet_NaN();
    // get_if answers null for a cell of another type, where std::get would throw.
    const auto* number = std::get_if<orv::foundation::data::v2::DoubleValue>(&row[column]->as_variant());
    return number ? number->value.value : std::numeric_limits<double>::quiet_NaN();
}

// Each row gives exactly one number, NaN included, so position i in the result still belongs to
// row i of the table.
std::vector<double> well_column(const modules::v4::Table* table, std::size_t column)
{
    std::vector<double> numbers;
    if (!table)
        return numbers;
    numbers.reserve(table->items.size());
    for (const auto& row : table->items)
        numbers.push_back(well_number(row, column));
    return numbers;
}

} // namespace plate_assay_detail

} // namespace detail

orv::foundation::data::module::v1::PlateMeasurement to_plate_measurement_record(const PlateMeasurement& measurement)
{
    orv::foundation::data::module::v1::PlateMeasurement record;
    record.values.reserve(measurement.values.size());
    for (const auto& well : measurement.values) {
        orv::foundation::data::module::v1::WellMeasurement stored;
        stored.value = orv::foundation::data::v2::DoubleValue{well.value, std::nullopt};
        stored.timestamp = well.timestamp;
        stored.quantity = well.quantity;
        record.values.push_back(std::move(stored));
    }
    return record;
}

// Uses the same well_reading() overload as measurements(), so both ways of reading a stored value
// agree.
PlateMeasurement to_plate_measurement(const orv::foundation::data::module::v1::PlateMeasurement& record)
{
    PlateMeasurement measurement;
    measurement.values.reserve(record.values.size());
    for (const auto& stored : record.values)
        measurement.values.push_back(detail::plate_assay_detail::well_reading(stored));
    return measurement;
}

std::string plate_well_name(std::size_t well, std::size_t columns)
{
    // Guards the division and the remainder below against zero.
    if (columns == 0)
        return fmt::format("A{}", well + 1);
    // The quotient is the row and the remainder the column: with 12 columns, well 12 is B1 and
    // well 95 is 95 / 12 = 7, 95 % 12 + 1 = 12, so H12.
    return fmt::format("{}{}", static_cast<char>('A' + well / columns), well % columns + 1);
}

// The base is initialised before `d`, so it gets copies of both arguments: the key is moved on and
// the protocol read for its labels only afterwards. The private state just stores `this`; calling
// the record accessors at this point would fail, as they are pure virtual and the derived part
// does not exist yet.
PlateAssay::PlateAssay(std::shared_ptr<data::protocol::PlateProtocol> protocol, std::string key)
    : BaseAssay(protocol, key),
      d(std::make_unique<detail::PlateAssayPrivate>(this, std::move(key),
                                                    detail::plate_assay_detail::labels_of(protocol)))
{
}

// The cast hands `other` to the base constructor, which takes only the base part; `other.d` is
// still there to be moved next.
PlateAssay::PlateAssay(PlateAssay&& other) : BaseAssay(std::move(other)), d(std::move(other.d))
{
    // Without this the helpers would go on working on the records of `other`. `d` is null when
    // `other` had itself been moved from before.
    if (d)
        d->assay = this;
}

// Defined here because destroying the unique_ptr needs the complete PlateAssayPrivate, which the
// header only declares.
PlateAssay::~PlateAssay() = default;

std::shared_ptr<data::protocol::PlateProtocol> PlateAssay::plate_protocol() const
{
    // The cast gives null both for no protocol and for another kind, so one test covers the two
    // cases.
    auto protocol = std::dynamic_pointer_cast<data::protocol::PlateProtocol>(protocol_base());
    if (!protocol)
        throw std::runtime_error("The assay's protocol is empty or has an unexpected protocol type.");
    return protocol;
}

const std::vector<PlateAssay::WellLabel>& PlateAssay::assigned_labels() const
{
    // The reference points into the private state, which a move hands on to the new assay.
    return d->assigned_labels;
}

void PlateAssay::set_endpoint_measurements(const std::vector<PlateMeasurement>& measurements)
{
    auto& endpoint = endpoint_data();
    if (!endpoint)
        endpoint.emplace();
    endpoint->measurement.clear();
    endpoint->measurement.reserve(measurements.size());
    for (const auto& measurement : measurements)
        endpoint->measurement.push_back(to_plate_measurement_record(measurement));
    // Dropped before the signal: a slot reading measurements() would otherwise get the transient
    // values behind the final ones.
    d->transient.reset();
    emit evaluable_data_changed();
}

void PlateAssay::add_endpoint_measurement(const PlateMeasurement& measurement)
{
    // Must be a reference: emplace() and push_back() have to reach the kind's record, not a copy
    // of it.
    auto& endpoint = endpoint_data();
    if (!endpoint)
        endpoint.emplace();
    endpoint->measurement.push_back(to_plate_measurement_record(measurement));
    d->transient.reset();
    mark_modified();
    emit evaluable_data_changed();
}

void PlateAssay::add_kinetic_measurement(TimePoint start, const PlateMeasurement& measurement)
{
    auto& kinetic = kinetic_data();
    if (!kinetic)
        kinetic.emplace();
    // Only the last cycle is compared. Starts 0, 0, 60 make two cycles with two and one readouts;
    // starts 0, 60, 0 make three.
    auto& cycles = kinetic->measurements;
    // The workflows pass the scheduled start of the running cycle with each
    // of its readouts (one per wavelength or filter set): equal starts in a
    // row form one cycle.
    if (cycles.empty() || cycles.back().scheduled_start != start)
        cycles.push_back({start, {to_plate_measurement_record(measurement)}});
    else
        cycles.back().measurements.push_back(to_plate_measurement_record(measurement));
    d->transient.reset();
    mark_modified();
    // The kinetic plot redraws on this signal from measurements() and the schedule, so the new
    // readout must be in place and the transient one gone by now.
    emit kinetic_result_changed();
    emit evaluable_data_changed();
}

void PlateAssay::set_transient_measurement(PlateMeasurement measurement)
{
    // No mark_modified(), as the transient readout is not part of the stored records.
    d->transient = std::move(measurement);
    emit evaluable_data_changed();
}

void PlateAssay::clear_transient_measurement()
{
    // Nothing changed, so listeners are spared a needless evaluation.
    if (!d->transient)
        return;
    d->transient.reset();
    emit evaluable_data_changed();
}

std::vector<PlateMeasurement> PlateAssay::endpoint_measurements() const
{
    std::vector<PlateMeasurement> measurements;
    if (const auto& endpoint = endpoint_data()) {
        measurements.reserve(endpoint->measurement.size());
        for (const auto& stored : endpoint->measurement)
            measurements.push_back(to_plate_measurement(stored));
    }
    return measurements;
}

std::vector<std::vector<PlateMeasurement>> PlateAssay::kinetic_measurements() const
{
    std::vector<std::vector<PlateMeasurement>> cycles;
    if (const auto& kinetic = kinetic_data()) {
        cycles.reserve(kinetic->measurements.size());
        for (const auto& cycle : kinetic->measurements) {
            // A reference to the new inner list; it is filled before the next emplace_back().
            auto& readouts = cycles.emplace_back();
            readouts.reserve(cycle.measurements.size());
            for (const auto& stored : cycle.measurements)
                readouts.push_back(to_plate_measurement(stored));
        }
    }
    return cycles;
}

// Same length and order as kinetic_measurements(): entry k is the start of cycle k.
std::vector<PlateAssay::TimePoint> PlateAssay::kinetic_measurement_schedule() const
{
    std::vector<TimePoint> schedule;
    if (const auto& kinetic = kinetic_data()) {
        schedule.reserve(kinetic->measurements.size());
        for (const auto& cycle : kinetic->measurements)
            schedule.push_back(cycle.scheduled_start);
    }
    return schedule;
}

std::vector<LabelledMeasurements> PlateAssay::measurements() const
{
    // The first pass only counts. Readouts of 96 and 48 wells give 96 entries, of which the first
    // 48 get two values and the others one.
    std::size_t readout_count = 0;
    std::size_t well_count = 0;
    d->for_each_listed_readout([&](const auto& readout) {
        ++readout_count;
        well_count = std::max(well_count, readout.values.size());
    });
    if (readout_count == 0)
        return {};

    const int layout_columns = plate_protocol()->plate_layout_column_count();
    // A negative count cast directly would become a huge number; 0 is what plate_well_name() takes
    // as "no columns".
    const std::size_t columns = layout_columns > 0 ? static_cast<std::size_t>(layout_columns) : 0;
    const auto& labels = d->assigned_labels;

    std::vector<LabelledMeasurements> wells;
    wells.reserve(well_count);
    for (std::size_t well = 0; well < well_count; ++well) {
        auto& entry = wells.emplace_back();
        if (well < labels.size() && labels[well])
            entry.label = *labels[well];
        else
            entry.label = detail::plate_assay_detail::unassigned_well_label(well, columns);
        entry.measurements.reserve(readout_count);
    }
    // The same walk as above, so no index exceeds the entries made. A short readout leaves no gap:
    // value k of a well is its k-th existing value, not always that of readout k.
    d->for_each_listed_readout([&](const auto& readout) {
        for (std::size_t well = 0; well < readout.values.size(); ++well)
            wells[well].measurements.push_back(detail::plate_assay_detail::well_reading(readout.values[well]));
    });
    return wells;
}

void PlateAssay::set_plate_well_result(const std::vector<std::string>& headers, const ResultRows& raw,
                                       const ResultRows& processed)
{
    // One table at a time: adding the second may move the first.
    auto& raw_table = ensure_table(d->raw_table_urn);
    raw_table.headers = headers;
    data::set_table_data(raw_table, raw);
    auto& processed_table = ensure_table(d->processed_table_urn);
    processed_table.headers = headers;
    data::set_table_data(processed_table, processed);
    mark_modified();
}

std::vector<std::string> PlateAssay::plate_well_result_headers() const
{
    // The raw table can answer for both, since set_plate_well_result() writes the same headers to
    // each.
    const auto* table = find_table(d->raw_table_urn);
    return table ? table->headers : std::vector<std::string>{};
}

std::size_t PlateAssay::plate_well_result_measurement_count() const
{
    const auto* table = find_table(d->raw_table_urn);
    // Counts headers, not rows, so it is the number of columns and not of wells.
    return table ? table->headers.size() : 0;
}

// `column` counts from 0; an index past the end of a row gives NaN for that row, not an error.
std::vector<double> PlateAssay::plate_raw_well_values(std::size_t column) const
{
    return detail::plate_assay_detail::well_column(find_table(d->raw_table_urn), column);
}

std::vector<double> PlateAssay::plate_processed_well_values(std::size_t column) const
{
    return detail::plate_assay_detail::well_column(find_table(d->processed_table_urn), column);
}

std::string PlateAssay::heatmap_gradient_type() const
{
    // Reading does not create the settings; while they are absent the getters answer the defaults.
    const auto& config = heatmap_config_data();
    return config ? config->gradient_type : std::string{};
}

void PlateAssay::set_heatmap_gradient_type(const std::string& gradient)
{
    d->ensure_heatmap_config().gradient_type = gradient;
    mark_modified();
}

void PlateAssay::set_heatmap_gradient_type(std::string_view gradient)
{
    // The explicit std::string selects the storing overload; passing the view on would call this
    // one again.
    set_heatmap_gradient_type(std::string(gradient));
}

// `gradient` must not be null, as a std::string is built from it.
void PlateAssay::set_heatmap_gradient_type(const char* gradient)
{
    set_heatmap_gradient_type(std::string(gradient));
}

PlateAssay::ScaleMode PlateAssay::heatmap_scale_mode() const
{
    const auto& config = heatmap_config_data();
    return config ? config->scale_mode : ScaleMode::Linear;
}

void PlateAssay::set_heatmap_scale_mode(ScaleMode mode)
{
    d->ensure_heatmap_config().scale_mode = mode;
    mark_modified();
}

std::optional<double> PlateAssay::heatmap_min_override() const
{
    // An empty answer covers both cases: no settings at all, or settings without this override.
    const auto& config = heatmap_config_data();
    return config ? config->min_override : std::nullopt;
}

std::optional<double> PlateAssay::heatmap_max_override() const
{
    const auto& config = heatmap_config_data();
    return config ? config->max_override : std::nullopt;
}

bool PlateAssay::set_heatmap_min_override(double value)
{
    // The text names the end only in the warning; the member pointer decides which field is
    // written.
    return d->set_override(&HeatmapConfig::min_override, value, "minimum");
}

bool PlateAssay::set_heatmap_max_override(double value)
{
    return d->set_override(&HeatmapConfig::max_override, value, "maximum");
}

void PlateAssay::reset_heatmap_min_override()
{
    d->reset_override(&HeatmapConfig::min_override);
}

void PlateAssay::reset_heatmap_max_override()
{
    d->reset_override(&HeatmapConfig::max_override);
}

} // namespace data::assay
