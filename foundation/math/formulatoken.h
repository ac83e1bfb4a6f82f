#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace orv::foundation::math {

// What a stretch of formula text is. Besides the kinds the language uses, the
// lexer names everything else it meets, so that the token list covers every
// character of the text apart from blanks.
enum class FormulaTokenKind {
    Number,        // 12, 1.5, .5, 1e-3
    Symbol,        // a name: variable, function, true/false, or a reserved word
    Operator,      // + - * / % ^ < <= > >= = == != <> & | and or
    LeftBracket,   // ( [ {
    RightBracket,  // ) ] }
    Comma,         // ,
    Separator,     // ; (statements are not part of the language)
    Assignment,    // := += -= *= /= %=
    String,        // '...' or "..."
    Comment,       // //..., #..., /* ... */
    InvalidNumber, // digits that do not read as a number
    Error,         // a character the language does not know
};

// The name of a kind, as the formula tools show it ("number", "symbol", ...).
std::string_view to_string(FormulaTokenKind kind);

struct FormulaToken
{
    FormulaTokenKind kind = FormulaTokenKind::Error;
    std::string text;          // the characters of the text, or "*" when inserted
    std::size_t position = 0;  // byte offset in the formula text
    bool inserted = false;     // an implicit multiplication added by the rewriter

    bool operator==(const FormulaToken&) const = default;
};

} // namespace orv::foundation::math

// Kinds log by name.
template <>
struct fmt::formatter<orv::foundation::math::FormulaTokenKind> : fmt::formatter<std::string_view>
{
    template <typename FormatContext>
    auto format(orv::foundation::math::FormulaTokenKind kind, FormatContext& ctx) const
    {
        return fmt::formatter<std::string_view>::format(orv::foundation::math::to_string(kind), ctx);
    }
};
