#pragma once

#include <cstdint>
#include <memory>

namespace orv::foundation::flow {

class NodeBase;

// An ordered set of dataflow nodes. The graph owns none of its nodes: a node
// attaches itself when it is constructed and detaches when it is destroyed, so
// a graph must outlive every node attached to it.
class Graph
{
public:
    Graph();
    ~Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // Appends the node (no duplicate check); called by the node templates.
    void attach(NodeBase& node);
    // Disconnects every input reading from the node, then removes the node.
    void detach(const NodeBase& node);
    // Starts a new generation and brings every node up to date, in attach
    // order; each node updates its upstream nodes first.
    void settle();

    [[nodiscard]] std::uint64_t generation() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace orv::foundation::flow
