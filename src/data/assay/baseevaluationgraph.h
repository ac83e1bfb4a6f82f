#pragma once

#include "data/assay/labelledmeasurements.h"
#include "data/assay/reducedlabelledmeasurements.h"
#include "foundation/flow/graph.h"
#include "foundation/flow/nodebase.h"
#include "foundation/flow/outputport.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"
#include "foundation/math/formula.h"

#include <memory>
#include <string_view>
#include <vector>

namespace data::assay {

class BaseAssay;

namespace detail {
struct BaseEvaluationGraphPrivate;
}

// The base of every assay evaluation: one dataflow graph for one assay, the
// nodes the derived builders create in it (kept alive here, in creation
// order, which is the order a settle visits them), and the builders all
// evaluations share. update() settles the whole graph; the job of a readout
// calls it whenever the assay's evaluable data change.
class BaseEvaluationGraph
{
public:
    using Entries = std::vector<LabelledMeasurements>;
    using ReducedEntries = std::vector<ReducedLabelledMeasurements>;
    using Environment = orv::foundation::math::Formula::Environment;
    using NodeList = std::vector<std::unique_ptr<orv::foundation::flow::NodeBase>>;

    // Without an assay no validation is built and the log names "<no assay>".
    explicit BaseEvaluationGraph(std::shared_ptr<BaseAssay> assay);
    // The other graph is left without state: updating it logs a warning and
    // does nothing.
    BaseEvaluationGraph(BaseEvaluationGraph&& other) noexcept;
    BaseEvaluationGraph& operator=(BaseEvaluationGraph&& other) noexcept;
    BaseEvaluationGraph(const BaseEvaluationGraph&) = delete;
    BaseEvaluationGraph& operator=(const BaseEvaluationGraph&) = delete;
    virtual ~BaseEvaluationGraph();

    // Settles the graph once, logging its start and duration. A failure
    // thrown inside is logged and ends the run; the assay keeps what the
    // sinks wrote before.
    virtual void update();
    // Whether the validation of a kinetic assay subtracts the blank's first
    // value from every reading instead of the blank series point by point.
    virtual bool validation_use_single_blank_for_kinetic() const;

    orv::foundation::flow::Graph& evaluation_graph();
    // Builders move the ownership of every node they create in here.
    NodeList& evaluation_nodes();

    // Each entry's readings under its label's short name; entries without a
    // short name are left out, and the first of two equal names wins.
    static Environment make_base_environment(const Entries& entries);

    // A node reducing duplicates (reduce_duplicates) fed by `source`.
    orv::foundation::flow::Transform<ReducedEntries, Entries>&
    add_reduce_duplicates_node(const orv::foundation::flow::OutputPort<Entries>& source, std::string_view name);
    // A node turning reduced groups back into entries (reduced_to_labelled).
    orv::foundation::flow::Transform<Entries, ReducedEntries>&
    add_reduced_to_label_node(const orv::foundation::flow::OutputPort<ReducedEntries>& source, std::string_view name);
    // The assay validation: evaluates the protocol's enabled criteria against
    // the reduced measurements at every settle and writes the validation
    // table. Nothing is added without an assay or without criteria.
    void add_assay_validation_to_graph(orv::foundation::flow::Source<Entries>& measurements);

protected:
    // The assay, or null.
    const std::shared_ptr<BaseAssay>& assay() const;

private:
    // A transform node over `function`, fed by `source`, owned by this graph.
    template <typename Out, typename In>
    orv::foundation::flow::Transform<Out, In>& add_function_node(const orv::foundation::flow::OutputPort<In>& source,
                                                                 Out (*function)(const In&), std::string_view name);

    // Takes ownership of `node` and returns it.
    template <typename Node>
    Node& keep(std::unique_ptr<Node> node)
    {
        Node& kept = *node;
        evaluation_nodes().push_back(std::move(node));
        return kept;
    }

    std::unique_ptr<detail::BaseEvaluationGraphPrivate> d;
};

} // namespace data::assay
