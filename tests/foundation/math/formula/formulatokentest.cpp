// The public token list and the parser switches that the formula editor uses.
#include "foundation/math/formulalexer.h"
#include "foundation/math/formulaparser.h"
#include "foundation/math/formularewriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orv::foundation::math;
using K = FormulaTokenKind;

// The lexer runs first and the rewriter second, so the tests see the list after the implied
// multiplications have been added, not the raw lexer output.
std::vector<FormulaToken> tokens_of(std::string_view text)
{
    return FormulaRewriter::rewrite(FormulaLexer::tokenize(text));
}

// "kind:text" per token, inserted ones marked with "+".
std::vector<std::string> summary(const std::vector<FormulaToken>& tokens)
{
    // The text of a token may itself hold a colon, so an assignment := shows up as
    // "assignment::=", with the first colon as the separator.
    std::vector<std::string> out;
    for (const auto& token : tokens)
        out.push_back(fmt::format("{}{}:{}", token.inserted ? "+" : "", token.kind, token.text));
    return out;
}

TEST(FormulaTokens, JoinOperatorsAndShowInsertedMultiplications)
{
    // A number directly before a name gets a multiplication, but the index bracket after a name
    // gets none, so 2OD[0] grows from five tokens to six.
    EXPECT_EQ(summary(tokens_of("2OD[0]")),
              (std::vector<std::string>{"number:2", "+operator:*", "symbol:OD", "left bracket:[", "number:0",
                                        "right bracket:]"}));
    // Two-character operators have to come out as one token; split up, 1<=2 would give four tokens
    // instead of three.
    EXPECT_EQ(summary(tokens_of("1<=2<>3!=4==5")),
              (std::vector<std::string>{"number:1", "operator:<=", "number:2", "operator:<>", "number:3",
                                        "operator:!=", "number:4", "operator:==", "number:5"}));
    // Word operators are recognised in either case, and the token keeps the spelling of the
    // source: OR stays OR.
    EXPECT_EQ(summary(tokens_of("x and y OR z")),
              (std::vector<std::string>{"symbol:x", "operator:and", "symbol:y", "operator:OR", "symbol:z"}));
    // No multiplication between ")(" nor before "(" after a name.
    EXPECT_EQ(summary(tokens_of("(1)(2)x(3)")),
              (std::vector<std::string>{"left bracket:(", "number:1", "right bracket:)", "left bracket:(",
                                        "number:2", "right bracket:)", "+operator:*", "symbol:x",
                                        "left bracket:(", "number:3", "right bracket:)"}));
}

TEST(FormulaTokens, StrayCharactersAndStatementsAreNamed)
{
    // A number with two points is kept whole as one invalid number instead of being cut into 1.2
    // and .3, and a stray $ is an error token that does not stop the lexer.
    EXPECT_EQ(summary(tokens_of("a := 'q'; $ 1.2.3 // c")),
              (std::vector<std::string>{"symbol:a", "assignment::=", "string:'q'", "separator:;", "error:$",
                                        "invalid number:1.2.3", "comment:// c"}));
    // A multi-byte character stays one token.
    const auto tokens = tokens_of("a≤b");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[1].kind, K::Error);
    EXPECT_EQ(tokens[1].text, "≤");
    // Positions count bytes, not characters: the sign takes three bytes in UTF-8, so a is at 0,
    // the sign at 1 and b at 4.
    EXPECT_EQ(tokens[2].position, 4u);
}

