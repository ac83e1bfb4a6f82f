#include "foundation/math/formulafunctions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orv::foundation::math {
namespace {

double f_abs(double x) { return std::fabs(x); }
double f_sqrt(double x) { return std::sqrt(x); }
double f_exp(double x) { return std::exp(x); }
double f_log(double x) { return std::log(x); }
double f_log10(double x) { return std::log10(x); }
double f_log2(double x) { return std::log2(x); }
double f_round(double x) { return std::round(x); } // half away from zero
double f_floor(double x) { return std::floor(x); }
double f_ceil(double x) { return std::ceil(x); }
double f_trunc(double x) { return std::trunc(x); }
double f_sgn(double x) { return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0); }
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
double f_clamp(double lo, double x, double hi) { return x < lo ? lo : (x > hi ? hi : x); }

using K = FormulaFunctionKind;

const std::array functions{
    FormulaFunction{"sum", K::Reduction, nullptr, nullptr, nullptr, FormulaReduction::Sum},
    FormulaFunction{"avg", K::Reduction, nullptr, nullptr, nullptr, FormulaReduction::Average},
    FormulaFunction{"min", K::Reduction, nullptr, nullptr, nullptr, FormulaReduction::Minimum},
    FormulaFunction{"max", K::Reduction, nullptr, nullptr, nullptr, FormulaReduction::Maximum},
    FormulaFunction{"abs", K::Elementwise, f_abs},
    FormulaFunction{"sqrt", K::Elementwise, f_sqrt},
    FormulaFunction{"exp", K::Elementwise, f_exp},
    FormulaFunction{"log", K::Elementwise, f_log},
    FormulaFunction{"log10", K::Elementwise, f_log10},
    FormulaFunction{"log2", K::Elementwise, f_log2},
    FormulaFunction{"round", K::Elementwise, f_round},
    FormulaFunction{"floor", K::Elementwise, f_floor},
    FormulaFunction{"ceil", K::Elementwise, f_ceil},
    FormulaFunction{"trunc", K::Elementwise, f_trunc},
    FormulaFunction{"sgn", K::Elementwise, f_sgn},
    FormulaFunction{"frac", K::Elementwise, f_frac},
    FormulaFunction{"sin", K::Elementwise, f_sin},
    FormulaFunction{"cos", K::Elementwise, f_cos},
    FormulaFunction{"tan", K::Elementwise, f_tan},
    FormulaFunction{"asin", K::Elementwise, f_asin},
    FormulaFunction{"acos", K::Elementwise, f_acos},
    FormulaFunction{"atan", K::Elementwise, f_atan},
    FormulaFunction{"not", K::Elementwise, f_not},
    FormulaFunction{"pow", K::Binary, nullptr, f_pow},
    FormulaFunction{"mod", K::Binary, nullptr, f_mod},
    FormulaFunction{"hypot", K::Binary, nullptr, f_hypot},
    FormulaFunction{"atan2", K::Binary, nullptr, f_atan2},
    FormulaFunction{"clamp", K::Ternary, nullptr, nullptr, f_clamp},
};

} // namespace

const FormulaFunction* find_formula_function(std::string_view lower_name)
{
    const auto found = std::ranges::find(functions, lower_name, &FormulaFunction::name);
    return found == functions.end() ? nullptr : &*found;
}

} // namespace orv::foundation::math
