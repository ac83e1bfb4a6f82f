#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>

namespace data::protocol {
class BaseProtocol;
}

namespace data::protocol::formula {

class Formula;

namespace detail {
struct FormulaVariableTableModelPrivate;
}

// The variables a formula of one protocol may use, one column per readout:
// their formula names, names and display names for people, and the colours
// that mark their kind. Rebuilt (with a model reset) whenever the protocol,
// the formula's blank handling or the application language changes. It
// never keeps the protocol alive.
class FormulaVariableTableModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum class VariableSet : std::uint32_t {
        EvaluationFormula = 0,   // the sample readout variables are offered
        ValidationCriterion = 1, // no sample readout variables
    };

    enum Roles {
        NameRole = Qt::UserRole + 1, // "name"
        FormulaNameRole,             // "formulaName"
        ForegroundRole,              // "foreground"
        BackgroundRole,              // "background"
    };

    struct VariableEntry
    {
        QString display_text; // shown where the formula's tokens are displayed
        QString name;         // shown in the table cell
        QString formula_name; // the identifier in the formula text
        QColor foreground;
        QColor background;
    };

    // The formula name of the dilution variable, known only to the look-ups.
    static const QString dilution_variable;

    FormulaVariableTableModel(VariableSet set, std::weak_ptr<const data::protocol::BaseProtocol> protocol,
                              std::shared_ptr<Formula> formula);
    ~FormulaVariableTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Column titles only for a table of several columns.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // All formula names, column after column, each column from the top.
    QStringList vector_variables() const;
    // Look-ups ignoring letter case; unknown names fall back.
    QString display_name(const QString& formula_name) const;
    QColor background_color(const QString& formula_name, const QColor& fallback) const;
    QColor foreground_color(const QString& formula_name, const QColor& fallback) const;

signals:
    // After every refresh: the formula names that disappeared (maybe none).
    void removed_variable_names(QStringList names);

private:
    friend struct detail::FormulaVariableTableModelPrivate;
    std::unique_ptr<detail::FormulaVariableTableModelPrivate> d;
};

} // namespace data::protocol::formula
