#include "foundation/flow/batchevaluator.h"
#include "foundation/flow/environmentbatchevaluator.h"
#include "foundation/flow/graph.h"
#include "foundation/flow/source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orv::foundation::flow;
using orv::foundation::math::Formula;

const Formula::Error wrong_type{Formula::Error::Kind::WrongType, -1, {}, 0};

Formula::Error expression_error(int code)
{
    return {Formula::Error::Kind::Expression, code, {}, 0};
}

class FormulaNodesTest : public ::testing::Test
{
protected:
    FormulaNodesTest() { spdlog::set_level(spdlog::level::off); }
    ~FormulaNodesTest() override { spdlog::set_level(spdlog::level::info); }

    Graph graph;
};

class EnvironmentBatchEvaluatorTest : public FormulaNodesTest
{
protected:
    EnvironmentBatchEvaluatorTest()
    {
        formula.producer = [this] { return text; };
        environments.producer = [this] { return sets; };
        evaluator.input<0>().do_set_source(formula.output<0>());
        evaluator.input<1>().do_set_source(environments.output<0>());
    }

    FormulaResults<double> results() const { return evaluator.output<0>().value().value(); }

    std::string text = "OD * 2";
    FormulaEnvironments sets{{{"OD", 1.0}}, {{"OD", 2.5}}, {{"Other", 1.0}}};
    Source<std::string> formula{graph, "Formula"};
    Source<FormulaEnvironments> environments{graph, "Environments"};
    EnvironmentBatchEvaluator<double> evaluator{graph, "Evaluate"};
};

TEST_F(EnvironmentBatchEvaluatorTest, EvaluatesOneFormulaOverEverySet)
{
    EXPECT_EQ(evaluator.input<0>().name(), "Formula");
    EXPECT_EQ(evaluator.input<1>().name(), "Environments");
    EXPECT_EQ(evaluator.output<0>().name(), "Results");

    graph.settle();
    const FormulaResults<double> expected{2.0, 5.0, std::unexpected(expression_error(6))};
    EXPECT_EQ(results(), expected);

    // The text stays; new sets give new results.
    sets = {{{"od", std::vector<double>{4.0, 5.0}}}};
    graph.settle();
    EXPECT_EQ(results(), FormulaResults<double>{8.0});

    text = "sum(OD)";
    graph.settle();
    EXPECT_EQ(results(), FormulaResults<double>{9.0});

    sets.clear();
    graph.settle();
    EXPECT_TRUE(results().empty());
}

TEST_F(EnvironmentBatchEvaluatorTest, BooleanFormulaGivesTheTypeErrorForEverySet)
{
    text = "OD > 1";
    graph.settle();
    const FormulaResults<double> expected(3, std::unexpected(wrong_type));
    // The set without OD fails to compile, which is reported before the type.
    EXPECT_EQ(results()[0], expected[0]);
    EXPECT_EQ(results()[1], expected[1]);
    EXPECT_EQ(results()[2], FormulaResult<double>(std::unexpected(expression_error(6))));
}

class BatchEvaluatorTest : public FormulaNodesTest
{
protected:
    BatchEvaluatorTest()
    {
        formulas.producer = [this] { return texts; };
        environments.producer = [this] { return sets; };
        evaluator.input<0>().do_set_source(formulas.output<0>());
        evaluator.input<1>().do_set_source(environments.output<0>());
    }

    FormulaResults<bool> results() const { return evaluator.output<0>().value().value(); }

    std::vector<std::string> texts{"OD > 1", "OD < 1", "x = 2"};
    FormulaEnvironments sets{{{"OD", 1.5}}, {{"OD", 0.5}}};
    Source<std::vector<std::string>> formulas{graph, "Criteria"};
    Source<FormulaEnvironments> environments{graph, "Environments"};
    BatchEvaluator<bool> evaluator{graph, "Validate"};
};

TEST_F(BatchEvaluatorTest, FormulaIUsesSetIAndSurplusFormulasKeepTheirSet)
{
    EXPECT_EQ(evaluator.input<0>().name(), "Formulas");

    // The third formula has no set yet, so its name is undefined.
    graph.settle();
    EXPECT_EQ(results(), (FormulaResults<bool>{true, true, std::unexpected(expression_error(6))}));

    sets = {{{"OD", 0.5}}, {{"OD", 1.5}}, {{"x", 2.0}}};
    graph.settle();
    EXPECT_EQ(results(), (FormulaResults<bool>{false, false, true}));

    // Back to two sets: the third formula keeps x = 2.
    sets.resize(2);
    graph.settle();
    EXPECT_EQ(results(), (FormulaResults<bool>{false, false, true}));
}

TEST_F(BatchEvaluatorTest, NumericFormulaGivesTheTypeErrorForThatFormulaOnly)
{
    texts = {"OD * 2", "OD > 1"};
    graph.settle();
    EXPECT_EQ(results(), (FormulaResults<bool>{std::unexpected(wrong_type), false}));

    // Fewer formulas: surplus ones are dropped from the end.
    texts = {"OD > 1"};
    graph.settle();
    EXPECT_EQ(results(), FormulaResults<bool>{true});

    texts.clear();
    graph.settle();
    EXPECT_TRUE(results().empty());
}

TEST_F(BatchEvaluatorTest, NewFormulasKeepTheSetsTheyWereGiven)
{
    sets = {{{"OD", 1.5}}, {{"OD", 0.5}}, {{"x", 2.0}}};
    graph.settle();
    ASSERT_EQ(results(), (FormulaResults<bool>{true, true, true}));

    // The sets no longer change; only the formulas do.
    environments.producer = nullptr;
    texts = {"OD < 2", "OD > 0", "x > 2"};
    graph.settle();
    EXPECT_FALSE(evaluator.input<1>().dirty());
    EXPECT_EQ(results(), (FormulaResults<bool>{true, true, false}));
}

} // namespace
