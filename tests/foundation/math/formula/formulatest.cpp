// The Formula object: compilation, results, error records, logging and the
// life cycle of its environment.
#include "foundation/math/formula.h"
#include "formulatestsupport.h"
#include "logcapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orv::foundation::math::Formula;

// What value() reports when there is nothing compiled to evaluate: code -1 belongs to no
// diagnostic.
const Formula::Error plain_error{Formula::Error::Kind::Expression, -1, {}, 0};

class FormulaTest : public ::testing::Test
{
protected:
    // At trace level, so that the messages about setting expressions and environments reach the
    // capture too.
    orv::test::LogLevelGuard verbose{spdlog::level::trace};
    orv::test::LogCapture logs;
};

TEST_F(FormulaTest, FreshFormulaHasNoResult)
{
    Formula formula;
    EXPECT_EQ(formula.result_type(), Formula::ResultType::Unknown);
    EXPECT_FALSE(formula.acceptable());
    EXPECT_FALSE(formula.error().has_value());
    ASSERT_FALSE(formula.value().has_value());
    EXPECT_EQ(formula.value().error(), plain_error);
}

TEST_F(FormulaTest, NumericAndBooleanResultsFollowTheText)
{
    Formula formula;
    // OD is still unknown here, so this compilation fails; setting the environment afterwards must
    // compile the text again.
    formula.set_expression("OD * 2", 1);
    formula.set_environment({{"OD", 1.5}});
    EXPECT_EQ(formula.value(), Formula::Value(3.0));
    EXPECT_EQ(formula.result_type(), Formula::ResultType::Numeric);

    formula.set_expression("OD > 1", 1);
    EXPECT_EQ(formula.result_type(), Formula::ResultType::Boolean);
    EXPECT_EQ(formula.value(), Formula::Value(true));
    // Only the environment changes: 1.0 > 1 is false, and the text is not set again.
    formula.set_environment({{"OD", 1.0}});
    EXPECT_EQ(formula.value(), Formula::Value(false));

    formula.set_expression("OD - 1", 1);
    EXPECT_EQ(formula.result_type(), Formula::ResultType::Numeric);
    EXPECT_EQ(formula.value(), Formula::Value(0.0));

    formula.set_expression("x", 1);
    formula.set_environment({{"x", true}});
    // The truth value is read as the number 1, because the text has no comparison.
    EXPECT_EQ(formula.value(), Formula::Value(1.0));
    EXPECT_EQ(formula.result_type(), Formula::ResultType::Numeric);

    formula.set_expression("sum(v)", 1);
    formula.set_environment({{"v", std::vector<double>{1, 2, 3}}});
    EXPECT_EQ(formula.value(), Formula::Value(6.0));
}

TEST_F(FormulaTest, ResultKindIsDecidedEvenWhenCompilationFails)
{
    Formula formula;
    // No environment is set, so the name is undefined, yet the comparison in the text already
    // settles the kind of result.
    formula.set_expression("missing > 1", 1);
    EXPECT_FALSE(formula.acceptable());
    EXPECT_EQ(formula.result_type(), Formula::ResultType::Boolean);
}

TEST_F(FormulaTest, UnchangedTextCompilesOnceButLogsEachCall)
{
    Formula formula;
    formula.set_expression("undefined_x", 1);
    formula.set_expression("undefined_x", 1);
    EXPECT_EQ(logs.count(spdlog::level::trace, "Set formula expression: undefined_x"), 2);
    // The second call finds the text unchanged and does not compile, so the warning is not
    // repeated.
    EXPECT_EQ(logs.count(spdlog::level::warn, "Failed to compile expression"), 1);
}

TEST_F(FormulaTest, CompileErrorLogsTextCaretAndDiagnostic)
{
    Formula formula;
    formula.set_environment({{"OD", 1.5}});
    // Drops what the setup logged, leaving only the messages of the next call.
    logs.clear();
    formula.set_expression("OD * undefined_x", 1);

    std::vector<std::string> warnings;
    for (const auto& message : logs.messages())
        if (message.level == spdlog::level::warn)
            warnings.push_back(message.text);
    // The caret stands under the first letter of the name, after the five characters of "OD * ",
    // and the tildes run to its end.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Failed to compile expression", "OD * undefined_x",
                                                  "     ^~~~~~~~~~~", "ERR006 - Undefined symbol: 'undefined_x'"}));
    // The record keeps only the code 6; the name and its position are found in the log alone.
    EXPECT_EQ(formula.error(), (Formula::Error{Formula::Error::Kind::Expression, 6, {}, 0}));
}

TEST_F(FormulaTest, CaretAtTheEndOfAnUnfinishedText)
{
    Formula formula;
    formula.set_expression("1 +", 1);
    // Three spaces put the caret just past the last character of "1 +", where something is
    // missing.
    EXPECT_TRUE(logs.contains("   ^"));
    EXPECT_TRUE(logs.contains("ERR004 - Unexpected end of expression"));
}

TEST_F(FormulaTest, OnlyResultSizeOneIsAccepted)
{
    Formula formula;
    // The text itself is valid, so the size 2 is what gives code 22. Setting the same text with
    // size 1 must then take effect although the text has not changed.
    formula.set_expression("1", 2);
    EXPECT_FALSE(formula.acceptable());
    EXPECT_EQ(formula.value().error(), (Formula::Error{Formula::Error::Kind::Expression, 22, {}, 0}));
    formula.set_expression("1", 1);
    EXPECT_EQ(formula.value(), Formula::Value(1.0));
}

