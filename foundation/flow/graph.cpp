/*
 * Keeps the attached nodes as plain pointers in attach order and drives their updates. Nodes enter
 * and leave through attach() and detach(). settle() advances the generation, which makes a Source
 * with a producer due again, and then asks each node to update.
 */
#include "foundation/flow/graph.h"

#include "foundation/flow/nodebase.h"
#include "foundation/logging/logger.h"

#include <algorithm>
#include <vector>

namespace orv::foundation::flow {

using logging::detail::logger;

struct Graph::Private
{
    std::vector<NodeBase*> nodes;
    std::uint64_t generation = 0;
};

Graph::Graph()
    : d(std::make_unique<Private>())
{
}

Graph::~Graph() = default;

void Graph::attach(NodeBase& node)
{
    logger(log_c_foundation())->debug("Attaching {} to graph", node);
    d->nodes.push_back(&node);
}

void Graph::detach(const NodeBase& node)
{
    logger(log_c_foundation())->debug("Detaching {} from graph", node);
    // Iterate over a copy: detach_from never changes the list, but a copy keeps
    // this loop safe whatever a node override does.
    const std::vector<NodeBase*> nodes = d->nodes;
    for (NodeBase* attached : nodes)
        attached->detach_from(node);
    const auto found = std::ranges::find(d->nodes, &node);
    // The node may already be gone from the list, for example when NodeBase::detach() ran before
    // its destructor.
    if (found != d->nodes.end())
        d->nodes.erase(found);
}

void Graph::settle()
{
    logger(log_c_foundation())->info("Settling graph...");
    // Must advance before the updates: a Source starts at generation 0 and compares with this
    // counter, so the first settle() gives 1 and its producer runs.
    ++d->generation;
    const std::vector<NodeBase*> nodes = d->nodes;
    for (NodeBase* node : nodes)
        node->update();
}

std::uint64_t Graph::generation() const
{
    return d->generation;
}

} // namespace orv::foundation::flow
