#pragma once

#include "data/assay/plateassay.h"
#include "data/assay/plateevaluationgraph.h"
#include "data/assay/plateresulttables.h"
#include "foundation/flow/outputport.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace orv::foundation::flow {
class FunctionGenerator;
}

namespace data::assay::detail {

// The builder of a plate evaluation graph: it creates each node on the
// owner's flow graph, hands it to the owner's node list (creation order is
// the order a settle visits the nodes) and wires its inputs. Its methods
// live beside the node bodies they build.
struct PlateEvaluationGraphPrivate
{
    using Entries = BaseEvaluationGraph::Entries;
    using ReducedEntries = BaseEvaluationGraph::ReducedEntries;
    template <typename T>
    using Port = orv::foundation::flow::OutputPort<T>;

    // Wires the whole graph: the source, the analysis chain, the validation.
    PlateEvaluationGraphPrivate(std::shared_ptr<PlateAssay> assay, PlateEvaluationGraph* graph);

    // "Subtraction": the flagged blanks' means subtracted from every entry.
    orv::foundation::flow::Transform<Entries, Entries>& add_subtraction_node(const Port<Entries>& measurements);
    // "B0 Percentage": every entry but the B0s as percent of the flagged B0s' mean.
    orv::foundation::flow::Transform<Entries, Entries>& add_b0_adjustment_node(const Port<Entries>& measurements);
    // "Take First Measurement": each entry's first value, NaN without one.
    orv::foundation::flow::Transform<std::vector<double>, Entries>&
    add_take_first_measurement_node(const Port<Entries>& measurements);
    // "Grouped Duplicates": the values of each group's entries.
    template <typename T>
    orv::foundation::flow::Transform<std::vector<std::vector<T>>, ReducedEntries, std::vector<T>>&
    add_grouped_duplicates_node(const Port<ReducedEntries>& reduced, const Port<std::vector<T>>& values);
    // "Variation Concentration": each group's coefficient of variation in percent.
    orv::foundation::flow::Transform<std::vector<std::optional<double>>, ReducedEntries, std::vector<double>>&
    add_variation_node(const Port<ReducedEntries>& reduced, const Port<std::vector<double>>& values);

    // The evaluation chain of the protocol's analysis between the source and
    // the validation.
    void add_analysis_chain(orv::foundation::flow::Source<Entries>& source, data::protocol::Analysis analysis);

    // The regression evaluation: the prepared readings, the standard curve,
    // concentrations, the samples' and standards' tables and curve points,
    // the control tables and the per-well values.
    void add_regression_graph(orv::foundation::flow::Source<Entries>& source);
    // The standard curve: fitted to the standards of `measurements`, or the
    // protocol's predefined parameters; the parameters go to the assay.
    orv::foundation::flow::FunctionGenerator* add_backfit_generator(const Port<Entries>& measurements);
    // "Concentration": each entry's first reading through `inverse`.
    orv::foundation::flow::Transform<std::vector<double>, Entries, CurveFunction>&
    add_concentration_node(const Port<Entries>& measurements, const Port<CurveFunction>& inverse,
                           bool apply_dilution);
    // "Known Concentrations": each standard's concentration.
    orv::foundation::flow::Transform<std::vector<double>, Entries>&
    add_known_concentrations_node(const Port<Entries>& standards);
    // "Backfit Points Sample"/"Backfit Points Standard": the label's curve points.
    orv::foundation::flow::Transform<CurvePoints, Entries, std::vector<double>>&
    add_backfit_node(const Port<Entries>& measurements, const Port<std::vector<double>>& concentrations,
                     data::LabelType label_type);
    // "Result Table Sample"/"Result Table Standard" and its sink, which
    // stores only tables with rows; returns the table's port.
    const Port<PlateResultTable>& add_result_for_label_node(
        data::LabelType label, bool with_rows, const Port<ReducedEntries>& reduced, const Port<ValueGroups>& raw_groups,
        const Port<ValueGroups>& corrected_groups, const Port<std::vector<double>>& reduced_first,
        const Port<std::vector<double>>& reduced_b0_first, const Port<ValueGroups>& b0_groups,
        const Port<Variations>& corrected_variation, const Port<Variations>& concentration_variation,
        const Port<std::vector<double>>& reduced_concentrations);
    // "Filter <plural>", the concentrations, "Backfit Points" and "Fitting
    // Result Sink" of one label type.
    void add_backfit_chain(data::LabelType label, const Port<Entries>& corrected, const Port<CurveFunction>& inverse,
                           bool apply_dilution);

    // "Result Table Blanks"/"Result Table B0" and their sinks: the control
    // table cut or padded to `column_count`, stored as the label's result.
    void add_result_for_control_label_node(data::ControlLabelType type, const Port<std::size_t>& column_count,
                                           const Port<ReducedEntries>& entries, const Port<ValueGroups>& readouts,
                                           const Port<ValueGroups>& corrected);
    // "Plate Well Result" and its sink: every well's raw and processed readings.
    void add_plate_well_result_sink(const Port<Entries>& raw, const Port<Entries>& processed);
    // A sink storing `table` as the result of `label`; with `only_with_rows`
    // a table without rows is not stored, so the earlier one stays.
    void add_result_sink(const Port<PlateResultTable>& table, data::LabelType label, std::string_view name,
                         bool only_with_rows = false);

