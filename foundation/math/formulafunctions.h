#pragma once

#include <string_view>

namespace orv::foundation::math {

enum class FormulaFunctionKind {
    Elementwise, // one argument; applied to each element of a vector
    Reduction,   // one vector, or one or more numbers, to one number
    Binary,      // two numbers
    Ternary,     // three numbers
};

enum class FormulaReduction { Sum, Average, Minimum, Maximum };

struct FormulaFunction
{
    std::string_view name;
    FormulaFunctionKind kind;
    double (*unary)(double) = nullptr;
    double (*binary)(double, double) = nullptr;
    double (*ternary)(double, double, double) = nullptr;
    FormulaReduction reduction = FormulaReduction::Sum;
};

// The built-in function of that lower-case name, or null.
const FormulaFunction* find_formula_function(std::string_view lower_name);

// Truth in the language is "not zero"; NaN counts as true.
inline bool formula_truth(double value)
{
    return value != 0.0;
}

} // namespace orv::foundation::math
