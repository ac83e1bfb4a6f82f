/*
 * Tests how fit results travel through a flow graph: four inputs feed a Fitter, whose parameters
 * feed a FunctionGenerator together with the same algorithm choice. Values move when the graph
 * settles, and an output's generation number shows whether it was written again. Hand-written
 * inputs separate real changes from idle settles, while Source nodes produce anew each time.
 * Further cases follow a failed fit down to the generator's functions, its log messages and the
 * outcome observer.
 */
#include "foundation/flow/fitter.h"
#include "foundation/flow/functiongenerator.h"
#include "foundation/flow/qsink.h"
#include "foundation/flow/source.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

using namespace orv::foundation;
using math::FittingAlgorithm;
using math::FittingOptions;
using math::FittingParameter;
using math::Point2D;

// A node whose single output the test writes by hand, so that downstream
// nodes see a change only when the test makes one.
template <typename T>
class ManualValue : public flow::Node<std::tuple<>, std::tuple<T>>
{
public:
    using flow::Node<std::tuple<>, std::tuple<T>>::Node;
    // Each call counts as a new write for the nodes downstream, which take it up at the next
    // settle. The template keyword is required because output belongs to a base class that depends
    // on T.
    void write(T value) { this->template output<0>().set_value(std::move(value)); }

protected:
    // Deliberately empty: settling must not touch the output, or an idle settle would look like a
    // change.
    void update_impl() override {}
};

// The points lie on y = 2x + 1, which gives the expected value 3 at x = 1.
const std::vector<Point2D> line_samples = {{0, 1}, {1, 3}, {2, 5}};

struct ManualFitterGraph
{
    // The graph comes first because the nodes are constructed with it; members are destroyed in
    // reverse order, so it also outlives them.
    flow::Graph graph;
    ManualValue<FittingAlgorithm> algorithm{graph, "algorithm"};
    ManualValue<std::vector<Point2D>> samples{graph, "samples"};
    ManualValue<std::vector<FittingParameter>> constraints{graph, "constraints"};
    ManualValue<FittingOptions> options{graph, "options"};
    flow::Fitter fitter{graph, "fitter"};
    flow::FunctionGenerator generator{graph, "generator"};

    ManualFitterGraph()
    {
        fitter.algorithm().do_set_source(algorithm.output<0>());
        fitter.samples().do_set_source(samples.output<0>());
        fitter.constraints().do_set_source(constraints.output<0>());
        fitter.options().do_set_source(options.output<0>());
        // Fitter and generator read the same algorithm output, so the generator cannot interpret
        // parameters under a different choice than the one they were fitted with.
        generator.algorithm().do_set_source(algorithm.output<0>());
        generator.parameters().do_set_source(fitter.parameters());
    }

    // Writes all four inputs and so triggers a refit even when the values equal the former ones.
    // Nothing is computed until the graph settles.
    void write_all(FittingAlgorithm chosen, std::vector<Point2D> points)
    {
        algorithm.write(chosen);
        samples.write(std::move(points));
        constraints.write({});
        options.write({});
    }
};

TEST(FitterNode, NamesItsPorts)
{
    flow::Graph graph;
    flow::Fitter fitter(graph, "fit");
    flow::FunctionGenerator generator(graph, "gen");
    EXPECT_EQ(fitter.algorithm().name(), "Algorithm");
    EXPECT_EQ(fitter.options().name(), "Options");
    EXPECT_EQ(fitter.parameters().name(), "Parameters");
    EXPECT_EQ(generator.inverse_image_function().name(), "Inverse Image Function");
}

TEST(FitterNode, PlainPortsRefitOnlyAfterUpstreamWrites)
{
    ManualFitterGraph g;
    g.write_all(FittingAlgorithm::Linear, line_samples);
    g.graph.settle();
    ASSERT_TRUE(g.fitter.parameters().value().has_value());
    const auto generation = g.fitter.parameters().generation();

    // No input was written since the last settle, so the generation must stay as it is.
    g.graph.settle();
    EXPECT_EQ(g.fitter.parameters().generation(), generation);

    g.samples.write({{0, 0}, {1, 2}, {2, 4}});
    g.graph.settle();
    // A single changed input leads to exactly one refit.
    EXPECT_EQ(g.fitter.parameters().generation(), generation + 1);
    const auto image = *g.generator.image_function().value();
    ASSERT_TRUE(image);
    // The new samples follow y = 2x, and x = 3 lies outside them, so the value comes from the
    // fitted line and not from a stored sample.
    EXPECT_NEAR(image(3), 6, 1e-5);
}

TEST(FitterNode, ProducingSourcesRefitOnEverySettle)
{
    flow::Graph graph;
    flow::Source<FittingAlgorithm> algorithm(graph, "algorithm");
    flow::Source<std::vector<Point2D>> samples(graph, "samples");
    flow::Source<std::vector<FittingParameter>> constraints(graph, "constraints");
    flow::Source<FittingOptions> options(graph, "options");
    algorithm.producer = [] { return FittingAlgorithm::P2P; };
    samples.producer = [] { return line_samples; };
    constraints.producer = [] { return std::vector<FittingParameter>{}; };
    options.producer = [] { return FittingOptions{}; };
    flow::Fitter fitter(graph, "fitter");
    fitter.algorithm().do_set_source(algorithm.output<0>());
    fitter.samples().do_set_source(samples.output<0>());
    fitter.constraints().do_set_source(constraints.output<0>());
    fitter.options().do_set_source(options.output<0>());

    graph.settle();
    const auto first = fitter.parameters().generation();
    graph.settle();
    graph.settle();
    // Two more settles give two more fits although the producers return equal values: a Source
    // counts as changed by producing, not by comparing.
    EXPECT_EQ(fitter.parameters().generation(), first + 2);
}

