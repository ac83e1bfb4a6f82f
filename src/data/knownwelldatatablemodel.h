#pragma once

#include "data/abstractwelldatatablemodel.h"

namespace data {

// The table of a standards component: view column 1 the "concentration" cell,
// column 2 the unit of the component's standard settings.
class KnownWellDataTableModel : public AbstractWellDataTableModel
{
    Q_OBJECT

public:
    explicit KnownWellDataTableModel(std::weak_ptr<Component> component, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Row default_row() const override;
};

} // namespace data
