// The direct evaluation of a Pimrose assay: the protocol's evaluation formula
// over the readouts of every blank, standard and sample entry.
#include "data/assay/pimrose/pimroseevaluationgraphprivate.h"
#include "data/assay/pimrose/pimroseevaluationhelpers.h"
#include "data/protocol/pimrose/pimroseprotocol.h"
#include "data/protocol/pimrose/pimrosereadoutsteps.h"
#include "foundation/flow/environmentbatchevaluator.h"
#include "foundation/flow/sink.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data::assay::pimrose::detail {

namespace direct_evaluation_detail {

using DirectResults = orv::foundation::flow::FormulaResults<double>;
using DirectEntries = PimroseEvaluationGraphPrivate::Entries;

// The result rows of one chain; dilution and unit are read at every run.
data::ResultRows direct_result_rows(const PimroseAssay& assay, std::size_t readout_count, DirectEntries raw,
                                    DirectResults results, std::optional<DirectEntries> corrected)
{
    const auto protocol = assay.protocol();
    // Without corrected entries the table leaves out the corrected columns altogether. When they
    // are given, they must list the same entries in the same order as the raw ones, since the rows
    // are paired by index.
    return make_evaluated_result_table(protocol->with_dilution(), readout_count, std::move(raw), std::move(results),
                                       protocol->evaluation_unit(), std::move(corrected));
}

// "name", a "readout_<i>" (and with automatic blank a "corrected_<i>") per
// readout, the dilution column when dilution is on (named only in the
// samples table), "result".
std::vector<std::string> direct_result_headers(const PimroseAssay& assay, std::size_t readout_count, bool auto_blank,
                                               data::LabelType type)
{
    // The columns must follow the order in which make_evaluated_result_table fills its rows,
    // because headers and cells are built apart and meet only in the sink. With two readouts,
    // automatic blank and dilution, both sides give 1 + 2 + 2 + 1 + 1 = 7 columns for an entry
    // with two readings.
    std::vector<std::string> headers{"name"};
    for (std::size_t readout = 0; readout < readout_count; ++readout)
        headers.push_back(fmt::format("readout_{}", readout));
    if (auto_blank) {
        for (std::size_t readout = 0; readout < readout_count; ++readout)
            headers.push_back(fmt::format("corrected_{}", readout));
    }
    // Blanks and standards still need this header, though it carries no name, because their rows
    // hold an empty dilution cell; without it "result" would stand over the wrong column.
    if (assay.protocol()->with_dilution())
        headers.emplace_back(type == data::LabelType::Sample ? "dilution" : "");
    headers.emplace_back("result");
    return headers;
}

} // namespace direct_evaluation_detail

// Creates the nodes that the three chains share, then the chains themselves. Nodes run in the
// order in which they are kept, so the sources and the formula rewrite have to be created before
// the chains that read them.
void PimroseEvaluationGraphPrivate::create_direct_evaluation(MeasurementsSource& measurements)
{
    namespace flow = orv::foundation::flow;
    auto& readout_count = keep(std::make_unique<ReadoutCountSource>(graph->evaluation_graph(), "Readout Count"));
    auto& formula = keep(std::make_unique<flow::Source<std::string>>(graph->evaluation_graph(), "Formula"));
    const FormulaPort* formula_port = &formula.output<0>();
    // Read once: the graph keeps the shape it is built with.
    if (assay->protocol()->evaluation_formula_with_auto_dilution()) {
        // Whether this rewrite exists is settled at build time, but the formula text passing
        // through it is fetched anew on each run. The chains therefore read formula_port and need
        // not know which of the two nodes feeds them.
        auto& undiluted = keep(std::make_unique<flow::Transform<std::string, std::string>>(
            graph->evaluation_graph(), &make_undiluted_formula, "Undilute Formula"));
        undiluted.input<0>().do_set_source(formula.output<0>());
        formula_port = &undiluted.output<0>();
    }
    // Both producers capture this builder and read the protocol when they run, so an edited count
    // or formula takes effect on the next update. The builder has to live for as long as the nodes
    // can run.
    readout_count.producer = [this] { return direct_readout_count(); };
    formula.producer = [this] { return assay->protocol()->evaluation_formula(); };

    add_formula_evaluation_chain(readout_count, measurements, *formula_port, "Blanks", data::LabelType::Blank);
    add_formula_evaluation_chain(readout_count, measurements, *formula_port, "Standards", data::LabelType::Standard);
    add_formula_evaluation_chain(readout_count, measurements, *formula_port, "Samples", data::LabelType::Sample);
}

