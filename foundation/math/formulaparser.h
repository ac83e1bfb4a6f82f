#pragma once

#include "foundation/math/formuladiagnostic.h"
#include "foundation/math/formulaexpression.h"
#include "foundation/math/formulasymboltable.h"
#include "foundation/math/formulatoken.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::foundation::math {

struct FormulaParserOptions
{
    // Names the symbol table does not know become variables (a list when an
    // index follows, as in DILUTION[0]) instead of errors.
    bool unknown_names_are_variables = false;
    // Whether built-in functions may be called.
    bool function_calls = true;
};

struct FormulaCompilation
{
    std::vector<FormulaToken> tokens; // after rewriting, also when compiling failed
    std::unique_ptr<FormulaExpression> expression; // null when compiling failed
    std::optional<FormulaDiagnostic> diagnostic;   // the first error, if any
    std::vector<std::string> unknown_names;        // names taken as variables, first use first

    [[nodiscard]] bool ok() const { return expression != nullptr; }
};

// Compiles a formula text: lexer, rewriter, then a recursive-descent parser
// with the precedence, from low to high, or | ; and & ; comparisons ; + - ;
// * / % ; unary minus ; ^ (right-associative) ; calls, indexes and brackets.
// Texts longer than max_text_length or nested deeper than max_depth are
// refused, so no text can exhaust the stack or take long to compile.
class FormulaParser
{
public:
    static constexpr std::size_t max_text_length = 10000;
    static constexpr int max_depth = 100;

    static FormulaCompilation compile(std::string_view text, const FormulaSymbolTable& symbols,
                                      FormulaParserOptions options = {});
};

} // namespace orv::foundation::math
