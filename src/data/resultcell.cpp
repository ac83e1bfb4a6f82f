/*
 * Turns one result cell into display text by testing its alternatives in turn; numbers go through
 * format_quantity in the caller's affix mode.
 */
#include "data/resultcell.h"

#include <QStringList>

namespace data::assay::detail {

QString format_label_result_cell(const LabelResultCell& cell, QuantityAffixMode mode)
{
    if (const auto* text = std::get_if<std::string>(&cell))
        return QString::fromStdString(*text);
    if (const auto* number = std::get_if<LabelResultNumber>(&cell))
        return format_quantity(number->second, mode, number->first);
    // Only the list alternative is left here; an empty list joins to an empty text.
    QStringList lines;
    for (const auto& [value, number_spec] : std::get<std::vector<LabelResultNumber>>(cell))
        lines.append(format_quantity(number_spec, mode, value));
    return lines.join(QLatin1Char('\n'));
}

} // namespace data::assay::detail