// No curve outlives the fit it came from: after a failed fit the generator
// holds empty functions, once, until an input is written again.
TEST(FitterNode, FailedFitEmptiesParametersAndTheGeneratorsFunctions)
{
    ManualFitterGraph g;
    g.write_all(FittingAlgorithm::Linear, line_samples);
    g.graph.settle();
    const auto generation = g.fitter.parameters().generation();
    ASSERT_TRUE(*g.generator.image_function().value());

    orv::test::LogCapture log;
    g.write_all(FittingAlgorithm::None, line_samples);
    g.graph.settle();
    // Error code 0 is a real failure, here for the None algorithm, and must not be read as
    // success.
    EXPECT_TRUE(log.contains("Fitter failed with error code 0"));
    EXPECT_FALSE(g.fitter.parameters().value().has_value());
    // Clearing the parameters is itself one write, which is how the generator learns that its
    // functions are out of date.
    EXPECT_EQ(g.fitter.parameters().generation(), generation + 1);
    EXPECT_TRUE(log.contains("aborted due to missing upstream data"));
    // Two kinds of empty meet here: the port does hold a value, but that value is a function
    // without a target. Readers must check both before calling it.
    ASSERT_TRUE(g.generator.image_function().value().has_value());
    EXPECT_FALSE(*g.generator.image_function().value());
    ASSERT_TRUE(g.generator.inverse_image_function().value().has_value());
    EXPECT_FALSE(*g.generator.inverse_image_function().value());
    const auto emptied = g.generator.inverse_image_function().generation();
    g.graph.settle();
    // The missing parameters persist, yet an idle settle must not write the empty functions again,
    // or nodes downstream would keep updating.
    EXPECT_EQ(g.generator.inverse_image_function().generation(), emptied);

    g.write_all(FittingAlgorithm::Linear, line_samples);
    g.graph.settle();
    const auto refitted = *g.generator.image_function().value();
    ASSERT_TRUE(refitted);
    EXPECT_NEAR(refitted(1), 3, 1e-5);

    log.clear();
    // Three samples are not enough for this algorithm, which gives code 1 instead of 0.
    g.write_all(FittingAlgorithm::FourPL, line_samples);
    g.graph.settle();
    EXPECT_TRUE(log.contains("Fitter failed with error code 1"));
}

TEST(FitterNode, GeneratorWritesEmptyFunctionsForNoMethod)
{
    flow::Graph graph;
    ManualValue<FittingAlgorithm> algorithm(graph, "algorithm");
    ManualValue<std::vector<FittingParameter>> parameters(graph, "parameters");
    flow::FunctionGenerator generator(graph, "generator");
    generator.algorithm().do_set_source(algorithm.output<0>());
    generator.parameters().do_set_source(parameters.output<0>());
    algorithm.write(FittingAlgorithm::None);
    // This writes an empty vector, which counts as present data. The empty functions therefore
    // come from the None algorithm and not from a missing input.
    parameters.write({});
    graph.settle();
    ASSERT_TRUE(generator.image_function().value().has_value());
    ASSERT_TRUE(generator.inverse_image_function().value().has_value());
    EXPECT_FALSE(*generator.image_function().value());
    EXPECT_FALSE(*generator.inverse_image_function().value());
}

TEST(QSinkObject, UpdateWithoutAdapterDoesNothingAndForwardsOtherwise)
{
    flow::QSink sink;
    sink.update();
    // The meta-object reports the class's own name only if QSink declares Q_OBJECT; otherwise the
    // name of its base would appear.
    EXPECT_STREQ(sink.metaObject()->className(), "orv::foundation::flow::QSink");

    struct Counting : flow::QSink::QSinkAdapterBase
    {
        // The counter lives in the test because the sink takes over the adapter through the
        // unique_ptr.
        int* count;
        explicit Counting(int* c) : count(c) {}
        void update() override { ++*count; }
    };
    int count = 0;
    sink.set_adapter(std::make_unique<Counting>(&count));
    sink.update();
    EXPECT_EQ(count, 1);
}

// The observer hears the outcome of every fit, so an evaluation can tell
// why it shows no concentration.
TEST(FitterNode, TellsTheOutcomeOfEveryFit)
{
    ManualFitterGraph g;
    std::vector<std::optional<std::int32_t>> heard;
    g.fitter.set_outcome_observer([&heard](std::optional<std::int32_t> error) { heard.push_back(error); });
    orv::test::LogCapture log;
    g.write_all(FittingAlgorithm::Linear, line_samples);
    g.graph.settle();
    g.write_all(FittingAlgorithm::Linear, {line_samples.front()});
    g.graph.settle();
    g.write_all(FittingAlgorithm::None, line_samples);
    g.graph.settle();
    // One entry per fit, in order: nullopt for success, 1 for a line through a single sample, 0
    // for None. Success needs nullopt because 0 is already an error code.
    const std::vector<std::optional<std::int32_t>> expected{std::nullopt, 1, 0};
    EXPECT_EQ(heard, expected);
}

} // namespace
