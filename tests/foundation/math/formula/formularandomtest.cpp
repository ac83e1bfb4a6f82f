// Random texts, built from fragments of the language and from stray characters,
// must never crash, hang or throw: every one compiles or is refused, and
// evaluation always answers.
#include "foundation/math/formula.h"
#include "formulatestsupport.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace {

using orv::foundation::math::Formula;

// Several pieces are incomplete on their own, such as "1e", "sum(" and a lone quote, so joining
// them gives valid and broken texts alike. The size must match the list: a larger one would leave
// empty fragments at the end.
constexpr std::array<std::string_view, 48> fragments{
    "0",  "1",    "2.5",  ".5",   "1e-3", "1e",  "x",     "OD",    "v",    "w",    "true", "false",
    "+",  "-",    "*",    "/",    "%",    "^",   "<",     "<=",    "=",    "!=",   "<>",   "&",
    "|",  "and",  "or",   "not(", "sum(", "avg(", "min(", "max(",  "sqrt(", "pow(", "clamp(", "(",
    ")",  "[",    "]",    "{",    "}",    ",",   " ",     ";",     ":=",   "'",    "#",    "/*"};

std::string random_text(std::mt19937& random, std::size_t fragment_count)
{
    std::uniform_int_distribution<std::size_t> pick(0, fragments.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    // One value in twenty, 0, asks for a raw byte in place of a fragment.
    std::uniform_int_distribution<int> stray(0, 19);
    std::string text;
    for (std::size_t i = 0; i < fragment_count; ++i) {
        if (stray(random) == 0)
            text += static_cast<char>(byte(random)); // any byte, NUL and invalid UTF-8 included
        else
            text += fragments[pick(random)];
    }
    return text;
}

// Calls every query whether or not the text compiled, since both states must answer. A failure has
// to be an Expression error.
void exercise(Formula& formula, const std::string& text)
{
    formula.set_expression(text, 1);
    (void)formula.result_type();
    (void)formula.error();
    const auto value = formula.value();
    if (!value)
        EXPECT_EQ(value.error().kind, Formula::Error::Kind::Expression);
}

TEST(FormulaRandomText, NeverCrashesHangsOrThrows)
{
    orv::test::LogLevelGuard quiet{spdlog::level::off};
    std::mt19937 random(20261216); // fixed seed: a failure can be replayed
    // Zero is included, so the empty text is tried as well.
    std::uniform_int_distribution<std::size_t> length(0, 24);
    // One object takes all texts, so whatever a refused text leaves behind meets the next one.
    Formula formula;
    formula.set_environment({{"x", 2.0},
                             {"OD", std::vector<double>{1.0, 2.0}},
                             {"v", std::vector<double>{3.0}},
                             {"w", true}});
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = random_text(random, length(random));
        SCOPED_TRACE(text);
        // Fatal, so the loop stops at the first throw with the text in the trace.
        ASSERT_NO_THROW(exercise(formula, text));
        accepted += formula.acceptable() ? 1 : 0;
    }
    // The fragments are chosen so that some texts are valid too.
    EXPECT_GT(accepted, 100);
}

TEST(FormulaRandomText, LongAndDeepTextsAreRefusedQuickly)
{
    orv::test::LogLevelGuard quiet{spdlog::level::off};
    std::mt19937 random(7);
    Formula formula;
    formula.set_environment({{"x", 2.0}});
    for (int i = 0; i < 20; ++i) {
        const std::string text = random_text(random, 4000);
        ASSERT_NO_THROW(exercise(formula, text));
    }
    // Ten times the longest text allowed, 10000 characters.
    ASSERT_NO_THROW(exercise(formula, std::string(100000, '(')));
    // This text and the next are exactly 10000 characters, so they pass the length limit and it is
    // the nesting limit that must stop them.
    ASSERT_NO_THROW(exercise(formula, std::string(9999, '-') + "x"));
    ASSERT_NO_THROW(exercise(formula, std::string(5000, '[') + std::string(5000, ']')));
    EXPECT_FALSE(formula.acceptable());
}

} // namespace
