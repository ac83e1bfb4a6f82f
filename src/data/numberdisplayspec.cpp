#include "data/numberdisplayspec.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace data {

namespace detail_number_display {

// Stored precisions come from files: keep QLocale from building absurdly long
// texts (or aborting) and the rounding factor above zero.
constexpr int min_precision = 0;
constexpr int max_precision = 99;
// 10^9 is the largest power of ten that an int holds.
constexpr int max_rounded_precision = 9;
// Qt keeps a single significant digit for 'g' with precision 0; the display format
// for dilutions means "as many as needed", which Qt's default of 6 gives.
constexpr int general_default_precision = 6;
constexpr int max_si_divisions = 5;

// The text of an infinity, or nothing for a style that lets the locale write it.
std::optional<QString> infinity_text(bool negative, const NumberDisplaySpec& number_spec)
{
    switch (number_spec.infinity_style) {
    case InfinityStyle::NanText:
        return number_spec.nan_text;
    case InfinityStyle::Word:
        return negative ? QStringLiteral("-infinity") : QStringLiteral("infinity");
    case InfinityStyle::Symbol:
        return (negative ? QStringLiteral("-") : QString()) + QChar(0x221E);
    case InfinityStyle::SymbolOutOfRange:
        return QStringLiteral("%1%2 (%3)")
            .arg(negative ? QStringLiteral("-") : QString(), QString(QChar(0x221E)),
                 //: Shown for a quantity that lies outside the range that can be computed.
                 //% "Out of Range"
                 qtTrId("quantity-out-of-range"));
    }
    return std::nullopt;
}

// Rounds half toward +infinity at `precision` decimals. Left to the locale
// where the factor does not fit an int or the scaled value overflows.
template <typename T>
T round_half_up(T value, int precision)
{
    if (precision > max_rounded_precision)
        return value;
    const auto factor = static_cast<double>(static_cast<int>(std::pow(10.0, precision)));
    const double scaled = static_cast<double>(value) * factor + 0.5;
    if (!std::isfinite(scaled))
        return value;
    return static_cast<T>(std::floor(scaled) / factor);
}

QString strip_trailing_zeros(const QString& text)
{
    static const QRegularExpression comma_zeros(QStringLiteral(R"(\,?0+$)"));
    static const QRegularExpression point_zeros(QStringLiteral(R"(\.?0+$)"));
    QString result = text;
    return result.remove(QLocale().decimalPoint() == QStringLiteral(",") ? comma_zeros : point_zeros);
}

// Positive exponents become "E+" without leading zeros; Qt writes the letter
// in either case depending on the version and format.
QString compact_exponent(const QString& text)
{
    static const QRegularExpression exponent(QStringLiteral(R"([eE]\+0*(\d+))"));
    QString result = text;
    return result.replace(exponent, QStringLiteral("E+\\1"));
}

// A negative value that the text rounds to zero ("-0.00", "-0e+00") is written
// without its sign: no digit is left to be below zero. Only the digits before
// the exponent count.
QString without_sign_of_zero(const QString& text, const QLocale& locale)
{
    const QString minus = locale.negativeSign();
    if (!text.startsWith(minus))
        return text;
    const QString mantissa =
        text.mid(minus.size()).section(locale.exponential(), 0, 0, QString::SectionCaseInsensitiveSeps);
    if (std::ranges::any_of(mantissa, [](QChar c) { return c.isDigit() && c.digitValue() != 0; }))
        return text;
    return text.mid(minus.size());
}

} // namespace detail_number_display

template <typename T>
QString number_to_string(T value, NumberDisplaySpec number_spec)
{
    namespace nd = detail_number_display;
    if (std::isnan(value))
        return number_spec.nan_text;
    if (std::isinf(value)) {
        if (auto text = nd::infinity_text(value < 0, number_spec))
            return *text;
    }

    const char incoming_format = number_spec.format;
    number_spec.precision = std::clamp(number_spec.precision, nd::min_precision, nd::max_precision);
    int si_divisions = 0;
    if (incoming_format == 's') {
        number_spec.format = 'f';
        number_spec.truncate = true;
        while (std::abs(value) >= T(1000) && si_divisions < nd::max_si_divisions) {
            value = value / T(1000);
            ++si_divisions;
        }
        number_spec.precision = std::abs(value) >= T(100) ? 0 : std::abs(value) >= T(10) ? 1 : 2;
    } else if (incoming_format == 'f') {
        value = nd::round_half_up(value, number_spec.precision);
    } else if (incoming_format == 'g' && number_spec.precision == 0) {
        number_spec.precision = nd::general_default_precision;
    }

    const QLocale locale;
    QString text = nd::without_sign_of_zero(
        locale.toString(static_cast<double>(value), number_spec.format, number_spec.precision), locale);
    if (number_spec.format == 'f' && number_spec.precision >= 1 && number_spec.truncate)
        text = nd::strip_trailing_zeros(text);
    if (number_spec.omit_group_separator)
        text.remove(locale.groupSeparator(), Qt::CaseSensitive);

    if (incoming_format == 's') {
        static constexpr char si_letters[] = " kMGTP";
        text += QChar::fromLatin1(si_letters[static_cast<std::size_t>(si_divisions)]);
        return text.trimmed();
    }
    return nd::compact_exponent(text);
}

template QString number_to_string<double>(double value, NumberDisplaySpec number_spec);
template QString number_to_string<float>(float value, NumberDisplaySpec number_spec);

QString format_quantity(const NumberDisplaySpec& number_spec, QuantityAffixMode mode, double value)
{
    QString text = number_to_string(value, number_spec);
    if (!number_spec.prefix.isEmpty())
        text = number_spec.prefix + QLatin1Char(' ') + text;
    if (mode == QuantityAffixMode::PrefixAndSuffix && !number_spec.suffix.isEmpty())
        text += QLatin1Char(' ') + number_spec.suffix;
    return text;
}

} // namespace data
