// The plate measurement nodes: blank subtraction, B0 percentage, first
// values, grouping per duplicate group and the variation of a group.
#include "data/assay/blankcorrections.h"
#include "data/assay/plateevaluationgraphprivate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <variant>

namespace data::assay::detail {

namespace plate_measurement_nodes {

using Entries = BaseEvaluationGraph::Entries;

// A running sum in single precision: each addition is done in double
// precision and rounded to float, as the stored evaluations did.
void add_single(float& sum, double value)
{
    // Rounding after each step matters for the result: 16777216 plus 1 stays 16777216 in float, so
    // adding 1 twice here gives 16777216, while a double sum rounded once at the end gives
    // 16777218.
    sum = static_cast<float>(static_cast<double>(sum) + value);
}

// Whether the entry is a control of `type` whose control flag is set and
// which has readings.
bool is_flagged_control(const LabelledMeasurements& entry, data::ControlLabelType type)
{
    // get_if gives null for labels that are not controls, which the first test of the condition
    // catches before the pointer is used.
    const auto* control = std::get_if<data::ControlLabel>(&entry.label);
    return control && control->type == type && control->apply && !entry.measurements.empty();
}

// The mean of the group's values at `position`, in single precision; 0 when
// no member has that position.
float group_mean_at(const Entries& entries, const std::vector<std::size_t>& members, std::size_t position)
{
    float sum = 0.0F;
    std::size_t count = 0;
    for (const std::size_t member : members) {
        const auto& readings = entries[member].measurements;
        // Only members that reach this position are counted. With readings {1, 3} and {5},
        // position 0 gives (1 + 5) / 2 = 3 and position 1 gives 3 / 1 = 3, not 1.5.
        if (position < readings.size()) {
            add_single(sum, readings[position].value);
            ++count;
        }
    }
    return count == 0 ? 0.0F : sum / static_cast<float>(count);
}

} // namespace plate_measurement_nodes

} // namespace data::assay::detail

namespace data::assay {

// Flagged blanks are grouped by name, each group is averaged per position, and the group means are
// added up. Blanks "A" with 0.10 and 0.20 and "B" with 0.05 give 0.15 + 0.05 = 0.20 as the
// correction. The result is empty without a flagged blank, which subtract_blank_means takes as
// nothing to subtract.
std::vector<float> blank_corrections(const std::vector<LabelledMeasurements>& entries)
{
    namespace nodes = detail::plate_measurement_nodes;
    // The map's order by name fixes the order in which the group means are added, and with it the
    // single precision rounding.
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (nodes::is_flagged_control(entries[index], data::ControlLabelType::Blank))
            groups[std::get<data::ControlLabel>(entries[index].label).name].push_back(index);
    }
    std::vector<float> corrections;
    for (const auto& [name, members] : groups) {
        std::size_t positions = 0;
        for (const std::size_t member : members)
            positions = std::max(positions, entries[member].measurements.size());
        // The list only grows, to the longest group so far; a shorter group adds nothing to the
        // later positions.
        if (corrections.size() < positions)
            corrections.resize(positions, 0.0F);
        for (std::size_t position = 0; position < positions; ++position)
            nodes::add_single(corrections[position], nodes::group_mean_at(entries, members, position));
    }
    return corrections;
}

} // namespace data::assay

