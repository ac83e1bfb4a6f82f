/*
 * Merges measurement series that stand for the same thing into one mean series per group, and
 * turns such groups back into plain labelled entries. Both public reductions go through reduce,
 * which collects entry indices in a map by group_key and has reduce_group build each group
 * position by position. They differ only in whether non-finite readings of standards enter the
 * mean. The indices kept in a group refer to the list passed in, so they mean something only
 * beside that list.
 */
#include "data/assay/duplicatereduction.h"

#include <boost/uuid/uuid.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>

namespace data::assay {

namespace detail::duplicate_reduction {

namespace {

// What makes two entries duplicates. The key text alone would merge a blank
// and a B0 on the same component row, or rows of two sample components, so
// the control type and the component id belong to it.
using GroupKey = std::tuple<std::string, std::optional<ControlLabelType>, std::optional<boost::uuids::uuid>>;

// The row wins over the name: prefix "K" with row 3 gives "K:3" whatever the name, and without a
// row the name "Std" gives "K:Std".
std::string key_text(const char* prefix, const std::optional<std::uint64_t>& row, const std::string& name)
{
    return row ? fmt::format("{}:{}", prefix, *row) : fmt::format("{}:{}", prefix, name);
}

GroupKey group_key(const Label& label)
{
    if (const auto* control = std::get_if<ControlLabel>(&label)) {
        // An unassigned control goes by its name even when it has a row: named "x" on row 2 it
        // gives "A:x", while another control type there gives "C:2".
        const bool by_row = control->type != ControlLabelType::Unassigned && control->component_row;
        std::string text = by_row ? fmt::format("C:{}", *control->component_row) : fmt::format("A:{}", control->name);
        return {std::move(text), control->type, control->component_id};
    }
    if (const auto* known = std::get_if<KnownLabel>(&label))
        return {key_text("K", known->component_row, known->name), std::nullopt, known->component_id};
    // std::get throws for any other label kind, so a new kind needs its own branch above.
    const auto& unknown = std::get<UnknownLabel>(label);
    return {key_text("U", unknown.component_row, unknown.name), std::nullopt, unknown.component_id};
}

// Which readings make a group's mean.
enum class MeanOf { AllReadings, FittedReadings };

// Reading i of the group: the mean of the members that have one (with
// FittedReadings, a finite one), summed and divided in single precision;
// time stamp and quantity of the first member that has one.
WellMeasurement reduced_reading(const std::vector<LabelledMeasurements>& entries,
                                const std::vector<std::size_t>& members, std::size_t i, MeanOf mean_of)
{
    WellMeasurement reading;
    bool stamped = false;
    float sum = 0.0F;
    int contributors = 0;
    for (const std::size_t member : members) {
        const auto& series = entries[member].measurements;
        if (i >= series.size())
            continue;
        // Stamped before the finite test, so the time stamp may come from a member whose value is
        // then left out.
        if (!stamped) {
            reading.timestamp = series[i].timestamp;
            reading.quantity = series[i].quantity;
            stamped = true;
        }
        if (mean_of == MeanOf::FittedReadings && !std::isfinite(series[i].value))
            continue;
        // Rounded back to float after each addition, so member order can affect the last digits.
        sum = static_cast<float>(static_cast<double>(sum) + series[i].value);
        ++contributors;
    }
    // For 1.0, NaN and 2.0 the fitted mean is 3.0 / 2 = 1.5, while the mean of all readings is
    // NaN. With no contributor, 0 / 0 gives NaN.
    reading.value = static_cast<double>(sum / static_cast<float>(contributors));
    return reading;
}

ReducedLabelledMeasurements reduce_group(const std::vector<LabelledMeasurements>& entries,
                                         const std::vector<std::size_t>& members, MeanOf mean_of)
{
    ReducedLabelledMeasurements group;
    // Needs at least one member; reduce creates a group only together with its first index.
    group.label = entries[members.front()].label;
    group.source_indices = members;
    std::size_t length = 0;
    // The longest member sets the length: series of 3 and 2 readings give 3, the last from one
    // member alone.
    for (const std::size_t member : members)
        length = std::max(length, entries[member].measurements.size());
    group.measurements.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        group.measurements.push_back(reduced_reading(entries, members, i, mean_of));
    return group;
}

// Only standards are fitted.
std::vector<ReducedLabelledMeasurements> reduce(const std::vector<LabelledMeasurements>& entries,
                                                MeanOf standards_mean_of)
{
    // Indices are added in ascending order, so a group's front is its earliest entry. Groups are
    // ordered as text, so "K:10" comes before "K:2".
    std::map<GroupKey, std::vector<std::size_t>> groups;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!entries[index].measurements.empty())
            groups[group_key(entries[index].label)].push_back(index);
    }
    std::vector<ReducedLabelledMeasurements> reduced;
    reduced.reserve(groups.size());
    for (const auto& [key, members] : groups) {
        // The first member speaks for the group, since the key's prefix keeps standards apart from
        // controls and unknowns.
        const bool standard = std::holds_alternative<KnownLabel>(entries[members.front()].label);
        reduced.push_back(reduce_group(entries, members, standard ? standards_mean_of : MeanOf::AllReadings));
    }
    return reduced;
}

} // namespace

} // namespace detail::duplicate_reduction

std::vector<ReducedLabelledMeasurements> reduce_duplicates(const std::vector<LabelledMeasurements>& entries)
{
    namespace reduction = detail::duplicate_reduction;
    return reduction::reduce(entries, reduction::MeanOf::AllReadings);
}

std::vector<ReducedLabelledMeasurements> reduce_fitted_duplicates(const std::vector<LabelledMeasurements>& entries)
{
    namespace reduction = detail::duplicate_reduction;
    return reduction::reduce(entries, reduction::MeanOf::FittedReadings);
}

std::vector<LabelledMeasurements> reduced_to_labelled(const std::vector<ReducedLabelledMeasurements>& groups)
{
    std::vector<LabelledMeasurements> entries;
    entries.reserve(groups.size());
    for (const auto& group : groups)
        entries.push_back(LabelledMeasurements{group.label, group.measurements});
    return entries;
}

} // namespace data::assay
