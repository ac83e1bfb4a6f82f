// The regression evaluation of a plate assay: the readings prepared per well
// and per duplicate group, the standard curve fitted to the standards or
// taken from the protocol, concentrations and variations, the standards and
// samples tables with their curve points, then the control tables and the
// per-well values.
#include "data/assay/duplicatereduction.h"
#include "data/assay/plateevaluationgraphprivate.h"
#include "data/assay/plateresulttables.h"
#include "data/fittingsparametersaccessor.h"
#include "foundation/flow/fitter.h"
#include "foundation/flow/functiongenerator.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"
#include "foundation/math/fittingoptions.h"
#include "foundation/math/fittingparameter.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace data::assay::detail {

namespace plate_regression_graph {

using ParameterList = std::vector<orv::foundation::math::FittingParameter>;

// Feeds node and sink names; a label type other than Sample reads as "Standard", so another type
// passed in would share the standards' names.
const char* label_word(LabelType label)
{
    return label == LabelType::Sample ? "Sample" : "Standard";
}

const char* plural_word(LabelType label)
{
    return label == LabelType::Sample ? "Samples" : "Standards";
}

} // namespace plate_regression_graph

// Wires the whole evaluation once; the numbers flow later, when the graph runs. Two views of the
// plate run side by side: per-well lists, in the order of the measurements, and per-group lists,
// in the order of the reduced entries. The grouped-duplicates nodes bridge them by sorting well
// values into the groups of `reduced`. A list of one view must not be paired by index with a list
// of the other.
void PlateEvaluationGraphPrivate::add_regression_graph(orv::foundation::flow::Source<Entries>& source)
{
    const Port<Entries>& measurements = source.output<0>();
    // The corrected wells, not the raw ones, feed the curve, the group means and the
    // concentrations. The raw measurements go on to the readout column and the per-well values.
    const auto& corrected = add_subtraction_node(measurements).output<0>();
    // A standard's reading that the fit leaves out is left out of its mean.
    const auto& reduced = add_function_node(&reduce_fitted_duplicates, "Duplicate Reduction", corrected).output<0>();
    // Turns the groups back into plain entries, one per group, so that the nodes written for wells
    // (B0 adjustment, first measurement, concentration) serve for groups as well.
    const auto& groups = graph->add_reduced_to_label_node(reduced, "Reduced To Label").output<0>();
    const auto& b0_wells = add_b0_adjustment_node(corrected).output<0>();
    const auto& b0_groups = add_b0_adjustment_node(groups).output<0>();
    const auto& b0_first_wells = add_take_first_measurement_node(b0_wells).output<0>();
    const auto& b0_first_groups = add_take_first_measurement_node(b0_groups).output<0>();
    // Every well's B0 value sorted into its group, which gives the b0 cell its list; the mean b0
    // cell takes the one value computed from the group's own reading.
    const auto& b0_grouped = add_grouped_duplicates_node<double>(reduced, b0_first_wells).output<0>();
    const auto& corrected_first_for_variation = add_take_first_measurement_node(corrected).output<0>();
    const auto& corrected_variation = add_variation_node(reduced, corrected_first_for_variation).output<0>();
    // One generator serves the whole graph, so the tables and the samples' curve points all read
    // concentrations from the same curve. Its inverse takes a reading and returns a concentration.
    const auto& inverse = add_backfit_generator(corrected)->inverse_image_function();
    const auto& raw_first = add_take_first_measurement_node(measurements).output<0>();
    const auto& corrected_first = add_take_first_measurement_node(corrected).output<0>();
    const auto& group_first = add_take_first_measurement_node(groups).output<0>();
    const auto& raw_grouped = add_grouped_duplicates_node<double>(reduced, raw_first).output<0>();
    const auto& corrected_grouped = add_grouped_duplicates_node<double>(reduced, corrected_first).output<0>();

    // Read once: samples are multiplied by their dilution when the protocol
    // has sample components at all.
    const auto protocol = assay->plate_protocol();
    // The flag is copied into the concentration nodes, so a later change of the protocol's sample
    // components takes effect with a newly built graph.
    const bool apply_dilution = !protocol->unknown_components().empty();
    const auto& well_concentrations = add_concentration_node(corrected, inverse, apply_dilution).output<0>();
    // The spread needs a concentration for each well, hence the per-well list here and not the
    // group one.
    const auto& concentration_variation = add_variation_node(reduced, well_concentrations).output<0>();
    // A group's concentration is the curve's answer to the group's mean reading, not the mean of
    // its wells' concentrations. On a bent curve these differ: with an inverse that squares,
    // readings 1 and 3 give 4 from their mean 2, while the wells' own 1 and 9 would average 5.
    const auto& group_concentrations = add_concentration_node(groups, inverse, apply_dilution).output<0>();

    // A predefined curve is not fitted to the standards, so their table has
    // nothing to show.
    const bool predefined = protocol->predefined_parameters();
    // Set in the Sample pass of the loop and dereferenced after it, so Sample has to stay in the
    // loop's list.
    const Port<std::size_t>* column_count = nullptr;
    for (const LabelType label : {LabelType::Sample, LabelType::Standard}) {
        const bool is_sample = label == LabelType::Sample;
        // Samples get rows in either mode; standards get them when the curve is fitted to them.
        // The table node itself exists in both cases.
        const auto& table = add_result_for_label_node(
            label, is_sample || !predefined, reduced, raw_grouped, corrected_grouped, group_first, b0_first_groups,
            b0_grouped, corrected_variation, concentration_variation, group_concentrations);
        if (is_sample)
            column_count = &add_function_node(&result_table_column_count, "Result Table Column Count", table).output<0>();
        // Runs for standards under a predefined curve too: their table stays without rows, but
        // their points are still stored for the plot against that curve.
        add_backfit_chain(label, corrected, inverse, apply_dilution);
    }

    // The control tables line up with the samples table.
    add_result_for_control_label_node(ControlLabelType::Blank, *column_count, reduced, raw_grouped, corrected_grouped);
    add_result_for_control_label_node(ControlLabelType::B0, *column_count, reduced, raw_grouped, corrected_grouped);
    // Takes the ungrouped ports, so raw and corrected values reach the sink well by well.
    add_plate_well_result_sink(measurements, corrected);
}

