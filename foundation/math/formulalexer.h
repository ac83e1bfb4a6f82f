#pragma once

#include "foundation/math/formulatoken.h"

#include <string_view>
#include <vector>

namespace orv::foundation::math {

// Splits a formula text into tokens. Every character except blanks belongs to
// exactly one token, stray ones included (as Error tokens), and two-character
// operators are joined, so editors can map tokens back onto the text.
class FormulaLexer
{
public:
    static std::vector<FormulaToken> tokenize(std::string_view text);
};

} // namespace orv::foundation::math
