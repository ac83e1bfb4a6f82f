#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace data::protocol::formula {

namespace detail {
struct FormulaPrivate;
}

// One formula of a protocol: its text, its two processing flags and the unit
// of its result. Always owned by a shared pointer, so that whoever holds a
// plain pointer can share it. Each setter signals only a change.
class Formula : public QObject, public std::enable_shared_from_this<Formula>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY text_changed)
    Q_PROPERTY(bool blankAutoProcessing READ blank_auto_processing WRITE set_blank_auto_processing NOTIFY
                   blank_auto_processing_changed FINAL)
    Q_PROPERTY(bool dilutionManualProcessing READ dilution_manual_processing WRITE set_dilution_manual_processing
                   NOTIFY dilution_manual_processing_changed FINAL)
    Q_PROPERTY(QString unit READ unit WRITE set_unit NOTIFY unit_changed FINAL)

public:
    // The kind of value a formula gives; the values are those of the formula
    // evaluator's result types.
    enum class ResultType { Unknown = 0, Numeric = 1, Boolean = 2 };
    Q_ENUM(ResultType)

    Formula();
    ~Formula() override;

    QString text() const;
    bool blank_auto_processing() const;
    bool dilution_manual_processing() const;
    QString unit() const;

    // Stores the text without any whitespace (Unicode blanks included).
    void set_text(QString text);
    void set_blank_auto_processing(bool enabled);
    void set_dilution_manual_processing(bool enabled);
    void set_unit(const QString& unit);

signals:
    void text_changed(QString formulaText);
    void blank_auto_processing_changed();
    void dilution_manual_processing_changed();
    void unit_changed();

private:
    std::unique_ptr<detail::FormulaPrivate> d;
};

} // namespace data::protocol::formula
