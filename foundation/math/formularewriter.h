#pragma once

#include "foundation/math/formulatoken.h"

#include <vector>

namespace orv::foundation::math {

// Makes implicit multiplications explicit: a "*" token (inserted, empty in the
// text, placed at the position of the token it precedes) goes
// - after a number, before a name or an opening bracket (2x, 2(x), 2[x], 2{x});
// - after a name, before a number or another name (x 2, x y);
// - after a closing bracket, before a number or a name ((x)2, (x)y).
// Never between ")(" and never before "(" after a name: that is a call.
class FormulaRewriter
{
public:
    static std::vector<FormulaToken> rewrite(std::vector<FormulaToken> tokens);
};

} // namespace orv::foundation::math
