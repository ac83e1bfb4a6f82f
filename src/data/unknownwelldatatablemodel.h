#pragma once

#include "data/abstractwelldatatablemodel.h"

namespace data {

// The table of a samples component: view column 1 the "id" cell, column 2
// the "dilution" cell.
class UnknownWellDataTableModel : public AbstractWellDataTableModel
{
    Q_OBJECT

public:
    explicit UnknownWellDataTableModel(std::weak_ptr<Component> component, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Row default_row() const override;
};

} // namespace data
