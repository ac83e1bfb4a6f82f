// The entries of PimroseAssay: reading, relabelling, adding, counting and
// removing labelled readings in the assay's tables.
#include "data/assay/pimrose/pimroseassayprivate.h"

#include "foundation/util/timepoint.h"

#include <fmt/format.h>

#include <exception>
#include <limits>
#include <stdexcept>
#include <utility>
#include <variant>

namespace data::assay::pimrose::detail {

namespace pimrose_entries_detail {

using Table = PimroseAssayPrivate::Table;

// The label table kind that a label is stored in: every control label goes
// to the blanks.
data::LabelType stored_kind(const data::Label& label)
{
    if (std::holds_alternative<data::KnownLabel>(label))
        return data::LabelType::Standard;
    if (std::holds_alternative<data::UnknownLabel>(label))
        return data::LabelType::Sample;
    return data::LabelType::Blank;
}

const char* kind_text(data::LabelType kind)
{
    switch (kind) {
    case data::LabelType::Standard: return "standard";
    case data::LabelType::Sample: return "sample";
    default: return "blank";
    }
}

// The row `index` of `table`, or null for a negative index or one past its rows.
template <typename TableType>
auto* row_at(TableType& table, std::int64_t index)
{
    return index >= 0 && static_cast<std::size_t>(index) < table.items.size()
               ? &table.items[static_cast<std::size_t>(index)]
               : nullptr;
}

// The label stored in row `index` of `table`: its names, then what `finish`
// reads of the kind's own value. Nothing for a row the table does not have.
template <typename LabelKind, typename Finish>
std::optional<data::Label> label_from_row(const Table& table, std::int64_t index, Finish finish)
{
    const auto* row = row_at(table, index);
    if (!row)
        return std::nullopt;
    LabelKind label;
    label.name = PimroseAssayPrivate::string_cell(table, *row, "name");
    label.short_name = PimroseAssayPrivate::string_cell(table, *row, "short_name");
    finish(label, table, *row);
    return data::Label{std::move(label)};
}

// A reading that the assay does not hold: NaN at the epoch.
WellMeasurement missing_reading()
{
    WellMeasurement reading;
    reading.value = std::numeric_limits<double>::quiet_NaN();
    reading.timestamp = orv::foundation::util::timepoint{};
    return reading;
}

} // namespace pimrose_entries_detail

// --- Labels ------------------------------------------------------------------

std::optional<data::Label> PimroseAssayPrivate::label(std::size_t index) const
{
    const Table* entries = optional_measurements_table(0);
    if (!entries || index >= entries->items.size())
        return std::nullopt;
    try {
        const Row& entry = entries->items[index];
        const boost::uuids::uuid table_id = uuid_cell(*entries, entry, "label_table_id");
        const std::int32_t row_index = int32_cell(*entries, entry, "label_table_index");
        const auto kind = label_type(table_id);
        if (!kind)
            throw std::runtime_error("The label table id belongs to no label table.");
        using pimrose_entries_detail::label_from_row;
        switch (*kind) {
        case data::LabelType::Standard:
            return label_from_row<data::KnownLabel>(*optional_standards_table(), row_index,
                                                    [](data::KnownLabel& known, const Table& table, const Row& row) {
                                                        known.concentration = static_cast<float>(
                                                            double_cell(table, row, "concentration"));
                                                    });
        case data::LabelType::Sample:
            return label_from_row<data::UnknownLabel>(
                *optional_samples_table(), row_index, [](data::UnknownLabel& unknown, const Table& table, const Row& row) {
                    unknown.dilution = static_cast<float>(double_cell(table, row, "dilution"));
                });
        default:
            // A stored control is read as a blank that is not applied.
            return label_from_row<data::ControlLabel>(*optional_blanks_table(), row_index,
                                                      [](data::ControlLabel&, const Table&, const Row&) {});
        }
    } catch (const std::exception& error) {
        pimrose_assay_app_log()->error("Failed to get label for measurement {}. Error: {}", index, error.what());
        return std::nullopt;
    }
}

void PimroseAssayPrivate::update_label(std::size_t index, const data::Label& label)
{
    const auto reference = label_table_id_and_index(index, 0);
    if (!reference)
        return;
    Table* table = table_by_id(reference->table_id);
    if (!table)
        return;
    Row* row = pimrose_entries_detail::row_at(*table, reference->index);
    if (!row)
        return;
    // A label of another kind would write into a table that is not its own;
    // a table lacking a column would be written in part. Both are refused
    // before anything changes.
    const data::LabelType wanted = pimrose_entries_detail::stored_kind(label);
    const auto held = label_type(reference->table_id);
    if (held != wanted) {
        pimrose_assay_app_log()->error("Failed to update label of measurement {}. Error: A {} label cannot replace "
                                       "the label of another kind.",
                                       index, pimrose_entries_detail::kind_text(wanted));
        return;
    }
    using orv::foundation::data::v1::StringValue;
    std::vector<std::pair<std::string, Table::Value>> writes;
    std::visit([&](const auto& named) {
        writes.emplace_back("name", Table::Value(StringValue{named.name}));
        writes.emplace_back("short_name", Table::Value(StringValue{named.short_name}));
    }, label);
    if (const auto* unknown = std::get_if<data::UnknownLabel>(&label)) {
        orv::foundation::data::v2::DoubleValue dilution;
        dilution.value = static_cast<double>(unknown->dilution);
        writes.emplace_back("dilution", Table::Value(std::move(dilution)));
    }
    try {
        for (const auto& write : writes)
            static_cast<void>(table->col_index(write.first));
    } catch (const std::exception& error) {
        pimrose_assay_app_log()->error("Failed to update label of measurement {}. Error: {}", index, error.what());
        return;
    }
    for (auto& write : writes)
        set_cell(*table, *row, write.first, std::move(write.second));
    emit assay->label_changed();
    assay->touch();
    emit assay->storable_data_changed();
}

// --- Readings ----------------------------------------------------------------

std::uint32_t PimroseAssayPrivate::get_measurement_count(const boost::uuids::uuid& table_id,
                                                         std::size_t readout_no) const
{
    const Table* readings = optional_measurements_table(readout_no);
    if (!readings)
        return 0;
    std::uint32_t count = 0;
    for (const Row& row : readings->items) {
        try {
            boost::uuids::uuid stored{};
            try {
                stored = uuid_cell(*readings, row, "label_table_id");
            } catch (const std::bad_optional_access&) { // a missing cell counts as the nil id
            }
            if (stored == table_id)
                ++count;
        } catch (const std::exception& error) {
            pimrose_assay_app_log()->error("Failed to count the measurements of readout {}. Error: {}", readout_no,
                                           error.what());
        }
    }
    return count;
}

void PimroseAssayPrivate::add_measurement(const WellMeasurement& measurement, std::size_t readout_no,
                                          const LabelReference& reference)
{
    using orv::foundation::data::v1::Int32Value;
    using orv::foundation::data::v1::StringValue;
    using orv::foundation::data::v1::UuidValue;
    try {
        const std::size_t readouts_before = readouts_row_count();
        Table& readings = measurements_table(readout_no);
        orv::foundation::data::v2::DoubleValue value;
        value.value = measurement.value;
        readings.items.push_back(Row{Table::Value(std::move(value)),
                                     Table::Value(StringValue{orv::foundation::util::serialize_timepoint(
                                         measurement.timestamp)}),
                                     Table::Value(UuidValue{reference.table_id}),
                                     Table::Value(Int32Value{reference.index})});
        // The row is in place before anyone hears of it: a receiver may
        // write tables of its own, which may move the tables held here.
        emit assay->current_measurement_count_changed(readout_no);
        if (readouts_row_count() != readouts_before)
            emit assay->current_readout_count_changed();
        assay->touch();
        emit assay->storable_data_changed();
    } catch (const std::exception& error) {
        pimrose_assay_foundation_log()->error(
            "A error occured during addin a new measurement for the {} readout. Error: {}", readout_no, error.what());
    }
}

void PimroseAssayPrivate::remove_last_measurement(std::size_t readout_no)
{
    if (readout_no >= readouts_table().items.size())
        return;
    Table* readings = nullptr;
    try {
        readings = &measurements_table(readout_no);
    } catch (const std::exception& error) {
        pimrose_assay_app_log()->error("Failed to remove the last measurement of readout {}. Error: {}", readout_no,
                                       error.what());
        return;
    }
    if (readings->items.empty())
        return;
    std::optional<boost::uuids::uuid> label_table;
    try {
        label_table = uuid_cell(*readings, readings->items.back(), "label_table_id");
        readings->items.pop_back();
    } catch (const std::exception& error) {
        pimrose_assay_app_log()->error("Failed to remove the last measurement of readout {}. Error: {}", readout_no,
                                       error.what());
    }
    assay->touch();
    emit assay->storable_data_changed();
    // Readout 0 grows by one entry at its end and every entry appends one row
    // to its label table, so that table's last row is the removed entry's label.
    if (readout_no != 0 || !label_table)
        return;
    remove_last_label(*label_table);
    assay->touch();
    emit assay->storable_data_changed();
}

std::optional<WellMeasurement> PimroseAssayPrivate::measurement(std::size_t index, std::size_t readout_no) const
{
    const Table* readings = optional_measurements_table(readout_no);
    if (!readings)
        return std::nullopt;
    if (index >= readings->items.size())
        return pimrose_entries_detail::missing_reading();
    try {
        const Row& row = readings->items[index];
        WellMeasurement reading;
        // Readings are measured in single precision.
        reading.value = static_cast<double>(static_cast<float>(double_cell(*readings, row, "measurement_value")));
        const auto time = orv::foundation::util::deserialize_timepoint(
            string_cell(*readings, row, "measurement_timestamp"));
        if (!time)
            throw std::runtime_error("The time stamp cannot be read.");
        reading.timestamp = *time;
        return reading;
    } catch (const std::exception&) {
        pimrose_assay_app_log()->error("Failed to deserialize measurement position {} of readout {}", index,
                                       readout_no);
        return pimrose_entries_detail::missing_reading();
    }
}

} // namespace data::assay::pimrose::detail