// Two paths run through the chain: the raw entries go straight to the table, while the evaluated
// entries pass through environments and evaluator and come back as one result per entry. Filtering
// and subtraction both keep the order of the entries, which is what lets the table join the paths
// by index.
void PimroseEvaluationGraphPrivate::add_formula_evaluation_chain(ReadoutCountSource& readout_count,
                                                                 MeasurementsSource& measurements,
                                                                 const FormulaPort& formula, std::string_view name,
                                                                 data::LabelType type)
{
    namespace helpers = evaluation_graph_detail;
    namespace direct = direct_evaluation_detail;
    namespace flow = orv::foundation::flow;
    auto& flow_graph = graph->evaluation_graph();
    // Read once: the graph keeps the shape it is built with.
    const bool auto_blank = assay->protocol()->evaluation_formula_with_auto_blank();
    // The type is captured by value because the filter nodes keep this function long after the
    // call has returned.
    const auto filter_by_type = [type](const Entries& entries) {
        return filter_measurements_by_label_type(entries, type);
    };

    auto& raw_filter =
        keep(std::make_unique<helpers::EntriesFilter>(flow_graph, filter_by_type, helpers::node_name(name, "Filter")));
    raw_filter.input<0>().do_set_source(measurements.output<0>());

    // The formula sees the blank-corrected entries with automatic blank, the
    // raw ones otherwise; the table always lists the raw readouts.
    const EntriesPort* evaluated_all = &measurements.output<0>();
    const EntriesPort* evaluated_chain = &raw_filter.output<0>();
    if (auto_blank) {
        // The subtraction has to see the entries of all types and come before the filter. After
        // filtering for samples no blank would be left in the list, and the helper would return
        // the readings uncorrected. A blank of 0.1 turns a sample reading of 0.5 into 0.4 here.
        auto& subtraction = keep(std::make_unique<helpers::EntriesFilter>(
            flow_graph, &make_blank_substracted_measurements, "Blank Substraction"));
        subtraction.input<0>().do_set_source(measurements.output<0>());
        auto& corrected_filter = keep(
            std::make_unique<helpers::EntriesFilter>(flow_graph, filter_by_type, helpers::node_name(name, "Filter")));
        corrected_filter.input<0>().do_set_source(subtraction.output<0>());
        evaluated_all = &subtraction.output<0>();
        evaluated_chain = &corrected_filter.output<0>();
    }

    auto& base_environment = keep(std::make_unique<flow::Transform<Environment, Entries>>(
        flow_graph, &BaseEvaluationGraph::make_base_environment, "Build Base Environment"));
    // The base environment is made from the entries of every label type, not just this chain's,
    // and from the corrected ones with automatic blank. The row environments below then add the
    // values of each single entry.
    base_environment.input<0>().do_set_source(*evaluated_all);
    auto& environments = keep(std::make_unique<flow::Transform<flow::FormulaEnvironments, Environment, Entries>>(
        flow_graph, &make_row_environments, helpers::node_name(name, "Environments")));
    environments.input<0>().do_set_source(base_environment.output<0>());
    environments.input<1>().do_set_source(*evaluated_chain);
    auto& evaluator = keep(
        std::make_unique<flow::EnvironmentBatchEvaluator<double>>(flow_graph, helpers::node_name(name, "Evaluator")));
    evaluator.input<0>().do_set_source(formula);
    evaluator.input<1>().do_set_source(environments.output<0>());

    // The two branches create nodes with different input lists and thus different types, so only
    // their common output port is carried on to the sink.
    const flow::OutputPort<data::ResultRows>* rows = nullptr;
    if (auto_blank) {
        auto& results =
            keep(std::make_unique<flow::Transform<data::ResultRows, std::size_t, Entries, Entries, direct::DirectResults>>(
                flow_graph,
                [this](std::size_t count, const Entries& raw, const Entries& corrected,
                       const direct::DirectResults& evaluated) {
                    return direct::direct_result_rows(*assay, count, raw, evaluated, corrected);
                },
                helpers::node_name(name, "Results")));
        // The order of the inputs must match the lambda's parameters: raw and corrected entries
        // have the same type, so swapping them would compile and exchange the two groups of
        // columns.
        results.input<0>().do_set_source(readout_count.output<0>());
        results.input<1>().do_set_source(raw_filter.output<0>());
        results.input<2>().do_set_source(*evaluated_chain);
        results.input<3>().do_set_source(evaluator.output<0>());
        rows = &results.output<0>();
    } else {
        auto& results = keep(std::make_unique<flow::Transform<data::ResultRows, std::size_t, Entries, direct::DirectResults>>(
            flow_graph,
            [this](std::size_t count, const Entries& raw, const direct::DirectResults& evaluated) {
                // With no second list the table gets no corrected columns, in step with the
                // headers, which leave them out when auto_blank is false.
                return direct::direct_result_rows(*assay, count, raw, evaluated, std::nullopt);
            },
            helpers::node_name(name, "Results")));
        results.input<0>().do_set_source(readout_count.output<0>());
        results.input<1>().do_set_source(raw_filter.output<0>());
        results.input<2>().do_set_source(evaluator.output<0>());
        rows = &results.output<0>();
    }

    auto& sink = keep(std::make_unique<flow::Sink<data::ResultRows>>(
        flow_graph,
        [this, type, auto_blank](const data::ResultRows& table) {
            // The headers are rebuilt on each run so that they follow the current readout count
            // and dilution setting, as the rows do. auto_blank is the value captured at build time
            // instead, because the results node was shaped by it and the columns must agree with
            // that node.
            assay->set_result(type, direct::direct_result_headers(*assay, direct_readout_count(), auto_blank, type),
                              table);
        },
        helpers::node_name(name, "Results Sink")));
    sink.input<0>().do_set_source(*rows);
}

// The count source and the sinks all go through here, so rows and headers are sized by the same
// bounded number.
std::size_t PimroseEvaluationGraphPrivate::direct_readout_count()
{
    const auto protocol = assay->protocol();
    const int stored = protocol->readout_count();
    const std::size_t bounded = bounded_readout_count(stored);
    // A stored protocol may hold any count; tables take at most the bound.
    if (std::cmp_not_equal(stored, bounded) && !readout_count_bound_logged) {
        readout_count_bound_logged = true;
        orv::foundation::logging::detail::logger(log_c_app())
            ->warn("Readout count {} of protocol {} lies outside 0 to {}; its tables are evaluated with {} readouts.",
                   stored, *protocol, data::protocol::pimrose::max_readout_count, bounded);
    }
    return bounded;
}

} // namespace data::assay::pimrose::detail
