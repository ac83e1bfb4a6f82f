#include "data/protocol/pimrose/pimroseprotocolmodel.h"

#include "data/protocol/protocollistmodelprivate.h"

namespace data::protocol::pimrose {

PimroseProtocolModel::PimroseProtocolModel()
    : d(std::make_unique<data::protocol::detail::ProtocolListPrivate<PimroseProtocolModel, PimroseProtocol>>(this))
{
    d->watch_language();
}

PimroseProtocolModel::~PimroseProtocolModel() = default;

int PimroseProtocolModel::rowCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(rows.size());
}

QVariant PimroseProtocolModel::data(const QModelIndex& index, int role) const
{
    return d->data(index, role);
}

bool PimroseProtocolModel::insertRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->insert_rows(row, count);
}

bool PimroseProtocolModel::removeRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->remove_rows(row, count);
}

void PimroseProtocolModel::data_rows_adding_begins(int first, int last)
{
    beginInsertRows(QModelIndex(), first, last);
}

void PimroseProtocolModel::data_rows_added(int first, int last)
{
    endInsertRows();
    d->connect_rows(first, last);
}

void PimroseProtocolModel::data_row_changed(int row)
{
    d->announce_row_changed(row);
}

void PimroseProtocolModel::data_rows_removing_begins(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
}

void PimroseProtocolModel::data_rows_removed(int /*first*/, int /*last*/)
{
    endRemoveRows();
}

} // namespace data::protocol::pimrose
