/*
 * Narrows the protocol types to those of one measurement method and reports how many remain. The
 * chosen method is the only state of its own: set_method() stores it and has the filter run again.
 */
#include "data/protocol/protocoltypecontainermodel.h"

#include "data/protocol/protocoltypemodel.h"

#include <QVariant>

namespace data::protocol {

namespace detail {

struct ProtocolTypeContainerModelPrivate
{
    QString method;
};

} // namespace detail

ProtocolTypeContainerModel::ProtocolTypeContainerModel(QObject* parent)
    : QSortFilterProxyModel(parent), d(std::make_unique<detail::ProtocolTypeContainerModelPrivate>())
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &ProtocolTypeContainerModel::count_changed);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ProtocolTypeContainerModel::count_changed);
    connect(this, &QAbstractItemModel::modelReset, this, &ProtocolTypeContainerModel::count_changed);
}

ProtocolTypeContainerModel::~ProtocolTypeContainerModel() = default;

QString ProtocolTypeContainerModel::method() const
{
    return d->method;
}

void ProtocolTypeContainerModel::set_method(const QString& method)
{
    if (method == d->method)
        return;
    // Must be stored before invalidateFilter(), because filterAcceptsRow() reads it when the rows
    // are tested again.
    d->method = method;
    invalidateFilter();
    emit count_changed();
}

int ProtocolTypeContainerModel::count() const
{
    return rowCount();
}

bool ProtocolTypeContainerModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    // Without the test for an empty method, rows whose own method text is empty would match before
    // a method is chosen.
    if (source_parent.isValid() || d->method.isEmpty())
        return false;
    const auto* types = qobject_cast<const ProtocolTypeModel*>(sourceModel());
    if (!types)
        return false;
    return types->data(types->index(source_row, 0), ProtocolTypeModel::MeasurementTypeRole).toString() == d->method;
}

} // namespace data::protocol
