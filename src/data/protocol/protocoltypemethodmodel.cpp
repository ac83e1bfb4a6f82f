/*
 * Reduces the protocol types to one row per measurement method by comparing the method texts of
 * the source rows; it keeps no state of its own.
 */
#include "data/protocol/protocoltypemethodmodel.h"

#include "data/protocol/protocoltypemodel.h"

#include <QVariant>

namespace data::protocol {

ProtocolTypeMethodModel::ProtocolTypeMethodModel(QObject* parent) : QSortFilterProxyModel(parent) {}

ProtocolTypeMethodModel::~ProtocolTypeMethodModel() = default;

bool ProtocolTypeMethodModel::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const
{
    if (source_parent.isValid())
        return false;
    const auto* types = qobject_cast<const ProtocolTypeModel*>(sourceModel());
    if (!types)
        return false;
    const auto method_of = [types](int row) {
        return types->data(types->index(row, 0), ProtocolTypeModel::MeasurementTypeRole).toString();
    };
    const QString method = method_of(source_row);
    // Only earlier rows are searched: for the methods A, B, A, rows 0 and 1 pass and row 2 does
    // not.
    for (int row = 0; row < source_row; ++row) {
        if (method_of(row) == method)
            return false;
    }
    return true;
}

} // namespace data::protocol