namespace data::assay::detail {

namespace plate_measurement_nodes {

// Per position the mean of every flagged B0's values (single precision):
// 1.0 where the count or the sum is 0. Empty without a flagged B0.
std::vector<float> b0_means(const Entries& entries)
{
    // Unlike the blanks, flagged B0 controls are pooled whatever their names, so each reading has
    // the same weight.
    std::vector<float> sums;
    std::vector<std::size_t> counts;
    for (const auto& entry : entries) {
        if (!is_flagged_control(entry, data::ControlLabelType::B0))
            continue;
        // Both lists grow together, since one position indexes sums and counts alike.
        if (sums.size() < entry.measurements.size()) {
            sums.resize(entry.measurements.size(), 0.0F);
            counts.resize(entry.measurements.size(), 0);
        }
        for (std::size_t position = 0; position < entry.measurements.size(); ++position) {
            add_single(sums[position], entry.measurements[position].value);
            ++counts[position];
        }
    }
    // Starting from 1.0 leaves a neutral divisor wherever the loop below computes no mean.
    std::vector<float> means(sums.size(), 1.0F);
    for (std::size_t position = 0; position < sums.size(); ++position) {
        // A NaN sum is not 0 and gives a NaN mean.
        if (counts[position] != 0 && sums[position] != 0.0F)
            means[position] = sums[position] / static_cast<float>(counts[position]);
    }
    return means;
}

// The divisor of a B0 percentage at `position`: 1.0 where the mean is
// missing, 0 or NaN.
double b0_divisor(const std::vector<float>& means, std::size_t position)
{
    // Both comparisons are false for NaN as well as for 0, so either falls through to 1.0; a plain
    // test against 0 would let NaN pass.
    if (position < means.size() && (means[position] < 0.0F || means[position] > 0.0F))
        return static_cast<double>(means[position]);
    return 1.0;
}

} // namespace plate_measurement_nodes

// Subtracts the correction of each position from every entry, the blanks included. With three
// readings and two corrections the third reading stays as it was.
BaseEvaluationGraph::Entries subtract_blank_means(const BaseEvaluationGraph::Entries& entries)
{
    const auto corrections = blank_corrections(entries);
    BaseEvaluationGraph::Entries corrected = entries;
    if (corrections.empty())
        return corrected;
    for (auto& entry : corrected) {
        const std::size_t positions = std::min(entry.measurements.size(), corrections.size());
        for (std::size_t position = 0; position < positions; ++position)
            entry.measurements[position].value -= static_cast<double>(corrections[position]);
    }
    return corrected;
}

// Expresses values as a percentage of the B0 mean at the same position: with a mean of 2.0, a
// reading of 0.5 becomes 0.5 / 2.0 * 100 = 25.
BaseEvaluationGraph::Entries b0_percentages(const BaseEvaluationGraph::Entries& entries)
{
    const auto means = plate_measurement_nodes::b0_means(entries);
    BaseEvaluationGraph::Entries adjusted = entries;
    // Without a flagged B0 the values are returned as they are, not multiplied by 100.
    if (means.empty())
        return adjusted;
    for (auto& entry : adjusted) {
        // Goes by the label alone, so a B0 whose control flag is not set keeps its value too.
        if (data::label_type(entry.label) == data::LabelType::B0)
            continue;
        for (std::size_t position = 0; position < entry.measurements.size(); ++position) {
            auto& value = entry.measurements[position].value;
            // At a position without a usable mean the divisor is 1.0 but the factor still applies,
            // so 0.8 becomes 80.
            value = value / plate_measurement_nodes::b0_divisor(means, position) * 100.0;
        }
    }
    return adjusted;
}

std::vector<double> first_measurements(const BaseEvaluationGraph::Entries& entries)
{
    std::vector<double> firsts;
    firsts.reserve(entries.size());
    for (const auto& entry : entries) {
        // An entry without readings still takes a slot, so that index i of the result belongs to
        // entry i and the source indices of the duplicate groups stay valid for it.
        firsts.push_back(entry.measurements.empty() ? std::numeric_limits<double>::quiet_NaN()
                                                    : entry.measurements.front().value);
    }
    return firsts;
}

// Gives the coefficient of variation of each group in percent, at the index of its group. The
// deviation divides by the count, not by the count less one: 90 and 110 have mean 100 and squares
// 200, so the deviation is the root of 200 / 2 = 10 and the result 10 %.
std::vector<std::optional<double>> duplicate_variations(const BaseEvaluationGraph::ReducedEntries& reduced,
                                                        const std::vector<double>& values)
{
    auto grouped = grouped_duplicate_values(reduced, values);
    std::vector<std::optional<double>> variations(reduced.size());
    for (std::size_t group = 0; group < reduced.size(); ++group) {
        auto& members = grouped[group];
        // The fit leaves out a standard's reading that is not a number, and
        // with it its spread.
        if (data::label_type(reduced[group].label) == data::LabelType::Standard)
            std::erase_if(members, [](double value) { return !std::isfinite(value); });
        // The first test asks for at least two wells in the group, the second for two values left
        // after the removal above. A standard with the readings 1.2 and NaN keeps one value and
        // gets no variation, whereas another kind of group keeps its NaN and gets NaN.
        if (reduced[group].source_indices.size() < 2 || members.size() < 2)
            continue;
        const auto count = static_cast<double>(members.size());
        double sum = 0.0;
        for (const double value : members)
            sum += value;
        const double mean = sum / count;
        double squares = 0.0;
        for (const double value : members)
            squares += (value - mean) * (value - mean);
        const double deviation = std::sqrt(squares / count);
        // A zero mean gives infinity even when every value is 0, where the division would give
        // NaN. The absolute mean keeps the result from turning negative, since blank subtraction
        // can push values below 0.
        variations[group] = mean == 0.0 ? std::numeric_limits<double>::infinity()
                                        : deviation / std::abs(mean) * 100.0;
    }
    return variations;
}

orv::foundation::flow::Transform<BaseEvaluationGraph::Entries, BaseEvaluationGraph::Entries>&
PlateEvaluationGraphPrivate::add_subtraction_node(const Port<Entries>& measurements)
{
    // The node wraps a free function, so its result depends on the connected entries alone and not
    // on the assay.
    return add_function_node(&subtract_blank_means, "Subtraction", measurements);
}

orv::foundation::flow::Transform<BaseEvaluationGraph::Entries, BaseEvaluationGraph::Entries>&
PlateEvaluationGraphPrivate::add_b0_adjustment_node(const Port<Entries>& measurements)
{
    return add_function_node(&b0_percentages, "B0 Percentage", measurements);
}

orv::foundation::flow::Transform<std::vector<double>, BaseEvaluationGraph::Entries>&
PlateEvaluationGraphPrivate::add_take_first_measurement_node(const Port<Entries>& measurements)
{
    return add_function_node(&first_measurements, "Take First Measurement", measurements);
}

orv::foundation::flow::Transform<std::vector<std::optional<double>>, BaseEvaluationGraph::ReducedEntries,
                                 std::vector<double>>&
PlateEvaluationGraphPrivate::add_variation_node(const Port<ReducedEntries>& reduced,
                                                const Port<std::vector<double>>& values)
{
    // The ports follow the parameter order of duplicate_variations; the values must be indexed
    // like the entries that the groups were reduced from.
    return add_function_node(&duplicate_variations, "Variation Concentration", reduced, values);
}

} // namespace data::assay::detail
