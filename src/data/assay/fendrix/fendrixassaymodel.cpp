#include "data/assay/fendrix/fendrixassaymodel.h"

#include "data/assay/assaylistmodelprivate.h"

namespace data::assay::fendrix {

FendrixAssayModel::FendrixAssayModel()
    : d(std::make_unique<data::assay::detail::AssayListPrivate<FendrixAssayModel, FendrixAssay>>(this))
{
    d->watch_language();
}

FendrixAssayModel::~FendrixAssayModel() = default;

int FendrixAssayModel::rowCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(rows.size());
}

QVariant FendrixAssayModel::data(const QModelIndex& index, int role) const
{
    return d->data(index, role);
}

bool FendrixAssayModel::removeRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->remove_rows(row, count);
}

void FendrixAssayModel::data_rows_adding_begins(int first, int last)
{
    beginInsertRows(QModelIndex(), first, last);
}

void FendrixAssayModel::data_rows_added(int first, int last)
{
    endInsertRows();
    d->connect_rows(first, last);
}

void FendrixAssayModel::data_row_changed(int row)
{
    d->announce_row_changed(row);
}

void FendrixAssayModel::data_rows_removing_begins(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
}

void FendrixAssayModel::data_rows_removed(int /*first*/, int /*last*/)
{
    endRemoveRows();
}

} // namespace data::assay::fendrix
