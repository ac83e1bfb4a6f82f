/*
 * Keeps variables in a map keyed by lower-case name. Both add methods pass through admits(), which
 * checks the form of the name, the reserved words and functions, and then duplicates; find()
 * lowers its argument in the same way, so Dose and DOSE reach one entry.
 */
#include "foundation/math/formulasymboltable.h"

#include "foundation/math/formulafunctions.h"

#include <algorithm>
#include <array>

namespace orv::foundation::math {
namespace {

// Keywords of the language and words kept back because the expression
// language of stored protocols reserves them (control flow, declarations,
// other logical operators).
constexpr std::array<std::string_view, 32> reserved_words{
    "and",   "or",     "not",  "true",  "false", "break", "case",  "continue",
    "default", "else", "for",  "if",    "ilike", "in",    "like",  "mand",
    "mor",   "nand",   "nor",  "null",  "repeat", "return", "shl", "shr",
    "swap",  "switch", "until", "var",  "while", "xnor",  "xor",   "const"};

} // namespace

// Changes only A to Z, whatever the locale; other bytes, such as those of UTF-8 letters, stay as
// they are.
std::string to_lower_ascii(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

bool FormulaSymbolTable::is_valid_name(std::string_view name)
{
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.empty() || !letter(name.front()))
        return false;
    return std::ranges::all_of(name, [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

// The name is lowered before the search, so entries of reserved_words must be written in lower
// case to match.
bool FormulaSymbolTable::is_reserved(std::string_view name)
{
    const std::string lower = to_lower_ascii(name);
    return std::ranges::find(reserved_words, lower) != reserved_words.end()
           || find_formula_function(lower) != nullptr;
}

bool FormulaSymbolTable::admits(std::string_view name) const
{
    return is_valid_name(name) && !is_reserved(name) && !m_symbols.contains(to_lower_ascii(name));
}

bool FormulaSymbolTable::add_scalar(std::string_view name, double value)
{
    if (!admits(name))
        return false;
    m_symbols.emplace(to_lower_ascii(name), FormulaSymbol{false, value, nullptr});
    return true;
}

// Stores the address of items, not its numbers, so later changes to the list show through the
// symbol.
bool FormulaSymbolTable::add_vector(std::string_view name, const std::vector<double>& items)
{
    if (items.empty() || !admits(name))
        return false;
    m_symbols.emplace(to_lower_ascii(name), FormulaSymbol{true, 0.0, &items});
    return true;
}

// The pointer stays valid while more symbols are added, since the map does not move its elements,
// but clear() ends its life.
const FormulaSymbol* FormulaSymbolTable::find(std::string_view name) const
{
    const auto found = m_symbols.find(to_lower_ascii(name));
    return found == m_symbols.end() ? nullptr : &found->second;
}

void FormulaSymbolTable::clear()
{
    m_symbols.clear();
}

} // namespace orv::foundation::math
