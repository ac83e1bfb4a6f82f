#pragma once

#include "data/abstractwelldatatablemodel.h"

namespace data {

// The table of a standards component: view column 1 the "concentration" cell,
// column 2 the unit of the component's standard settings, one unit for all
// rows.
// The base is named in full: the QML type information matches base names as written.
class KnownWellDataTableModel : public data::AbstractWellDataTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum Role { ValueRole = ColumnBaseRole, UnitRole };
    Q_ENUM(Role)

    explicit KnownWellDataTableModel(std::weak_ptr<Component> component, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // "column-standard-concentration" and "column-standard-unit" over view
    // columns 1 and 2, translated, whatever the role.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The display role answers by view column; a row without a concentration
    // reads NaN.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A value that is no number stores NaN; the unit is refused without
    // standard settings and when it is the stored one.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;
    Row default_row() const override;
};

} // namespace data
