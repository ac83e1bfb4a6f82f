/*
 * Holds a node's graph, name and own dirty flag, and implements the pull-style update. update()
 * checks the connections, updates the upstream nodes recursively, checks that their data is
 * present and only then calls update_impl(). Connections must form no cycle, because dirty() and
 * update() follow them upstream without remembering visited nodes.
 */
#include "foundation/flow/nodebase.h"

#include "foundation/flow/graph.h"
#include "foundation/flow/inputportbase.h"
#include "foundation/logging/logger.h"

#include <algorithm>

namespace orv::foundation::flow {

using logging::detail::logger;

struct NodeBase::Private
{
    Graph& graph;
    std::string name;
    bool dirty = false;
};

NodeBase::NodeBase(Graph& graph, std::string_view name)
    : d(std::make_unique<Private>(Private{graph, std::string(name)}))
{
}

NodeBase::~NodeBase() = default;

std::string_view NodeBase::name() const
{
    return d->name;
}

Graph& NodeBase::graph() const
{
    return d->graph;
}

bool NodeBase::dirty() const
{
    return d->dirty;
}

void NodeBase::mark_dirty()
{
    d->dirty = true;
}

void NodeBase::detach_from(const NodeBase&) {}

std::vector<InputPortBase*> NodeBase::all_inputs() const
{
    return {};
}

void NodeBase::update()
{
    if (!dirty())
        return;
    logger(log_c_foundation())->debug("Updating [{}]", name());

    const std::vector<InputPortBase*> inputs = all_inputs();
    std::vector<NodeBase*> upstream;
    for (InputPortBase* input : inputs) {
        // This abort comes before any upstream node is updated and leaves the own dirty flag as it
        // was.
        if (!input->has_source()) {
            logger(log_c_foundation())
                ->warn("Update of [{}] aborted due to unconnected input {}", name(), input->name());
            return;
        }
        NodeBase* source_node = &input->source().node();
        // Two inputs fed by one node, such as both curves of a FunctionGenerator, update it once.
        if (std::ranges::find(upstream, source_node) == upstream.end())
            upstream.push_back(source_node);
    }
    for (NodeBase* node : upstream)
        node->update();

    // The check must follow the upstream updates, which may write or reset these outputs;
    // has_value() marks nothing as read.
    for (InputPortBase* input : inputs) {
        if (!input->has_value()) {
            const PortBase& source = input->source();
            logger(log_c_foundation())
                ->warn("Update of [{}] aborted due to missing upstream data: [{}:{}] -> [{}:{}]", name(),
                       source.node().name(), source.name(), name(), input->name());
            update_without_upstream_data();
            return;
        }
    }
    update_impl();
    // Clears only the own flag: an input stops being dirty when update_impl() reads it with
    // value(), so an implementation that skips a changed input leaves the node dirty.
    d->dirty = false;
}

void NodeBase::detach()
{
    d->graph.detach(*this);
}

std::string format_as(const NodeBase& node)
{
    return fmt::format("[{}]", node.name());
}

} // namespace orv::foundation::flow