    // The listing without regression: subtraction, duplicate reduction, the
    // kinetic or the endpoint tables, then the per-well values.
    void add_plate_no_evaluation_chain(orv::foundation::flow::Source<Entries>& source);
    // "Kinetic Schedule", then the samples', blanks' and B0 tables per time point.
    void add_no_evaluation_kinetic_graph(const Port<ReducedEntries>& raw, Port<ReducedEntries>& corrected);
    void add_no_evaluation_kinetic_result_table(const Port<ReducedEntries>& entries,
                                                const Port<KineticSchedule>& schedule, int plate_columns);
    void add_no_evaluation_kinetic_control_result_table(data::ControlLabelType type, data::LabelType label_type,
                                                        std::string_view table_name, std::string_view sink_name,
                                                        const Port<ReducedEntries>& raw,
                                                        const Port<ReducedEntries>& corrected,
                                                        const Port<KineticSchedule>& schedule, int plate_columns);
    // The first values and their groups, the endpoint table, its column
    // count and the control tables aligned to it.
    void add_no_evaluation_endpoint_graph(const orv::foundation::flow::Source<Entries>& source,
                                          const Port<ReducedEntries>& entries, const Port<Entries>& corrected,
                                          int plate_columns);
    // "Endpoint Results Table" and its sink; returns the table's port.
    const Port<PlateResultTable>& add_no_evaluation_endpoint_result_table(
        const orv::foundation::flow::Source<Entries>& source, const Port<ReducedEntries>& entries,
        const Port<Entries>& corrected, int plate_columns);

    // A transform node over `function`, named `name`, whose inputs are fed by
    // `sources` in order; owned by the owner.
    template <typename Out, typename... In>
    orv::foundation::flow::Transform<Out, In...>& add_function_node(Out (*function)(const In&...),
                                                                    std::string_view name,
                                                                    const Port<In>&... sources)
    {
        return add_transform_node<Out, In...>(function, name, sources...);
    }

    // A transform node over the callable `function`, named `name`, whose
    // inputs are fed by `sources` in order; owned by the owner.
    template <typename Out, typename... In>
    orv::foundation::flow::Transform<Out, In...>&
    add_transform_node(std::type_identity_t<typename orv::foundation::flow::Transform<Out, In...>::Function> function,
                       std::string_view name, const Port<In>&... sources)
    {
        auto& node = keep(std::make_unique<orv::foundation::flow::Transform<Out, In...>>(
            graph->evaluation_graph(), std::move(function), name));
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            (node.template input<Index>().do_set_source(sources), ...);
        }(std::index_sequence_for<In...>{});
        return node;
    }

    // A sink named `name` calling `callback` with the value of `source`;
    // owned by the owner.
    template <typename T>
    orv::foundation::flow::Sink<T>& add_sink_node(typename orv::foundation::flow::Sink<T>::Callback callback,
                                                 std::string_view name, const Port<T>& source)
    {
        auto& sink = keep(
            std::make_unique<orv::foundation::flow::Sink<T>>(graph->evaluation_graph(), std::move(callback), name));
        sink.template input<0>().do_set_source(source);
        return sink;
    }

    // Takes ownership of `node` for the owner and returns it.
    template <typename Node>
    Node& keep(std::unique_ptr<Node> node)
    {
        Node& kept = *node;
        graph->evaluation_nodes().push_back(std::move(node));
        return kept;
    }

    PlateEvaluationGraph* graph;
    std::shared_ptr<PlateAssay> assay;
};

// The node bodies: pure functions of their inputs, one pass each.

// Flagged blanks with readings form groups by label name (byte order); the
// sum of the groups' means per position (single precision) is subtracted
// from every entry, the blanks included, where both have that position.
BaseEvaluationGraph::Entries subtract_blank_means(const BaseEvaluationGraph::Entries& entries);
// Every entry that is no B0 has each value divided by the flagged B0s' mean
// at its position (single precision; 1.0 where that mean is missing, 0 or
// NaN) times 100. Unchanged without a flagged B0 with readings.
BaseEvaluationGraph::Entries b0_percentages(const BaseEvaluationGraph::Entries& entries);
std::vector<double> first_measurements(const BaseEvaluationGraph::Entries& entries);
// Per group the values at its source indices, skipping indices past the list.
template <typename T>
std::vector<std::vector<T>> grouped_duplicate_values(const BaseEvaluationGraph::ReducedEntries& reduced,
                                                     const std::vector<T>& values)
{
    std::vector<std::vector<T>> groups;
    groups.reserve(reduced.size());
    for (const auto& group : reduced) {
        auto& grouped = groups.emplace_back();
        grouped.reserve(group.source_indices.size());
        for (const std::size_t index : group.source_indices) {
            if (index < values.size())
                grouped.push_back(values[index]);
        }
    }
    return groups;
}
// Per group with two or more values (indices past the list skipped) the
// population standard deviation over the absolute mean, in percent; +inf
// for a mean of 0; none for fewer values.
std::vector<std::optional<double>> duplicate_variations(const BaseEvaluationGraph::ReducedEntries& reduced,
                                                        const std::vector<double>& values);

template <typename T>
orv::foundation::flow::Transform<std::vector<std::vector<T>>, BaseEvaluationGraph::ReducedEntries, std::vector<T>>&
PlateEvaluationGraphPrivate::add_grouped_duplicates_node(const Port<ReducedEntries>& reduced,
                                                         const Port<std::vector<T>>& values)
{
    return add_function_node(&grouped_duplicate_values<T>, "Grouped Duplicates", reduced, values);
}

} // namespace data::assay::detail
