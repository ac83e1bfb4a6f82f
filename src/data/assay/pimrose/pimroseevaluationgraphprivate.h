#pragma once

#include "data/assay/pimrose/pimroseassay.h"
#include "data/assay/pimrose/pimroseevaluationgraph.h"
#include "foundation/flow/functiongenerator.h"
#include "foundation/flow/outputport.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"

#include <fmt/format.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace data::assay::pimrose::detail {

namespace evaluation_graph_detail {

using EntriesFilter = orv::foundation::flow::Transform<BaseEvaluationGraph::Entries, BaseEvaluationGraph::Entries>;

// A node's name within its chain: "<chain>: <node>".
inline std::string node_name(std::string_view chain, const char* node)
{
    return fmt::format("{}: {}", chain, node);
}

} // namespace evaluation_graph_detail

// The builder of a PimroseEvaluationGraph: it creates every node in the
// graph's flow graph and hands it to the graph's node list, in the order in
// which the nodes are to run.
struct PimroseEvaluationGraphPrivate
{
    using Entries = BaseEvaluationGraph::Entries;
    using EntriesPort = orv::foundation::flow::OutputPort<Entries>;
    using MeasurementsSource = orv::foundation::flow::Source<Entries>;
    using ReadoutCountSource = orv::foundation::flow::Source<std::size_t>;
    using FormulaPort = orv::foundation::flow::OutputPort<std::string>;

    // Builds the whole graph.
    PimroseEvaluationGraphPrivate(std::shared_ptr<PimroseAssay> assay, PimroseEvaluationGraph* graph);

    // The single-blank subtraction (with a blank), then a kinetic chain for
    // the blanks (with a blank) and one for the samples.
    void create_kinetic_evaluation(MeasurementsSource& measurements);
    // Filter, result table and its sink, kinetic points and their sink of
    // one label type; `raw` feeds the uncorrected column when the protocol
    // measures a blank.
    void add_kinetic_chain(const EntriesPort& processed, const EntriesPort& raw, std::string_view name,
                           data::LabelType type);
    // The standard curve, fitted to the standards or taken from the
    // protocol's parameters, stored in the assay; the back-fitted standards
    // and samples and the listed blanks.
    void create_regression_evaluation(MeasurementsSource& measurements);
    // The entries of one label type taken through the inverse curve of
    // `generator` (samples undiluted when the protocol has dilution), their
    // curve points and their result table; `raw` feeds the uncorrected column
    // when the protocol measures a blank.
    void add_backfit_evaluation_chain(const EntriesPort& measurements, const EntriesPort& raw,
                                      orv::foundation::flow::FunctionGenerator& generator, std::string_view name,
                                      data::LabelType type);
    // The protocol's readout count and formula (undiluted with automatic
    // dilution), then a formula evaluation chain for the blanks, the
    // standards and the samples.
    void create_direct_evaluation(MeasurementsSource& measurements);
    // Filter, optional blank correction, row environments, the formula's
    // result per entry, the result table and its sink of one label type.
    void add_formula_evaluation_chain(ReadoutCountSource& readout_count, MeasurementsSource& measurements,
                                      const FormulaPort& formula, std::string_view name, data::LabelType type);
    // The protocol's readout count within 0 and the readout bound; the first
    // count that needs bounding is logged once for this graph.
    std::size_t direct_readout_count();

    // The readings of one label type listed as they are, with `filler_count`
    // empty columns after the readout columns.
    void add_simple_chain(const EntriesPort& measurements, std::string_view name, data::LabelType type,
                          unsigned long filler_count);

    // Hands `node` to the graph's node list and returns it.
    template <typename Node>
    Node& keep(std::unique_ptr<Node> node)
    {
        Node& kept = *node;
        graph->evaluation_nodes().push_back(std::move(node));
        return kept;
    }

    PimroseEvaluationGraph* graph;
    std::shared_ptr<PimroseAssay> assay;
    // Whether an out-of-bounds readout count was logged already.
    bool readout_count_bound_logged = false;
};

} // namespace data::assay::pimrose::detail
