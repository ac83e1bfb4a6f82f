#include "foundation/flow/graph.h"
#include "foundation/flow/node.h"
#include "foundation/flow/sink.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orv::foundation::flow;

// Captures every log level for the lifetime of a test.
class GraphTest : public ::testing::Test
{
protected:
    GraphTest() { spdlog::set_level(spdlog::level::trace); }
    ~GraphTest() override { spdlog::set_level(spdlog::level::info); }

    // Records the order in which nodes recompute.
    std::vector<std::string> order;
    orv::test::LogCapture logs;
    Graph graph;
};

// A Transform that appends its name to `order` whenever it recomputes.
std::unique_ptr<Transform<int, int>> recording_increment(Graph& graph, std::vector<std::string>& order,
                                                         const std::string& name)
{
    return std::make_unique<Transform<int, int>>(
        graph,
        [&order, name](const int& in) {
            order.push_back(name);
            return in + 1;
        },
        name);
}

TEST_F(GraphTest, SettlesUpstreamFirstWhateverTheAttachOrder)
{
    // Attached downstream first: C reads B, B reads A, A reads the source.
    auto c = recording_increment(graph, order, "C");
    auto b = recording_increment(graph, order, "B");
    auto a = recording_increment(graph, order, "A");
    Source<int> source(graph, "S");
    int produced = 0;
    source.producer = [&] { return ++produced * 10; };
    a->input<0>().do_set_source(source.output<0>());
    b->input<0>().do_set_source(a->output<0>());
    c->input<0>().do_set_source(b->output<0>());

    graph.settle();
    EXPECT_EQ(graph.generation(), 1u);
    EXPECT_EQ(produced, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(c->output<0>().value(), 13);
    EXPECT_EQ(logs.count(spdlog::level::info, "Settling graph..."), 1);

    // Unchanged producer results still recompute everything downstream, once.
    order.clear();
    graph.settle();
    EXPECT_EQ(graph.generation(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(c->output<0>().value(), 23);
}

TEST_F(GraphTest, DiamondRecomputesEachNodeOncePerSettle)
{
    Source<int> source(graph, "S");
    source.producer = [] { return 1; };
    auto left = recording_increment(graph, order, "L");
    auto right = recording_increment(graph, order, "R");
    int joins = 0;
    Transform<int, int, int> join(
        graph,
        [&](const int& l, const int& r) {
            ++joins;
            return l * 100 + r;
        },
        "J");
    left->input<0>().do_set_source(source.output<0>());
    right->input<0>().do_set_source(source.output<0>());
    join.input<0>().do_set_source(left->output<0>());
    join.input<1>().do_set_source(right->output<0>());

    graph.settle();
    graph.settle();
    EXPECT_EQ(order.size(), 4u);
    EXPECT_EQ(joins, 2);
    EXPECT_EQ(join.output<0>().value(), 202);
}

TEST_F(GraphTest, SourceWithoutProducerUpdatesOnlyWhenMarkedDirty)
{
    Source<int> source(graph, "S");
    auto a = recording_increment(graph, order, "A");
    a->input<0>().do_set_source(source.output<0>());

    graph.settle();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(source.output<0>().generation(), 0u);

    source.producer = [] { return 5; };
    graph.settle();
    EXPECT_EQ(a->output<0>().value(), 6);
    const auto written = source.output<0>().generation();

    // Without a producer a marked source clears its output (one more write),
    // and the reader then aborts for missing data, keeping its old output.
    source.producer = nullptr;
    source.mark_dirty();
    graph.settle();
    EXPECT_FALSE(source.output<0>().has_value());
    EXPECT_EQ(source.output<0>().generation(), written + 1);
    EXPECT_EQ(a->output<0>().value(), 6);
    EXPECT_EQ(logs.count(spdlog::level::warn,
                         "Update of [A] aborted due to missing upstream data: [S:Value] -> [A:In 0]"),
              1);
    EXPECT_TRUE(a->dirty());
}

TEST_F(GraphTest, ConsumingReadsAndConnectionsDriveInputGenerations)
{
    Source<int> source(graph, "S");
    source.producer = [] { return 1; };
    auto a = recording_increment(graph, order, "A");
    auto& in = a->input<0>();
    EXPECT_FALSE(in.dirty()); // not connected

    in.do_set_source(source.output<0>());
    graph.settle();
    EXPECT_EQ(in.generation(), source.output<0>().generation());
    EXPECT_FALSE(a->dirty()); // the source is current and was read

    in.clear_source();
    EXPECT_FALSE(in.has_source());
    EXPECT_EQ(in.generation(), 0u);
    EXPECT_FALSE(in.has_value());
    EXPECT_EQ(in.value(), 0); // default value while unconnected

    // Reconnecting to an output that was ever written makes the input dirty.
    in.do_set_source(source.output<0>());
    EXPECT_TRUE(in.dirty());
    EXPECT_TRUE(in.has_value());
    EXPECT_EQ(in.generation(), 0u); // has_value() never records a generation
    EXPECT_TRUE(logs.contains("Attaching [S:Value] to [A:In 0]"));
}

TEST_F(GraphTest, UnconnectedSecondInputAbortsBeforeUpdatingUpstream)
{
    Source<int> source(graph, "S");
    int produced = 0;
    source.producer = [&] { return ++produced; };
    Transform<int, int, int> sum(graph, [](const int& a, const int& b) { return a + b; }, "Sum");
    sum.input<0>().do_set_source(source.output<0>());
    // Settling would reach the source through its own place in the attach
    // order, so update the marked transform alone: it leaves its upstream alone.
    sum.mark_dirty();
    sum.update();
    EXPECT_EQ(produced, 0);
    EXPECT_FALSE(sum.output<0>().has_value());
    EXPECT_TRUE(sum.dirty());
    EXPECT_EQ(logs.count(spdlog::level::warn, "Update of [Sum] aborted due to unconnected input In 1"), 1);
}

TEST_F(GraphTest, DestroyingANodeDisconnectsItsReadersAndLeavesTheGraph)
{
    auto source = std::make_unique<Source<int>>(graph, "S");
    source->producer = [] { return 2; };
    auto a = recording_increment(graph, order, "A");
    a->input<0>().do_set_source(source->output<0>());
    graph.settle();
    ASSERT_EQ(a->output<0>().value(), 3);

    source.reset();
    EXPECT_TRUE(logs.contains("Detaching [S] from graph"));
    EXPECT_FALSE(a->input<0>().has_source());
    EXPECT_EQ(a->input<0>().generation(), 0u);

    a->mark_dirty();
    graph.settle(); // the destroyed source is no longer visited
    EXPECT_EQ(logs.count(spdlog::level::warn, "Update of [A] aborted due to unconnected input In 0"), 1);
    EXPECT_EQ(a->output<0>().value(), 3);

    // Detaching by hand removes the node from the settle pass too.
    a->detach();
    a->mark_dirty();
    logs.clear();
    graph.settle();
    EXPECT_FALSE(logs.contains("Updating [A]"));
}

TEST_F(GraphTest, PortsAndNodesHaveTextForms)
{
    Node<std::tuple<int, double>, std::tuple<int, std::string>>* node = nullptr;
    struct TwoByTwo : Node<std::tuple<int, double>, std::tuple<int, std::string>>
    {
        using Node::Node;
        void update_impl() override {}
    } two(graph, "Fitter");
    node = &two;
    EXPECT_EQ(node->input<0>().name(), "In 0");
    EXPECT_EQ(node->input<1>().name(), "In 1");
    EXPECT_EQ(node->output<0>().name(), "Out 0");
    EXPECT_EQ(node->output<1>().name(), "Out 1");
    EXPECT_EQ(fmt::format("{}", two), "[Fitter]");
    EXPECT_EQ(fmt::format("{}", node->output<1>()), "[Fitter:Out 1]");
    EXPECT_TRUE(logs.contains("Attaching [Fitter] to graph"));

    Source<double> filter(graph, "Standards Filter");
    EXPECT_EQ(fmt::format("{}", filter.output<0>()), "[Standards Filter:Value]");
    node->input<1>().set_name("Dilution");
    EXPECT_EQ(fmt::format("{}", node->input<1>()), "[Fitter:Dilution]");
}

TEST_F(GraphTest, SinkReceivesEveryRecomputedValue)
{
    Source<std::vector<double>> source(graph, "S");
    std::vector<double> next{1.0, 2.0};
    source.producer = [&] { return next; };
    std::vector<std::vector<double>> received;
    Sink<std::vector<double>> sink(graph, [&](const std::vector<double>& v) { received.push_back(v); }, "Out");
    sink.input<0>().do_set_source(source.output<0>());

    graph.settle();
    next = {3.0};
    graph.settle();
    EXPECT_EQ(received, (std::vector<std::vector<double>>{{1.0, 2.0}, {3.0}}));
}

TEST_F(GraphTest, ThrowingUpdateLeavesTheNodeDirtyAndStopsTheSettle)
{
    Source<int> source(graph, "S");
    source.producer = [] { return 1; };
    Transform<int, int> empty(graph, {}, "Empty");
    empty.input<0>().do_set_source(source.output<0>());
    auto after = recording_increment(graph, order, "After");
    after->input<0>().do_set_source(source.output<0>());

    EXPECT_THROW(graph.settle(), std::bad_function_call);
    EXPECT_FALSE(empty.output<0>().has_value());
    EXPECT_TRUE(order.empty()); // nodes after the throwing one wait for the next settle
}

} // namespace
