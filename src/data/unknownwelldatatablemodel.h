#pragma once

#include "data/abstractwelldatatablemodel.h"

namespace data {

// The table of a samples component: view column 1 the "id" cell, column 2
// the "dilution" cell.
// The base is named in full: the QML type information matches base names as written.
class UnknownWellDataTableModel : public data::AbstractWellDataTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum Role { IdRole = ColumnBaseRole, DilutionRole };
    Q_ENUM(Role)

    explicit UnknownWellDataTableModel(std::weak_ptr<Component> component, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // "column-title-identifier" and "dilution-factor" over view columns 1 and
    // 2, translated, whatever the role.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The display role answers by view column; missing and absent cells read
    // as invalid variants.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The identifier is stored as text, the dilution as a number; a dilution
    // that is no finite number above 0 is refused (false, nothing changes).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;
    Row default_row() const override;
};

} // namespace data
