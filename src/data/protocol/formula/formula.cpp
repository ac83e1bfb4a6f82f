/*
 * Keeps a formula's values in a private struct and signals when one changes. Each setter compares
 * first and returns on an equal value, so a handler that writes the same value back starts no
 * loop; the new value is stored before the signal goes out.
 */
#include "data/protocol/formula/formula.h"

#include <QRegularExpression>

namespace data::protocol::formula {

namespace detail {

struct FormulaPrivate
{
    explicit FormulaPrivate(Formula* owner)
        : q(owner)
    {
    }

    Formula* q;
    QString text;
    bool blank_auto_processing = true;
    bool dilution_manual_processing = false;
    QString unit;
};

} // namespace detail

Formula::Formula()
    : d(std::make_unique<detail::FormulaPrivate>(this))
{
}

// Defaulted here because the unique_ptr can delete FormulaPrivate only where that type is
// complete.
Formula::~Formula() = default;

QString Formula::text() const
{
    return d->text;
}

bool Formula::blank_auto_processing() const
{
    return d->blank_auto_processing;
}

bool Formula::dilution_manual_processing() const
{
    return d->dilution_manual_processing;
}

QString Formula::unit() const
{
    return d->unit;
}

void Formula::set_text(QString text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    // Cleaned before the comparison: with "A+1" stored, setting "A + 1" leaves the text equal and
    // sends no signal.
    text.remove(whitespace);
    if (text == d->text)
        return;
    d->text = text;
    emit text_changed(d->text);
}

void Formula::set_blank_auto_processing(bool enabled)
{
    if (enabled == d->blank_auto_processing)
        return;
    d->blank_auto_processing = enabled;
    emit blank_auto_processing_changed();
}

void Formula::set_dilution_manual_processing(bool enabled)
{
    if (enabled == d->dilution_manual_processing)
        return;
    d->dilution_manual_processing = enabled;
    emit dilution_manual_processing_changed();
}

void Formula::set_unit(const QString& unit)
{
    if (unit == d->unit)
        return;
    d->unit = unit;
    emit unit_changed();
}

} // namespace data::protocol::formula
