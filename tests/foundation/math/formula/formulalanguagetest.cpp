// The expression language, case by case: each text is compiled over one
// environment and must give the expected number, truth value or error code.
#include "foundation/math/formula.h"
#include "formulatestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <variant>

namespace {

using orv::foundation::math::Formula;

// NaN compares unequal even to itself, so check tests for it with isnan.
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double inf_value = std::numeric_limits<double>::infinity();

// The first ten entries can be used in texts, the last seven are skipped. Names are found in any
// case, and w is shorter than v so that operations on vectors of unequal length can be checked.
Formula::Environment table_environment()
{
    return {
        {"OD", std::vector<double>{1.5, 2.5, 3.5}},
        {"v", std::vector<double>{1.0, 2.0, 3.0}},
        {"w", std::vector<double>{10.0, 20.0}},
        {"one", std::vector<double>{4.0}},
        {"x", 2.0},
        {"y", 3.0},
        {"flag", true},
        {"off", false},
        {"res", 7.0},
        {"tmp", 8.0},
        // Skipped: no valid name, reserved words, function names, empty list.
        {"2bad", 1.0},
        {"bad-name", 1.0},
        {"if", 1.0},
        {"and", 1.0},
        {"sum", 1.0},
        {"Sqrt", 1.0},
        {"empty", std::vector<double>{}},
    };
}

// What a text must give: a number, a truth value, or a compile error code.
struct Case
{
    std::string text;
    // The type of the literal picks the meaning, so a number must be written with a decimal point:
    // 12.0 expects the value twelve, while a plain 12 would expect error code 12.
    std::variant<double, bool, int> expected; // int: the error code
};

// Compiles one case over the table's environment and checks its outcome.
void check(const Case& c)
{
    SCOPED_TRACE("text: " + c.text);
    Formula formula;
    // Set before the expression, so that the names are known when the text is first compiled.
    formula.set_environment(table_environment());
    formula.set_expression(c.text, 1);
    const auto value = formula.value();

    if (const int* code = std::get_if<int>(&c.expected)) {
        EXPECT_FALSE(formula.acceptable());
        ASSERT_FALSE(value.has_value());
        // Apart from kind and code the record is empty; the position in the text is not part of
        // it.
        EXPECT_EQ(value.error(), (Formula::Error{Formula::Error::Kind::Expression, *code, {}, 0}));
        // The failed value and error() must report the same record.
        EXPECT_EQ(formula.error(), value.error());
        return;
    }
    ASSERT_TRUE(formula.acceptable()) << "code " << formula.error().value_or(Formula::Error{}).code;
    ASSERT_TRUE(value.has_value());
    EXPECT_FALSE(formula.error().has_value());
    // A Boolean case checks the announced type as well as the value, so a numeric 1 does not pass
    // for true.
    if (const bool* truth = std::get_if<bool>(&c.expected)) {
        EXPECT_EQ(formula.result_type(), Formula::ResultType::Boolean);
        ASSERT_TRUE(std::holds_alternative<bool>(*value));
        EXPECT_EQ(std::get<bool>(*value), *truth);
        return;
    }
    EXPECT_EQ(formula.result_type(), Formula::ResultType::Numeric);
    ASSERT_TRUE(std::holds_alternative<double>(*value));
    const double expected = std::get<double>(c.expected);
    const double actual = std::get<double>(*value);
    // Neither NaN nor infinity can go through EXPECT_NEAR: the difference of two equal infinities
    // is NaN. Comparing infinities for equality also checks the sign.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else if (std::isinf(expected))
        EXPECT_EQ(actual, expected);
    else
        EXPECT_NEAR(actual, expected, 1e-12);
}

// Error codes of the diagnostics ("ERRnnn").
constexpr int unexpected_character = 1;
constexpr int invalid_number = 2;
// A known sign in the wrong place, such as the second & in "1 && 1"; a sign the language does not
// have, such as $, gives unexpected_character.
constexpr int unexpected_token = 3;
constexpr int unexpected_end = 4;
constexpr int mismatched_bracket = 5;
constexpr int undefined_symbol = 6;
constexpr int unknown_function = 7;
constexpr int argument_count = 8;
// Given when the index can be worked out while compiling, scalars of the environment included. An
// index that reads a vector element is only known on evaluation and gives NaN instead.
constexpr int index_out_of_range = 9;
constexpr int not_a_vector = 10;
constexpr int vector_not_allowed = 11;
constexpr int empty_expression = 12;
// The codes between 12 and 16 have no case in these tables; 13 for length and 14 for depth are
// checked in formulatest.cpp.
constexpr int reserved_word = 16;
constexpr int statement = 17;
constexpr int assignment = 18;
constexpr int string_literal = 19;
constexpr int comment = 20;
// A known function name without its bracket, as opposed to unknown_function, an unknown name with
// one.
constexpr int function_without_call = 21;

TEST(FormulaLanguage, Numbers)
{
    // Refused texts log warnings when compiled, which would flood the output of the tables.
    const orv::test::LogLevelGuard quiet{spdlog::level::off};
    // Too large a number becomes infinity and is not refused. "1.2.3" is one malformed number, not
    // 1.2 times .3, and two numbers side by side are not multiplied.
    const std::vector<Case> cases{
        Case{"12", 12.0}, Case{"1.5", 1.5}, Case{".5", 0.5}, Case{"1e-3", 0.001}, Case{"2.5E2", 250.0},
        Case{"5.", 5.0}, Case{"1e999", inf_value}, Case{"true", 1.0}, Case{"FALSE", 0.0},
        Case{"1.2.3", invalid_number}, Case{"2 3", unexpected_token},
    };
    // A fatal assertion in check ends only that call, so the remaining texts are still tried.
    for (const Case& c : cases)
        check(c);
}

TEST(FormulaLanguage, NamesAndCase)
{
    const orv::test::LogLevelGuard quiet{spdlog::level::off};
    // "2bad" is read as 2 times bad, and bad is undefined. An environment truth value counts as a
    // number here: "flag" gives 1.0, not true. The skipped entries "if" and "sum" keep their
    // meaning in the language.
    const std::vector<Case> cases{
        Case{"X*Y", 6.0}, Case{"od[1]", 2.5}, Case{"Od[0]", 1.5}, Case{"flag", 1.0}, Case{"flag + off", 1.0},
        Case{"res + tmp", 15.0}, Case{"nothing", undefined_symbol}, Case{"2bad", undefined_symbol},
        Case{"if", reserved_word}, Case{"IF + 1", reserved_word}, Case{"sum", function_without_call},
        Case{"sqrt + 1", function_without_call}, Case{"empty[0]", undefined_symbol},
        Case{"empty[]", undefined_symbol},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(FormulaLanguage, VectorElements)
{
    const orv::test::LogLevelGuard quiet{spdlog::level::off};
    // An index is cut to a whole number, so 1.7 reads element 1. "OD[x + 1]" is index 3 of three
    // elements and is refused, while "OD[v[2]]", also index 3, compiles and gives NaN. Empty
    // brackets give the number of elements.
    const std::vector<Case> cases{
        Case{"OD[0]", 1.5}, Case{"OD[2]", 3.5}, Case{"OD[1.7]", 2.5}, Case{"OD[x]", 3.5}, Case{"OD[v[0]]", 2.5},
        Case{"OD[v[2]]", nan_value}, Case{"OD[v[0] - 2]", nan_value}, Case{"OD[3]", index_out_of_range},
        Case{"OD[-1]", index_out_of_range}, Case{"OD[x + 1]", index_out_of_range},
        Case{"one[1]", index_out_of_range}, Case{"OD[]", 3.0}, Case{"one[]", 1.0}, Case{"w[] * 10", 20.0},
        Case{"x[0]", not_a_vector}, Case{"x[]", not_a_vector}, Case{"OD[v]", vector_not_allowed},
        Case{"OD[0", unexpected_end}, Case{"OD[0)", mismatched_bracket},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(FormulaLanguage, Vectors)
{
    const orv::test::LogLevelGuard quiet{spdlog::level::off};
    // A vector left as the result gives its first element: "w - v" is 10 - 1 = 9. Vectors of
    // unequal length are paired up to the shorter one, so "sum(v + w)" is 11 + 22 = 33 and the 3
    // in v drops out. A vector may be the base of a power but not the exponent, and sum takes
    // either one vector or several scalars.
    const std::vector<Case> cases{
        Case{"v", 1.0}, Case{"OD", 1.5}, Case{"v * 2", 2.0}, Case{"w - v", 9.0}, Case{"sum(v * 2)", 12.0},
        Case{"sum(v + w)", 33.0}, Case{"sum(v * w)", 50.0}, Case{"sum(-v)", -6.0}, Case{"sum(abs(-v))", 6.0},
        Case{"sum(v ^ 2)", 14.0}, Case{"sum(v % 2)", 2.0}, Case{"sum(sqrt(v * v))", 6.0},
        Case{"sum(v and w)", 2.0}, Case{"sum(not(v - 1))", 1.0}, Case{"sum(v > 1)", true},
        Case{"sum(v = 2) = 1", true}, Case{"avg(v)", 2.0}, Case{"avg(w)", 15.0}, Case{"min(v)", 1.0},
        Case{"max(OD)", 3.5}, Case{"sum(one)", 4.0}, Case{"sum(1, 2, 3)", 6.0}, Case{"max(1, 5, 2)", 5.0},
        Case{"min(x, y)", 2.0}, Case{"avg(x)", 2.0}, Case{"sum(v, 1)", vector_not_allowed},
        Case{"2 ^ v", vector_not_allowed}, Case{"v ^ v", vector_not_allowed},
        Case{"pow(v, 2)", vector_not_allowed}, Case{"clamp(0, v, 1)", vector_not_allowed},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(FormulaLanguage, Precedence)
{
    const orv::test::LogLevelGuard quiet{spdlog::level::off};
    // Powers group from the right, 2 ^ 9 = 512, and bind tighter than a sign. "1 | 0 & 0" is 1
    // only because & binds tighter than |; from left to right it would be 0. Comparisons chain
    // from the left: "3 > 2 > 1" becomes 1 > 1, which is false. Equality is exact, so 0.1 + 0.2 is
    // not 0.3. "1 + (2 < 3)" is 2, reported as true because the text contains a comparison.
    const std::vector<Case> cases{
        Case{"1 + 2 * 3", 7.0}, Case{"(1 + 2) * 3", 9.0}, Case{"[1 + 2] * 3", 9.0}, Case{"{1 + 2} * 3", 9.0},
        Case{"2 ^ 3 ^ 2", 512.0}, Case{"-2 ^ 2", -4.0}, Case{"2 ^ -1", 0.5}, Case{"-x ^ 2", -4.0},
        Case{"10 - 4 - 3", 3.0}, Case{"100 / 10 / 5", 2.0}, Case{"7 % 4", 3.0}, Case{"-7 % 4", -3.0},
        Case{"2 * 3 % 4", 2.0}, Case{"1 +-+- 2", 3.0}, Case{"--x", 2.0}, Case{"x++1", 3.0},
        Case{"1 | 0 & 0", 1.0}, Case{"0 & 1 | 1", 1.0}, Case{"1 and 0 or 1", 1.0}, Case{"0 AND 1", 0.0},
        Case{"1 + 1 = 2 and 1 < 2", true}, Case{"x > 1 or y < 1", true}, Case{"1 < 2 < 3", true},
        Case{"3 > 2 > 1", false}, Case{"1 = 1", true}, Case{"1 == 1.0", true}, Case{"1 != 2", true},
        Case{"1 <> 1", false}, Case{"2 <= 2", true}, Case{"2 >= 3", false}, Case{"0.1 + 0.2 = 0.3", false},
        Case{"1 + (2 < 3)", true},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(FormulaLanguage, TruthAndNumericTrouble)
{
    const orv::test::LogLevelGuard quiet{spdlog::level::off};
    // As an operand of not or |, NaN counts as true, so "not(0/0)" is 0 and "(0/0) | 0" is 1. As
    // the final result of a Boolean text it counts as false, while any other nonzero number shown,
    // such as -1 from "-(1 < 2)", counts as true.
    const std::vector<Case> cases{
        Case{"not(0)", 1.0}, Case{"not(x)", 0.0}, Case{"not(0/0)", 0.0}, Case{"1/0", inf_value},
        Case{"-1/0", -inf_value}, Case{"0/0", nan_value}, Case{"log(-1)", nan_value}, Case{"1/0 > 1", true},
        Case{"0/0 > 1", false}, Case{"0/0 + (1 < 2)", false}, Case{"0 * (1 < 2)", false},
        Case{"-(1 < 2)", true}, Case{"(0/0) | 0", 1.0}, Case{"flag = true", true},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(FormulaLanguage, ImplicitMultiplication)
{
    const orv::test::LogLevelGuard quiet{spdlog::level::off};
    // The unwritten product ranks with * and /, so "1/2x" is (1/2) * 2 = 1 and not 1/4, while
    // "3x^2" takes the power first, 3 * 4 = 12. A name followed by a round bracket is read as a
    // call, hence "x(2)" is an unknown function. Two bracketed groups side by side are refused.
    // "2e" has no exponent digits and becomes 2 times the undefined e.
    const std::vector<Case> cases{
        Case{"2x", 4.0}, Case{"2 x", 4.0}, Case{"2(x + 1)", 6.0}, Case{"2[x]", 4.0}, Case{"2{x}", 4.0},
        Case{"x y", 6.0}, Case{"x 2", 4.0}, Case{"(x)2", 4.0}, Case{"(x)y", 6.0}, Case{"2OD[0]", 3.0},
        Case{"2sum(v)", 12.0}, Case{"3x^2", 12.0}, Case{"1/2x", 1.0}, Case{"2e3", 2000.0},
        Case{"2e", undefined_symbol}, Case{"(x + 1)(y)", unexpected_token}, Case{"x(2)", unknown_function},
        Case{"x y 2 (1)", 12.0},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(FormulaLanguage, Functions)
{
    const orv::test::LogLevelGuard quiet{spdlog::level::off};
    // Halves round away from zero. The arguments of clamp are lower bound, value, upper bound:
    // "clamp(0, 5, 3)" limits 5 to 3. The results of mod and frac keep the sign of their first
    // argument.
    const std::vector<Case> cases{
        Case{"abs(-2)", 2.0}, Case{"sqrt(16)", 4.0}, Case{"SQRT(4)", 2.0}, Case{"exp(0)", 1.0},
        Case{"log(1)", 0.0}, Case{"log10(1000)", 3.0}, Case{"log2(8)", 3.0}, Case{"pow(2, 10)", 1024.0},
        Case{"round(2.5)", 3.0}, Case{"round(-2.5)", -3.0}, Case{"round(2.4)", 2.0}, Case{"floor(-1.5)", -2.0},
        Case{"ceil(1.2)", 2.0}, Case{"trunc(-1.7)", -1.0}, Case{"clamp(0, 5, 3)", 3.0},
        Case{"clamp(0, -1, 3)", 0.0}, Case{"sgn(-3)", -1.0}, Case{"sgn(0)", 0.0}, Case{"mod(7, 3)", 1.0},
        Case{"mod(-7, 3)", -1.0}, Case{"frac(2.75)", 0.75}, Case{"frac(-2.75)", -0.75},
        Case{"hypot(3, 4)", 5.0}, Case{"sin(0)", 0.0}, Case{"cos(0)", 1.0}, Case{"tan(0)", 0.0},
        Case{"asin(1)", std::numbers::pi / 2}, Case{"acos(1)", 0.0}, Case{"atan(1)", std::numbers::pi / 4},
        Case{"atan2(1, 1)", std::numbers::pi / 4}, Case{"foo(1)", unknown_function},
        Case{"sinh(1)", unknown_function}, Case{"sqrt(1, 2)", argument_count}, Case{"pow(1)", argument_count},
        Case{"sum()", argument_count}, Case{"not 1", function_without_call},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(FormulaLanguage, Errors)
{
    const orv::test::LogLevelGuard quiet{spdlog::level::off};
    // A bracket left open is an unexpected end, while one closed by the wrong kind, or closed
    // without being opened, is mismatched. A reserved word is refused even where it looks like a
    // call, as in "if(x, 1, 2)", and a semicolon is refused even at the very end.
    const std::vector<Case> cases{
        Case{"", empty_expression}, Case{"   ", empty_expression}, Case{"1 +", unexpected_end},
        Case{"(1 + 2", unexpected_end}, Case{"(1 + 2]", mismatched_bracket}, Case{"1 + 2)", mismatched_bracket},
        Case{"x := 1", assignment}, Case{"x += 1", assignment}, Case{"var a := 1", reserved_word},
        Case{"for(1)", reserved_word}, Case{"while (x) 1", reserved_word}, Case{"if(x, 1, 2)", reserved_word},
        Case{"1; 2", statement}, Case{"1 + 2;", statement}, Case{"'abc'", string_literal},
        Case{"\"abc\"", string_literal}, Case{"1 // note", comment}, Case{"1 # note", comment},
        Case{"1 /* note */", comment}, Case{"x $ 2", unexpected_character}, Case{"1 && 1", unexpected_token},
        Case{"1 + 2 3", unexpected_token}, Case{"x ? 1 : 2", unexpected_character},
        Case{"1 ,2", unexpected_token},
    };
    for (const Case& c : cases)
        check(c);
}

} // namespace