// Filters the wells of one label type, finds a concentration for each and stores the pairs as
// curve points. Entries and concentrations come from the same filtered list, which keeps them
// aligned by index for the backfit node.
void PlateEvaluationGraphPrivate::add_backfit_chain(LabelType label, const Port<Entries>& corrected,
                                                    const Port<CurveFunction>& inverse, bool apply_dilution)
{
    namespace helpers = plate_regression_graph;
    // The label is captured by value because the node runs after this call has returned.
    const auto& entries = add_transform_node<Entries>(
                              [label](const Entries& all) { return filter_plate_entries(all, label); },
                              fmt::format("Filter {}", helpers::plural_word(label)), corrected)
                              .output<0>();
    // A standard is placed at the concentration its label states, so its distance from the curve
    // shows the error of the fit. A sample has no such value and is placed where the inverse curve
    // puts its reading, times its dilution if that applies; its point therefore depends on the fit
    // having finished.
    const auto& concentrations = label == LabelType::Sample
                                     ? add_concentration_node(entries, inverse, apply_dilution).output<0>()
                                     : add_known_concentrations_node(entries).output<0>();
    const auto& points = add_backfit_node(entries, concentrations, label).output<0>();
    add_sink_node<CurvePoints>([label, held = assay](const CurvePoints& curve) { held->set_fitting_result(label, curve); },
                               fmt::format("Fitting Result Sink {}", helpers::label_word(label)), points);
}

