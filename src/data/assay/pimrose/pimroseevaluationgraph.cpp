/*
 * Builds the graph of nodes that turns an assay's measurements into stored results. A source node
 * asks the assay for its entries, filters pick them by label type, transforms make result rows or
 * kinetic points, and sinks write these back into the same assay. The protocol's settings choose
 * the chains once, during construction, while the sinks read some settings again when they run.
 * The node functions hold the assay through shared pointers, so it stays alive as long as they do.
 */
#include "data/assay/pimrose/pimroseevaluationgraph.h"

#include "data/assay/pimrose/pimroseevaluationgraphprivate.h"
#include "data/assay/pimrose/pimroseevaluationhelpers.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/transform.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data::assay::pimrose {

namespace detail {

namespace {

// The readout columns of a simple chain: the count of a direct analysis; any
// other analysis measures one readout and keeps no count to ask for.
int simple_chain_readouts(const protocol::pimrose::PimroseProtocol& protocol)
{
    // The answer is 1 for every analysis other than Direct, whatever readout count the protocol
    // gives.
    return protocol.analysis() == data::protocol::Analysis::Direct ? protocol.readout_count() : 1;
}

} // namespace

PimroseEvaluationGraphPrivate::PimroseEvaluationGraphPrivate(std::shared_ptr<PimroseAssay> evaluated,
                                                             PimroseEvaluationGraph* owner)
    : graph(owner), assay(std::move(evaluated))
{
    auto& measurements = keep(std::make_unique<MeasurementsSource>(graph->evaluation_graph(), "Measurements"));
    // The function asks the assay at the time it is called, so measurements added after
    // construction are included.
    measurements.producer = [held = assay] { return held->measurements(); };

    const auto protocol = assay->protocol();
    if (assay->is_kinetic()) {
        // Kinetic readings are evaluated as a time series whatever the
        // evaluation and analysis settings.
        create_kinetic_evaluation(measurements);
    } else {
        // The evaluation setting matters only for assays that are not kinetic. NoEvaluation and
        // Qualitative build the same chains: samples in every case, blanks only when the protocol
        // has them.
        switch (protocol->evaluation()) {
        case data::protocol::Evaluation::NoEvaluation:
        case data::protocol::Evaluation::Qualitative:
            if (protocol->with_blank())
                add_simple_chain(measurements.output<0>(), "Blanks", data::LabelType::Blank, 0);
            add_simple_chain(measurements.output<0>(), "Samples", data::LabelType::Sample, 0);
            break;
        case data::protocol::Evaluation::Quantitative:
            // Without an analysis there is nothing to compute.
            if (protocol->analysis() == data::protocol::Analysis::Regression)
                create_regression_evaluation(measurements);
            else if (protocol->analysis() == data::protocol::Analysis::Direct)
                create_direct_evaluation(measurements);
            break;
        }
    }
    // Validation is attached on every path, even when no result chain was built, as for a
    // quantitative protocol whose analysis is neither Regression nor Direct.
    graph->add_assay_validation_to_graph(measurements);
}

void PimroseEvaluationGraphPrivate::create_kinetic_evaluation(MeasurementsSource& measurements)
{
    namespace helpers = evaluation_graph_detail;
    // Starts as the raw measurements and is switched to the subtraction's output when the protocol
    // has blanks. Both chains then read the corrected entries but also receive the raw ones,
    // because the result table needs the two side by side.
    const EntriesPort* processed = &measurements.output<0>();
    if (assay->protocol()->with_blank()) {
        auto& subtraction = keep(std::make_unique<helpers::EntriesFilter>(
            graph->evaluation_graph(), &make_single_blank_substracted_measurements, "Blank Substraction"));
        subtraction.input<0>().do_set_source(measurements.output<0>());
        processed = &subtraction.output<0>();
        add_kinetic_chain(*processed, measurements.output<0>(), "Blanks", data::LabelType::Blank);
    }
    add_kinetic_chain(*processed, measurements.output<0>(), "Samples", data::LabelType::Sample);
}

void PimroseEvaluationGraphPrivate::add_kinetic_chain(const EntriesPort& processed, const EntriesPort& raw,
                                                      std::string_view name, data::LabelType type)
{
    namespace helpers = evaluation_graph_detail;
    namespace flow = orv::foundation::flow;
    // Captures the type by value, since the nodes run long after this call has returned. The same
    // function serves the filter of processed entries and that of raw entries, so both select the
    // same label type.
    const auto filter_by_type = [type](const Entries& entries) {
        return filter_measurements_by_label_type(entries, type);
    };
    auto& filter = keep(std::make_unique<helpers::EntriesFilter>(graph->evaluation_graph(), filter_by_type,
                                                                 helpers::node_name(name, "Filter")));
    filter.input<0>().do_set_source(processed);

    // The two branches create transforms with different numbers of inputs, but both put out
    // ResultRows. Keeping just the output port lets one sink serve either of them.
    const flow::OutputPort<data::ResultRows>* rows = nullptr;
    if (assay->protocol()->with_blank()) {
        auto& raw_filter = keep(std::make_unique<helpers::EntriesFilter>(graph->evaluation_graph(), filter_by_type,
                                                                         helpers::node_name(name, "Filter")));
        raw_filter.input<0>().do_set_source(raw);
        auto& results = keep(std::make_unique<flow::Transform<data::ResultRows, Entries, Entries>>(
            graph->evaluation_graph(),
            [](const Entries& entries, const Entries& raw_entries) {
                return make_kinetic_result_table(entries, raw_entries);
            },
            helpers::node_name(name, "Results")));
        // Input 0 takes the processed entries and input 1 the raw ones. Both have the same type,
        // so swapping them would still compile and would exchange the arguments of
        // make_kinetic_result_table.
        results.input<0>().do_set_source(filter.output<0>());
        results.input<1>().do_set_source(raw_filter.output<0>());
        rows = &results.output<0>();
    } else {
        auto& results = keep(std::make_unique<flow::Transform<data::ResultRows, Entries>>(
            graph->evaluation_graph(),
            [](const Entries& entries) { return make_kinetic_result_table(entries, std::nullopt); },
            helpers::node_name(name, "Results")));
        results.input<0>().do_set_source(filter.output<0>());
        rows = &results.output<0>();
    }

    auto& results_sink = keep(std::make_unique<flow::Sink<data::ResultRows>>(
        graph->evaluation_graph(),
        [held = assay, type](const data::ResultRows& table) {
            // The blank switch is read at every run for the "corrected" header.
            std::vector<std::string> headers{"number", "time", "value"};
            if (held->protocol()->with_blank())
                headers.emplace_back("corrected");
            held->set_result(type, headers, table);
        },
        helpers::node_name(name, "Results Sink")));
    auto& points = keep(std::make_unique<flow::Transform<Points, Entries>>(
        graph->evaluation_graph(), &make_kinetic_points, helpers::node_name(name, "KineticPoints")));
    // The points come from the processed entries, so with blanks they show corrected values.
    points.input<0>().do_set_source(filter.output<0>());
    auto& points_sink = keep(std::make_unique<flow::Sink<Points>>(
        graph->evaluation_graph(), [held = assay](const Points& kinetic) { held->set_kinetic_result(kinetic); },
        helpers::node_name(name, "Kinetic Points Sink")));

    points_sink.input<0>().do_set_source(points.output<0>());
    results_sink.input<0>().do_set_source(*rows);
}

void PimroseEvaluationGraphPrivate::add_simple_chain(const EntriesPort& measurements, std::string_view name,
                                                     data::LabelType type, unsigned long filler_count)
{
    namespace helpers = evaluation_graph_detail;
    namespace flow = orv::foundation::flow;
    auto& filter = keep(std::make_unique<helpers::EntriesFilter>(
        graph->evaluation_graph(),
        [type](const Entries& entries) { return filter_measurements_by_label_type(entries, type); },
        helpers::node_name(name, "Filter")));
    filter.input<0>().do_set_source(measurements);

    // The filler count goes to the row maker here and to the header list in the sink below, so
    // that both work from the same number.
    auto& results = keep(std::make_unique<flow::Transform<data::ResultRows, Entries>>(
        graph->evaluation_graph(),
        [filler_count](const Entries& entries) { return make_simple_result_table(entries, filler_count); },
        helpers::node_name(name, "Results")));
    results.input<0>().do_set_source(filter.output<0>());

    auto& sink = keep(std::make_unique<flow::Sink<data::ResultRows>>(
        graph->evaluation_graph(),
        [held = assay, type, filler_count](const data::ResultRows& table) {
            // A direct analysis with three readouts gives name, readout_0, readout_1, readout_2;
            // any other analysis gives name, readout_0.
            std::vector<std::string> headers{"name"};
            // The readout count is asked anew before every column.
            for (int readout = 0; readout < simple_chain_readouts(*held->protocol()); ++readout)
                headers.push_back(fmt::format("readout_{}", readout));
            // Filler columns get empty headings. A count of 0, as the constructor passes for its
            // blank and sample chains, adds none.
            headers.insert(headers.end(), filler_count, std::string{});
            held->set_result(type, headers, table);
        },
        helpers::node_name(name, "Results Sink")));
    sink.input<0>().do_set_source(results.output<0>());
}

} // namespace detail

// The base takes the assay before the body moves it on, so the move must stay in the body.
PimroseEvaluationGraph::PimroseEvaluationGraph(std::shared_ptr<PimroseAssay> assay)
    : BaseEvaluationGraph(assay)
{
    // Built with this graph's overrides in force; kept only once complete.
    auto built = std::make_unique<detail::PimroseEvaluationGraphPrivate>(std::move(assay), this);
    d = std::move(built);
}

// Defined here because destroying the private part needs its complete type, which this file
// includes.
PimroseEvaluationGraph::~PimroseEvaluationGraph() = default;

// The answer is fixed and matches the kinetic chain, which subtracts with
// make_single_blank_substracted_measurements. The two should change together.
bool PimroseEvaluationGraph::validation_use_single_blank_for_kinetic() const
{
    return true;
}

} // namespace data::assay::pimrose
