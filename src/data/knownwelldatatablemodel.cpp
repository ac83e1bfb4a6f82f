#include "data/knownwelldatatablemodel.h"

namespace data {

KnownWellDataTableModel::KnownWellDataTableModel(std::weak_ptr<Component> component, QObject* parent)
    : AbstractWellDataTableModel(std::move(component), parent)
{
}

int KnownWellDataTableModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 3;
}

KnownWellDataTableModel::Row KnownWellDataTableModel::default_row() const
{
    // An absent concentration.
    return Row{Cell{}};
}

} // namespace data