TEST_F(FormulaTest, EnvironmentChangesRecompile)
{
    Formula formula;
    formula.set_expression("a + b", 1);
    EXPECT_FALSE(formula.acceptable());
    formula.set_environment({{"a", 1.0}, {"b", 2.0}});
    EXPECT_TRUE(formula.acceptable());
    EXPECT_EQ(formula.value(), Formula::Value(3.0));
    // A new environment replaces the old one and is not merged with it, so b is undefined again
    // and gives code 6.
    formula.set_environment({{"a", 1.0}});
    EXPECT_FALSE(formula.acceptable());
    EXPECT_EQ(formula.value().error().code, 6);
}

TEST_F(FormulaTest, ValueAfterClearEnvironmentIsAnErrorUntilTheNextCompilation)
{
    Formula formula;
    formula.set_environment({{"v", std::vector<double>{1, 2}}});
    formula.set_expression("sum(v)", 1);
    ASSERT_EQ(formula.value(), Formula::Value(3.0));

    formula.clear_environment();
    EXPECT_TRUE(formula.acceptable()); // clearing does not compile
    // After clearing, acceptable() still reports the last compilation, so it does not promise that
    // value() has a result.
    EXPECT_EQ(formula.value().error(), plain_error);

    formula.set_environment({{"v", std::vector<double>{5}}});
    EXPECT_EQ(formula.value(), Formula::Value(5.0));
}

TEST_F(FormulaTest, DuplicateNamesInAnyCaseKeepOneValue)
{
    Formula formula;
    formula.set_environment({{"Dup", 1.0}, {"DUP", 2.0}});
    // Both spellings must read the same value: 11 if 1.0 was kept, 22 if 2.0 was. Reading one of
    // each would give 12 or 21. Which of the two is kept is left open.
    formula.set_expression("dup * 10 + Dup", 1);
    ASSERT_TRUE(formula.acceptable());
    const double value = std::get<double>(*formula.value());
    EXPECT_TRUE(value == 11.0 || value == 22.0) << value;
}

TEST_F(FormulaTest, DepthAndLengthAreBounded)
{
    orv::test::LogLevelGuard quiet{spdlog::level::off};
    auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
    Formula formula;
    // 100 levels are the most accepted; one more gives code 14.
    formula.set_expression(nested(100), 1);
    EXPECT_EQ(formula.value(), Formula::Value(1.0));
    formula.set_expression(nested(101), 1);
    EXPECT_EQ(formula.value().error().code, 14);
    // Signs in a row nest like brackets and count towards the same limit.
    formula.set_expression(std::string(101, '-') + "1", 1);
    EXPECT_EQ(formula.value().error().code, 14);
    // The call adds a level of its own, 1 + 100 = 101.
    formula.set_expression("sqrt(" + nested(100) + ")", 1);
    EXPECT_EQ(formula.value().error().code, 14);

    // Long flat texts are fine up to the limit, and refused whole beyond it.
    std::string longest;
    // 4999 times "1+" is 9998 characters, and "11" fills up the 10000. The sum is 4999 + 11 =
    // 5010.
    for (int i = 0; i < 4999; ++i)
        longest += "1+";
    longest += "11";
    ASSERT_EQ(longest.size(), 10000u);
    formula.set_expression(longest, 1);
    EXPECT_EQ(formula.value(), Formula::Value(5010.0));
    // The added 0 only turns 11 into 110, still a valid number, so the length of 10001 is the sole
    // reason for code 13.
    formula.set_expression(longest + "0", 1);
    EXPECT_EQ(formula.value().error().code, 13);
}

TEST_F(FormulaTest, MovesKeepTheCompiledState)
{
    Formula first;
    first.set_environment({{"x", 4.0}});
    first.set_expression("x / 2", 1);
    // Neither text nor environment is set again after a move, so the compiled form has to work
    // from its new owner, both here and after the assignment below.
    Formula second(std::move(first));
    EXPECT_EQ(second.value(), Formula::Value(2.0));

    Formula third;
    third = std::move(second);
    EXPECT_EQ(third.value(), Formula::Value(2.0));
}

TEST_F(FormulaTest, TextFormsOfValuesAndEnvironments)
{
    EXPECT_EQ(orv::foundation::math::format_as(Formula::Value(1.5)), "1.5");
    EXPECT_EQ(orv::foundation::math::format_as(Formula::Value(3.0)), "3");
    EXPECT_EQ(orv::foundation::math::format_as(Formula::Value(true)), "true");
    EXPECT_EQ(orv::foundation::math::format_as(Formula::Value(std::vector<double>{1, 2.5})), "[1, 2.5]");
    EXPECT_EQ(orv::foundation::math::format_as(Formula::Environment{{"OD", 1.5}}), "[\"OD=1.5\"]");
    // fmt finds format_as by itself, so an environment can be passed straight to a log message.
    EXPECT_EQ(fmt::format("{}", Formula::Environment{{"v", std::vector<double>{1}}}), "[\"v=[1]\"]");

    Formula formula;
    formula.set_environment({{"OD", 1.5}});
    EXPECT_TRUE(logs.contains("Set formula environment: [\"OD=1.5\"]"));
}

} // namespace
