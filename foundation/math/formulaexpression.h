#pragma once

#include "foundation/math/formulafunctions.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace orv::foundation::math {

// A number or a list of numbers, as expressions compute them.
struct FormulaQuantity
{
    bool is_vector = false;
    double scalar = 0.0;
    std::vector<double> items;
};

// One node of a compiled formula. Vector operands work element by element
// over the shorter length; evaluation never throws for numeric trouble, which
// shows as inf or NaN instead.
class FormulaExpression
{
public:
    enum class Kind {
        Constant, // `value`
        Vector,   // the list `items` points at (empty when unknown)
        Index,    // `items`[children[0]]; NaN outside the list
        Size,     // the length of `items`
        Negate,   // -children[0]
        Chain,    // children[0] ops[0] children[1] ops[1] ..., left to right
        Power,    // children[0] ^ children[1]
        Call,     // `function` over children
    };
    enum class Operator { Add, Subtract, Multiply, Divide, Modulo, Less, LessEqual, Greater, GreaterEqual,
                          Equal, NotEqual, And, Or };

    Kind kind = Kind::Constant;
    bool is_vector = false; // whether the node yields a list
    double value = 0.0;
    const std::vector<double>* items = nullptr;
    const FormulaFunction* function = nullptr;
    std::vector<Operator> ops;
    std::vector<std::unique_ptr<FormulaExpression>> children;

    [[nodiscard]] FormulaQuantity evaluate() const;
    // The value of the whole formula: a list gives its element 0 (NaN if empty).
    [[nodiscard]] double evaluate_scalar() const;
};

} // namespace orv::foundation::math
