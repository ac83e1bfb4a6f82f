#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace data {

struct NumberDisplaySpec;

// One field of an exported CSV line: the text as it is, or, when it holds the
// delimiter (a non-empty one), a double quote, CR or LF, enclosed in double
// quotes with every inner quote doubled, so that it stays one field. For
// number texts; texts of people and documents go through csv_text_field.
QString csv_field(const QString& text, const QString& delimiter);

// A field holding a text (a name, a title, a formula): quoted as csv_field
// does, and with an apostrophe in front when its first character is "=",
// "+", "-", "@", a tab or a carriage return, so that a spreadsheet shows it
// as text instead of running it as a formula.
QString csv_text_field(const QString& text, const QString& delimiter);

// The text of a number for a CSV file: number_to_string's text, in which the
// locale's decimal point becomes `decimal_point` (for a finite value only:
// the texts of NaN and infinity are words), behind the display rule's prefix.
QString csv_number_text(double value, const NumberDisplaySpec& number_spec, const QString& decimal_point);

// The user's separators for the CSV export of results, kept in the settings
// store under the group "CsvOptions". Loaded once on construction; every
// setter writes at once and only on a change, before its change signal.
class CsvOptions : public QObject
{
    Q_OBJECT
    // Reached by the views only as ApplicationSettings.csvOptions.
    QML_ANONYMOUS
    Q_PROPERTY(bool customEnabled READ custom_enabled WRITE set_custom_enabled NOTIFY custom_enabled_changed FINAL)
    Q_PROPERTY(QString decimalPoint READ decimal_point WRITE set_decimal_point NOTIFY decimal_point_changed FINAL)
    Q_PROPERTY(QString delimiter READ delimiter WRITE set_delimiter NOTIFY delimiter_changed FINAL)

public:
    CsvOptions();
    ~CsvOptions() override;

    bool custom_enabled() const;
    void set_custom_enabled(bool enabled);
    QString decimal_point() const;
    void set_decimal_point(const QString& decimal_point);
    QString delimiter() const;
    void set_delimiter(const QString& delimiter);

signals:
    void custom_enabled_changed();
    void decimal_point_changed();
    void delimiter_changed();

private:
    bool m_custom_enabled = false;
    QString m_decimal_point;
    QString m_delimiter;
};

} // namespace data
