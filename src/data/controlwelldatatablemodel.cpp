/*
 * Supplies the overrides that leave the shared well table without cells: zero columns under any
 * parent, and value-initialised rows.
 */
#include "data/controlwelldatatablemodel.h"

namespace data {

ControlWellDataTableModel::ControlWellDataTableModel(std::weak_ptr<Component> component, QObject* parent)
    : AbstractWellDataTableModel(std::move(component), parent)
{
}

int ControlWellDataTableModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 0;
}

ControlWellDataTableModel::Row ControlWellDataTableModel::default_row() const
{
    return {};
}

} // namespace data
