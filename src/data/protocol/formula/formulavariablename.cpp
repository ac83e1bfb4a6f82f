/*
 * Builds names the formula language can read from free labels, then makes them distinct. The two
 * steps are independent: formula_symbol keeps no state, while claim remembers what one
 * UniqueFormulaNames object has handed out.
 */
#include "data/protocol/formula/formulavariablename.h"

#include "foundation/math/formulasymboltable.h"

#include <QList>
#include <QString>

namespace data::protocol::formula {

namespace {

bool is_ascii_letter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool is_symbol_character(char32_t c)
{
    return is_ascii_letter(c) || (c >= U'0' && c <= U'9') || c == U'_';
}

} // namespace

// "β-Gal 2" becomes "__Gal_2" character by character, then "V__Gal_2", as "_" is no letter.
std::string formula_symbol(std::string_view label)
{
    // Decomposed, an accented letter is its base letter and combining marks.
    const QString decomposed = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()))
                                   .normalized(QString::NormalizationForm_D);
    std::string symbol;
    for (const char32_t c : decomposed.toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing)
            continue;
        if (c == U'\u00B5' || c == U'\u03BC') // micro sign and Greek mu, as in "µg"
            symbol += 'u';
        else
            symbol += is_symbol_character(c) ? static_cast<char>(c) : '_';
    }
    // Covers the empty label too, which becomes "V".
    if (symbol.empty() || !is_ascii_letter(static_cast<unsigned char>(symbol.front())))
        symbol.insert(symbol.begin(), 'V');
    return symbol;
}

std::string UniqueFormulaNames::claim(std::string name)
{
    using orv::foundation::math::FormulaSymbolTable;
    using orv::foundation::math::to_lower_ascii;
    if (FormulaSymbolTable::is_reserved(name))
        name += '_';
    std::string unique = name;
    // After "A", claiming "a" gives "a_2". Suffixed names are checked as well, so claiming "A_2"
    // next gives "A_2_2".
    for (int suffix = 2; m_taken.contains(to_lower_ascii(unique)); ++suffix)
        unique = name + '_' + std::to_string(suffix);
    m_taken.insert(to_lower_ascii(unique));
    return unique;
}

} // namespace data::protocol::formula
