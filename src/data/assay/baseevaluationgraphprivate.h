#pragma once

#include "data/assay/baseassay.h"
#include "data/assay/baseevaluationgraph.h"
#include "foundation/flow/graph.h"

#include <memory>

namespace data::assay::detail {

// The state of a BaseEvaluationGraph. It keeps its address when the graph is
// moved, so node functions may hold it and reach the current owner through it.
struct BaseEvaluationGraphPrivate
{
    BaseEvaluationGraphPrivate(BaseEvaluationGraph* owner, std::shared_ptr<BaseAssay> assay);
    // Lets the assay go first, then destroys the nodes from the last made to
    // the first (each leaves the graph and disconnects its readers), and the
    // graph last.
    ~BaseEvaluationGraphPrivate();

    orv::foundation::flow::Graph graph;
    BaseEvaluationGraph::NodeList nodes;
    std::shared_ptr<BaseAssay> assay;
    // The evaluation graph that holds this part now; re-pointed by moves.
    BaseEvaluationGraph* owner;
};

} // namespace data::assay::detail