TEST(FormulaTokens, CoverTheWholeTextApartFromBlanks)
{
    const std::string text = "2 OD[0]*(x+ 1.5e-3)/{y} ^ -sum(v) # note\n";
    std::string joined;
    std::size_t next = 0;
    for (const auto& token : tokens_of(text)) {
        // An inserted token stands for no text in the source, so it has to be skipped before the
        // position checks below.
        if (token.inserted) {
            EXPECT_TRUE(token.text == "*");
            continue;
        }
        // A token may start no earlier than the end of the one before it, so overlapping or
        // reordered tokens fail here.
        ASSERT_GE(token.position, next);
        EXPECT_EQ(text.substr(token.position, token.text.size()), token.text);
        // The bytes between two tokens may only be blanks or line ends; any other character that
        // the lexer dropped would show up in this gap.
        for (std::size_t i = next; i < token.position; ++i)
            EXPECT_TRUE(text[i] == ' ' || text[i] == '\n') << i;
        next = token.position + token.text.size();
        joined += token.text;
    }
    EXPECT_EQ(joined, "2OD[0]*(x+1.5e-3)/{y}^-sum(v)# note"); // a comment runs to the line end
}

TEST(FormulaParserSwitches, UnknownNamesBecomeVariables)
{
    const FormulaSymbolTable none;
    FormulaParserOptions options;
    options.unknown_names_are_variables = true;
    const auto compiled = FormulaParser::compile("DILUTION[0] * OD[1] + Blank - od", none, options);
    ASSERT_TRUE(compiled.ok()) << compiled.diagnostic->text();
    // The unknown names are listed in the order they appear, and OD and od count as two names
    // here, although a symbol table lookup ignores case.
    EXPECT_EQ(compiled.unknown_names, (std::vector<std::string>{"DILUTION", "OD", "Blank", "od"}));

    EXPECT_FALSE(FormulaParser::compile("OD[0] * 2", none).ok());
    // With default options the same kind of name is an error.
    EXPECT_EQ(FormulaParser::compile("OD[0] * 2", none).diagnostic->code, FormulaErrorCode::UndefinedSymbol);
    // Reserved words stay reserved.
    EXPECT_EQ(FormulaParser::compile("while", none, options).diagnostic->code, FormulaErrorCode::ReservedWord);
}

TEST(FormulaParserSwitches, FunctionCallsCanBeSwitchedOff)
{
    FormulaSymbolTable symbols;
    symbols.add_scalar("x", 1.0);
    FormulaParserOptions options;
    options.function_calls = false;
    const auto compiled = FormulaParser::compile("1 + sqrt(x)", symbols, options);
    ASSERT_FALSE(compiled.ok());
    EXPECT_EQ(compiled.diagnostic->code, FormulaErrorCode::CallsNotAllowed);
    // The position points at the called name: in "1 + sqrt(x)" the s is at offset 4.
    EXPECT_EQ(compiled.diagnostic->position, 4u);
    EXPECT_EQ(compiled.diagnostic->text(), "ERR015 - Function calls are not allowed: 'sqrt'");
    // The switch concerns calls only; the implied multiplication in 2x still compiles.
    EXPECT_TRUE(FormulaParser::compile("1 + 2x", symbols, options).ok());
}

TEST(FormulaSymbols, RefuseNamesTheLanguageCannotUse)
{
    std::vector<double> items{1.0};
    const std::vector<double> empty;
    FormulaSymbolTable table;
    EXPECT_TRUE(table.add_scalar("ST_0", 1.0));
    EXPECT_FALSE(table.add_scalar("st_0", 2.0)); // duplicate in another case
    EXPECT_FALSE(table.add_scalar("_x", 1.0));
    EXPECT_FALSE(table.add_scalar("a.b", 1.0));
    EXPECT_FALSE(table.add_scalar("", 1.0));
    // Function names and word operators are taken by the language, and the capital in Log10 does
    // not make it a free name.
    EXPECT_FALSE(table.add_scalar("Log10", 1.0));
    EXPECT_FALSE(table.add_scalar("xor", 1.0));
    EXPECT_FALSE(table.add_vector("e", empty));
    EXPECT_TRUE(table.add_vector("OD", items));
    // The lookup ignores case as well; the assertion stops the test before the pointer is used in
    // the next check.
    ASSERT_NE(table.find("od"), nullptr);
    EXPECT_TRUE(table.find("od")->is_vector);
    // The value is still 1.0, so the refused st_0 with 2.0 did not overwrite the first entry.
    EXPECT_EQ(table.find("ST_0")->value, 1.0);
}

} // namespace
