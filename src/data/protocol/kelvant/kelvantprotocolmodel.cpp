#include "data/protocol/kelvant/kelvantprotocolmodel.h"

#include "data/protocol/protocollistmodelprivate.h"

namespace data::protocol::kelvant {

KelvantProtocolModel::KelvantProtocolModel()
    : d(std::make_unique<data::protocol::detail::ProtocolListPrivate<KelvantProtocolModel, KelvantProtocol>>(this))
{
    d->watch_language();
}

KelvantProtocolModel::~KelvantProtocolModel() = default;

int KelvantProtocolModel::rowCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(rows.size());
}

QVariant KelvantProtocolModel::data(const QModelIndex& index, int role) const
{
    return d->data(index, role);
}

bool KelvantProtocolModel::insertRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->insert_rows(row, count);
}

bool KelvantProtocolModel::removeRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->remove_rows(row, count);
}

void KelvantProtocolModel::data_rows_adding_begins(int first, int last)
{
    beginInsertRows(QModelIndex(), first, last);
}

void KelvantProtocolModel::data_rows_added(int first, int last)
{
    endInsertRows();
    d->connect_rows(first, last);
}

void KelvantProtocolModel::data_row_changed(int row)
{
    d->announce_row_changed(row);
}

void KelvantProtocolModel::data_rows_removing_begins(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
}

void KelvantProtocolModel::data_rows_removed(int /*first*/, int /*last*/)
{
    endRemoveRows();
}

} // namespace data::protocol::kelvant
