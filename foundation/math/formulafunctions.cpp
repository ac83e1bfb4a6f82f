/*
 * Holds the table of built-in functions and looks them up by name. Small wrappers give the math
 * routines one plain signature per argument count, so their addresses fit the pointer fields of
 * FormulaFunction. The parser finds an entry here and keeps a pointer to it in a Call node;
 * evaluation then uses the entry's kind to decide which field to read. The table is constant and
 * lives until the program ends, which keeps those pointers valid.
 */
#include "foundation/math/formulafunctions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orv::foundation::math {
namespace {

double f_abs(double x) { return std::fabs(x); }
double f_sqrt(double x) { return std::sqrt(x); }
double f_exp(double x) { return std::exp(x); }
// Natural logarithm; 0 gives minus infinity and a negative argument gives NaN.
double f_log(double x) { return std::log(x); }
double f_log10(double x) { return std::log10(x); }
double f_log2(double x) { return std::log2(x); }
double f_round(double x) { return std::round(x); } // half away from zero
double f_floor(double x) { return std::floor(x); }
double f_ceil(double x) { return std::ceil(x); }
double f_trunc(double x) { return std::trunc(x); }
// NaN fails both tests and gives 0, as zero does.
double f_sgn(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }
// The fraction keeps the sign of x: -2.75 gives -0.75.
double f_frac(double x) { return x - std::trunc(x); }
double f_sin(double x) { return std::sin(x); }
double f_cos(double x) { return std::cos(x); }
double f_tan(double x) { return std::tan(x); }
double f_asin(double x) { return std::asin(x); }
double f_acos(double x) { return std::acos(x); }
double f_atan(double x) { return std::atan(x); }
double f_not(double x) { return formula_truth(x) ? 0.0 : 1.0; }
double f_pow(double x, double y) { return std::pow(x, y); }
double f_mod(double x, double y) { return std::fmod(x, y); }
double f_hypot(double x, double y) { return std::hypot(x, y); }
double f_atan2(double y, double x) { return std::atan2(y, x); }
// The value is the middle argument: clamp(0, 12, 10) gives 10. A NaN x fails both tests and passes
// through.
double f_clamp(double lo, double x, double hi) { return x < lo ? lo : (x > hi ? hi : x); }

using FK = FormulaFunctionKind;

// Fields are positional: name, kind, unary, binary, ternary, reduction. The pointer that matches
// kind must be set, since evaluation calls it without a null check. Names must be lower case and
// unique, because the search takes the first exact match.
const std::array functions{
    FormulaFunction{"sum", FK::Reduction, nullptr, nullptr, nullptr, FormulaReduction::Sum},
    FormulaFunction{"avg", FK::Reduction, nullptr, nullptr, nullptr, FormulaReduction::Average},
    FormulaFunction{"min", FK::Reduction, nullptr, nullptr, nullptr, FormulaReduction::Minimum},
    FormulaFunction{"max", FK::Reduction, nullptr, nullptr, nullptr, FormulaReduction::Maximum},
    FormulaFunction{"abs", FK::Elementwise, f_abs},
    FormulaFunction{"sqrt", FK::Elementwise, f_sqrt},
    FormulaFunction{"exp", FK::Elementwise, f_exp},
    FormulaFunction{"log", FK::Elementwise, f_log},
    FormulaFunction{"log10", FK::Elementwise, f_log10},
    FormulaFunction{"log2", FK::Elementwise, f_log2},
    FormulaFunction{"round", FK::Elementwise, f_round},
    FormulaFunction{"floor", FK::Elementwise, f_floor},
    FormulaFunction{"ceil", FK::Elementwise, f_ceil},
    FormulaFunction{"trunc", FK::Elementwise, f_trunc},
    FormulaFunction{"sgn", FK::Elementwise, f_sgn},
    FormulaFunction{"frac", FK::Elementwise, f_frac},
    FormulaFunction{"sin", FK::Elementwise, f_sin},
    FormulaFunction{"cos", FK::Elementwise, f_cos},
    FormulaFunction{"tan", FK::Elementwise, f_tan},
    FormulaFunction{"asin", FK::Elementwise, f_asin},
    FormulaFunction{"acos", FK::Elementwise, f_acos},
    FormulaFunction{"atan", FK::Elementwise, f_atan},
    FormulaFunction{"not", FK::Elementwise, f_not},
    FormulaFunction{"pow", FK::Binary, nullptr, f_pow},
    FormulaFunction{"mod", FK::Binary, nullptr, f_mod},
    FormulaFunction{"hypot", FK::Binary, nullptr, f_hypot},
    FormulaFunction{"atan2", FK::Binary, nullptr, f_atan2},
    FormulaFunction{"clamp", FK::Ternary, nullptr, nullptr, f_clamp},
};

} // namespace

// The comparison is exact, so callers lower the name first; "Sin" would not be found.
const FormulaFunction* find_formula_function(std::string_view lower_name)
{
    const auto found = std::ranges::find(functions, lower_name, &FormulaFunction::name);
    return found == functions.end() ? nullptr : &*found;
}

} // namespace orv::foundation::math