// Builds the source of the curve parameters, either a fit or the protocol's own list, and hangs
// the function generator and the parameter sink on it. The nodes are handed to keep(), which takes
// ownership; the returned pointer does not own the generator.
orv::foundation::flow::FunctionGenerator*
PlateEvaluationGraphPrivate::add_backfit_generator(const Port<Entries>& measurements)
{
    namespace helpers = plate_regression_graph;
    namespace flow = orv::foundation::flow;
    namespace math = orv::foundation::math;
    auto& nodes_graph = graph->evaluation_graph();

    // The providers read the protocol at every settle.
    auto& method = keep(std::make_unique<flow::Source<math::FittingAlgorithm>>(nodes_graph, "Fitting Method"));
    // The fitter and the generator share this source, so parameters are turned into a curve by the
    // same algorithm that fitted them. The lambda captures `this`, which must therefore outlive
    // the runs of the graph.
    method.producer = [this] { return assay->plate_protocol()->fitting_algorithm(); };
    auto& options = keep(std::make_unique<flow::Source<math::FittingOptions>>(nodes_graph, "Fitting Options"));
    // The weight mode matters to the fitter alone, so this source is connected in the fitted
    // branch and not for a predefined curve.
    options.producer = [this] { return math::FittingOptions{assay->plate_protocol()->fitting_weight_mode()}; };
    auto& generator = keep(std::make_unique<flow::FunctionGenerator>(nodes_graph, "Image Function Generator"));
    // Stores the parameters in use with the assay, whether fitted or predefined, so the stored
    // ones match the curve behind the concentrations.
    auto& parameter_sink = keep(std::make_unique<flow::Sink<helpers::ParameterList>>(
        nodes_graph,
        [this](const helpers::ParameterList& parameters) { assay->fitting_parameters()->set_parameters(parameters); },
        "Parameter Sink"));
    // Fitted, the protocol's parameters constrain the fit; predefined, they
    // are the curve itself.
    const auto protocol_parameters = [this] { return assay->protocol_base()->fitting_parameters()->parameters(); };

    // Both branches must set this before the connections below dereference it. It points at a port
    // of a kept node, not at a local copy, so the connection stays good after this function
    // returns.
    const flow::OutputPort<helpers::ParameterList>* parameters = nullptr;
    // The choice between the two modes is made while building, although the parameter values are
    // read at each settle. Switching the mode needs a new graph; editing a predefined value does
    // not.
    if (assay->plate_protocol()->predefined_parameters()) {
        auto& predefined =
            keep(std::make_unique<flow::Source<helpers::ParameterList>>(nodes_graph, "Fitting Parameters"));
        // The protocol's list goes straight to the generator. No fitter exists in this branch, so
        // no fit outcome is reported to the assay from here.
        predefined.producer = protocol_parameters;
        parameters = &predefined.output<0>();
    } else {
        // Each blank-subtracted standard well is a point of its own.
        const auto& standards =
            add_transform_node<Entries>(
                [](const Entries& entries) { return filter_plate_entries(entries, LabelType::Standard); },
                "Standards Filter", measurements)
                .output<0>();
        // Drops wells without a finite reading or concentration, so the fitter sees usable pairs
        // of concentration and reading.
        const auto& points = add_function_node(&plate_fitting_points, "Fitting Points", standards).output<0>();
        auto& constraints =
            keep(std::make_unique<flow::Source<helpers::ParameterList>>(nodes_graph, "Fitting Constraints"));
        constraints.producer = protocol_parameters;
        auto& fitter = keep(std::make_unique<flow::Fitter>(nodes_graph, "Fitter"));
        // The results page tells why no concentration is shown.
        fitter.set_outcome_observer([this](std::optional<std::int32_t> error) { assay->take_fit_outcome(error); });
        // The fitter needs all four inputs: constraints, algorithm, options and samples. The first
        // three come from the protocol, the last from the plate.
        fitter.constraints().do_set_source(constraints.output<0>());
        fitter.algorithm().do_set_source(method.output<0>());
        fitter.options().do_set_source(options.output<0>());
        fitter.samples().do_set_source(points);
        parameters = &fitter.parameters();
    }
    // The generator and the sink hang on the same port, so what is stored cannot differ from what
    // is drawn.
    generator.parameters().do_set_source(*parameters);
    parameter_sink.input<0>().do_set_source(*parameters);
    generator.algorithm().do_set_source(method.output<0>());
    return &generator;
}

