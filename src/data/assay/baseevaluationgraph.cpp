/*
 * Runs the dataflow graph that evaluates one assay and gives derived evaluations the helpers to
 * build it. Builders create nodes on the graph and hand them to the node list, linking each input
 * to the output port of an earlier step; update() then settles the graph, logging the run and
 * stopping exceptions derived from std::exception. The state sits in a private part that points
 * back to its owner, so both moves must re-point it. A moved-from object has no such part:
 * update() checks for that, while the accessors and node builders need it present.
 */
#include "data/assay/baseevaluationgraph.h"

#include "data/assay/baseevaluationgraphprivate.h"
#include "data/assay/duplicatereduction.h"
#include "foundation/logging/logger.h"
#include "logcategories.h"

#include <QElapsedTimer>

#include <exception>
#include <string>
#include <utility>

namespace data::assay {

namespace detail {

BaseEvaluationGraphPrivate::BaseEvaluationGraphPrivate(BaseEvaluationGraph* graph_owner,
                                                       std::shared_ptr<BaseAssay> evaluated)
    : assay(std::move(evaluated)), owner(graph_owner)
{
}

// The share in the assay is given up first, then the nodes go newest first, so a node fed by an
// earlier one is destroyed before its source. The explicit loop fixes that order, and the graph
// member outlives it because members are destroyed after this body.
BaseEvaluationGraphPrivate::~BaseEvaluationGraphPrivate()
{
    assay.reset();
    while (!nodes.empty())
        nodes.pop_back();
}

namespace {

// The assay as the log lines name it.
std::string evaluated_assay_text(const std::shared_ptr<BaseAssay>& assay)
{
    return assay ? format_as(*assay) : std::string("<no assay>");
}

} // namespace

} // namespace detail

BaseEvaluationGraph::BaseEvaluationGraph(std::shared_ptr<BaseAssay> assay)
    : d(std::make_unique<detail::BaseEvaluationGraphPrivate>(this, std::move(assay)))
{
}

BaseEvaluationGraph::BaseEvaluationGraph(BaseEvaluationGraph&& other) noexcept : d(std::move(other.d))
{
    // The source may itself have been moved from, in which case there is no part to re-point.
    if (d)
        d->owner = this;
}

BaseEvaluationGraph& BaseEvaluationGraph::operator=(BaseEvaluationGraph&& other) noexcept
{
    // Without this check a self-assignment would move the part into the local variable below,
    // leave this object empty and then destroy the state.
    if (&other == this)
        return *this;
    // The part held before is destroyed only after the new one is in place.
    std::unique_ptr<detail::BaseEvaluationGraphPrivate> previous = std::exchange(d, std::move(other.d));
    if (d)
        d->owner = this;
    previous.reset();
    return *this;
}

BaseEvaluationGraph::~BaseEvaluationGraph() = default;

void BaseEvaluationGraph::update()
{
    auto log = orv::foundation::logging::detail::logger(log_c_app());
    if (!d) {
        log->warn("An evaluation graph that was moved from cannot be updated.");
        return;
    }
    // Built once before the run, so the start, failure and success lines name the assay
    // identically.
    const std::string assay_text = detail::evaluated_assay_text(d->assay);
    log->info("Running evaluation graph for assay {}", assay_text);
    QElapsedTimer timer;
    timer.start();
    try {
        d->graph.settle();
    } catch (const std::exception& error) {
        // A failure must not cross the signal delivery that called update().
        log->error("Evaluation of assay {} failed: {}", assay_text, error.what());
        return;
    }
    // Dividing by a floating-point value keeps the fraction: 1250 ms become 1.25.
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    log->info("Evaluation graph for assay {} settled in {:02}s.", assay_text, seconds);
}

bool BaseEvaluationGraph::validation_use_single_blank_for_kinetic() const
{
    return false;
}

orv::foundation::flow::Graph& BaseEvaluationGraph::evaluation_graph()
{
    return d->graph;
}

BaseEvaluationGraph::NodeList& BaseEvaluationGraph::evaluation_nodes()
{
    return d->nodes;
}

const std::shared_ptr<BaseAssay>& BaseEvaluationGraph::assay() const
{
    return d->assay;
}

BaseEvaluationGraph::Environment BaseEvaluationGraph::make_base_environment(const Entries& entries)
{
    Environment environment;
    // Entries "S1" {1.0, 1.2}, "" {9.0} and "S1" {2.0} give one variable, S1 with 1.0 and 1.2.
    // Repeated readings stay separate and in order; nothing is averaged here.
    for (const auto& entry : entries) {
        // The label is a variant whose alternatives all have a short name. The spelled-out return
        // type hands back a reference into the entry instead of a copy.
        const std::string& short_name = std::visit([](const auto& label) -> const std::string& {
            return label.short_name;
        }, entry.label);
        if (short_name.empty())
            continue;
        std::vector<double> values;
        values.reserve(entry.measurements.size());
        for (const auto& reading : entry.measurements)
            values.push_back(reading.value);
        // emplace never replaces: the first entry of a name wins.
        environment.emplace(short_name, std::move(values));
    }
    return environment;
}

// Defined in this source file because only the two builders below instantiate it; both types are
// deduced from the port and the function, which must agree on the input.
template <typename Out, typename In>
orv::foundation::flow::Transform<Out, In>&
BaseEvaluationGraph::add_function_node(const orv::foundation::flow::OutputPort<In>& source,
                                       Out (*function)(const In&), std::string_view name)
{
    // The node list owns the node before it is linked. The reference stays valid as the list
    // grows, since the list holds pointers and the node itself does not move.
    auto& node = keep(std::make_unique<orv::foundation::flow::Transform<Out, In>>(evaluation_graph(), function, name));
    node.template input<0>().do_set_source(source);
    return node;
}

orv::foundation::flow::Transform<BaseEvaluationGraph::ReducedEntries, BaseEvaluationGraph::Entries>&
BaseEvaluationGraph::add_reduce_duplicates_node(const orv::foundation::flow::OutputPort<Entries>& source,
                                                std::string_view name)
{
    return add_function_node(source, &reduce_duplicates, name);
}

orv::foundation::flow::Transform<BaseEvaluationGraph::Entries, BaseEvaluationGraph::ReducedEntries>&
BaseEvaluationGraph::add_reduced_to_label_node(const orv::foundation::flow::OutputPort<ReducedEntries>& source,
                                               std::string_view name)
{
    // Takes the output type of add_reduce_duplicates_node(), so the two can be chained where a
    // later step expects plain entries.
    return add_function_node(source, &reduced_to_labelled, name);
}

} // namespace data::assay
