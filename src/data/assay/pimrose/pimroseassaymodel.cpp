#include "data/assay/pimrose/pimroseassaymodel.h"

#include "data/assay/assaylistmodelprivate.h"

namespace data::assay::pimrose {

PimroseAssayModel::PimroseAssayModel()
    : d(std::make_unique<data::assay::detail::AssayListPrivate<PimroseAssayModel, PimroseAssay>>(this))
{
    d->watch_language();
}

PimroseAssayModel::~PimroseAssayModel() = default;

int PimroseAssayModel::rowCount(const QModelIndex& /*parent*/) const
{
    return static_cast<int>(rows.size());
}

QVariant PimroseAssayModel::data(const QModelIndex& index, int role) const
{
    return d->data(index, role);
}

bool PimroseAssayModel::removeRows(int row, int count, const QModelIndex& /*parent*/)
{
    return d->remove_rows(row, count);
}

void PimroseAssayModel::data_rows_adding_begins(int first, int last)
{
    beginInsertRows(QModelIndex(), first, last);
}

void PimroseAssayModel::data_rows_added(int first, int last)
{
    endInsertRows();
    d->connect_rows(first, last);
}

void PimroseAssayModel::data_row_changed(int row)
{
    d->announce_row_changed(row);
}

void PimroseAssayModel::data_rows_removing_begins(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
}

void PimroseAssayModel::data_rows_removed(int /*first*/, int /*last*/)
{
    endRemoveRows();
}

} // namespace data::assay::pimrose
