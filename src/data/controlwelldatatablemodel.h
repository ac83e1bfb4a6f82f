#pragma once

#include "data/abstractwelldatatablemodel.h"

namespace data {

// The table of a control component: its rows carry no cells, so the model
// has no columns and answers only the base roles.
// The base is named in full: the QML type information matches base names as written.
class ControlWellDataTableModel : public data::AbstractWellDataTableModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit ControlWellDataTableModel(std::weak_ptr<Component> component, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Row default_row() const override;
};

} // namespace data
