#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orv::foundation::math {

// The compile errors of the formula language. The numbers are the "ERRnnn"
// codes of the diagnostic texts, which the error records carry as their code;
// keep them stable.
enum class FormulaErrorCode {
    UnexpectedCharacter = 1,
    InvalidNumber = 2,
    UnexpectedToken = 3,
    UnexpectedEnd = 4,
    MismatchedBracket = 5,
    UndefinedSymbol = 6,
    UnknownFunction = 7,
    ArgumentCount = 8,
    IndexOutOfRange = 9,
    NotAVector = 10,
    VectorNotAllowed = 11,
    EmptyExpression = 12,
    TooLong = 13,
    TooDeep = 14,
    CallsNotAllowed = 15,
    ReservedWord = 16,
    Statement = 17,
    Assignment = 18,
    String = 19,
    Comment = 20,
    FunctionWithoutCall = 21,
    ResultSize = 22,
};

// The fixed text of a code, without the "ERRnnn - " prefix.
std::string_view formula_error_text(FormulaErrorCode code);

// One compile error: where it is (the offending token) and why.
struct FormulaDiagnostic
{
    FormulaErrorCode code = FormulaErrorCode::UnexpectedToken;
    std::size_t position = 0; // byte offset of the token in the formula text
    std::string token;        // the token's text, empty at the end of the text

    // "ERRnnn - text", followed by ": 'token'" when there is a token.
    [[nodiscard]] std::string text() const;
};

} // namespace orv::foundation::math