// Shared by the per-well list, the per-group list and the samples' curve points. The result has
// one number per entry, in the same order, so callers may pair it with their entries by index.
orv::foundation::flow::Transform<std::vector<double>, BaseEvaluationGraph::Entries, CurveFunction>&
PlateEvaluationGraphPrivate::add_concentration_node(const Port<Entries>& measurements,
                                                    const Port<CurveFunction>& inverse, bool apply_dilution)
{
    return add_transform_node<std::vector<double>>(
        [apply_dilution](const Entries& entries, const CurveFunction& function) {
            return plate_concentrations(entries, function, apply_dilution);
        },
        "Concentration", measurements, inverse);
}

orv::foundation::flow::Transform<std::vector<double>, BaseEvaluationGraph::Entries>&
PlateEvaluationGraphPrivate::add_known_concentrations_node(const Port<Entries>& standards)
{
    return add_function_node(&plate_known_concentrations, "Known Concentrations", standards);
}

// The label type goes into the node's name and nothing else; the points are built the same way for
// both types.
orv::foundation::flow::Transform<CurvePoints, BaseEvaluationGraph::Entries, std::vector<double>>&
PlateEvaluationGraphPrivate::add_backfit_node(const Port<Entries>& measurements,
                                              const Port<std::vector<double>>& concentrations,
                                              LabelType label_type)
{
    return add_function_node(&plate_backfit_points,
                             fmt::format("Backfit Points {}", plate_regression_graph::label_word(label_type)),
                             measurements, concentrations);
}

// The nine ports are connected in the order of the lambda's parameters, and that order is repeated
// when the inputs are bundled. Several share a type, such as the raw, corrected and B0 groups or
// the two variations, so swapping two of them would compile and fill the wrong columns.
const PlateEvaluationGraphPrivate::Port<PlateResultTable>& PlateEvaluationGraphPrivate::add_result_for_label_node(
    LabelType label, bool with_rows, const Port<ReducedEntries>& reduced, const Port<ValueGroups>& raw_groups,
    const Port<ValueGroups>& corrected_groups, const Port<std::vector<double>>& reduced_first,
    const Port<std::vector<double>>& reduced_b0_first, const Port<ValueGroups>& b0_groups,
    const Port<Variations>& corrected_variation, const Port<Variations>& concentration_variation,
    const Port<std::vector<double>>& reduced_concentrations)
{
    const auto protocol = assay->plate_protocol();
    // Read once: unit and well names follow the protocol as it was when the
    // graph was built; the measurement unit is chosen at every run.
    const LabelResultSettings settings{label, with_rows, protocol->q_standards_unit().toStdString(),
                                       static_cast<unsigned long>(protocol->plate_layout_column_count())};
    // Points to a string literal, so it needs no owner.
    const char* word = plate_regression_graph::label_word(label);
    const auto& table =
        add_transform_node<PlateResultTable>(
            [settings, held = assay](const ReducedEntries& groups, const ValueGroups& raw, const ValueGroups& corrected,
                                     const std::vector<double>& first, const std::vector<double>& b0_first,
                                     const ValueGroups& b0, const Variations& corrected_spread,
                                     const Variations& concentration_spread, const std::vector<double>& concentrations) {
                // Asks the assay for the unit inside the node body, which is what lets a changed
                // measurement unit show at the next run without rebuilding the graph.
                return make_label_result_table(settings,
                                               {groups, raw, corrected, first, b0_first, b0, corrected_spread,
                                                concentration_spread, concentrations},
                                               plate_measurement_unit(*held));
            },
            fmt::format("Result Table {}", word), reduced, raw_groups, corrected_groups, reduced_first,
            reduced_b0_first, b0_groups, corrected_variation, concentration_variation, reduced_concentrations)
            .output<0>();
    // A table without rows (standards of a predefined curve) leaves the
    // stored one as it was.
    add_result_sink(table, label, fmt::format("Result Sink {}", word), true);
    // Handed back so that the caller can derive the control tables' column count from the samples
    // table.
    return table;
}

} // namespace data::assay::detail
