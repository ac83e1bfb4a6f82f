/*
 * One pass copies the tokens to a new list and puts a "*" between neighbours that multiplies()
 * accepts; it sees token kinds only, so the text of a name plays no part.
 */
#include "foundation/math/formularewriter.h"

namespace orv::foundation::math {
namespace {

bool is_open(const FormulaToken& token)
{
    return token.kind == FormulaTokenKind::LeftBracket;
}

bool multiplies(const FormulaToken& previous, const FormulaToken& next)
{
    using Kind = FormulaTokenKind;
    switch (previous.kind) {
    case Kind::Number:
        return next.kind == Kind::Symbol || is_open(next);
    // A bracket after a name gets no "*", so f(x) stays a call and x[0] an index.
    case Kind::Symbol:
        return next.kind == Kind::Number || next.kind == Kind::Symbol;
    case Kind::RightBracket:
        return next.kind == Kind::Number || next.kind == Kind::Symbol;
    default:
        return false;
    }
}

} // namespace

std::vector<FormulaToken> FormulaRewriter::rewrite(std::vector<FormulaToken> tokens)
{
    std::vector<FormulaToken> out;
    out.reserve(tokens.size());
    for (FormulaToken& token : tokens) {
        // out.back() is the token just before this one in the text, because an inserted "*" is
        // followed at once by its token. "2x y" becomes 2*x*y, with the stars at positions 1 and
        // 3.
        if (!out.empty() && multiplies(out.back(), token))
            out.push_back({FormulaTokenKind::Operator, "*", token.position, true});
        out.push_back(std::move(token));
    }
    return out;
}

} // namespace orv::foundation::math
