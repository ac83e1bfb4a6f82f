#pragma once

#include "data/labels.h"

#include <QAbstractTableModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace data::assay {

class BaseAssay;

namespace detail {
class ResultModelPrivate;
}

// The result table of one label type of an assay for the views: translated
// column titles, cell texts, a formula column for a single-sample assay that
// is evaluated directly by a formula the protocol shows, and the table as CSV.
// It follows the assay's result_changed for its label type and the language.
class ResultModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString measuredQuantityUnit READ measured_quantity_unit CONSTANT FINAL)
    Q_PROPERTY(QString resultUnit READ result_unit CONSTANT FINAL)
    Q_PROPERTY(bool hasFormula READ has_formula CONSTANT FINAL)

public:
    enum DataRoles {
        DisplayRole = 0,
        TypeRole = 257,    // DataTypeRole of the cell
        FormulaRole = 258, // the formula object in the formula column
    };
    Q_ENUM(DataRoles)

    enum DataTypeRole {
        Value = 0,
        Formula = 1,
    };
    Q_ENUM(DataTypeRole)

    // Without an assay the model stays empty.
    ResultModel(std::shared_ptr<BaseAssay> assay, data::LabelType label_type);
    ~ResultModel() override;

    // The stored rows; 0 below a valid parent (the table has no children).
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The stored headers and the formula column; 0 below a valid parent.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "RFU" for a fluorescence assay, else "OD".
    QString measured_quantity_unit() const;
    // The evaluation unit of an evaluated single-sample assay, else empty.
    QString result_unit() const;
    bool has_formula() const;

    // The header line and one line per row (several for a cell with several
    // values) of the edit texts, `decimal_point` in place of the locale's.
    QString to_csv(const QString& decimal_point, const QString& delimiter) const;

private:
    friend class detail::ResultModelPrivate;
    std::unique_ptr<detail::ResultModelPrivate> d;
};

} // namespace data::assay
