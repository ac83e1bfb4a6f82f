#include "data/protocol/undecided/undecidedprotocolmodel.h"

#include "data/protocol/protocollistmodelprivate.h"

namespace data::protocol::undecided {

UndecidedProtocolModel::UndecidedProtocolModel()
    : d(std::make_unique<data::protocol::detail::ProtocolListPrivate<UndecidedProtocolModel, UndecidedProtocol>>(this))
{
    d->watch_language();
}

UndecidedProtocolModel::~UndecidedProtocolModel() = default;

int UndecidedProtocolModel::rowCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(rows.size());
}

QVariant UndecidedProtocolModel::data(const QModelIndex& index, int role) const
{
    return d->data(index, role);
}

bool UndecidedProtocolModel::insertRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->insert_rows(row, count);
}

bool UndecidedProtocolModel::removeRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->remove_rows(row, count);
}

void UndecidedProtocolModel::data_rows_adding_begins(int first, int last)
{
    beginInsertRows(QModelIndex(), first, last);
}

void UndecidedProtocolModel::data_rows_added(int first, int last)
{
    endInsertRows();
    d->connect_rows(first, last);
}

void UndecidedProtocolModel::data_row_changed(int row)
{
    d->announce_row_changed(row);
}

void UndecidedProtocolModel::data_rows_removing_begins(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
}

void UndecidedProtocolModel::data_rows_removed(int /*first*/, int /*last*/)
{
    endRemoveRows();
}

} // namespace data::protocol::undecided
