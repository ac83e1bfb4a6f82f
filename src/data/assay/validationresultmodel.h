#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace data::assay {

class BaseAssay;

namespace detail {
class ValidationResultModelPrivate;
}

// The validation result table of an assay for the views: one row per
// criterion with its translated status, name and formula (the trailing blank
// correction column only reaches the CSV), a formula object and variable
// table per row for the formula popup, and the table as CSV. It reloads on
// the assay's validation_result_changed and on a language change.
class ValidationResultModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum Roles {
        DisplayRole = 0,
        IsStatusRole = 257,
        IsNameRole = 258,
        IsFormulaRole = 259,
        StatusRole = 260,           // Status of the row
        FormulaRole = 261,          // the row's Formula object
        FormulaVariablesRole = 262, // the row's FormulaVariableTableModel
        IsBlankCorrectedRole = 263, // not offered to the views by name
    };
    Q_ENUM(Roles)

    enum Status {
        Pass = 0,
        Fail = 1,
        Warning = 2,
    };
    Q_ENUM(Status)

    // Without an assay the model stays empty.
    explicit ValidationResultModel(std::shared_ptr<BaseAssay> assay);
    ~ValidationResultModel() override;

    // 0 below a valid parent (the list has no children).
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The header's columns but the last; -1 for an empty header. 0 below a
    // valid parent.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Every column (the blank correction included) as displayed. Every cell
    // is a text (status, name, formula): each is written as it is, guarded
    // against being read as a formula, so `decimal_point` changes nothing.
    QString to_csv(const QString& decimal_point, const QString& delimiter) const;

private:
    friend class detail::ValidationResultModelPrivate;
    std::unique_ptr<detail::ValidationResultModelPrivate> d;
};

} // namespace data::assay
