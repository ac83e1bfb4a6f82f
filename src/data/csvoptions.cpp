/*
 * Builds the fields of exported CSV lines and keeps the user's separators in the settings store. A
 * text passes through csv_text_field, which adds the guard and then leaves the quoting to
 * csv_field. csv_number_text does no quoting itself, so a number whose decimal point equals the
 * delimiter still has to go through csv_field.
 */
#include "data/csvoptions.h"

#include "data/numberdisplayspec.h"

#include <QLocale>
#include <QSettings>

#include <cmath>

namespace data {
namespace {

constexpr auto csv_group = "CsvOptions";

// The field delimiter that does not clash with the decimal point: ";" beside a
// decimal comma, "," otherwise.
QString default_delimiter(const QString& decimal_point)
{
    return decimal_point == QStringLiteral(",") ? QStringLiteral(";") : QStringLiteral(",");
}

void store(const char* key, const QVariant& value)
{
    // A default-constructed QSettings takes its location from the application's organisation and
    // application names, so these must be set before anything is loaded or stored.
    QSettings settings;
    settings.beginGroup(QLatin1String(csv_group));
    settings.setValue(QLatin1String(key), value);
    settings.endGroup();
}

} // namespace

QString csv_field(const QString& text, const QString& delimiter)
{
    // The emptiness test matters because contains() is true for an empty string, which would put
    // every field in quotes.
    const bool needs_quotes = (!delimiter.isEmpty() && text.contains(delimiter)) || text.contains(QLatin1Char('"')) ||
                              text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
    if (!needs_quotes)
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too: a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csv_text_field(const QString& text, const QString& delimiter)
{
    // The characters with which spreadsheets begin a formula (or, for tab and
    // CR, which they drop before one).
    static const QString formula_starts = QStringLiteral("=+-@\t\r");
    // The apostrophe goes on before the quoting and so ends up inside the quotes: with ";" as
    // delimiter, =A1;B1 becomes "'=A1;B1". A text such as -5 gets the apostrophe as well.
    if (!text.isEmpty() && formula_starts.contains(text.front()))
        return csv_field(QLatin1Char('\'') + text, delimiter);
    return csv_field(text, delimiter);
}

QString csv_number_text(double value, const NumberDisplaySpec& number_spec, const QString& decimal_point)
{
    QString number = number_to_string(value, number_spec);
    if (std::isfinite(value))
        number.replace(QLocale().decimalPoint(), decimal_point);
    // The prefix joins after the replacement, so a decimal point character within it stays
    // unchanged.
    return number_spec.prefix.isEmpty() ? number : number_spec.prefix + QLatin1Char(' ') + number;
}

CsvOptions::CsvOptions()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(csv_group));
    m_custom_enabled = settings.value(QStringLiteral("custom_enabled"), false).toBool();
    // Read before start-up installs the user's locale: the system's decimal point.
    m_decimal_point = settings.value(QStringLiteral("decimal_point"), QLocale().decimalPoint()).toString();
    // Read after the decimal point because its fallback depends on it: a decimal comma with no
    // stored delimiter gives ";".
    m_delimiter = settings.value(QStringLiteral("delimiter"), default_delimiter(m_decimal_point)).toString();
}

CsvOptions::~CsvOptions() = default;

bool CsvOptions::custom_enabled() const
{
    return m_custom_enabled;
}

void CsvOptions::set_custom_enabled(bool enabled)
{
    if (enabled == m_custom_enabled)
        return;
    // The member changes before the signal, so a handler that reads the property back sees the new
    // value.
    m_custom_enabled = enabled;
    store("custom_enabled", enabled);
    emit custom_enabled_changed();
}

QString CsvOptions::decimal_point() const
{
    return m_decimal_point;
}

void CsvOptions::set_decimal_point(const QString& decimal_point)
{
    if (decimal_point == m_decimal_point)
        return;
    m_decimal_point = decimal_point;
    store("decimal_point", decimal_point);
    emit decimal_point_changed();
}

QString CsvOptions::delimiter() const
{
    return m_delimiter;
}

void CsvOptions::set_delimiter(const QString& delimiter)
{
    if (delimiter == m_delimiter)
        return;
    m_delimiter = delimiter;
    store("delimiter", delimiter);
    emit delimiter_changed();
}

} // namespace data
