/*
 * Builds the one-line message of a compile error from its code and the offending token. The result
 * is both logged and searched for its number by FormulaPrivate::set_error(), so the prefix is more
 * than decoration.
 */
#include "foundation/math/formuladiagnostic.h"

#include <fmt/format.h>

namespace orv::foundation::math {

// The returned view points to a string literal and stays valid for the whole run of the program.
std::string_view formula_error_text(FormulaErrorCode code)
{
    switch (code) {
    case FormulaErrorCode::UnexpectedCharacter: return "Unexpected character";
    case FormulaErrorCode::InvalidNumber: return "Invalid number";
    case FormulaErrorCode::UnexpectedToken: return "Unexpected token";
    case FormulaErrorCode::UnexpectedEnd: return "Unexpected end of expression";
    case FormulaErrorCode::MismatchedBracket: return "Mismatched bracket";
    case FormulaErrorCode::UndefinedSymbol: return "Undefined symbol";
    case FormulaErrorCode::UnknownFunction: return "Unknown function";
    case FormulaErrorCode::ArgumentCount: return "Wrong number of arguments";
    case FormulaErrorCode::IndexOutOfRange: return "Vector index out of range";
    case FormulaErrorCode::NotAVector: return "Symbol is not a vector";
    case FormulaErrorCode::VectorNotAllowed: return "A vector is not allowed here";
    case FormulaErrorCode::EmptyExpression: return "Empty expression";
    case FormulaErrorCode::TooLong: return "Expression too long";
    case FormulaErrorCode::TooDeep: return "Expression nested too deeply";
    case FormulaErrorCode::CallsNotAllowed: return "Function calls are not allowed";
    case FormulaErrorCode::ReservedWord: return "Reserved word";
    case FormulaErrorCode::Statement: return "Statements are not allowed";
    case FormulaErrorCode::Assignment: return "Assignments are not allowed";
    case FormulaErrorCode::String: return "Strings are not allowed";
    case FormulaErrorCode::Comment: return "Comments are not allowed";
    case FormulaErrorCode::FunctionWithoutCall: return "Function used without arguments";
    case FormulaErrorCode::ResultSize: return "Unsupported result size";
    }
    // Each enumerator returns above, so only a number outside the enumeration, cast to the type,
    // gets here.
    return "Unexpected token";
}

std::string FormulaDiagnostic::text() const
{
    // The number is padded to three digits: UndefinedSymbol with the token "x" gives "ERR006 -
    // Undefined symbol: 'x'". Keep "ERR" directly before the digits, because set_error() matches
    // that pattern and would otherwise record -1.
    const std::string head =
        fmt::format("ERR{:03} - {}", static_cast<int>(code), formula_error_text(code));
    return token.empty() ? head : fmt::format("{}: '{}'", head, token);
}

} // namespace orv::foundation::math
