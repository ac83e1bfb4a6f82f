/*
 * Evaluates a formula tree by recursion: a node asks its children for quantities, combines them
 * and hands the result up, without storing anything in the tree. Numbers and lists travel in the
 * same FormulaQuantity, and combine and map hide the difference from operators and functions.
 * evaluate relies on the shape the parser gave the tree, such as the number of children and a
 * non-null function on Call nodes, and does not check it again.
 */
#include "foundation/math/formulaexpression.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace orv::foundation::math {
namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

FormulaQuantity scalar(double value)
{
    return {false, value, {}};
}

// Both operands are already computed when this runs, so And and Or do not skip the right side.
// Comparisons yield 1 or 0; with a NaN operand they yield 0, except NotEqual, which yields 1.
double apply(FormulaExpression::Operator op, double a, double b)
{
    using Op = FormulaExpression::Operator;
    switch (op) {
    case Op::Add: return a + b;
    case Op::Subtract: return a - b;
    case Op::Multiply: return a * b;
    case Op::Divide: return a / b;
    // fmod keeps the sign of the dividend: -7 % 3 gives -1, and a zero divisor gives NaN.
    case Op::Modulo: return std::fmod(a, b);
    case Op::Less: return a < b ? 1.0 : 0.0;
    case Op::LessEqual: return a <= b ? 1.0 : 0.0;
    case Op::Greater: return a > b ? 1.0 : 0.0;
    case Op::GreaterEqual: return a >= b ? 1.0 : 0.0;
    case Op::Equal: return a == b ? 1.0 : 0.0;
    case Op::NotEqual: return a != b ? 1.0 : 0.0;
    case Op::And: return formula_truth(a) && formula_truth(b) ? 1.0 : 0.0;
    case Op::Or: return formula_truth(a) || formula_truth(b) ? 1.0 : 0.0;
    }
    return nan_value;
}

// Combines two operands; lists go element by element over the shorter length.
template <typename F>
FormulaQuantity combine(const FormulaQuantity& a, const FormulaQuantity& b, F f)
{
    if (!a.is_vector && !b.is_vector)
        return scalar(f(a.scalar, b.scalar));
    // At least one side is a list here, and a plain number is repeated for each element. [1, 2, 3]
    // + [10, 20] gives [11, 22]; a number beside an empty list gives an empty list.
    std::size_t n = a.is_vector ? a.items.size() : b.items.size();
    if (a.is_vector && b.is_vector)
        n = std::min(a.items.size(), b.items.size());
    FormulaQuantity out{true, 0.0, std::vector<double>(n)};
    for (std::size_t i = 0; i < n; ++i)
        out.items[i] = f(a.is_vector ? a.items[i] : a.scalar, b.is_vector ? b.items[i] : b.scalar);
    return out;
}

template <typename F>
FormulaQuantity map(FormulaQuantity q, F f)
{
    if (!q.is_vector)
        return scalar(f(q.scalar));
    for (double& item : q.items)
        item = f(item);
    return q;
}

double reduce(FormulaReduction reduction, const std::vector<double>& values)
{
    // Must come first: the average would divide by zero and the extremes would read front() of an
    // empty list.
    if (values.empty())
        return reduction == FormulaReduction::Sum ? 0.0 : nan_value;
    switch (reduction) {
    case FormulaReduction::Sum: return std::accumulate(values.begin(), values.end(), 0.0);
    case FormulaReduction::Average:
        return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    case FormulaReduction::Minimum:
        return std::accumulate(values.begin() + 1, values.end(), values.front(),
                               [](double a, double b) { return b < a ? b : a; });
    case FormulaReduction::Maximum:
        return std::accumulate(values.begin() + 1, values.end(), values.front(),
                               [](double a, double b) { return b > a ? b : a; });
    }
    return nan_value;
}

} // namespace

FormulaQuantity FormulaExpression::evaluate() const
{
    switch (kind) {
    case Kind::Constant:
        return scalar(value);
    case Kind::Vector:
        return {true, 0.0, items ? *items : std::vector<double>{}};
    case Kind::Index: {
        const double index = children[0]->evaluate_scalar();
        // An index outside the list (or NaN) reads NaN rather than memory.
        if (!items || !(index >= 0.0) || index >= static_cast<double>(items->size()))
            return scalar(nan_value);
        // The cast drops the fraction, so 1.9 reads element 1. It needs the range check before it,
        // because converting NaN or an out-of-range number to an integer type is undefined.
        return scalar((*items)[static_cast<std::size_t>(index)]);
    }
    case Kind::Size:
        return scalar(items ? static_cast<double>(items->size()) : 0.0);
    case Kind::Negate:
        return map(children[0]->evaluate(), [](double x) { return -x; });
    case Kind::Chain: {
        FormulaQuantity acc = children[0]->evaluate();
        // Folds from the left: 8 - 3 - 2 holds children 8, 3, 2 and two operators, so acc goes 8,
        // 5, 3. children must be one longer than ops.
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const Operator op = ops[i];
            acc = combine(acc, children[i + 1]->evaluate(), [op](double a, double b) { return apply(op, a, b); });
        }
        return acc;
    }
    case Kind::Power:
        return combine(children[0]->evaluate(), children[1]->evaluate(),
                       [](double a, double b) { return std::pow(a, b); });
    case Kind::Call:
        // Only Call nodes get past this switch; the other kinds have returned, so function may be
        // null for them.
        break;
    }

    switch (function->kind) {
    case FormulaFunctionKind::Elementwise:
        return map(children[0]->evaluate(), function->unary);
    case FormulaFunctionKind::Reduction: {
        // List elements and single numbers go into one sequence, so max(1, 5, 3) and the maximum
        // of a list share reduce.
        std::vector<double> values;
        for (const auto& child : children) {
            FormulaQuantity q = child->evaluate();
            if (q.is_vector)
                values.insert(values.end(), q.items.begin(), q.items.end());
            else
                values.push_back(q.scalar);
        }
        return scalar(reduce(function->reduction, values));
    }
    case FormulaFunctionKind::Binary:
        return scalar(function->binary(children[0]->evaluate_scalar(), children[1]->evaluate_scalar()));
    case FormulaFunctionKind::Ternary:
        return scalar(function->ternary(children[0]->evaluate_scalar(), children[1]->evaluate_scalar(),
                                        children[2]->evaluate_scalar()));
    }
    return scalar(nan_value);
}

double FormulaExpression::evaluate_scalar() const
{
    const FormulaQuantity q = evaluate();
    if (!q.is_vector)
        return q.scalar;
    return q.items.empty() ? nan_value : q.items.front();
}

} // namespace orv::foundation::math
