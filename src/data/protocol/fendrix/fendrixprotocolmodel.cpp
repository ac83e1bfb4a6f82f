#include "data/protocol/fendrix/fendrixprotocolmodel.h"

#include "data/protocol/protocollistmodelprivate.h"

namespace data::protocol::fendrix {

FendrixProtocolModel::FendrixProtocolModel()
    : d(std::make_unique<data::protocol::detail::ProtocolListPrivate<FendrixProtocolModel, FendrixProtocol>>(this))
{
    d->watch_language();
}

FendrixProtocolModel::~FendrixProtocolModel() = default;

int FendrixProtocolModel::rowCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(rows.size());
}

QVariant FendrixProtocolModel::data(const QModelIndex& index, int role) const
{
    return d->data(index, role);
}

bool FendrixProtocolModel::insertRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->insert_rows(row, count);
}

bool FendrixProtocolModel::removeRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->remove_rows(row, count);
}

void FendrixProtocolModel::data_rows_adding_begins(int first, int last)
{
    beginInsertRows(QModelIndex(), first, last);
}

void FendrixProtocolModel::data_rows_added(int first, int last)
{
    endInsertRows();
    d->connect_rows(first, last);
}

void FendrixProtocolModel::data_row_changed(int row)
{
    d->announce_row_changed(row);
}

void FendrixProtocolModel::data_rows_removing_begins(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
}

void FendrixProtocolModel::data_rows_removed(int /*first*/, int /*last*/)
{
    endRemoveRows();
}

} // namespace data::protocol::fendrix
