#pragma once

#include <QString>

namespace data {

// How +infinity and -infinity are written.
enum class InfinityStyle : int {
    NanText = 0,          // the display format's nan_text
    Word = 1,             // "infinity", "-infinity"
    Symbol = 2,           // "∞", "-∞"
    SymbolOutOfRange = 3, // "∞ (Out of Range)", "-∞ (Out of Range)", translated
};

// Whether format_quantity puts the suffix (usually the unit) behind the number.
enum class QuantityAffixMode : int {
    PrefixAndSuffix = 0, // shown texts
    PrefixOnly = 1,      // edit texts and CSV
};

// The display rule of one shown or exported number.
struct NumberDisplaySpec
{
    // A QLocale::toString format character ('f', 'g', 'e', ...), or 's' for the
    // compact form with an SI prefix letter (k, M, G, T, P).
    char format = 'f';
    // Digits as for QLocale::toString; 's' chooses its own.
    int precision = 3;
    // With 'f': strip trailing zeros and a dangling decimal separator.
    bool truncate = true;
    // Remove the locale's group separators.
    bool omit_group_separator = false;
    QString nan_text;
    QString prefix;
    QString suffix;
    InfinityStyle infinity_style = InfinityStyle::SymbolOutOfRange;
};

// The text of one number in the application's default locale. Defined for
// double and float.
template <typename T>
QString number_to_string(T value, NumberDisplaySpec number_spec);

extern template QString number_to_string<double>(double value, NumberDisplaySpec number_spec);
extern template QString number_to_string<float>(float value, NumberDisplaySpec number_spec);

// The number's text with the display format's prefix in front and, in PrefixAndSuffix
// mode, its suffix behind, each separated by a blank.
QString format_quantity(const NumberDisplaySpec& number_spec, QuantityAffixMode mode, double value);

} // namespace data
