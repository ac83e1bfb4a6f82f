#include "foundation/math/formularewriter.h"

namespace orv::foundation::math {
namespace {

bool is_open(const FormulaToken& token)
{
    return token.kind == FormulaTokenKind::LeftBracket;
}

bool multiplies(const FormulaToken& previous, const FormulaToken& next)
{
    using K = FormulaTokenKind;
    switch (previous.kind) {
    case K::Number:
        return next.kind == K::Symbol || is_open(next);
    case K::Symbol:
        return next.kind == K::Number || next.kind == K::Symbol;
    case K::RightBracket:
        return next.kind == K::Number || next.kind == K::Symbol;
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
        if (!out.empty() && multiplies(out.back(), token))
            out.push_back({FormulaTokenKind::Operator, "*", token.position, true});
        out.push_back(std::move(token));
    }
    return out;
}

} // namespace orv::foundation::math
