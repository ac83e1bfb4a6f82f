#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv::foundation::math {

// A variable the formula language can name: a number, or a list of numbers
// that the table refers to (the caller keeps the list alive).
struct FormulaSymbol
{
    bool is_vector = false;
    double value = 0.0;
    const std::vector<double>* items = nullptr;
};

// The variables of one compilation, matched without regard to letter case.
// Names that are no valid symbol, reserved words, function names, duplicates
// (in any case) and empty lists are refused.
class FormulaSymbolTable
{
public:
    // A letter followed by letters, digits and underscores.
    static bool is_valid_name(std::string_view name);
    // A keyword of the language or a word kept back for it, or a function name.
    static bool is_reserved(std::string_view name);

    bool add_scalar(std::string_view name, double value);
    bool add_vector(std::string_view name, const std::vector<double>& items);
    [[nodiscard]] const FormulaSymbol* find(std::string_view name) const;
    void clear();

private:
    bool admits(std::string_view name) const;

    std::unordered_map<std::string, FormulaSymbol> m_symbols; // lower-case names
};

std::string to_lower_ascii(std::string_view text);

} // namespace orv::foundation::math
