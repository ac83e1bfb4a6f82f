// The formula parser and evaluator: a text a user typed or a document holds
// compiles, or gives its first error, and a compiled formula evaluates
// against the symbols it was compiled with.

#include "foundation/math/formulaparser.h"
#include "fuzzinput.h"

#include <cstdlib>

using namespace orv::foundation::math;

namespace {

const std::vector<double>& od_values()
{
    static const std::vector<double> values{0.25, -1.5, 3.0, 0.0};
    return values;
}

FormulaSymbolTable make_symbols()
{
    FormulaSymbolTable symbols;
    symbols.add_scalar("Blank", 0.05);
    symbols.add_scalar("Zero", 0.0);
    symbols.add_vector("OD", od_values());
    return symbols;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const FormulaSymbolTable symbols = make_symbols();
    // The first byte picks the parser's options, the rest is the formula.
    FormulaParserOptions options;
    options.unknown_names_are_variables = (data[0] & 1) != 0;
    options.function_calls = (data[0] & 2) != 0;
    const auto compiled = FormulaParser::compile(orv::fuzz::as_text(data + 1, size - 1), symbols, options);
    // A text that does not compile says why.
    if (!compiled.ok() && !compiled.diagnostic)
        std::abort();
    if (compiled.ok())
        (void)compiled.expression->evaluate_scalar();
    return 0;
}
