#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace data::protocol::formula {

// A label made into one symbol of the formula language, which the formula
// editor inserts and the evaluator reads as one name: accents are dropped,
// "µ" is written "u", every other character outside ASCII letters, digits
// and "_" becomes "_", and a text that does not start with a letter gets a
// leading "V". A label that is a symbol already stays as it is.
std::string formula_symbol(std::string_view label);

// Hands out formula names that are unique without regard to letter case (as
// the evaluator compares them) and no reserved word: a reserved word gets a
// trailing "_", a name already handed out "_2", "_3", ... The first claim of
// a name gets it unchanged.
class UniqueFormulaNames
{
public:
    std::string claim(std::string name);

private:
    std::unordered_set<std::string> m_taken; // lower-case
};

} // namespace data::protocol::formula
